// Reads each table of content/tables/ once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/TableReader.h"

class ContentFolder;
class Diagnostics;

class TableReaderManager {
 public:
  TableReaderManager(const ContentFolder& content, Diagnostics& diagnostics);

  // "X.txt" is the file tables/X.txt followed by the files of the folder tables/X/. The reader lasts for the run.
  // A table with no file is null, and reported when first asked for.
  const TableReader* getTableReader(std::string_view name);

 private:
  std::optional<TableReader> load(std::string_view name) const;

  const ContentFolder& content_;
  Diagnostics& diagnostics_;
  std::map<std::string, std::optional<TableReader>, std::less<>> tables_;
};
