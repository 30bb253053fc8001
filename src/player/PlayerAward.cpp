/*
 * Handles an award in two independent steps: takeRewards updates the player's data if the message
 * carries rewards, and announce floats lines if the flag asks for them. Data can therefore change
 * without a word to the player.
 */
#include "player/PlayerAward.h"

#include "dialogs/MessageFlow.h"
#include "guild/GuildData.h"
#include "mainscene/ExpBar.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "protobuf/Reward.pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

constexpr int kAnnounce = 1;     // as the award's flag
constexpr int kGodlyStatus = 1;  // as an entry's status

void takeRewards(Game& game, const Reward_pb::RewardInfo& rewards) {
  auto& user = game.use<UserInfo>();
  user.syncPlayerInfo();
  if (rewards.has_bossfighttimes()) {
    user.mutableStateInfo().set_bossfighttimes(rewards.bossfighttimes());
    PageManager::refreshPage(game, "MapPage");
  }
  auto& guild = game.use<GuildData>();
  // The contribution replaces the old figure instead of adding to it, and only where the guild
  // data already holds one.
  if (rewards.has_contribution() && guild.me().has_contribution()) {
    guild.MyAllianceInfo.mutable_myinfo()->set_contribution(rewards.contribution());
  }
  // The amount isn't read: its presence only calls for a sync of the role, which must come before
  // the bar is redrawn.
  if (rewards.has_exp()) {
    user.syncRoleInfo();
    MainFrame_RefreshExpBar(game);
  }
}

void announce(Game& game, const Reward_pb::RewardInfo& rewards) {
  std::vector<FloatingLine> lines;
  for (const auto& item : rewards.showitems()) {
    // Only gains are announced; a count of 0 or less gets no line.
    if (item.itemcount() <= 0) continue;
    const Reward reward{item.itemtype(), item.itemid(), item.itemcount()};
    if (auto line = common::rewardLine(game, reward, item.itemstatus() == kGodlyStatus)) lines.push_back(*line);
  }
  insertMessageFlow(game, lines);
}

}  // namespace

void onReceivePlayerAward(Game& game, const Reward_pb::ZQPlayerReward& award) {
  if (award.has_rewards()) takeRewards(game, award.rewards());
  if (award.flag() == kAnnounce) announce(game, award.rewards());
}
