// The players and matches of the cross-server war as its pages hold them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CsBattle_pb {
class CSPlayerInfo;
class CSPlayerVSInfo;
}  // namespace CsBattle_pb

// The two brackets. The server may name the losers' by any number but 1.
namespace CSGroupId {
inline constexpr int Winner = 1;
inline constexpr int Loser = 2;
}  // namespace CSGroupId

struct CSPlayer {
  static CSPlayer getPlayerInfo(const CsBattle_pb::CSPlayerInfo& info);

  // An empty identity stands for no player, and so is nobody's.
  bool is(std::string_view identity) const { return !id.empty() && id == identity; }

  // The identity, which names a player across servers.
  std::string id;
  std::string name;
  std::string serverName;
  // The hero's row of role.txt; 0 on a side without a player.
  int discipleId = 0;
  int level = 0;
};

struct CSMatch {
  // With the viewer on the left.
  static CSMatch from(const CsBattle_pb::CSPlayerVSInfo& info, std::string_view viewer);

  // Swaps the sides, once, if the viewer stands on the right.
  void putOnLeft(std::string_view viewer);
  bool hasOpponent() const { return rightPlayer.discipleId != 0; }

  std::string id;
  int64_t battleId = 0;
  int64_t stage = 0;
  CSPlayer leftPlayer;
  CSPlayer rightPlayer;
  // An identity; empty while the match is undecided.
  std::string winner;
  // The sides are the reverse of the server's `player1` and `player2`.
  bool hasChangePos = false;
};

// The player's id on their own server: the last of an identity's fields, and the third at most.
std::string getPlayIdByPlayerIdentify(std::string_view identity);
