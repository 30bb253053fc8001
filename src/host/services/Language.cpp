/*
 * Loads the texts of the "@" keys when it is built and looks them up afterwards. Files that can't
 * be read and lines that don't fit are reported and left out, while the rest still loads.
 */
#include "host/services/Language.h"

#include <fmt/core.h>

#include "host/Diagnostics.h"
#include "host/services/ContentFolder.h"
#include "host/services/TextLines.h"

Language::Language(const ContentFolder& content, Diagnostics& diagnostics, bool showKeys)
    : diagnostics_(diagnostics), showKeys_(showKeys) {
  for (const std::string& file : content.list("language", ".txt")) {
    if (const auto text = content.read(file)) {
      load(file, *text);
    } else {
      diagnostics_.error(file + " can't be read");
    }
  }
}

void Language::load(const std::string& file, std::string_view text) {
  for (const auto& [line, number] : contentLines(text)) {
    const size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    if (tab == line.npos || !key.starts_with('@')) {
      // emplace keeps the text that is already there, so the first definition counts. The files
      // come sorted by name, which settles which one is first.
      diagnostics_.error(fmt::format("{}:{}: expected @Key, a tab and the text", file, number));
    } else if (!texts_.emplace(key, unescaped(line.substr(tab + 1))).second) {
      diagnostics_.error(fmt::format("{}:{}: {} is defined twice", file, number, key));
    }
  }
}

std::string Language::getString(std::string_view key) const {
  std::string name(key);
  if (!name.starts_with('@')) return name;
  const auto found = texts_.find(name);
  if (found == texts_.end()) {
    diagnostics_.error("missing language key " + name);
    return name;
  }
  // The lookup comes before this choice, so a missing key is reported even while keys are shown.
  return showKeys_ ? name : found->second;
}

bool Language::hasString(std::string_view key) const { return texts_.contains(std::string(key)); }
