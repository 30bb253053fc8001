/*
 * Draws a piece of equipment into the named nodes of a view. The constructors only work out node
 * names; the public show methods then turn their input into a UserEquip or a bare picture and pass
 * it to the same few private helpers. Each drawing writes texts, picture, gems and effect
 * together, so a cell used again keeps no part of the piece before. The free functions at the end
 * place a name with its star, and the level with the part.
 */
#include "equip/EquipCell.h"

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "equip/UserEquipManager.h"
#include "host/scene/Node.h"
#include "item/ItemManager.h"
#include "protobuf/Equip.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/View.h"
#include "ui/NodeHelper.h"

namespace {

constexpr float kGlowOutsideFrame = 3;

// With wideAfterLongName, a name that ends at 100 gets no shift and one that ends at 101 gets 12.
// With narrow, the star moves back by 20 whatever the length.
float starShift(StarGap gap, float nameEnd) {
  if (gap == StarGap::narrow) return -20;
  return gap == StarGap::wideAfterLongName && nameEnd > 100 ? 12 : 0;
}

void takeGodly(UserEquip& worn, const UserEquip& record) {
  worn.firstGodly = record.firstGodly;
  worn.secondGodly = record.secondGodly;
}

}  // namespace

EquipCell::EquipCell(View& view, std::string_view prefix)
    : view_(view),
      level_(std::string(prefix) + "Lv"),
      strength_(std::string(prefix) + "LvNum"),
      icon_(std::string(prefix) + "Pic"),
      frame_(std::string(prefix) + "Hand"),
      effect_(std::string(prefix) + "Ani"),
      gemRow_(std::string(prefix) + "GemNode"),
      socketStem_(std::string(prefix) + "GemBG"),
      gemStem_(std::string(prefix) + "Gem0") {}

// Builds all names from the prefix "mHelmet", so the icon is "mHelmetPic", and only then replaces
// the frame "mHelmetHand" by the bare "mHelmet".
EquipCell::EquipCell(View& view, const EquipSlot& slot) : EquipCell(view, slot.node()) { frame_ = slot.node(); }

// The number goes behind each finished name, and the dash behind the socket stem after that. In
// cell 3 "mGemBG" becomes "mGemBG3-" and "mGem0" becomes "mGem03"; showGems adds the socket number
// to both.
EquipCell::EquipCell(View& view, int number) : EquipCell(view) {
  for (std::string* name : {&level_, &strength_, &icon_, &frame_, &effect_, &gemRow_, &socketStem_, &gemStem_}) {
    *name = numbered(*name, number);
  }
  socketStem_ += "-";
}

EquipCell& EquipCell::effectIn(std::string nodeName) {
  effect_ = std::move(nodeName);
  return *this;
}

void EquipCell::show(const UserEquip& piece) const {
  if (const EquipRow* row = ConfigManager::getEquipCfg(view_.game()).lookup(piece.equipId)) {
    showTexts(numbered("Lv", row->level), numbered("+", piece.strength));
    showPicture(row->icon, row->quality);
  } else {
    // A piece whose id has no configuration row loses only level and icon; strength, gems and
    // effect are still drawn.
    showTexts("", numbered("+", piece.strength));
    showPicture("", GameConfig::Default::Quality);
  }
  showGems(piece);
  NodeHelper::addEquipAni(view_, effect_, piece);
  // Has to follow addEquipAni, since it scales the effect that the node holds by then.
  ringFrameWithEffect();
}

void EquipCell::show(std::optional<PieceId> id) const {
  if (!id) return showEmpty();
  if (const UserEquip* piece = view_.game().use<UserEquipManager>().find(*id)) show(*piece);
}

void EquipCell::showWorn(const std::optional<Player_pb::RoleEquip>& worn) const {
  if (!worn) return showEmpty();
  UserEquip piece = UserEquip::from(*worn);
  // When the store lacks the worn piece, gems and godly attributes come from a default UserEquip,
  // not from the role's entry.
  const UserEquip stored = view_.game().use<UserEquipManager>().getUserEquipById(piece.id).value_or(UserEquip{});
  piece.gems = stored.gems;
  takeGodly(piece, stored);
  show(piece);
}

