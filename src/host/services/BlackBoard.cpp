/*
 * Keeps texts under names in one map, where adding and changing are separate steps: a key must be
 * added before it can be changed.
 */
#include "host/services/BlackBoard.h"

#include "host/services/VaribleManager.h"

BlackBoard::BlackBoard(const VaribleManager& settings)
    : PLATFORM_TYPE_FOR_SCRIPT(settings.getInt("platformType", kAndroid)) {}

bool BlackBoard::hasVarible(std::string_view key) const { return values_.contains(key); }

std::string BlackBoard::getVarible(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : "";
}

bool BlackBoard::setVarible(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found == values_.end()) return false;
  found->second = value;
  return true;
}

// emplace leaves a key that is present as it was, so a second add changes nothing.
bool BlackBoard::addVarible(std::string_view key, std::string_view value) { return values_.emplace(key, value).second; }
