/*
 * Turns reward, price and number strings into values, with NumberGroup doing the splitting. The
 * parsers differ mainly in how they treat short or empty text: some leave a gap, some fill in
 * zeros and one throws, so they can't be swapped freely.
 */
#include "config/Reward.h"

#include "config/NumberGroup.h"
#include "config/Table.h"
#include "protobuf/Const_pb.h"

namespace {

constexpr std::size_t kRewardParts = 3;

// A price doesn't name its currency: the size of the amount tells.
constexpr std::int64_t kLeastCoinPrice = 10000;
// Amounts from 1000 to 9999 lie between the two bounds, so parseItem adds no currency for them.
constexpr std::int64_t kMostDiamondPrice = 999;

}  // namespace

std::vector<std::optional<Reward>> getResTable(std::string_view text) {
  std::vector<std::optional<Reward>> entries;
  // listOf gives an entry even for empty text, so without this return the result would have one
  // entry instead of none.
  if (text.empty()) return entries;
  for (const NumberGroup& entry : NumberGroup::listOf(text)) {
    entries.push_back(entry.size() == kRewardParts ? std::optional(entry.reward()) : std::nullopt);
  }
  return entries;
}

Rewards parseItemWithOutCount(std::string_view text) {
  Rewards kinds;
  for (const NumberGroup& entry : NumberGroup::listOf(text)) kinds.push_back({entry.intAt(0), entry.intAt(1)});
  return kinds;
}

Rewards common::parseItemWithComma(std::string_view text) {
  Rewards rewards;
  if (text.empty()) return rewards;
  for (const NumberGroup& entry : NumberGroup::listOf(text)) rewards.push_back(entry.reward());
  return rewards;
}

namespace ConfigManager {

Reward parseItemOnlyWithUnderline(std::string_view text) {
  const NumberGroup entry(text);
  // Extra parts are let through here, while getResTable turns such an entry into a gap.
  if (entry.size() < kRewardParts) throw ConfigError("ConfigManager.parseItemOnlyWithUnderline is wrong");
  return entry.reward();
}

// "500_7_2" gives 500 diamonds, which Const_pb calls GOLD, and then two of tool 7. "20000_0_0"
// gives 20000 coins alone.
Rewards parseItem(std::string_view text) {
  const NumberGroup parts(text);
  Rewards price;
  if (const std::int64_t amount = parts.at(0); amount >= kLeastCoinPrice) {
    price.push_back({Reward::kPlayerAttr, Const_pb::COIN, amount});
  } else if (amount > 0 && amount <= kMostDiamondPrice) {
    price.push_back({Reward::kPlayerAttr, Const_pb::GOLD, amount});
  }
  // The item doesn't depend on the currency, but a zero id or a zero count drops it.
  if (parts.intAt(1) != 0 && parts.at(2) != 0) price.push_back({Reward::kTool, parts.intAt(1), parts.at(2)});
  return price;
}

std::vector<int> parseCfgWithComma(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const NumberGroup& piece : NumberGroup::listOf(text)) numbers.push_back(piece.intAt(0));
  return numbers;
}

// The separator is passed because the other parsers here rely on NumberGroup's default.
Reward _getItemCfg(std::string_view text) { return NumberGroup(text, ":").reward(); }

}  // namespace ConfigManager