void EquipCell::showViewed(const Player_pb::RoleEquip& worn, const std::optional<Equip_pb::EquipInfo>& record) const {
  UserEquip piece = UserEquip::from(worn);
  if (record) takeGodly(piece, UserEquip::from(*record));
  show(piece);
}

void EquipCell::showPlain(std::string_view icon, int quality) const {
  showTexts("", "");
  showPicture(icon, quality);
  // The default pieces here and in the next call overwrite the gems and the effect of an earlier
  // drawing.
  showGems({});
  NodeHelper::addEquipAni(view_, effect_, {});
}

void EquipCell::showEmpty() const { showPlain(GameConfig::Image::ClickToSelect, GameConfig::Default::Quality); }

// A glow rings the frame from outside by the same width in a cell of any size: wider, it would reach the next slot of
// a small paper doll, and narrower it would lie on the frame.
void EquipCell::ringFrameWithEffect() const {
  const Node* holder = view_.findNode(effect_);
  const Node* frame = view_.findNode(frame_);
  if (!holder || !frame || holder->children().empty()) return;
  Node& effect = *holder->children().front();
  const float width = effect.contentSize().width;
  // A frame 94 wide and an effect 200 wide give (94 + 2 * 3) / 200 = 0.5. An effect without width
  // keeps its scale, which avoids a division by zero.
  if (width > 0) effect.setScale((frame->contentSize().width + 2 * kGlowOutsideFrame) / width);
}

void EquipCell::showTexts(std::string_view level, std::string_view strength) const {
  if (view_.has(level_)) view_.setText(level_, level);
  if (view_.has(strength_)) view_.setText(strength_, strength);
}

void EquipCell::showPicture(std::string_view icon, int quality) const {
  view_.setImage(icon_, icon);
  view_.setScale(icon_, 1);
  NodeHelper::setMenuItemQuality(view_, frame_, quality);
}

void EquipCell::showGems(const UserEquip& piece) const {
  if (!view_.has(gemRow_)) return;
  view_.setVisible(gemRow_, piece.hasSocket());
  for (int pos = 1; pos <= kGemSocketCount; ++pos) {
    // No value means no socket, and 0 or less an open socket without a gem. An empty optional
    // compares as less than any number, so `gem > 0` also guards the dereference. A gem without an
    // icon leaves its socket showing as open.
    const std::optional<int> gem = piece.gems[pos - 1];
    const std::string icon = gem > 0 ? ItemManager::getGemSmallIcon(view_.game(), *gem).value_or("") : "";
    view_.setVisible({{numbered(socketStem_, pos), gem.has_value()}, {numbered(gemStem_, pos), !icon.empty()}});
    view_.setImage(numbered(gemStem_, pos), icon);
  }
}

void showEquipName(View& view, int equipId, StarGap gap) {
  Game& game = view.game();
  const std::string style = numbered("Quality_", EquipManager::getQualityById(game, equipId));
  view.setRichText("mEquipmentName", common::fillHtmlStr(game, style, EquipManager::getLevelName(game, equipId)));

  Node* star = view.findNode("mStar");
  if (!star) return;
  const Node& name = view.node("mEquipmentName");
  // Takes the position as the left edge of the name. The text must be set before this, because its
  // width is measured here.
  const float nameEnd = name.position().x + name.contentSize().width;
  // Half the difference in height centres the star on the name: a name at 200 with height 30 and a
  // star of height 20 give 195.
  const float top = name.position().y - (name.contentSize().height - star->contentSize().height) / 2;
  EquipManager::setStarPosition(game, star, EquipManager::hasStepStar(game, equipId), nameEnd + starShift(gap, nameEnd),
                                top);
}

void showLevelAndPart(View& view, int equipId) {
  const EquipRow& row = EquipManager::getEquipCfgById(view.game(), equipId);
  view.setText("mLv", numbered("Lv", row.level) + "\n" + row.partName);
}

void NodeHelper::addEquipAni(View& view, std::string_view nodeName, const UserEquip& piece) {
  showEffect(view, nodeName, piece.isGodly() ? piece.getGodlyAni() : "");
}
