// The catalogue of equipment suits, and the popup that describes one of their pieces.
#include <array>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "equip/EquipCell.h"
#include "equip/pages/ScrollText.h"
#include "host/scene/ScrollView.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

// The slots in each of the two row layouts. drawSuit goes through all of them, so these numbers
// must match the layouts.
constexpr int kShortRowSlots = 5;
constexpr int kLongRowSlots = 10;

using Suits = std::vector<const SuitShowRow*>;

// The suits by who wears them, and the piece that the player has tapped.
struct MultiEliteSuitShowManage {
  explicit MultiEliteSuitShowManage(Game& game) {
    // The position in this array is the suitType of the table: 0 Normsuit, 1 Sabersuit, 2
    // Archsuit, 3 Magicsuit. Changing the order would put suits under the wrong tab. A row with
    // any other type is left out.
    const std::array bySuitType{&Normsuit, &Sabersuit, &Archsuit, &Magicsuit};
    // The lists hold pointers to the table's own rows, not copies, so the table has to stay in
    // place as long as they are used.
    for (const SuitShowRow& suit : ConfigManager::getSuitShowCfg(game)) {
      if (suit.suitType >= 0 && suit.suitType < std::ssize(bySuitType)) bySuitType[suit.suitType]->push_back(&suit);
    }
  }

  Suits Normsuit;
  Suits Sabersuit;
  Suits Archsuit;
  Suits Magicsuit;
  // Set by a tap on the suit page and read by the detail page when it opens; empty until the first
  // tap.
  std::optional<int> EquipId;
};

// Names a list through a pointer to member, so the table of tabs can be constant while the lists
// themselves are filled at run time.
struct SuitTab {
  const char* button;
  const char* event;
  Suits MultiEliteSuitShowManage::*suits;
};

// The order of the tabs is not that of suitType: Magicsuit is tab 2 here but type 3 in the table.
// chooseType counts in this order.
constexpr std::array<SuitTab, 4> kTabs{{
    {"mGeneralBtn", "onGeneral", &MultiEliteSuitShowManage::Normsuit},
    {"mHeroWarriorBtn", "onHeroWarrior", &MultiEliteSuitShowManage::Sabersuit},
    {"mHeroMasterBtn", "onHeroMaster", &MultiEliteSuitShowManage::Magicsuit},
    {"mHeroHunterBtn", "onHeroHunter", &MultiEliteSuitShowManage::Archsuit},
}};

// Five pieces still fit the short row, six need the long one. The choice of layout and the loop
// over its slots both ask here, so they cannot disagree.
bool needsLongRow(const SuitShowRow& suit) { return std::ssize(suit.equipIds) > kShortRowSlots; }

class MultiEliteSuitShowPage final : public Page {
 public:
  explicit MultiEliteSuitShowPage(Game& game)
      : Page(game, "MultiEliteSuitShowPage", {.layoutFile = "SuitIllustratedPopUp"}) {
    on("onClose", &MultiEliteSuitShowPage::close);
    on("onConfirmation", &MultiEliteSuitShowPage::close);
    for (size_t tab = 0; tab < kTabs.size(); ++tab) on(kTabs[tab].event, [this, tab] { choose(tab); });
  }

 private:
  void onEnter() override { refreshPage(); }

  void choose(size_t tab) {
    // A tap on the open tab changes nothing, so the list is not built again.
    if (tab == chooseType) return;
    chooseType = tab;
    refreshPage();
  }

  void refreshPage() {
    // Sets every button, not just the two that change, so exactly one is selected even on the
    // first showing.
    for (size_t tab = 0; tab < kTabs.size(); ++tab) setSelected(kTabs[tab].button, tab == chooseType);
    const Suits& SuitShowList = game().use<MultiEliteSuitShowManage>().*kTabs[chooseType].suits;
    std::vector<std::string> layouts;
    // One layout name for each suit in the same order, which is what lets row.index() find the
    // suit again below.
    for (const SuitShowRow* suit : SuitShowList) {
      layouts.emplace_back(needsLongRow(*suit) ? "SuitIllustatedContent" : "SuitIllustatedContent1");
    }
    list("mContent").showMixed(layouts, [this, SuitShowList](Row& row) {
      drawSuit(row, *SuitShowList.at(row.index()));
    });
  }

