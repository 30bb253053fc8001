/*
 * Describes a resource in a few lines of rich text and shows them beside its icon. `getTipStr`
 * looks the resource up and joins the lines that `tipLines` picks by its type; `makeTip` builds
 * the layout around that text; `cornerBeside` finds room for it on the screen. `TipLayer`, one for
 * the game, then takes the tip and keeps the caller's `onHide` until a touch ends. No layout is
 * built until there is text to show.
 */
#include "ui/ItemTip.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/ResManagerForScript.h"
#include "config/Templates.h"
#include "host/frame/MainFrame.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/TouchLayer.h"
#include "protobuf/Const_pb.h"
#include "ui/NodeHelper.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kTipTag = GameConfig::Tag::TipLayer + 1;
constexpr float kTipWidth = GameConfig::LineWidth::Tip;
constexpr float kTextHeight = 50;
constexpr float kTextMargin = 5;
// Takes back most of the distance that `setStarPosition` adds.
constexpr float kStarInset = 30;

// A quality that is not valid gives an empty line, not a missing one, so the name keeps its place
// as the first line.
std::string nameLine(Game& game, int quality, const std::string& name) {
  return QualityInfo::isValid(quality) ? common::fillHtmlStr(game, numbered("TipName_", quality), name) : "";
}

void addOfferLines(Game& game, Lines& lines, int quality, TipOptions options) {
  const int randomAttributes = GameConfig::Quality2AttrNum(quality);
  if (randomAttributes > 0 && !options.hideBuyNum) {
    lines.push_back(common::fillHtmlStr(game, "TipBuyEquip", randomAttributes));
  }
  if (options.starEquip) lines.push_back(common::fillHtmlStr(game, "TipStarEquip"));
  lines.push_back(common::fillHtmlStr(game, "TipSmeltEquip"));
}

// The name must come first: `getTipStr` hands the front line on as `firstLine`, and `placeStar`
// measures that to find where the star goes.
Lines equipLines(Game& game, const ResInfoScript& equip, TipOptions options) {
  Lines lines{nameLine(game, equip.quality, EquipManager::getLevelName(game, equip.itemId)),
              common::fillHtmlStr(game, "TipCommon", EquipManager::getPartNameById(game, equip.itemId))};
  // A profession of 0 or less adds no line about who may wear the piece.
  if (const int profession = EquipManager::getProfessionById(game, equip.itemId); profession > 0) {
    const std::string wearer = common::getLanguageString(game, numbered("@ProfessionName_", profession));
    lines.push_back(common::fillHtmlStr(game, "TipCondition", wearer));
  }
  lines.push_back(common::fillHtmlStr(game, "TipCommon", EquipManager::getInitAttr(game, equip.itemId)));
  if (options.buyTip) addOfferLines(game, lines, equip.quality, options);
  return lines;
}

Lines tipLines(Game& game, const ResInfoScript& resource, TipOptions options) {
  if (resource.mainType == Const_pb::EQUIP) return equipLines(game, resource, options);
  // Must stand before the general case for player attributes below, which would otherwise describe
  // this one by name and text.
  if (resource.mainType == Const_pb::PLAYER_ATTR && resource.itemId == Const_pb::ALLIANCE_VITALITY) {
    return {common::fillHtmlStr(game, "TipForGuild")};
  }
  if (resource.mainType == Const_pb::PLAYER_ATTR || resource.mainType == Const_pb::TOOL) {
    return {nameLine(game, resource.quality, resource.name), common::fillHtmlStr(game, "TipCommon", resource.describe)};
  }
  // Any other type has no lines, which `getTipStr` turns into no tip at all.
  return {};
}

// Puts the step star after the name in the text's first line.
void placeStar(Game& game, Node* star, const HostHTMLLabel& label, const std::string& nameMarkup, bool visible) {
  const Rect text = label.boundingBox();
  // The label as a whole is as wide as its widest line, so the name is laid out alone in a second
  // label, which is only measured and never added to a node. With the text at x 10 and a name 120
  // wide, the star is given x 10 + 120 - 30 = 100.
  const float nameWidth = label.scene().make<HostHTMLLabel>(nameMarkup, label.boxSize())->contentSize().width;
  if (star) star->setAnchorPoint({0, 1});
  EquipManager::setStarPosition(game, star, visible, text.x + nameWidth - kStarInset, text.top());
}

