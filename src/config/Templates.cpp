/*
 * Reads two tables of id and text through one shared loader and looks templates up in them. A name
 * is first turned into an id, which then takes the same path as a lookup by id. Callers get a copy
 * of the text, or "" where there is no row.
 */
#include "config/Templates.h"

#include <fmt/core.h>

#include "config/GameConfig.h"
#include "config/TableLoader.h"
#include "runtime/Game.h"

namespace {

template <class Row, class Key>
const Table<Row, Key>& templateTable(Game& game, const char* file) {
  // With kFirstWins the loader skips a row whose id is already in the table. Row and Key are
  // spelled out because a lambda gives the compiler nothing to deduce them from.
  return ConfigManager::getConfig<Row, Key>(game, {file, KeyedBy::kFirstColumn, Repeats::kFirstWins},
                                            [](Cells& cells, Row& row) { cells.read(row.id, row.content); });
}

}  // namespace

const Table<FreeTypeRow>& FreeTypeConfig(Game& game) {
  return templateTable<FreeTypeRow, int>(game, "FreeTypeFont.txt");
}

const Table<FightLogRow, std::string>& FightLogConfig(Game& game) {
  return templateTable<FightLogRow, std::string>(game, "FightLogConfig.txt");
}

namespace common {

std::string htmlTemplate(Game& game, int id) {
  const FreeTypeRow* row = FreeTypeConfig(game).lookup(id);
  return row ? row->content : "";
}

std::string htmlTemplate(Game& game, std::string_view name) {
  // Only a name without an id is reported here; a known name leaves the rest to the lookup by id.
  if (const std::optional<int> id = GameConfig::FreeTypeId(name)) return htmlTemplate(game, *id);
  game.reportError(fmt::format("no template is named {}", name));
  return "";
}

std::string fightLogTemplate(Game& game, std::string_view key) {
  const FightLogRow* row = FightLogConfig(game).lookup(std::string(key));
  return row ? row->content : "";
}

}  // namespace common
