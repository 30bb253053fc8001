/*
 * Draws a mercenary's halos on two pages that share one HaloChoice, which keeps the mercenary, the
 * chosen place and the activation request. A caller stores the mercenary through a setter before
 * it pushes the page, since drawing starts on entry. Choosing a cell changes the place and runs
 * the page's own redraw. The first page shows the conditions and state of the chosen halo. The
 * second looks for a record of that halo: with one it builds a feeder for soul stones, without one
 * it falls back to the activation details.
 */
#include "mercenary/MercenaryHaloPages.h"

#include <fmt/core.h>

#include "config/GameConfig.h"
#include "config/ItemTables.h"
#include "dialogs/HelpPage.h"
#include "mercenary/MercenaryHaloManager.h"
#include "mercenary/MercenarySheet.h"
#include "mercenary/SoulStonePage.h"

namespace {

constexpr const char* kHaloPage = "MercenaryHaloPage";
constexpr const char* kEnhancePage = "MercenaryHaloEnhancePage";

enum class HaloState { locked, unlocked, active };

struct HaloRowNodes {
  MercenarySheet::HaloNodes cell;
  std::string_view dot;
  std::string_view frame;
  std::string_view event;
};

// The row of halos on top of both pages, with the choice among them and the activation of the chosen one.
class HaloChoice {
 public:
  // The handlers keep `this`, so the choice must stay at one address for as long as the page can
  // call them. Both pages hold it as a member for that reason.
  HaloChoice(Page& page, const HaloRowNodes& nodes, std::function<void()> redraw) : page_(page), nodes_(nodes) {
    page.onNumbered(nodes.event, [this, redraw](int place) {
      curIndex = place;
      redraw();
    });
    page.on("onActivationHalo", [this] { activate(); });
    page.onRefresh(redraw);
  }

  // Null while the page has no mercenary.
  const RingRow* chosen() const {
    const auto& group = halos().groupOf(mercenary.itemid());
    // Places count from 1 and the group from 0. With two halos in the group, place 2 reads
    // group[1] and place 3 gives null.
    return curIndex >= 1 && curIndex <= std::ssize(group) ? &group[curIndex - 1] : nullptr;
  }

  HaloState stateOf(const RingRow& halo) const {
    // Stars are tested before activation, so a halo with a limit of 5 is locked at 4 stars even if
    // the manager has it as active.
    if (mercenary.starlevel() < halo.starLimit) return HaloState::locked;
    return isActive(halo.ringId) ? HaloState::active : HaloState::unlocked;
  }

  void showCells() const {
    MercenarySheet::showHalos(page_, mercenary, nodes_.cell, [this](int ringId) { return isActive(ringId); });
    const auto& group = halos().groupOf(mercenary.itemid());
    for (int place = 1; place <= MercenarySheet::kHaloCount; ++place) {
      // The size test has to come first, because a group shorter than the row has no element to
      // read for the last places. Those places get no dot.
      const bool canActivate = place <= std::ssize(group) && stateOf(group[place - 1]) == HaloState::unlocked;
      page_.setVisible(
          {{numbered(nodes_.dot, place), canActivate}, {numbered(nodes_.frame, place) + "BG", place == curIndex}});
    }
  }

  void showDetail(const RingRow& halo, int lineWidth) const {
    page_.setText({{"mActivationConditions", halo.condition},
                   {"mHaloEffect", common::stringAutoReturn(halo.discribe, lineWidth)},
                   {"mConsumptionGoldNumber", halo.consume}});
  }

  Player_pb::RoleInfo mercenary;
  // From 1.
  int curIndex = 1;

 private:
  MercenaryHaloManager& halos() const { return page_.game().use<MercenaryHaloManager>(); }
  bool isActive(int ringId) const { return halos().checkActivedByItemId(mercenary.roleid(), ringId); }