std::shared_ptr<Layout> makeTip(Game& game, const TipText& text, bool hasStar) {
  auto tip = game.host().scene().createLayout("Tips");
  Node* place = tip->getVarNode("mTipsText");
  if (!place) throw std::runtime_error("the layout Tips has no node mTipsText");
  // Leaves the same margin on the right as the layout has on the left: a text node at x 12 makes
  // the box 24 narrower than the tip. The height is only a start, since the label grows with its
  // text.
  const Size box{kTipWidth - 2 * place->position().x, kTextHeight};
  const auto& label = NodeHelper::addHtmlLable(*place, text.markup, {.tag = GameConfig::Tag::HtmlLable, .size = box});

  // Taken from the finished label, so the background fits the text: a label 80 high gives a tip of
  // 90.
  const Size size{kTipWidth, label.contentSize().height + 2 * kTextMargin};
  // `cornerBeside` returns a lower left corner, so the tip has to be anchored there.
  tip->setAnchorPoint({0, 0});
  tip->setContentSize(size);
  if (Node* background = tip->getVarNode("mScale9Sprite")) background->setContentSize(size);
  placeStar(game, tip->getVarNode("mStar"), label, text.firstLine, hasStar);
  return tip;
}

// The tip's lower left corner in the world: to the node's right where there is room, and never off the screen.
Point cornerBeside(const Node& node, Size tip) {
  const Size window = node.scene().windowSize();
  const Node& parent = *node.parent();
  Point corner = parent.convertToWorldSpace(node.position() + Point{node.contentSize().width, 0});
  // Goes to the node's left when the right has no room. In a window 640 wide, a node from 500 to
  // 580 with a tip of 300 would reach 880, so the tip starts at 500 - 300 = 200.
  if (corner.x + tip.width > window.width) corner = parent.convertToWorldSpace(node.position()) - Point{tip.width, 0};
  // The lower bound is applied last, so a tip higher than the window starts at the bottom edge and
  // runs over the top.
  return {std::max(corner.x, 0.f), std::max(std::min(corner.y, window.height - tip.height), 0.f)};
}

// The layer over the main frame that holds the tip and hears the touch that closes it.
class TipLayer {
 public:
  explicit TipLayer(Game& game) {
    Scene& scene = game.host().scene();
    auto layer = scene.make<TouchLayer>(scene.windowSize());
    // The handler holds `this`, so the object must stay where it is for as long as the layer can
    // hear touches.
    layer->setTouchHandler([this](const Touch& touch) { hear(touch); });
    game.host().mainFrame().layout().addChild(layer, GameConfig::Tag::TipLayer, GameConfig::Tag::TipLayer);
    layer_ = layer;
  }

  void show(const std::shared_ptr<Layout>& tip, Point corner, std::function<void()> onHide) {
    layer_->setVisible(true);
    // The layer itself is reused; the former tip goes before the new one takes its tag.
    layer_->removeChildByTag(kTipTag);
    tip->setPosition(layer_->convertToNodeSpace(corner));
    layer_->addChild(tip, 0, kTipTag);
    onHide_ = std::move(onHide);
  }

  // Leaves `onHide_` alone: it is `hear` that calls it, not a call to `hideTip`.
  void hide() { layer_->setVisible(false); }

 private:
  void hear(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    hide();
    // The layer is hidden and `onHide_` emptied before the call, so a callback may open another
    // tip with a callback of its own, and neither is lost.
    if (const auto onHide = std::exchange(onHide_, nullptr)) onHide();
  }

  NodeRef<TouchLayer> layer_;
  std::function<void()> onHide_;
};

}  // namespace

namespace GameUtil {

TipOptions offerTip(Game& game, const Reward& offer) {
  // The star is looked up for equipment only, since the item's id is read there as that of a piece
  // of equipment.
  const bool isEquip = ResManagerForScript::getResMainType(game, offer.type) == Const_pb::EQUIP;
  return {.buyTip = true, .starEquip = isEquip && EquipManager::hasStepStar(game, offer.itemId)};
}

std::optional<TipText> getTipStr(Game& game, const Reward& reward, TipOptions options) {
  // What an empty reward cell reads as: nothing to describe, and nothing wrong.
  if (reward.isEmpty()) return std::nullopt;
  const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, reward);
  if (!resource) return std::nullopt;
  const Lines lines = tipLines(game, *resource, options);
  if (lines.empty()) return std::nullopt;

  TipText text{.markup = lines.front(), .isEquip = resource->mainType == Const_pb::EQUIP, .firstLine = lines.front()};
  for (size_t i = 1; i < lines.size(); ++i) text.markup += "<br/>" + lines[i];
  return text;
}

void showTip(Game& game, Node* node, const Reward& reward, TipOptions options, std::function<void()> onHide) {
  if (!node || !node->parent()) return;
  const auto text = getTipStr(game, reward, options);
  if (!text || text->markup.empty()) return;
  const auto tip = makeTip(game, *text, text->isEquip && EquipManager::hasStepStar(game, reward.itemId));
  game.use<TipLayer>().show(tip, cornerBeside(*node, tip->contentSize()), std::move(onHide));
}

void showTip(View& view, std::string_view nodeName, const Reward& reward, TipOptions options,
             std::function<void()> onHide) {
  showTip(view.game(), view.findNode(nodeName), reward, options, std::move(onHide));
}

void hideTip(Game& game) {
  // Uses `find` and not `use`, so that hiding creates no layer where none has been needed yet.
  if (auto* layer = game.find<TipLayer>()) layer->hide();
}

}  // namespace GameUtil
