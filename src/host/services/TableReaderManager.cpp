/*
 * Loads config tables on demand and keeps each outcome, found or not, in a map. A request looks
 * there first; only a new name goes on to the loader, which joins the table's own file and its
 * folder's files into one reader.
 */
#include "host/services/TableReaderManager.h"

#include <fmt/core.h>

#include "host/Diagnostics.h"
#include "host/services/ContentFolder.h"

TableReaderManager::TableReaderManager(const ContentFolder& content, Diagnostics& diagnostics)
    : content_(content), diagnostics_(diagnostics) {}

const TableReader* TableReaderManager::getTableReader(std::string_view name) {
  auto found = tables_.find(name);
  // A failed load is stored too, as an empty optional, so its error isn't repeated. Map entries
  // don't move, so pointers given out earlier survive this insertion.
  if (found == tables_.end()) found = tables_.emplace(name, load(name)).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<TableReader> TableReaderManager::load(std::string_view name) const {
  constexpr std::string_view kExtension = ".txt";
  const std::string path = fmt::format("tables/{}", name);
  std::vector<std::string> files;
  if (path.ends_with(kExtension)) files = content_.list(path.substr(0, path.size() - kExtension.size()), kExtension);
  if (content_.exists(path)) files.insert(files.begin(), path);
  if (files.empty()) {
    diagnostics_.error("missing table " + path);
    return std::nullopt;
  }

  TableReader table;
  for (const std::string& file : files) {
    const auto text = content_.read(file);
    if (!text) {
      // An unreadable file is skipped and the rest still load.
      diagnostics_.error(file + " can't be read");
    } else if (!table.append(file, *text)) {
      diagnostics_.error(fmt::format("{}: the header differs from that at {}", file, table.where(0)));
    }
  }
  return table;
}