  void drawSuit(Row& row, const SuitShowRow& suit) {
    row.setText("mSuitNameText", suit.suitName);
    // Slots count from 1 and pieces from 0. A suit of three fills slots 1 to 3 with pieces 0 to 2
    // and hides slots 4 and 5, which have no piece to look up.
    for (int slot = 1; slot <= (needsLongRow(suit) ? kLongRowSlots : kShortRowSlots); ++slot) {
      const bool filled = slot <= std::ssize(suit.equipIds);
      row.setVisible(numbered("mRewardNode", slot), filled);
      if (!filled) continue;
      const int equipId = suit.equipIds[slot - 1];
      row.setImage(numbered("mPic", slot), EquipManager::getIconById(game(), equipId));
      NodeHelper::setMenuItemQuality(row, numbered("mFrame", slot), EquipManager::getQualityById(game(), equipId));
      row.on(numbered("onFrame", slot), [this, equipId] {
        // Stored before the popup is pushed, because the popup takes the piece from there on
        // entry.
        game().use<MultiEliteSuitShowManage>().EquipId = equipId;
        PageManager::pushPage(game(), "MultiEliteSuitShowDetailPage");
      });
    }
  }

  // The tab stays chosen from one showing to the next.
  size_t chooseType = 0;
};

// Borrows the layout of an owned piece's popup, without its actions.
class MultiEliteSuitShowDetailPage final : public Page {
 public:
  explicit MultiEliteSuitShowDetailPage(Game& game)
      : Page(game, "MultiEliteSuitShowDetailPage", {.layoutFile = "EquipmentInfoPopUp"}) {
    on("onClose", &MultiEliteSuitShowDetailPage::close);
  }

 private:
  void onEnter() override {
    for (const char* action : {"mChangeNode", "mCameoIncrustationNode", "mGodEquipmentGobbleUpNode",
                               "mGodEquipmentInheritNode", "mRefinementNode", "mGodEquipmentFusionNode",
                               "mEvolutionNode", "mSuitDecompositionNode", "mUnloadNode", "mEnhanceNode"}) {
      setVisible(action, false);
    }
    // Nothing is drawn if no piece was tapped or the table has no row for its id. The id is only
    // read after the check that there is one.
    const auto equipId = game().use<MultiEliteSuitShowManage>().EquipId;
    if (const EquipRow* piece = equipId ? ConfigManager::getEquipCfg(game()).lookup(*equipId) : nullptr) show(*piece);
  }

  // Everything shown comes from the piece's id and its table row, not from something the player
  // owns, so the level is the fixed text "+0".
  void show(const EquipRow& piece) {
    EquipCell(*this).showPlain(EquipManager::getIconById(game(), piece.id),
                               EquipManager::getQualityById(game(), piece.id));
    setText("mLvNum", "+0");
    showLevelAndPart(*this, piece.id);
    showEquipName(*this, piece.id, StarGap::wideAfterLongName);

    constexpr float width = GameConfig::LineWidth::EquipInfoFull;
    auto& description = node<ScrollView>("mContent");
    // Only the width is changed and the height kept. The text is laid out with the same width, so
    // the two must be changed together.
    description.setViewSize({width, description.viewSize().height});
    showScrollText(description, EquipManager::getDesciptionWithEquipInfo(game(), piece), width);
  }
};

}  // namespace

void addMultiEliteSuitShowPages(PageCatalogue& pages) {
  pages.add<MultiEliteSuitShowPage>("MultiEliteSuitShowPage");
  pages.add<MultiEliteSuitShowDetailPage>("MultiEliteSuitShowDetailPage");
}
