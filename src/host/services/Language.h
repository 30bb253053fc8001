// The language table: the texts of the "@" keys, read from content/language/.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class ContentFolder;
class Diagnostics;

class Language {
 public:
  Language(const ContentFolder& content, Diagnostics& diagnostics, bool showKeys = false);

  // The text of a key, its "#v1#" slots unfilled. A missing key is reported and shows as itself; a text that doesn't
  // start with "@" is no key and comes back as it is.
  std::string getString(std::string_view key) const;
  bool hasString(std::string_view key) const;

  // While set, every key shows as itself, so that checks don't depend on the wording.
  bool showsKeys() const { return showKeys_; }
  void setShowsKeys(bool show) { showKeys_ = show; }

 private:
  void load(const std::string& file, std::string_view text);

  Diagnostics& diagnostics_;
  bool showKeys_;
  std::unordered_map<std::string, std::string> texts_;
};
