// The client's mirror of the world boss: `game.use<WorldBossManager>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Game;
namespace WorldBoss_pb {
class WorldBossInfo;
class ZQAttackPush;
class ZQBossHarmRank;
class ZQRebirthRet;
class ZQWorldBossBannerInfo;
class ZQWorldBossInfo;
}  // namespace WorldBoss_pb

class WorldBossManager {
 public:
  enum class BossType { none, ActivityBoss, player, Monster };
  // `unknown` until the first state push: the main screen then leaves its button alone.
  enum class MainPageButton { unknown, show, hide };
  enum class Rebirth { normal = 1, strong = 2 };

  // An id is 0 until it is known, and from then on only replaced by another.
  struct Attributes {
    int npcId = 0;
    int roleItemId = 0;
    int monsterId = 0;
    std::string name;
    int64_t level = 0;
    std::optional<int64_t> maxHp;
  };

  struct RankItem {
    std::string playerName;
    int64_t harm = 0;
    std::string rewardInfo;
    int64_t rankIndex = 0;
    int64_t attacksTimes = 0;
    bool isKiller = false;
  };

  explicit WorldBossManager(Game& game) : game_(&game) {}
  void reset() { *this = WorldBossManager(*game_); }

  void ReceiveZQWorldBossInfo(const WorldBoss_pb::ZQWorldBossInfo& info);
  // Takes only what the hub needs to choose a page.
  void ReceiveZQWorldBossInfo_InBanner(const WorldBoss_pb::ZQWorldBossInfo& info);
  void ReceiveZQWorldBossBannerInfo(const WorldBoss_pb::ZQWorldBossBannerInfo& banner);
  void ReceiveZQBossHarmRank(const WorldBoss_pb::ZQBossHarmRank& rank);
  void ReceiveZQAttackPush(const WorldBoss_pb::ZQAttackPush& attack);
  void ReceiveZQRebirthRet(const WorldBoss_pb::ZQRebirthRet& rebirth);

  BossType getBossType() const;
  // The boss's skeleton; empty when there is none.
  std::string GetSpineConfig() const;
  // Opens the fight or its result, or says why there is neither.
  void EnterPageByState() const;

  MainPageButton showMainPageButton = MainPageButton::unknown;
  // A `WorldBoss_pb::BossState`; 0 before the first info.
  int64_t BossState = 0;
  Attributes WorldBossAttrInfo;

  // The hub's banner.
  std::vector<int64_t> StartTime;  // milliseconds since the epoch
  bool IsAutoJoin = false;
  std::optional<bool> isBossDead;

  // The running fight. Times are in seconds.
  int64_t currBossHp = 0;
  int64_t harm = 0;  // of the player's latest attack
  int64_t selfAttack = 0;
  int64_t selfAttacksTimes = 0;
  double leftTime = 0;
  int64_t rebirthLeftTime = 0;
  int64_t actionLeftTime = 0;
  std::optional<int64_t> needRebirthCost;  // of the strong rebirth
  std::vector<RankItem> curRankList;

  // After a full info: the killer first, then by place.
  std::vector<RankItem> lastRankList;

 private:
  void takeNameAndLevel(const WorldBoss_pb::WorldBossInfo& boss);

  Game* game_;
};
