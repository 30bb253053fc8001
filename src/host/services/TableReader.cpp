/*
 * Gathers tab-separated rows from one or more files that share a header, and gives out cells by
 * row and column. The first content line becomes row 0, and each row remembers its file and line
 * for use in messages.
 */
#include "host/services/TableReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/services/TextLines.h"

namespace {

std::vector<std::string> cellsOf(std::string_view line) {
  std::vector<std::string> cells;
  cells.reserve(std::ranges::count(line, '\t') + 1);
  for (;;) {
    const size_t tab = line.find('\t');
    // Split first and unescaped after, so what an escape turns into can't split a cell. A tab at
    // the end adds an empty cell.
    cells.push_back(unescaped(line.substr(0, tab)));
    if (tab == line.npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

bool TableReader::append(const std::string& file, std::string_view text) {
  const std::vector<TextLine> lines = contentLines(text);
  if (lines.empty()) return true;
  const bool hasHeader = !rows_.empty();
  // Compared before anything is added, so a refused file leaves the table as it was.
  if (hasHeader && cellsOf(lines.front().text) != rows_.front().cells) return false;

  for (size_t i = hasHeader ? 1 : 0; i < lines.size(); ++i) {
    // The index that this file gets when its name is added after the loop.
    rows_.push_back({cellsOf(lines[i].text), files_.size(), lines[i].number});
  }
  files_.push_back(file);
  return true;
}

const TableReader::Row* TableReader::findRow(int row) const {
  return row >= 0 && row < getLineCount() ? &rows_[row] : nullptr;
}

int TableReader::getColumnCount(int row) const {
  const Row* found = findRow(row);
  return found ? static_cast<int>(found->cells.size()) : 0;
}

const std::string& TableReader::getData(int row, int column) const {
  // An absent row has 0 columns, so this test covers the row as well.
  return column >= 0 && column < getColumnCount(row) ? rows_[row].cells[column] : empty_;
}

std::string TableReader::where(int row) const {
  const Row* found = findRow(row);
  return found ? fmt::format("{}:{}", files_[found->file], found->line) : fmt::format("row {}", row);
}
