/*
 * Turns the server's world boss messages into plain fields for the pages, and picks the page or
 * message that fits the boss's state. A full info passes through the banner variant first, then
 * adds name, hit points, times and the running ranking; the smaller messages update only their own
 * part. Several messages write the same fields, and the latest one wins: the current hit points
 * come from rankings and attack pushes alike.
 */
#include "pvp/worldboss/WorldBossManager.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "protobuf/WorldBoss.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

constexpr int kKillingBlow = 2;

// Serves both the last and the running ranking, and keeps the server's order.
std::vector<WorldBossManager::RankItem> rankListOf(const WorldBoss_pb::ZQBossHarmRank& rank) {
  std::vector<WorldBossManager::RankItem> items;
  for (const auto& item : rank.bossrankitem()) {
    items.push_back({.playerName = item.playername(),
                     .harm = item.harm(),
                     .rewardInfo = item.rewardinfo(),
                     .rankIndex = item.rankindex(),
                     .attacksTimes = item.attackstimes(),
                     .isKiller = item.type() == kKillingBlow});
  }
  return items;
}

}  // namespace

void WorldBossManager::ReceiveZQWorldBossInfo(const WorldBoss_pb::ZQWorldBossInfo& info) {
  // Comes first because it replaces lastRankList, which is sorted at the end.
  ReceiveZQWorldBossInfo_InBanner(info);
  takeNameAndLevel(info.bossinfo());
  WorldBossAttrInfo.maxHp = info.bossinfo().maxhp();
  // Milliseconds become seconds with their fraction, 1500 giving 1.5, so that the fight page can
  // round up.
  leftTime = static_cast<double>(info.lefttime()) / 1000;
  needRebirthCost = info.needrebirthcost();
  rebirthLeftTime = info.rebirthlefttime();
  actionLeftTime = info.actionlefttime();
  // The hit points that count are the ranking's, not those of `bossInfo`.
  ReceiveZQBossHarmRank(info.currankiteminfo());
  // Hit points above zero leave the flag as it was; only a banner message can set it to false.
  if (currBossHp <= 0) isBossDead = true;
  // False sorts before true, so if the player in place 3 is the killer, places 1, 2, 3 come out as
  // 3, 1, 2.
  std::ranges::stable_sort(lastRankList, {},
                           [](const RankItem& item) { return std::pair(!item.isKiller, item.rankIndex); });
}

void WorldBossManager::ReceiveZQWorldBossInfo_InBanner(const WorldBoss_pb::ZQWorldBossInfo& info) {
  BossState = info.bossstate();
  lastRankList = rankListOf(info.lastbossinfo());
  const auto& boss = info.bossinfo();
  if (boss.npcid() != 0) WorldBossAttrInfo.npcId = boss.npcid();
  if (boss.roleitemid() != 0) WorldBossAttrInfo.roleItemId = boss.roleitemid();
  if (boss.monsterid() != 0) WorldBossAttrInfo.monsterId = boss.monsterid();
}

// Of several ids the last one names the boss, while the first one gives its type.
void WorldBossManager::takeNameAndLevel(const WorldBoss_pb::WorldBossInfo& boss) {
  // Sets both together, so that a name never stands beside another boss's level. A message without
  // any id calls it not at all, and the earlier pair stays.
  const auto take = [this](std::string name, int64_t level) {
    WorldBossAttrInfo.name = std::move(name);
    WorldBossAttrInfo.level = level;
  };
  const std::string possessed = common::getLanguageString(*game_, "@DemonReform");
  // Looks at the ids of this message, whereas getBossType looks at those kept from all messages so
  // far.
  if (boss.monsterid() != 0) {
    // A monster without a row gets an empty name and level 0, so the previous boss's don't linger.
    const MonsterRow* monster = ConfigManager::getMonsterCfg(*game_).lookup(boss.monsterid());
    take(monster ? possessed + monster->name : "", monster ? monster->level : 0);
  } else if (boss.roleitemid() != 0) {
    take(possessed + boss.name(), boss.level());
  } else if (boss.npcid() != 0) {
    const auto known = GameConfig::WorldBoss(boss.npcid());
    // An unknown id is reported, and the boss then goes on without a name at level 0.
    if (!known) game_->reportError(numbered("There is no world boss ", boss.npcid()));
    take(known ? known->name : "", known ? known->level : 0);
  }
}

