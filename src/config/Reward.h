// An amount of some resource, as given or as asked, and the strings that tables and the server write it in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct Reward {
  // The usual type code of each family: its Const_pb main type times 10000.
  static constexpr int kPlayerAttr = 10000;
  static constexpr int kRole = 20000;
  static constexpr int kTool = 30000;
  static constexpr int kEquip = 40000;

  int type = 0;
  int itemId = 0;
  std::int64_t count = 0;

  // Names no resource: what an empty piece of a reward string, or "0", reads as.
  bool isEmpty() const { return type == 0 && itemId == 0; }

  bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

// Reads "type_id_count,..." strictly: an entry that hasn't exactly three parts leaves a gap at its position. No text,
// no entries.
std::vector<std::optional<Reward>> getResTable(std::string_view text);

// Reads "type_id,...": one entry a piece, so the empty text gives one empty entry. Every count is 0.
Rewards parseItemWithOutCount(std::string_view text);

namespace common {

// Reads "type_id_count,...": one entry a piece, with 0 for a part that is missing or no number. No text, no entries.
Rewards parseItemWithComma(std::string_view text);

}  // namespace common

namespace ConfigManager {

using common::parseItemWithComma;
inline Rewards getRewardByString(std::string_view text) { return parseItemWithComma(text); }

// Reads one "type_id_count". Throws ConfigError if a part is missing.
Reward parseItemOnlyWithUnderline(std::string_view text);

// Reads a price, "currency_itemId_count": from 10000 up the first number is coins, from 1 to 999 diamonds, and
// otherwise nothing. The currency comes first, then the item.
Rewards parseItem(std::string_view text);

// Reads "1,2,3". No text, no numbers.
std::vector<int> parseCfgWithComma(std::string_view text);

// Reads "type:id:count".
Reward _getItemCfg(std::string_view text);

}  // namespace ConfigManager
