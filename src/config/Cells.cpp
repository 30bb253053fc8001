/*
 * Takes the cells of one row in turn and converts each by the type of its field. All of them pass
 * through next(), which moves column_ on, so located() can name the cell last taken. A number that
 * can't be read is reported and becomes 0, while a reward that can't be parsed, or a list beyond
 * the end of the row, throws.
 */
#include "config/Cells.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/Table.h"
#include "host/services/ContentFolder.h"
#include "host/services/TableReader.h"
#include "host/services/libOS.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

// Used for optional rewards only, where "0" leaves the field unset; a plain Reward field hands the
// same text to the parser.
bool meansNone(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace

void checkFilePathValidate(Game& game, std::string_view path, std::string_view table) {
  if (common::targetPlatform(game) != common::platform::PLATFORM_WIN32) return;
  // The host draws a stand-in for a name that has no file, so any name within the content folder will do.
  if (game.host().content().resolve(path)) return;
  game.host().os().showMessagebox(
      fmt::format("The picture \"{}\" of {} was not found. Please look at the table.", path, table),
      "Table is not right");
}

std::vector<NumberGroup> Cells::groups() {
  const std::string& text = next();
  checkNumbers(text);
  return NumberGroup::listOf(text);
}

std::vector<int> Cells::list() {
  const std::string& text = next();
  // next() has already moved on, so column_ is the index of this cell: in a row of 5 cells the
  // last is 4, and 5 throws. An empty cell inside the row is still an empty list.
  if (column_ >= reader_.getColumnCount(row_)) throw ConfigError(located("the row ends before this list"));
  checkNumbers(text);
  return ConfigManager::parseCfgWithComma(text);
}

std::optional<int> Cells::numberIfAny() { return readInt(next()); }

void Cells::readOne(std::string& field) { field = next(); }
void Cells::readOne(int& field) { field = number(readInt); }
void Cells::readOne(std::int64_t& field) { field = number(readWholeNumber); }
void Cells::readOne(double& field) { field = number(common::toNumber); }
void Cells::readOne(bool& field) { field = number(readInt) != 0; }
void Cells::readOne(std::vector<int>& field) { field = list(); }
void Cells::readOne(Reward& field) { field = reward(next()); }

void Cells::readOne(Path path) {
  path.field = next();
  // The field is filled before the check and keeps its path even if the picture is missing.
  checkFilePathValidate(game_, path.field, reader_.where(row_));
}

void Cells::readOne(std::optional<Reward>& field) {
  if (const std::string& text = next(); !meansNone(text)) field = reward(text);
}

void Cells::readOne(Rewards& field) {
  // Appends to what the field holds, so it relies on a row that starts out empty.
  for (const NumberGroup& entry : groups()) field.push_back(entry.reward());
}

void Cells::readOne(Price price) {
  const std::string& text = next();
  checkNumbers(text);
  price.field = ConfigManager::parseItem(text);
}

template <class Number>
Number Cells::number(std::optional<Number> (*parse)(std::string_view)) {
  const std::string& text = next();
  const std::optional<Number> value = parse(text);
  // An empty cell is 0 without a report; only text that the parser refuses is reported.
  if (!value && !text.empty()) game_.reportError(located(fmt::format("\"{}\" is not a number that fits here", text)));
  return value.value_or(0);
}

Reward Cells::reward(const std::string& text) {
  checkNumbers(text);
  try {
    return ConfigManager::parseItemOnlyWithUnderline(text);
  } catch (const ConfigError& error) {
    // Throws the parser's message again with the file, line and column added.
    throw ConfigError(located(error.what()));
  }
}

void Cells::checkNumbers(const std::string& text) {
  if (text.empty() || std::ranges::all_of(NumberGroup::listOf(text), &NumberGroup::isAllNumbers)) return;
  game_.reportError(located(fmt::format("\"{}\" has a part that is not a whole number", text)));
}

// column_ starts at -1 and is raised first, so the first call takes cell 0.
const std::string& Cells::next() { return reader_.getData(row_, ++column_); }

std::string Cells::located(std::string_view problem) const {
  // Columns are counted from 1 for the reader, so index 2 is shown as column 3, with the text of
  // row 0 in that column after it.
  return fmt::format("{}, column {} ({}): {}", reader_.where(row_), column_ + 1, reader_.getData(0, column_), problem);
}
