/*
 * Turns names relative to one root into paths, and reads and lists the files behind them. The
 * other methods go through resolve, so a name that it turns down counts as absent, unreadable or
 * an empty folder.
 */
#include "host/services/ContentFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ContentFolder::ContentFolder(std::string root) : root_(std::move(root)) {}

std::optional<std::string> ContentFolder::resolve(std::string_view name) const {
  if (name.empty() || name.find('\0') != name.npos) return std::nullopt;
  const fs::path relative = fs::path(name).lexically_normal();
  // Normalizing leaves ".." only at the front, so the first part decides: "a/../b" becomes "b" and
  // passes, "a/../../b" becomes "../b" and doesn't.
  if (relative.has_root_path() || *relative.begin() == "..") return std::nullopt;
  return (fs::path(root_) / relative).string();
}

bool ContentFolder::exists(std::string_view name) const {
  const auto path = resolve(name);
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> ContentFolder::read(std::string_view name) const {
  if (!exists(name)) return std::nullopt;
  std::ifstream file(*resolve(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> ContentFolder::list(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> names;
  const auto path = resolve(folder);
  if (!path) return names;

  std::error_code error;
  // A folder that can't be opened gives an empty list; an error midway ends the walk and keeps the
  // names found so far.
  for (fs::recursive_directory_iterator entry(*path, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unreadable;
    if (!entry->is_regular_file(unreadable)) continue;
    std::string name = (fs::path(folder) / entry->path().lexically_relative(*path)).generic_string();
    if (name.ends_with(extension)) names.push_back(std::move(name));
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(names);
  return names;
}
