/*
 * List popup for picking equipment, either one piece to wear or a set of materials for another
 * page. A caller prepares a Selection and then pushes the page; entering gathers the options,
 * draws the current piece in a panel if there is one, and fills the list. When dressing, a press
 * on a row sends the request and closes the page. For the other kinds ticks collect in choice_,
 * and confirming passes them to the callback before the page closes.
 */
#include "equip/pages/EquipSelectPage.h"

#include <algorithm>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "equip/EquipCell.h"
#include "equip/EquipChoice.h"
#include "equip/EquipDescription.h"
#include "equip/EquipLists.h"
#include "equip/EquipOprHelper.h"
#include "equip/EquipPages.h"
#include "equip/UserEquipManager.h"
#include "equip/WearRules.h"
#include "equip/pages/ScrollText.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "item/ItemManager.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/RoleRecord.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"

namespace {

// What the next visit is for. prepare replaces it whole, so nothing is left over from an earlier
// caller. When dressing, current is filled in on entering and not by the caller.
struct Selection {
  EquipFilterType kind = EquipFilterType::Dress;
  // The piece worn in the part, or the one being worked on.
  std::optional<PieceId> current;

  // For dressing.
  int part = Const_pb::HELMET;
  std::optional<int64_t> roleId;

  // For the other kinds.
  std::vector<Fodder> selected;
  size_t limit = 1;
  EquipSelectCallback callback;
};

// Marks a row whose entry is drawn, so that a tick redraws only check boxes.
struct DrawnRow final : Attachment {
  explicit DrawnRow(View&) {}
};

std::vector<Fodder> asFodder(const PieceIds& ids) { return {ids.begin(), ids.end()}; }

void growBy(Node& node, float growth) {
  node.setContentSize({node.contentSize().width, node.contentSize().height + growth});
}

class EquipSelectPage final : public Page {
 public:
  explicit EquipSelectPage(Game& game) : Page(game, "EquipSelectPage", {.layoutFile = "EquipmentSelectPopUp"}) {
    on("onClose", &EquipSelectPage::close);
    on("onConfirmation", &EquipSelectPage::onConfirm);
    // Redraws the options gathered on entering; it doesn't gather them again.
    onRefresh([this] { showRows(true); });
  }

  void prepare(Selection selection) { selection_ = std::move(selection); }

 private:
  UserEquipManager& equips() const { return game().use<UserEquipManager>(); }
  bool isDressing() const { return selection_.kind == EquipFilterType::Dress; }
  // The layout has two lists, one of them under the panel. The choice must match the visibility
  // set in onEnter, so current has to be settled before this is called.
  ListView& rows() { return list(selection_.current ? "mBackpackContent2" : "mBackpackContent1"); }
  int64_t wearerId() const { return selection_.roleId.value_or(game().use<UserInfo>().roleId()); }

  Player_pb::RoleInfo wearer() const {
    const UserInfo& user = game().use<UserInfo>();
    return wearerId() == user.roleId() ? user.roleInfo()
                                       : UserMercenaryManager::getUserMercenaryById(game(), wearerId());
  }

  void onEnter() override {
    if (isDressing()) {
      const auto worn = RoleRecord::equipAt(wearer(), selection_.part);
      // Comes first, because the options, the list and the panel below all depend on current.
      selection_.current = worn ? std::optional(PieceId{worn->equipid()}) : std::nullopt;
    }
    choice_ = {options(), selection_.selected, selection_.limit};
    setVisible({{"mEquipmentContentNode", selection_.current.has_value()},
                {"mBackpackContentNode", !selection_.current},
                {"mEquipmentSelectPrompt", choice_.options().empty()},
                {"mUnloadNode", isDressing()},
                {"mConfirmationNode", !isDressing()}});
    // The panel goes before the rows: it may take height from the list that they fill.
    if (const UserEquip* current = selection_.current ? equips().find(*selection_.current) : nullptr)
      showCurrent(*current);
    showRows(false);
  }

