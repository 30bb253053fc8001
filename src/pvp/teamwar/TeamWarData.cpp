/*
 * Keeps the client's copy of the team war current through two handlers that the constructor
 * registers. One writes the state of the war, the other the member list and the kick count, and
 * the pages read the results. Each sync replaces its part as a whole, so nothing of an earlier one
 * lingers.
 */
#include "pvp/teamwar/TeamWarData.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "protobuf/TeamBattle.pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

// The team war's flags are 1 for no.
constexpr int kYes = 2;

void onReceiveBattleInfo(Game& game, const TeamBattle_pb::ZQTeamBattleSyncS& sync) {
  game.use<TeamWarData>().PageInfo = {.BattleId = sync.stageid(),
                                      .BattleState = sync.battlestate(),
                                      .BattleLeftTime = sync.period(),
                                      .isEnterBattle = sync.isjoin() == kYes,
                                      .isCaptain = sync.iscaptain() == kYes};
  // A running round and STATE_NORMAL both put the red dot out; the preparation leaves it alone.
  if (sync.battlestate() != TeamWarState::STATE_READY) TeamWarData::notifyMainPageNews(game);
}

void onReceiveTeamList(Game& game, const TeamBattle_pb::ZQTeamMemberSyncS& sync) {
  auto& data = game.use<TeamWarData>();
  data.TeamList.clear();
  for (const auto& member : sync.memberinfo()) {
    data.TeamList.push_back({.roleCfgId = static_cast<int>(member.rolecfgid()),
                             .playerId = member.playerid(),
                             .playerName = member.playername(),
                             .fightValue = member.fightvalue(),
                             .skillCfgId = std::vector<int>(member.skillcfgid().begin(), member.skillcfgid().end()),
                             .isCaptain = member.iscaptain() == kYes});
  }
  // False sorts before true, hence the negated flag. A captain of 900 with members of 500 and 300
  // gives 900, 300, 500; equal members keep the server's order.
  std::ranges::stable_sort(data.TeamList, {},
                           [](const TeamWarMember& member) { return std::pair(!member.isCaptain, member.fightValue); });
  data.kickCount = sync.kickcount();
}

}  // namespace

TeamWarData::TeamWarData(Game& game)
    : handlers_(game, {{ZQ_pb::TEAM_BATTLE_SYNC_S, "TeamBattleSyncHandler", onReceiveBattleInfo},
                       {ZQ_pb::TEAM_MEMBER_SYNC_S, "TeamMemberSyncHandler", onReceiveTeamList}}) {}

void TeamWarData::notifyMainPageNews(Game& game) {
  PageManager::sendNewInfo(game, GameConfig::NewPointType::TYPE_RegimentWar_NEW_CLOSE);
}

void RESETINFO_TEAMBATTLE(Game& game) {
  // Looks for the store without creating one just to empty it. It is emptied in place, so its
  // handlers stay registered and references held by pages stay valid.
  auto* data = game.find<TeamWarData>();
  if (!data) return;
  data->PageInfo = {};
  data->TeamList.clear();
  data->kickCount = 0;
}
