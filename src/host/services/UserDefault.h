// The key/value storage for small per-player flags. Every change is saved at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class UserDefault {
 public:
  // With no file the values last for the run only. A damaged file is renamed to "<file>.damaged".
  explicit UserDefault(std::string file = {});

  // The file in the user's data folder; empty if the user has none.
  static std::string defaultFile();

  bool getBoolForKey(std::string_view key) const { return getIntegerForKey(key) != 0; }
  void setBoolForKey(std::string_view key, bool value) { setIntegerForKey(key, value ? 1 : 0); }

  // 0 when absent.
  std::int64_t getIntegerForKey(std::string_view key) const;
  void setIntegerForKey(std::string_view key, std::int64_t value);

 private:
  void load();
  void save() const;

  std::string file_;
  std::map<std::string, std::int64_t, std::less<>> values_;
};
