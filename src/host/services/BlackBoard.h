// Named texts that pages leave for one another.
#pragma once

#include <map>
#include <string>
#include <string_view>

class VaribleManager;

class BlackBoard {
 public:
  static constexpr int kAndroid = 1;
  static constexpr int kIos = 2;

  explicit BlackBoard(const VaribleManager& settings);

  bool hasVarible(std::string_view key) const;
  // Empty if the key is absent.
  std::string getVarible(std::string_view key) const;
  // Changes a key that is present; gives whether it was.
  bool setVarible(std::string_view key, std::string_view value);
  // Adds a key that is absent; gives whether it was.
  bool addVarible(std::string_view key, std::string_view value);

  int PLATFORM_TYPE_FOR_SCRIPT;  // kAndroid or kIos, from the setting "platformType"
  int ShowSoul = 0;              // the item that the soul popup shows

 private:
  std::map<std::string, std::string, std::less<>> values_;
};
