/*
 * Words the missing-row message once, so that a reported miss and a thrown one read alike, such as
 * "role.txt has no row 12".
 */
#include "config/Table.h"

#include <fmt/core.h>

#include "runtime/Game.h"

namespace {

std::string missingRow(const std::string& file, const std::string& key) {
  return fmt::format("{} has no row {}", file, key);
}

}  // namespace

void TableBase::reportMissing(const std::string& key) const { game_.reportError(missingRow(file_, key)); }

void TableBase::throwMissing(const std::string& key) const { throw ConfigError(missingRow(file_, key)); }
