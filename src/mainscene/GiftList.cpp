/*
 * Stores the gift missions that the server sends and turns each gift's reward string into readable
 * text. A new list replaces the old one, is sorted, and only then are the gift page and the
 * new-gift notice told. The reward text is worked out on demand from the config row and the hero's
 * profession, not kept with the entries.
 */
#include "mainscene/GiftList.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/GameConfig.h"
#include "config/ResManagerForScript.h"
#include "config/ShopTables.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

using Mission = Mission_pb::ZQMissionInfo;

void sortGiftList(Game& game, std::vector<Mission>& entries) {
  const auto& gifts = ConfigManager::getGiftConfig(game);
  // False sorts before true, so claimable entries lead, and within each group those missing from
  // the config come last. Equal entries keep the server's order.
  std::ranges::stable_sort(entries, {}, [&gifts](const Mission& entry) {
    const GiftRow* gift = gifts.find(entry.id());
    return std::tuple(!entry.tag(), gift == nullptr, gift ? gift->type : 0);
  });
}

// Up to the first malformed entry.
Rewards plainRewards(std::string_view text) {
  Rewards rewards;
  for (const auto& entry : getResTable(text)) {
    if (!entry) break;
    rewards.push_back(*entry);
  }
  return rewards;
}

// `text` is "type_id_count_profession,...".
std::optional<Reward> rewardOfProfession(std::string_view text, int profession) {
  for (const std::string& entry : common::split(text, ",")) {
    const auto fields = common::split(entry, "_");
    // For profession 2, "3_1001_5_2" matches on its fourth field, and the text before the last
    // underscore, "3_1001_5", is what gets parsed. Entries without exactly four fields are passed
    // over.
    if (fields.size() != 4 || common::toInteger(fields[3]) != profession) continue;
    return ConfigManager::parseItemOnlyWithUnderline(entry.substr(0, entry.rfind('_')));
  }
  return std::nullopt;
}

// In types 2 and 3 a semicolon splits the string: the left part is for everyone, and the right
// part adds at most one reward, the first that fits the profession. More than one semicolon gives
// no rewards at all.
Rewards rewardsOf(const GiftRow& gift, int profession) {
  const bool byProfession = (gift.type == 2 || gift.type == 3) && gift.reward.find(';') != std::string::npos;
  if (!byProfession) return plainRewards(gift.reward);
  const auto parts = common::split(gift.reward, ";");
  if (parts.size() != 2) return {};
  Rewards rewards = plainRewards(parts[0]);
  if (const auto extra = rewardOfProfession(parts[1], profession)) rewards.push_back(*extra);
  return rewards;
}

}  // namespace

bool hasUngetReward(Game& game) { return std::ranges::any_of(game.use<GiftList>().entries, &Mission::tag); }

void ResetGiftPage(Game& game) { game.use<GiftList>() = {}; }

void onReceiveGiftPackage(Game& game, const Mission_pb::ZQMissionListS& list) {
  auto& gifts = game.use<GiftList>();
  // Assigns the whole struct, so entries absent from the new list disappear.
  gifts = {.entries = copyOf(list.infos()), .GiftListReceived = true};
  sortGiftList(game, gifts.entries);
  PageManager::refreshPage(game, "GiftPage");
  PageManager::sendNewInfo(
      game, hasUngetReward(game) ? Const_pb::GIFT_NEW_MSG : GameConfig::NewPointType::TYPE_GIFT_NEW_CLOSE);
}

std::string giftRewardText(Game& game, const GiftRow& gift, int profession) {
  std::string text;
  for (const Reward& reward : rewardsOf(gift, profession)) {
    // A reward with no known resource is left out of the text.
    if (const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, reward)) {
      text += fmt::format("{}*{} ", resource->name, reward.count);
    }
  }
  return text;
}
