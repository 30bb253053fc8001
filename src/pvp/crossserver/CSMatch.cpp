/*
 * Turns the server's match and player messages into the plain records that the war's pages hold,
 * filling in both players before it seats the viewer on the left.
 */
#include "pvp/crossserver/CSMatch.h"

#include <utility>

#include "protobuf/CsBattle.pb.h"
#include "runtime/Common.h"

CSPlayer CSPlayer::getPlayerInfo(const CsBattle_pb::CSPlayerInfo& info) {
  return {.id = info.playeridentify(),
          .name = info.playername(),
          .serverName = info.servername(),
          .discipleId = info.playeritemid(),
          .level = info.playerlevel()};
}

CSMatch CSMatch::from(const CsBattle_pb::CSPlayerVSInfo& info, std::string_view viewer) {
  CSMatch match{.id = info.vsidentify(),
                .battleId = info.battleid(),
                .stage = info.battlestage(),
                .leftPlayer = CSPlayer::getPlayerInfo(info.player1()),
                .rightPlayer = CSPlayer::getPlayerInfo(info.player2()),
                .winner = common::trim(info.winnerplayer())};
  match.putOnLeft(viewer);
  return match;
}

void CSMatch::putOnLeft(std::string_view viewer) {
  // After one swap the sides stay put, even for another viewer, so `hasChangePos` keeps telling
  // how they relate to the server's order.
  if (hasChangePos || !rightPlayer.is(viewer)) return;
  std::swap(leftPlayer, rightPlayer);
  hasChangePos = true;
}

std::string getPlayIdByPlayerIdentify(std::string_view identity) {
  constexpr size_t kFieldsUpToId = 3;
  // "1*2*77" gives "77", and an identity without a "*" comes back whole.
  const auto fields = common::split(identity, "*", kFieldsUpToId);
  return fields.empty() ? "" : fields.back();
}
