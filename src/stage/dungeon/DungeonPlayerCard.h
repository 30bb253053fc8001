// A player as the team dungeon pages show one. In layouts it is the template `dungeonPlayer`.
#pragma once

#include <string>

class View;
namespace MultiElite_pb {
class RoomMember;
}

struct DungeonCardOptions {
  // Follows every node's name, for a layout with several cards.
  std::string suffix;
  // The guild shows with its id, and counts as none without one.
  bool withGuildId = false;
};

void showDungeonPlayer(View& view, const MultiElite_pb::RoomMember& member, const DungeonCardOptions& options = {});
