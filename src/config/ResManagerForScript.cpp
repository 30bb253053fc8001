/*
 * Turns a resource's type code and id into a record for display. The type code gives a main type,
 * the main type picks the table, the table's row gives name, description, quality and icon, and
 * the caller's own numbers are then added. Reward lists become text by the same path, one entry at
 * a time. The two music functions stand apart: they share one search by name and differ only in
 * the SoundManager method they call.
 */
#include "config/ResManagerForScript.h"

#include <fmt/core.h>

#include "config/EquipTables.h"
#include "config/ItemTables.h"
#include "config/ResourceTables.h"
#include "config/RoleTables.h"
#include "host/services/SoundManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

namespace {

constexpr int kCodesPerMainType = 10000;
// RoleRow has no quality field, so every role is shown with this one.
constexpr int kRoleQuality = Const_pb::PURPLE;

// The part of a record that comes from the table of its main type.
std::optional<ResInfoScript> describe(Game& game, int mainType, int id) {
  using namespace ConfigManager;
  switch (mainType) {
    case Const_pb::PLAYER_ATTR:
      if (const auto* row = getUserPropertyCfg(game).lookup(id))
        return {{row->name, row->discribe, row->quality, row->icon}};
      return std::nullopt;
    case Const_pb::ROLE:
      // A role has no description of its own, so its name fills that place too.
      if (const auto* row = getRoleCfg(game).lookup(id)) return {{row->name, row->name, kRoleQuality, row->icon}};
      return std::nullopt;
    case Const_pb::TOOL:
      // Uses find, not lookup, because the miss is reported just below; lookup would report it a
      // second time.
      if (const auto* row = getItemCfg(game).find(id)) return {{row->name, row->description, row->quality, row->icon}};
      game.reportError(fmt::format("itemCfg[resId] nil {}", id));
      return std::nullopt;
    case Const_pb::EQUIP:
      if (const auto* row = getEquipCfg(game).lookup(id)) return {{row->name, row->name, row->quality, row->icon}};
      return std::nullopt;
    default:
      // Any other main type gives a blank record, not nullopt, so the caller still fills in its
      // count and ids.
      return ResInfoScript{};
  }
}

// Looks for the row that stands for the whole family: main type 3 matches id 30000. The product is
// taken in 64 bits, so a large main type can't overflow int. Without such a row the name is empty
// and nothing is reported.
std::string typeNameOf(Game& game, int mainType) {
  for (const ResPropertyRow& row : ConfigManager::getResPropertyCfg(game)) {
    if (row.id == std::int64_t{mainType} * kCodesPerMainType) return row.name;
  }
  return "";
}

// Doesn't stop at the first match: every row with this name is played, in key order.
void playByName(Game& game, std::string_view name, void (SoundManager::*play)(std::string_view)) {
  for (const MusicRow& row : ConfigManager::getBGMusicCfg(game)) {
    if (row.englishName == name) (game.host().sound().*play)(row.musicPath);
  }
}

}  // namespace

namespace ResManagerForScript {

// A non-zero type in the code's own row wins over the digits. Otherwise 30005 / 10000 gives 3,
// while a code of 10000 or less gives nothing. A miss isn't reported here but by
// getResInfoByTypeAndId.
std::optional<int> getResMainType(Game& game, int type) {
  const ResPropertyRow* row = ConfigManager::getResPropertyCfg(game).find(type);
  if (row && row->type != 0) return row->type;
  if (type > kCodesPerMainType) return type / kCodesPerMainType;
  return std::nullopt;
}

std::optional<ResInfoScript> getResInfoByTypeAndId(Game& game, int type, int itemId, std::int64_t count) {
  const std::optional<int> mainType = getResMainType(game, type);
  if (mainType) return getResInfoByMainTypeAndId(game, *mainType, itemId, count, type);
  game.reportError("@ResManagerForScript:getResInfoByTypeAndId -- type is error.");
  return std::nullopt;
}

std::optional<ResInfoScript> getResInfoByTypeAndId(Game& game, const Reward& reward) {
  return getResInfoByTypeAndId(game, reward.type, reward.itemId, reward.count);
}

// Only mainType chooses the table; type is just copied into the record.
std::optional<ResInfoScript> getResInfoByMainTypeAndId(Game& game, int mainType, int itemId, std::int64_t count,
                                                       int type) {
  std::optional<ResInfoScript> info = describe(game, mainType, itemId);
  if (!info) return std::nullopt;
  info->count = count;
  info->itemId = itemId;
  info->itemType = type;
  info->mainType = mainType;
  info->typeName = typeNameOf(game, mainType);
  return info;
}

std::string getResStr(Game& game, const Rewards& rewards) {
  std::string text;
  for (const Reward& reward : rewards) {
    if (reward.isEmpty()) continue;
    const std::optional<ResInfoScript> info = getResInfoByTypeAndId(game, reward);
    // The comma depends on the text so far, not on the position in the list, so skipped entries
    // leave no stray commas.
    if (info) text += fmt::format("{}{}x{}", text.empty() ? "" : ",", info->name, info->count);
  }
  return text;
}

void playBGMusic(Game& game, std::string_view name) { playByName(game, name, &SoundManager::playMusic); }

}  // namespace ResManagerForScript

void MusicManager::playBGMusic(Game& game, std::string_view name) { playByName(game, name, &SoundManager::playEffect); }
