// One tab-separated config table as text cells. Row 0 is the header; rows and columns count from 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TableReader {
 public:
  // Adds the rows of a file. Gives false, and adds nothing, if its header isn't that of the files before it.
  bool append(const std::string& file, std::string_view text);

  // The header included.
  int getLineCount() const { return static_cast<int>(rows_.size()); }
  int getColumnCount(int row = 0) const;

  // Empty outside the table. "\n" in a cell has become a line break.
  const std::string& getData(int row, int column) const;

  // Where the row was written, for messages: "tables/role.txt:12".
  std::string where(int row) const;

 private:
  struct Row {
    std::vector<std::string> cells;
    size_t file;
    int line;
  };

  const Row* findRow(int row) const;

  std::vector<std::string> files_;
  std::vector<Row> rows_;
  std::string empty_;
};
