/*
 * Finds a table's reader, steps through its rows and hands out the cache slot where the loaded
 * table lives. A cursor throws on construction if the file is missing, and next() must return true
 * before a key is read. The header's getConfig runs a cursor only while the slot is null.
 */
#include "config/TableLoader.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "host/services/TableReaderManager.h"
#include "runtime/Game.h"

namespace {

// Nothing empties it, not even a change of player.
struct TableCache {
  std::map<std::type_index, std::map<std::string, std::unique_ptr<TableBase>, std::less<>>> configs;
};

const TableReader& openTable(Game& game, std::string_view file) {
  const TableReader* reader = game.host().tables().getTableReader(file);
  if (!reader) throw ConfigError(fmt::format("the table {} is missing", file));
  return *reader;
}

}  // namespace

RowCursor::RowCursor(Game& game, const TableSource& source)
    : game_(game), reader_(openTable(game, source.file)), key_(source.key) {}

// Steps before it tests, so row 0 is never handed out: a line count of 3 gives rows 1 and 2.
bool RowCursor::next() { return ++row_ < reader_.getLineCount(); }

bool RowCursor::readKey(int& key) const {
  const std::optional<int> number =
      key_ == KeyedBy::kRowNumber ? row_ : readInt(reader_.getData(row_, key_ == KeyedBy::kSecondColumn ? 1 : 0));
  key = number.value_or(0);
  return number.has_value();
}

bool RowCursor::readKey(std::string& key) const {
  key = reader_.getData(row_, 0);
  if (key_ == KeyedBy::kFirstTwoColumns) key += "_" + reader_.getData(row_, 1);
  return true;
}

std::unique_ptr<TableBase>& ConfigManager::cacheSlot(Game& game, std::type_index type, std::string_view file) {
  // The type is part of the key because getConfig casts the slot's table to it. Map nodes stay
  // put, so the returned reference survives the loading of other tables.
  auto& tables = game.use<TableCache>().configs[type];
  const auto known = tables.find(file);
  return known != tables.end() ? known->second : tables[std::string(file)];
}
