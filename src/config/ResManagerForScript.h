// The resource catalogue: the name, icon and quality of any reward, price or shop entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/Reward.h"

class Game;

struct ResInfoScript {
  std::string name;
  std::string describe;
  int quality = 0;
  std::string icon;
  std::int64_t count = 0;
  int itemId = 0;
  int itemType = 0;  // the type code; 0 if it was looked up by main type alone
  int mainType = 0;  // PLAYER_ATTR, ROLE, TOOL or EQUIP of Const_pb
  std::string typeName;
};

namespace ResManagerForScript {

std::optional<int> getResMainType(Game& game, int type);

// These give nothing, and report why, for an unknown type code or an id that has no row.
std::optional<ResInfoScript> getResInfoByTypeAndId(Game& game, int type, int itemId, std::int64_t count = 0);
std::optional<ResInfoScript> getResInfoByTypeAndId(Game& game, const Reward& reward);
std::optional<ResInfoScript> getResInfoByMainTypeAndId(Game& game, int mainType, int itemId, std::int64_t count = 0,
                                                       int type = 0);

// "Potionx3,Coinx100". Entries without a record are left out, and empty ones without a report.
std::string getResStr(Game& game, const Rewards& rewards);

// Plays the music table's entries of that name as background music.
void playBGMusic(Game& game, std::string_view name);

}  // namespace ResManagerForScript

namespace MusicManager {

// Plays the music table's entries of that name once, as a sound effect.
void playBGMusic(Game& game, std::string_view name);

}  // namespace MusicManager
