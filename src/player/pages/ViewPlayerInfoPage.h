// Another player's hero and equipment, and the ways to befriend, block or talk to them.
#pragma once

#include <cstdint>
#include <optional>

class Game;
namespace Snapshot_pb {
class PlayerSnapshotInfo;
}

// Whether the buttons show follows from who is viewed, whatever `flagShowButton` says.

namespace PageManager {

// Asks the server; the page opens with the reply.
void viewPlayerInfo(Game& game, std::int64_t playerId, bool flagShowButton = true);
// A player of another server, whose snapshot is at hand.
void viewCSPlayerInfo(Game& game, const Snapshot_pb::PlayerSnapshotInfo& playerInfo, bool flagShowButton = true,
                      std::optional<std::int64_t> playerId = {});

}  // namespace PageManager

// No id stands for a player of another server.
void ViewPlayerInfoPage_setPlayerId(Game& game, std::optional<std::int64_t> playerId, bool flagShowButton = true);
