// The camp war's battlefield: scores, the player's own state, the best killers and the feed of reports.
#include <algorithm>
#include <utility>

#include "config/GameConfig.h"
#include "config/PvpTables.h"
#include "dialogs/DecisionPage.h"
#include "dialogs/HelpPage.h"
#include "host/Log.h"
#include "host/services/GameMaths.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "pvp/campwar/CampReportFeed.h"
#include "runtime/Page.h"

namespace {

using namespace CampWar_pb;

// The timer is started in refreshPage and read in secondsShown under this one key.
constexpr const char* CampFightleftTimeKey = "CampLeftCD";
// What the clock shows until the fighting has begun.
constexpr int kFightSeconds = 30 * 60;

// From 0, when red has all the points, to 2, when blue has.
float balanceScale(double blue, double red) {
  // Without points on either side there is no share to work out, and the bar stands in the middle.
  // Otherwise 300 for blue and 100 for red give 2 * 300 / 400 = 1.5.
  if (blue == 0 && red == 0) return 1;
  return static_cast<float>(std::clamp(2 * common::ratio(blue, blue + red), 0.0, 2.0));
}

// Draws the battle from CampWarManager and keeps hardly any state of its own. A push is stored by
// the manager and then redraws the panels here, while each frame moves the clock, lets the feed
// take a report and checks whether the war has closed.
class CampFightPage final : public Page {
 public:
  explicit CampFightPage(Game& game) : Page(game, "CampFightPage", {.layoutFile = "CampWarBattlePage"}) {
    on("onInspire", &CampFightPage::onInspire);
    // This button opens and closes the statistics; the one below only closes them.
    on("onMyInformation", [this] { showPersonal(!m_showPersonalFlag); });
    on("onCampWarMyInforBtn", [this] { showPersonal(false); });
    on("onAllReport", [this] { filterReports(true); });
    on("onPersonalReport", [this] { filterReports(false); });
    // The number of the tapped button arrives as the killer's rank.
    onNumbered("onShowNo", &CampFightPage::viewKiller);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_CAMP); });
    on("onReturnButton", [&game] { PageManager::changePage(game, "PVPActivityPage"); });
    // The store has heard both by the time the page does.
    on(ZQ_pb::CAMPWAR_INFO_SYNC_S, &CampFightPage::refreshPage);
    on(ZQ_pb::CAMPWAR_STATE_SYNC_S, [this] {
      // Only a state push sets this again after entry, so that onExecute routes once for each
      // state and not on every frame.
      stateIsNew_ = true;
      refreshPage();
    });
  }

 private:
  CampWarManager& war() const { return game().use<CampWarManager>(); }
  const ZQCampWarInfoSyncS& fight() const { return war().m_curCampFightInfo; }

  // The feed is emptied before the request goes out, so reports that come with the answer are
  // kept. The flag is set because the war may have closed already, in which case no further state
  // push need come.
  void onEnter() override {
    stateIsNew_ = true;
    feed_.start();
    refreshSetting();
    send(ZQ_pb::CAMPWAR_INFO_C);
  }

  void onExecute() override {
    setText("mCD", GameMaths::formatSecondsToTime(secondsShown()));
    feed_.getMsgDataAndInsert(frameTime());
    // Once for each state, since the routing may answer with a notice and leave the page where it is.
    if (std::exchange(stateIsNew_, false) && war().state == CAMP_WAR_CLOSED) war().EnterPageByState();
  }

  // Zero once the result is out. Before the fight the full 1800 seconds stand still, and they also
  // fill in during the fight until a push has started the timer.
  int64_t secondsShown() const {
    if (war().state == CAMP_WAR_SHOW_RESULT) return 0;
    return war().state == CAMP_WAR_FIGHT ? timeLeft(CampFightleftTimeKey).value_or(kFightSeconds) : kFightSeconds;
  }

  void refreshPage() {
    // Without a personal state there is nothing to draw yet, as before the first info push.
    if (!fight().has_personalstate()) return;
    // A running timer is left alone, so later pushes don't restart the clock.
    if (war().state == CAMP_WAR_FIGHT && fight().campremaintime() > 0 && !timeLeft(CampFightleftTimeKey)) {
      startTimer(CampFightleftTimeKey, fight().campremaintime());
    }
    refreshUpperPanel();
    refreshRankPanel();
    setVisible("mHasFinishNode", war().state == CAMP_WAR_SHOW_RESULT);
    refreshPersonalStatic();
  }

  void refreshSetting() {
    setVisible({{"mAllChoice", war().m_showAllReport}, {"mPersonalChoice", !war().m_showAllReport}});
  }

  void refreshUpperPanel() {
    const PersonalCampWarInfo& own = fight().personalstate();
    // Any camp but blue is drawn as red.
    const bool isBlue = own.campid() == CampWarManager::kBlueCamp;
    const int64_t blue = war().getCurrentPointByCampId(CampWarManager::kBlueCamp);
    const int64_t red = war().getCurrentPointByCampId(CampWarManager::kRedCamp);
    logDebug("Camp war: blue {}, red {}", blue, red);
    setVisible({{"mBlueCampNode", isBlue}, {"mRedCampNode", !isBlue}});
    setText({{"mHpNum", fmt::format("{}/{}", own.curremainblood(), own.curmaxblood())},
             {"mInspireNum", fmt::format("+{}%", own.bonuses())},
             {"mBlueCamp", blue},
             {"mRedCamp", red}});
    setProgress("mHp", common::ratio(own.curremainblood(), own.curmaxblood()));
    // The scale grows with blue's share, and equal scores give 1.
    node("mCampWarHp").setScaleX(balanceScale(blue, red));
  }

  // An empty ranking shows the preparation node instead. With two killers, slots 1 and 2 are shown
  // and slot 3 is hidden; a rank that isn't found is skipped before its texts are set.
  void refreshRankPanel() {
    const int ranked = fight().rankinfo_size();
    setVisible({{"mCampPrepareNode", ranked == 0}, {"mCampRankNode", ranked > 0}});
    for (int rank = 1; rank <= CampWarManager::kTopKillers; ++rank) {
      const std::string slot = numbered("mNo", rank);
      setVisible(slot + "Node", rank <= ranked);
      const MultiKillRankInfo* killer = war().getKillRankInfoByRank(rank);
      if (!killer) continue;
      setText({{slot + "KillNum", killer->multikillqty()}, {slot + "Name", killer->playername()}});
      setImage(slot + "Occupation", RoleManager::getOccupationIconById(game(), static_cast<int>(killer->roleitemid())));
    }
  }

  // Runs on a push and also when the panel is opened or closed. The level comes from UserInfo and
  // is set even before the first push; the figures below it need the personal state.
  void refreshPersonalStatic() {
    const int64_t level = game().use<UserInfo>().level();
    setVisible("mMyInforNode", m_showPersonalFlag);
    setText("mLevelNum", level);
    if (!fight().has_personalstate()) return;

    const PersonalCampWarInfo& own = fight().personalstate();
    setText({{"mBasicEarningsPrestigeNum", GameConfig::CampWar::basicRep},
             {"mBasicEarningsGoldNum", GameConfig::CampWar::basicCoin * level},
             {"mHighestNum", own.maxwinstreak()},
             {"mVictoryNum", own.totalwin()},
             {"mReputationNum", own.totalreputation()},
             {"mGoinNum", own.totalcoins()},
             {"mNowNum", own.curwinstreak()},
             {"mFailureNum", own.totallose()}});
    // A streak of zero has no bonus to look up, and the zeros wipe out that of a broken streak.
    // Otherwise the coins grow with the level: a ratio of 2.5 at level 40 gives 100.
    if (own.curwinstreak() <= 0) {
      setText({{"mContinuousKillPrestigeNum", 0}, {"mContinuousKillGoldNum", 0}});
    } else if (const auto* bonus =
                   ConfigManager::getCampWarWinStreak(game()).find(static_cast<int>(own.curwinstreak()))) {
      setText({{"mContinuousKillPrestigeNum", bonus->winReputation},
               {"mContinuousKillGoldNum", bonus->winCoinsRatio * static_cast<double>(level)}});
    }
  }

  void showPersonal(bool shown) {
    m_showPersonalFlag = shown;
    refreshPersonalStatic();
  }

  void filterReports(bool showAll) {
    // The choice is kept in the manager because the feed reads it there, so it must be set before
    // the feed is laid out again.
    war().m_showAllReport = showAll;
    refreshSetting();
    refreshPage();
    feed_.refreshReportPanel();
  }

  void viewKiller(int rank) {
    // An empty slot finds no killer, and an id that isn't positive opens nothing.
    const MultiKillRankInfo* killer = war().getKillRankInfoByRank(rank);
    if (killer && killer->playerid() > 0) PageManager::viewPlayerInfo(game(), killer->playerid());
  }

  void onInspire() {
    // The gold is checked when the player says yes, so gold spent while the question stood open is
    // taken into account.
    const auto inspire = [this] {
      if (game().use<UserInfo>().isGoldEnough(GameConfig::Cost::CampInspire)) send(ZQ_pb::CAMPWAR_INSPIRE_C, Wait::no);
    };
    PageManager::showConfirm(game(), text("@CampWarInspriteTitle"), text("@CampWarFightInspirationHint"),
                             onYes(inspire));
  }

  // Built after the Page base, whose game() the feed's constructor already needs.
  CampReportFeed feed_{*this};
  // Whether the statistics are open; kept from one visit to the next.
  bool m_showPersonalFlag = false;
  bool stateIsNew_ = false;
};

}  // namespace

void addCampFightPage(PageCatalogue& pages) { pages.add<CampFightPage>("CampFightPage"); }