  std::vector<Fodder> options() const {
    using namespace EquipLists;
    const PieceId current = selection_.current.value_or(PieceId{});
    switch (selection_.kind) {
      case EquipFilterType::Dress:
        return asFodder(getEquipIdsForDress(game(), selection_.part, static_cast<int>(wearer().prof())));
      case EquipFilterType::Melt:
        return asFodder(getEquipIdsForSmelt(game(), Choice::byHand));
      case EquipFilterType::Swallow:
        return getEquipIdsForSwallow(game(), current, Choice::byHand);
      case EquipFilterType::Extend:
        return asFodder(getEquipIdsForExtend(game(), current));
      case EquipFilterType::CompoundDST:
        return asFodder(getEquipIdsForCompound(game(), selection_.current));
      // Leaves the switch for the suit pieces gathered after it, which are put in order of score.
      case EquipFilterType::SuitDec:
        break;
    }
    PieceIds ids = getCanDecomposeEquipTable(game());
    sortEquipByScore(game(), ids);
    return asFodder(ids);
  }

  // What the panel and a row have in common. Gives the description, which each places its own way.
  std::string showPiece(View& view, const UserEquip& piece, std::string effectNode) const {
    EquipCell(view).effectIn(std::move(effectNode)).show(piece);
    showEquipName(view, piece.equipId, StarGap::narrow);
    view.setText({{"mEquipmentPosition", equips().rowOf(piece.id).partName},
                  {"mName", selection_.kind == EquipFilterType::Extend ? equips().getDressedRoleName(piece.id) : ""}});
    return EquipDescription::getEquipInfoString(game(), piece.id);
  }

  // The panel grows with its text, up to a limit, at the list's expense. Grown, it keeps a margin below the text,
  // and its frame a little more.
  void showCurrent(const UserEquip& piece) {
    constexpr float kFrameGap = 10;
    auto& view = node<ScrollView>("mContent");
    const Size size = view.viewSize();
    const float textHeight = showScrollText(view, showPiece(*this, piece, "mAni"), size.width);
    // With a view 200 high and a limit of 250, a text of 300 gives 250 - 200 = 50. A text that
    // fits gives zero or less, and the layout stays as it is.
    const float growth = std::min<float>(textHeight, GameConfig::EquipSelectCurContentHeight) - size.height;
    if (growth <= 0) return;
    view.setViewSize({size.width, size.height + growth});
    // Down by what it gained in height, so that its top edge stays in place.
    view.setPositionY(view.position().y - growth);
    view.scrollToTop();
    const float frameGrowth = growth + GameConfig::Margin::EquipSelectBottom + kFrameGap;
    growBy(node("mBG01"), frameGrowth);
    // Gives up what mBG01 gained, so the two frames together keep their height.
    growBy(node("mBG02"), -frameGrowth);
    // The list in use here, as rows picks it whenever there is a current piece.
    auto& below = node<ScrollView>("mBackpackContent2");
    below.setViewSize({below.viewSize().width, below.viewSize().height - frameGrowth});
  }

  void showRows(bool keepOffset) {
    rows().show("EquipmentSelectContent", choice_.options(), std::bind_front(&EquipSelectPage::bindRow, this),
                {.plain = true, .keepOffset = keepOffset});
  }

  void bindRow(Row& row, const Fodder& entry) {
    // A rebind comes back to rows already drawn. Drawing them again would repeat the text layout
    // and stretch the background by growBy once more.
    if (!row.attached<DrawnRow>("drawn")) {
      row.attach<DrawnRow>("drawn");
      std::visit([&](auto kind) { showEntry(row, kind); }, entry);
    }
    row.setVisible("mEquipmentNode", isDressing());
    showTick(row);
    row.on("onChocice", [this, &row] { toggle(row); });
    // The options for dressing are all piece ids, so std::get succeeds there. For other kinds
    // mEquipmentNode is hidden.
    row.on("onEquipment", [this, entry] { dress(std::get<PieceId>(entry)); });
  }