void WorldBossManager::ReceiveZQWorldBossBannerInfo(const WorldBoss_pb::ZQWorldBossBannerInfo& banner) {
  IsAutoJoin = banner.isautojoin();
  StartTime = copyOf(banner.starttime());
  // From here on the flag has a value; EnterPageByState tells an unset flag from a false one.
  isBossDead = banner.lastbossdead();
}

void WorldBossManager::ReceiveZQBossHarmRank(const WorldBoss_pb::ZQBossHarmRank& rank) {
  currBossHp = rank.currbosshp();
  curRankList = rankListOf(rank);
  selfAttack = rank.selfharm();
  selfAttacksTimes = rank.selfattackstimes();
}

void WorldBossManager::ReceiveZQAttackPush(const WorldBoss_pb::ZQAttackPush& attack) {
  currBossHp = attack.currbosshp();
  harm = attack.harm();
  // The player's harm and attacks arrive as totals, so they replace the old values and aren't
  // added to them.
  selfAttack = attack.selfharm();
  selfAttacksTimes = attack.selfattackstimes();
}

void WorldBossManager::ReceiveZQRebirthRet(const WorldBoss_pb::ZQRebirthRet& rebirth) {
  // The normal rebirth has a fixed price in GameConfig, so a reply to one leaves the strong price
  // alone.
  if (rebirth.type() == static_cast<int>(Rebirth::strong)) needRebirthCost = rebirth.needrebirthcost();
}

// The ids are tried in a fixed order, so when several are known the npc id wins over the role's,
// and that over the monster's.
WorldBossManager::BossType WorldBossManager::getBossType() const {
  if (WorldBossAttrInfo.npcId != 0) return BossType::ActivityBoss;
  if (WorldBossAttrInfo.roleItemId != 0) return BossType::player;
  if (WorldBossAttrInfo.monsterId != 0) return BossType::Monster;
  return BossType::none;
}

// An id that leads to no table entry gives an empty string, on which the fight page hides the
// figure.
std::string WorldBossManager::GetSpineConfig() const {
  switch (getBossType()) {
    case BossType::ActivityBoss: {
      const auto known = GameConfig::WorldBoss(WorldBossAttrInfo.npcId);
      return known ? known->SpineAvatar : "";
    }
    case BossType::player:
      return GameConfig::SpineAvatar(WorldBossAttrInfo.roleItemId);
    case BossType::Monster: {
      const MonsterRow* monster = ConfigManager::getMonsterCfg(*game_).find(WorldBossAttrInfo.monsterId);
      return monster ? GameConfig::SpineAvatar(monster->spineId) : "";
    }
    case BossType::none:
      break;
  }
  return "";
}

void WorldBossManager::EnterPageByState() const {
  Game& game = *game_;
  // A state that is none of these three opens nothing and says nothing.
  switch (BossState) {
    case WorldBoss_pb::LAST_RESULT_SHOW:
      // Has to precede the next line, which reads the value and so needs one to be set.
      if (!isBossDead) return MessageBoxPage::Msg_Box_Lan(game, "@WorldBossFirstStar");
      if (!*isBossDead) return MessageBoxPage::Msg_Box_Lan(game, "@WorldBossNotDie");
      return PageManager::changePage(game, "WorldBossFinalpage");
    case WorldBoss_pb::NO_SHOW:
      return MessageBoxPage::Msg_Box_Lan(game, "@WorldBoss30minBefore");
    case WorldBoss_pb::SHOWING:
      return PageManager::changePage(game, "WorldBossPage");
  }
}
