// The leader of guild 1, which has nine members, before a server that is silent after the log-in.
#pragma once

#include <fmt/format.h>

#include "pvp/PvpTest.h"

class GuildBattleTest : public PvpTest {
 protected:
  void enter(int state, std::string_view parts = "") {
    push(ZQ_pb::ALLIANCE_BATTLE_ENTER_S, fmt::format("battleState: {} leftTime: 600 {}", state, parts));
  }

  // A match between guilds named "G" and their id.
  static std::string match(std::string_view round, int id, int left, int right, std::string_view rest = "state: 1") {
    return fmt::format(R"({0} {{ id: {1} leftId: {2} leftName: "G{2}" rightId: {3} rightName: "G{3}" {4} }} )", round,
                       id, left, right, rest);
  }

  static std::string fightList(const std::string& matches) { return "fightList { " + matches + " } "; }

  static std::string subBattle(int id, int leftTeam, int rightTeam, int winner, int secondsLeft = 0) {
    return fmt::format("detailUnit {{ id: {} leftTeamIndex: {} rightTeamIndex: {} winId: {} leftTime: {} }} ", id,
                       leftTeam, rightTeam, winner, secondsLeft);
  }
};
