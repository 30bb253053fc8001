// The host's settings: content/settings.txt, and whatever the command line sets over it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class ContentFolder;
class Diagnostics;

class VaribleManager {
 public:
  VaribleManager(const ContentFolder& content, Diagnostics& diagnostics);

  // Empty if there is no such setting.
  std::string getSetting(std::string_view name) const;
  bool hasSetting(std::string_view name) const;

  // Nothing if the setting is missing or isn't a finite number.
  std::optional<double> getNumber(std::string_view name) const;

  // The whole part of the number, or `fallback` if there is none that fits.
  int getInt(std::string_view name, int fallback = 0) const;

  void set(std::string_view name, std::string_view value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};
