// The guild battle as the server last told it, and the choice of the page that fits its stage.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "battle/replay/ViewBattlePage.h"
#include "guild/battle/ABMatches.h"
#include "runtime/BasePage.h"

// All that a log-in puts back to its start.
struct ABTournament {
  // An `AllianceBattleState`, as a rule.
  int64_t battleState = AllianceBattle_pb::PREPARE;
  // Counted down by the stage page that is shown.
  std::optional<int64_t> stageLeftTime = 0;
  std::optional<AllianceBattle_pb::AFFightList> fightList;
  std::optional<AllianceBattle_pb::AFFightList> lastFightList;

  // By match id. A reply doesn't name its match, so it is filed under `CurrentFightReportId`.
  std::map<int64_t, AllianceBattle_pb::ZQAllianceTeamFightRet> FightReport;
  int64_t CurrentFightReportId = 0;
  // The own guild's running match.
  std::optional<AllianceBattle_pb::ZQAllianceTeamFightRet> CurrentFight;

  std::optional<AllianceBattle_pb::ZQAllianceTeamEnterRet> teamJoinInfo;
  // The header of the replay that was asked for last.
  ViewBattleSides ViewBattleAdditionMsg;

  // In this round; below 0 while the player may not inspire.
  int64_t selfInspireNum = -1;
  int64_t totalSelfInspireNum = -1;
  // A bet stands on a match that has not begun.
  bool hasBet = false;

  // The stage is over and the next one has been asked for.
  bool waitPacket = false;
  int64_t waitCount = 0;
  // Frames between those requests; 0 until the setting has been read.
  int64_t waitMaxCount = 0;
};

class ABManager final : public BaseDataHelper, public ABTournament {
 public:
  static constexpr const char* kStageTimer = "stageLeftTime";

  explicit ABManager(Game& game) : game_(game) {}

  // Takes the parts that the state carries, keeps the others, and opens the page for it.
  void onReceiveEnterPacket(const AllianceBattle_pb::ZQAFMainEnterSync& state);
  void onReceivePacket(const Packet& packet, BasePage& page) override;
  // Call it each frame: once the stage's time is up, it asks for the state until one with time left has come.
  void autoChangeState();

  void enterMainPage();
  void enterMainOrTeamFightPage();

  // The last round that has been drawn; 0 without a list.
  int getCurrentRound() const;
  std::optional<int> getAFRoundById(int64_t matchId) const;
  const AllianceBattle_pb::AFUnit* getAFUnitById(int64_t matchId) const;
  const AllianceBattle_pb::AFUnit* getLastAFUnitById(int64_t matchId) const;
  void refreshBetInfo();

  static bool checkGuildInRound(int64_t guildId, const ABMatches::Round& round);
  // Whether the guild, by default the player's, plays in the round that is being fought.
  bool checkGuildInFightList(std::optional<int64_t> guildId = {}) const;
  bool checkIsFightingState() const;
  // The own guild is fighting, and its match has been sent.
  bool canWatchOwnFight() const { return CurrentFight && checkGuildInFightList(); }
  bool isPreparing() const { return battleState == AllianceBattle_pb::PREPARE; }
  bool isShowTime() const { return battleState == AllianceBattle_pb::SHOW_TIME; }

  bool isFullyInspired() const;
  // The offer of the next inspire, or the notice that this round has no more.
  std::string inspireMessage() const;

  void setBattleExtralParams(const AllianceBattle_pb::ZQAllianceTeamFightRet& fight,
                             const AllianceBattle_pb::AFDetailUnit& subBattle);
  // The viewer opens with the reply.
  void requestReplay(const AllianceBattle_pb::ZQAllianceTeamFightRet& fight,
                     const AllianceBattle_pb::AFDetailUnit& subBattle);

  // The vitality ranking, and after the final the standings. It outlasts the same player's log-in.
  std::optional<AllianceBattle_pb::AFRankList> rankList;

 private:
  // The round that is being fought.
  std::optional<int> fightingRound() const;
  void takeFight(const AllianceBattle_pb::ZQAllianceTeamFightRet& fight, BasePage& page);
  void takeBet(const AllianceBattle_pb::ZQInvestRet& bet, BasePage& page);
  void takeLastTournament(const AllianceBattle_pb::ZQLastBattleFightInfoRet& reply);
  void takeInspire(const AllianceBattle_pb::ZQInspireRet& reply);

  Game& game_;
};

void onReceiveAllianceBattleInfo(Game& game, const AllianceBattle_pb::ZQAFMainEnterSync& state);
void ABManager_reset(Game& game);