  void activate() const {
    // Nothing is marked active here. The cells change once the manager reports the halo as active
    // and the page is drawn again, as onReceiveRoleRingInfoSync brings about.
    const RingRow* halo = chosen();
    if (!halo) return;
    Player_pb::ZQRoleRingActive request;
    request.set_roleid(mercenary.roleid());
    request.set_itemid(halo->ringId);
    page_.send(ZQ_pb::ROLE_RING_ACTIVE_C, request, Wait::no);
  }

  Page& page_;
  HaloRowNodes nodes_;
};

class MercenaryHaloPage final : public Page {
 public:
  explicit MercenaryHaloPage(Game& game) : Page(game, kHaloPage, {.layoutFile = "MercenaryHaloPopUp"}) {
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MERCENARYHALO); });
    on("onClose", &MercenaryHaloPage::close);
  }

  // No cell stems are given, so this page uses the defaults of HaloNodes, while the feeding page
  // names its own.
  HaloChoice choice{*this, {.dot = "mHintNode", .frame = "mHand", .event = "onFeet"}, [this] { refreshPage(); }};

 private:
  static const char* captionOf(HaloState state) {
    if (state == HaloState::locked) return "@NotActivationHalo";
    return state == HaloState::unlocked ? "@ActivationHalo" : "@HasActivationHalo";
  }

  void onEnter() override { refreshPage(); }
  // Only the place goes back to the first halo; the mercenary stays until the setter replaces it.
  void onExit() override { choice.curIndex = 1; }

  void refreshPage() {
    using namespace GameConfig::ColorMap;
    choice.showCells();
    const RingRow* halo = choice.chosen();
    if (halo) choice.showDetail(*halo, GameConfig::LineWidth::MercenaryHaloDescribe);
    // With no chosen halo the page counts as locked: the button is disabled and the conditions
    // turn red, while the detail texts are left as they were.
    const HaloState state = halo ? choice.stateOf(*halo) : HaloState::locked;
    setEnabled("mActivationHalo", state == HaloState::unlocked);
    setText("mActivationHaloLabel", text(captionOf(state)));
    setColor("mActivationConditions", state == HaloState::locked ? COLOR_RED : COLOR_WHITE);
  }
};

class MercenaryHaloEnhancePage final : public SoulStonePage {
 public:
  explicit MercenaryHaloEnhancePage(Game& game)
      : SoulStonePage(game, kEnhancePage,
                      {.layoutFile = "MercenaryHaloTopPopUp",
                       .helpKey = GameConfig::HelpKey::HELP_MERCENARYHALO,
                       .slotSize = kSlotSize,
                       .timesOutKey = "@HaloPromptTimesOut",
                       .topLevelKey = "@MaxHaloLevel"}) {
    // An item sync rebuilds the feeder from the stored record, so stones that were picked but not
    // yet sent are dropped from the choice.
    on(ZQ_pb::ITEM_INFO_SYNC_S, &MercenaryHaloEnhancePage::refreshPage);
  }

  HaloChoice choice{*this,
                    {.cell = {.name = "mHaloNum", .icon = "mHaloTextPic", .glow = "mHaloAniNode"},
                     .dot = "mHaloHintNode",
                     .frame = "mHaloHand",
                     .event = "onHaloFeet"},
                    [this] { refreshPage(); }};

 private:
  static constexpr int kSlotSize = 3;
  static constexpr int kStonesPerDay = 9;
  static constexpr int kLineWidth = 25;

  MercenaryHaloManager& halos() const { return game().use<MercenaryHaloManager>(); }

  void onEnter() override { refreshPage(); }

  void onExit() override {
    SoulStonePage::onExit();
    choice.curIndex = 1;
  }

