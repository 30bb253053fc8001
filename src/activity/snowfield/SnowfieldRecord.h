// The player's state in the snowfield hunt: an `activityRecord`. "Phyc" is stamina.
#pragma once

#include <cstdint>
#include <map>

#include "config/Reward.h"

class Game;
namespace Activity_pb {
class ZQSetContinueSearchModeRet;
class ZQSnowfieldPhycSyncS;
class ZQSnowfieldSearchRet;
class ZQSnowfieldTreasureInfoRet;
}  // namespace Activity_pb

struct SnowfieldRecord {
  static constexpr int kSingle = 1;
  static constexpr int kContinuous = 2;

  int64_t curPhyc = 0;
  int64_t maxPhyc = 0;
  int64_t nextSearchPhyc = 0;
  int64_t nextPhycRecoverTime = 0;
  // What was found, by cell number.
  std::map<int64_t, Rewards> snowfieldCell;
  int64_t mode = kSingle;
  int64_t continueSearchLeftTime = 0;
  int64_t curStage = 0;
  int64_t totalStage = 0;
  int64_t todayBuyPhycTimes = 0;
  int64_t nextBuyPhycGold = 0;

  void take(const Activity_pb::ZQSnowfieldTreasureInfoRet& info);
  void take(const Activity_pb::ZQSnowfieldSearchRet& search);
  void take(const Activity_pb::ZQSetContinueSearchModeRet& change);
};

void SnowTreasurePage_SetAddPhycInfo(Game& game, const Activity_pb::ZQSnowfieldPhycSyncS& sync);