  void showEntry(Row& row, PieceId id) const {
    const UserEquip* piece = equips().find(id);
    if (!piece) return;
    row.setRichText("mEquipmentTex", showPiece(row, *piece, "mEquipmentAni"));
    // Level matters for wearing alone; it isn't tested for a piece picked as material.
    const bool tooHigh = isDressing() && !EquipManager::isDressableWithLevel(game(), piece->equipId);
    row.setEnabled("mEquipmentBtn", !tooHigh);
    if (tooHigh) showPrompt(row, text("@HighLevelToEquip"));
    if (selection_.kind == EquipFilterType::Melt) {
      showPrompt(row, text("@SmeltGain", EquipManager::getSmeltGainById(game(), piece->equipId)));
    }

    const Node& description = row.node("mEquipmentTex");
    // Text 130 high in a box of 100 overflows by 30; row and background then both grow by 30 plus
    // the margin.
    const float overflow = description.contentSize().height - description.boxSize().height;
    if (overflow <= 0) return;
    const float growth = overflow + GameConfig::Margin::EquipSelectBottom;
    row.setHeight(row.layout().contentSize().height + growth);
    growBy(row.node("mScale9Sprite3"), growth);
  }

  void showEntry(Row& row, ExpStone stone) const {
    const ItemRow& item = ItemManager::getItemCfgById(game(), stone.itemId);
    EquipCell(row).showPlain(item.icon, item.quality);
    row.setRichText("mEquipmentName", item.name);
    showPrompt(row, item.description);
  }

  static void showPrompt(Row& row, const std::string& prompt) {
    row.setText("RefningPromptTex", prompt);
    row.setVisible("mRefningPromptNode", !prompt.empty());
  }

  void showTick(Row& row) const {
    const bool chosen = choice_.isChosen(row.index());
    row.setSelected("mChocice", chosen);
    // At the limit the boxes of unchosen rows vanish, while chosen ones keep theirs so that they
    // can be unticked.
    row.setVisible("mChociceNode", !isDressing() && (chosen || !choice_.isFull()));
  }

  void toggle(Row& row) {
    const bool wasFull = choice_.isFull();
    choice_.toggle(row.index());
    // Other rows' boxes change only when the limit is reached or left. With a limit of 8, going
    // from 3 to 4 redraws this row, and from 7 to 8 the whole list.
    if (choice_.isFull() == wasFull) return showTick(row);
    rows().rebind();
  }

  void dress(PieceId id) {
    using namespace GameConfig::DressEquipType;
    EquipOprHelper::dressEquip(game(), id, wearerId(), selection_.current ? Change : On);
    close();
  }

  void onConfirm() {
    // Called through a copy, which stays alive even if the callback prepares this page anew and so
    // replaces selection_.
    if (const EquipSelectCallback callback = selection_.callback) callback(choice_.chosen());
    close();
  }

  Selection selection_;
  EquipChoice choice_;
};

}  // namespace

void EquipSelectPage_setPart(Game& game, int part, std::optional<int64_t> roleId) {
  // kind keeps its default, Dress, and current stays empty until onEnter finds the worn piece.
  game.use<EquipSelectPage>().prepare({.part = part, .roleId = roleId});
}

void EquipSelectPage_multiSelect(Game& game, std::vector<Fodder> selected, size_t limit, EquipSelectCallback callback,
                                 std::optional<PieceId> current, EquipFilterType filterType) {
  game.use<EquipSelectPage>().prepare({.kind = filterType,
                                       .current = current,
                                       .selected = std::move(selected),
                                       .limit = limit,
                                       .callback = std::move(callback)});
}

void addEquipSelectPage(PageCatalogue& pages) { pages.add<EquipSelectPage>("EquipSelectPage"); }