  void refreshPage() {
    choice.showCells();
    // Cleared before the record is looked up, so that a halo without one is not left with the
    // feeder of the halo drawn before it.
    feeder_.reset();
    const RingRow* halo = choice.chosen();
    const auto record =
        halo ? halos().getRingInfoByItemIdNRoleId(halo->ringId, choice.mercenary.roleid()) : std::nullopt;
    // Exactly one of the two nodes is visible. A missing halo counts as not activated.
    setVisible({{"mActivationNode", record.has_value()}, {"mNotActivationNode", !record}});
    if (record) {
      startFeeding(halo->ringId, *record);
    } else if (halo) {
      choice.showDetail(*halo, kLineWidth);
    }
  }

  void startFeeding(int ringId, const Player_pb::RoleRingInfo& record) {
    // Set before the feeder is built, because the feeder's expNeeded callback looks up the
    // experience of ringId_.
    ringId_ = ringId;
    // A record at level 0 is fed as level 1, and one without an experience field starts from 1
    // instead of 0.
    feeder_ = SoulStoneFeeder(game(), {.level = std::max<int64_t>(record.level(), 1),
                                       .exp = record.has_exp() ? record.exp() : 1,
                                       .maxLevel = GameConfig::MerHaloMaxLevel,
                                       .expNeeded = [this](int level) { return expNeeded(level); },
                                       .slotSize = kSlotSize,
                                       .fedToday = halos().getCurLvlUpTime()});
    feeder_->starStoneMaxTimes = kStonesPerDay;
    showFeeder();

    const int level = feeder_->real().level;
    // The next level is looked up only below the maximum, so the table is not asked for a level
    // past it.
    setText({{"mNowConditions", effectAt(level)},
             {"mUpgradeConditions", level < GameConfig::MerHaloMaxLevel ? effectAt(level + 1) : text("@MaxHaloLevel")},
             {"mNowConsumptionGoldNumber", level}});
  }

  int expNeeded(int level) const { return halos().getExpByItemItNLevel(ringId_, level); }

  std::string effectAt(int level) const {
    return common::stringAutoReturn(halos().getDiscribeByItemItNLevel(ringId_, level), kLineWidth);
  }

  void showPreview() override {
    // Returns before any experience is looked up: at the top the bar is full and a text stands in
    // for the figures.
    if (feeder_->reachesTop()) {
      setProgress("mBar", 1);
      return setText("mExperienceValue", text("@MaxHaloLevel"));
    }
    // The bar and the figures follow the previewed level, not the real one. With 30 experience of
    // 120 needed at that level the label reads 30/120.
    const auto [level, exp] = feeder_->preview();
    setProgress("mBar", common::ratio(exp, expNeeded(level)));
    setText("mExperienceValue", fmt::format("{}/{}", exp, expNeeded(level)));
  }

  void sendStones() override {
    if (feeder_->chosen().empty()) return;
    Player_pb::ZQRoleRingIncExp request;
    request.set_roleid(choice.mercenary.roleid());
    request.set_ringitemid(ringId_);
    // Each entry adds one id and no count, so a stone that is chosen twice is sent twice.
    for (const ItemRow* stone : feeder_->chosen()) request.add_itemid(stone->id);
    send(ZQ_pb::ROLE_RING_INC_EXP_C, request, Wait::no);
  }

  // The halo being fed.
  int ringId_ = 0;
};

}  // namespace

// The record is copied into the page. Later changes to the caller's record do not reach it until
// the setter is called again.
void MercenaryHaloPage_setSelectedMer(Game& game, const Player_pb::RoleInfo& mercenary) {
  game.use<MercenaryHaloPage>().choice.mercenary = mercenary;
}

void MercenaryHaloEnhancePage_setSelectedMer(Game& game, const Player_pb::RoleInfo& mercenary) {
  game.use<MercenaryHaloEnhancePage>().choice.mercenary = mercenary;
}

void addMercenaryHaloPages(PageCatalogue& pages) {
  pages.add<MercenaryHaloPage>(kHaloPage);
  pages.add<MercenaryHaloEnhancePage>(kEnhancePage);
}
