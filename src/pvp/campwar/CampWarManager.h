// The client's mirror of the camp war: `game.use<CampWarManager>()`.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "protobuf/CampWar.pb.h"

class Game;

class CampWarManager {
 public:
  // Oldest first.
  using Reports = std::deque<CampWar_pb::CampReportInfo>;

  static constexpr int kBlueCamp = 1;
  static constexpr int kRedCamp = 2;
  // How many of the best killers the battlefield shows.
  static constexpr int kTopKillers = 3;
  // The command of the refresh that follows each state push.
  static constexpr const char* kSyncState = "SyncState";

  // Appends the report; a full list drops its oldest.
  static void appendReport(Reports& reports, CampWar_pb::CampReportInfo report);

  explicit CampWarManager(Game& game) : game_(&game) {}
  void reset() { *this = CampWarManager(*game_); }

  void RecieveCampWarMainState(const CampWar_pb::ZQCampWarStateSyncS& sync);
  void RecieveCampWarInFightState(const CampWar_pb::ZQCampWarInfoSyncS& sync);
  void RecieveCampLastRankInfo(const CampWar_pb::ZQLastCampWarRankInfoSyncS& sync) { m_lastCampWarInfo = sync; }

  // Opens the battlefield for a player who has joined and the entry page for any other, or says why not.
  void EnterPageByState() const;
  bool isShowCampRedPoint() const;
  // Null unless one of the top killers has that rank. Good until the next push.
  const CampWar_pb::MultiKillRankInfo* getKillRankInfoByRank(int rank) const;
  int64_t getCurrentPointByCampId(int campId) const;
  // The report as a line of rich text; nothing for one that can't be told.
  std::optional<std::string> generateHtmlReport(const CampWar_pb::CampReportInfo& report) const;

  int64_t state = CampWar_pb::CAMP_WAR_CLOSED;
  // Seconds left of the phase when the last state push was sent.
  int64_t leftTime = -1;
  int64_t isAuto = 0;
  // Negative until the first state push.
  int64_t isJoin = -1;
  // Pushed, and not yet moved to the battlefield's feed.
  Reports campReportList;
  CampWar_pb::ZQCampWarInfoSyncS m_curCampFightInfo;
  // False keeps the feed to the player's own duels.
  bool m_showAllReport = true;
  CampWar_pb::ZQLastCampWarRankInfoSyncS m_lastCampWarInfo;

 private:
  Game* game_;
};

// The pushes, heard on any page.
void onReceiveCampWarState(Game& game, const CampWar_pb::ZQCampWarStateSyncS& sync);
void onReceiveCampWarInFightState(Game& game, const CampWar_pb::ZQCampWarInfoSyncS& sync);
void onReceiveCampRankInfo(Game& game, const CampWar_pb::ZQLastCampWarRankInfoSyncS& sync);
