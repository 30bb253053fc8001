// What every table's getter is made of: the loader and the cache. Columns go by position, not by their headers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "config/Cells.h"
#include "config/Table.h"

enum class KeyedBy { kFirstColumn, kSecondColumn, kFirstTwoColumns, kRowNumber };
enum class Repeats { kLastWins, kFirstWins };

struct TableSource {
  TableSource(const char* file, KeyedBy key = KeyedBy::kFirstColumn, Repeats repeats = Repeats::kLastWins)
      : file(file), key(key), repeats(repeats) {}

  const char* file;
  KeyedBy key;
  Repeats repeats;
};

// Walks the data rows of a file. Throws ConfigError if there is no such file.
class RowCursor {
 public:
  RowCursor(Game& game, const TableSource& source);

  bool next();
  // False for a row whose key should be a number and isn't, which is how a table holds remarks.
  bool readKey(int& key) const;
  bool readKey(std::string& key) const;
  Cells cells() const { return {game_, reader_, row_}; }

 private:
  Game& game_;
  const TableReader& reader_;
  KeyedBy key_;
  int row_ = 0;
};

namespace ConfigManager {

// Where a game keeps the table of that type and file; null until it is loaded.
std::unique_ptr<TableBase>& cacheSlot(Game& game, std::type_index type, std::string_view file);

template <class Row>
using RowReader = void (*)(Cells&, Row&);

template <class Row, class Key>
void loadCfg(Game& game, const TableSource& source, RowReader<Row> readRow, Table<Row, Key>& table) {
  for (RowCursor cursor(game, source); cursor.next();) {
    Key key{};
    if (!cursor.readKey(key) || (source.repeats == Repeats::kFirstWins && table.contains(key))) continue;
    Cells cells = cursor.cells();
    readRow(cells, table.reset(key));
  }
}

// The table, loaded on first use. A load that throws keeps nothing, so the next call fails in the same way.
template <class Row, class Key = int>
const Table<Row, Key>& getConfig(Game& game, const TableSource& source, RowReader<Row> readRow) {
  std::unique_ptr<TableBase>& cached = cacheSlot(game, typeid(Table<Row, Key>), source.file);
  if (!cached) {
    auto table = std::make_unique<Table<Row, Key>>(game, source.file);
    loadCfg(game, source, readRow, *table);
    cached = std::move(table);
  }
  return static_cast<const Table<Row, Key>&>(*cached);
}

}  // namespace ConfigManager
