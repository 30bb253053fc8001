/*
 * Keeps what the server last said about the camp war and answers the pages' questions from it. The
 * receive functions at the end pass each push to the game's one manager. A state push also
 * refreshes the entry page, while an info push replaces the battle's snapshot and queues its
 * reports for the feed. Routing and the red dot are worked out from these fields when asked, so
 * they are as fresh as the last push.
 */
#include "pvp/campwar/CampWarManager.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "config/Templates.h"
#include "host/Log.h"
#include "player/UserInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

using namespace CampWar_pb;

namespace {

constexpr int kCampCount = 2;

// A key of FightLogConfig; null for an unknown kind of report.
const char* templateKeyOf(const CampReportInfo& report) {
  // Any camp but blue gets the red text. The personal kinds have one text for both camps.
  const bool blue = report.campid() == CampWarManager::kBlueCamp;
  switch (report.reporttype()) {
    case CONTINUE_WIN_TYPE:
      return blue ? "CampReportContinueBlue" : "CampReportContinueRed";
    case END_WIN_TYPE:
      return blue ? "CampReportEndWinBlue" : "CampReportEndWinRed";
    case PERSONAL_WIN_TYPE:
      return "CampReportPersonalWin";
    case PERSONAL_LOSE_TYPE:
      return "CampReportPersonalLose";
    default:
      return nullptr;
  }
}

}  // namespace

void CampWarManager::appendReport(Reports& reports, CampReportInfo report) {
  if (std::ssize(reports) > GameConfig::CampWar::reportMax) reports.pop_front();
  reports.push_back(std::move(report));
}

void CampWarManager::RecieveCampWarMainState(const ZQCampWarStateSyncS& sync) {
  // A push without the main info changes nothing and refreshes nothing.
  if (!sync.has_maininfo()) return;
  state = sync.maininfo().state();
  leftTime = sync.maininfo().lefttime();
  isAuto = sync.maininfo().isauto();
  isJoin = sync.maininfo().isjoin();
  PageManager::refreshPage(*game_, "CampMainPage", kSyncState);
}

void CampWarManager::RecieveCampWarInFightState(const ZQCampWarInfoSyncS& sync) {
  // A push must list both camps. Any other is dropped whole, so the earlier snapshot stays and its
  // reports aren't queued.
  if (sync.campinfo_size() != kCampCount)
    return logWarning("Dropped a camp war push of {} camps", sync.campinfo_size());
  m_curCampFightInfo = sync;
  // Reports are copied into the queue because the next push replaces the snapshot, perhaps before
  // the feed has taken them.
  for (const auto& report : sync.campreportinfo()) appendReport(campReportList, report);
}

void CampWarManager::EnterPageByState() const {
  Game& game = *game_;
  // The fight value is checked before anything else, so a weak player gets that message even when
  // no state is known yet.
  if (game.use<UserInfo>().fight() < GameConfig::FightLimit::CampWarLimit) {
    return MessageBoxPage::Msg_Box_Lan(game, "@CampWarLimitFightValue");
  }
  if (isJoin < 0) return MessageBoxPage::Msg_Box_Lan(game, "@CommingSoon");
  PageManager::changePage(game, isJoin == 1 ? "CampFightPage" : "CampMainPage");
}

bool CampWarManager::isShowCampRedPoint() const {
  // Only a player who could still join gets the dot. Before the first push isJoin is -1, which
  // fails the test as well.
  return isJoin == 0 && isAuto == 0 && (state == CAMP_WAR_PREPARE || state == CAMP_WAR_FIGHT) &&
         game_->use<UserInfo>().fight() > GameConfig::FightLimit::CampWarLimit;
}

const MultiKillRankInfo* CampWarManager::getKillRankInfoByRank(int rank) const {
  if (rank < 1 || rank > kTopKillers) return nullptr;
  // Matched by the rank in the entry and not by its position, so the order of the list doesn't
  // matter.
  for (const auto& killer : m_curCampFightInfo.rankinfo()) {
    if (killer.rank() == rank) return &killer;
  }
  return nullptr;
}

// A camp that isn't listed has 0 points, so both have 0 before the first info push.
int64_t CampWarManager::getCurrentPointByCampId(int campId) const {
  for (const auto& camp : m_curCampFightInfo.campinfo()) {
    if (camp.campid() == campId) return camp.totalscore();
  }
  return 0;
}

std::optional<std::string> CampWarManager::generateHtmlReport(const CampReportInfo& report) const {
  const char* key = templateKeyOf(report);
  // An unknown kind, or a report without arguments, gives no line, and the feed skips it.
  if (!key) return std::nullopt;
  if (report.argsnum() <= 0) {
    logWarning("A camp war report has no arguments");
    return std::nullopt;
  }
  std::vector<Text> arguments;
  // The arguments keep the order in which they were sent, and each goes through checkStringLegal
  // before it is put into the template.
  for (const std::string& argument : report.argstring()) arguments.emplace_back(common::checkStringLegal(argument));
  return common::fillSlots(common::fightLogTemplate(*game_, key), arguments);
}

void onReceiveCampWarState(Game& game, const ZQCampWarStateSyncS& sync) {
  game.use<CampWarManager>().RecieveCampWarMainState(sync);
}

void onReceiveCampWarInFightState(Game& game, const ZQCampWarInfoSyncS& sync) {
  game.use<CampWarManager>().RecieveCampWarInFightState(sync);
}

void onReceiveCampRankInfo(Game& game, const ZQLastCampWarRankInfoSyncS& sync) {
  game.use<CampWarManager>().RecieveCampLastRankInfo(sync);
}
