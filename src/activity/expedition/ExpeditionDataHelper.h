// What the expedition's three screens know of its stages and its ranking: `activityRecord<ExpeditionDataHelper>(game)`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActivityConfig.h"

namespace Activity_pb {
class ZQExpeditionArmoryInfoRet;
class ZQExpeditionArmoryRankingRet;
}  // namespace Activity_pb

class ExpeditionDataHelper {
 public:
  struct Stage {
    int64_t stage = 0;
    // 0 in the final stage, which has no target.
    int64_t needExp = 0;
    int64_t curExp = 0;
    int64_t personalStageExp = 0;
  };

  struct Donor {
    int64_t playerId = 0;
    int64_t exp = 0;
    int64_t rank = 0;
    std::string name;
  };

  void onReceiveExpeditionInfo(const Activity_pb::ZQExpeditionArmoryInfoRet& info);
  void onReceiveRankInfo(const Activity_pb::ZQExpeditionArmoryRankingRet& ranking);

  // The stage that the whole server is in.
  int64_t getCurrentStageId() const { return curStageId_; }
  // Stages count from 1. Null for one that the server has not described.
  const Stage* getStageInfoByStageId(int stageId) const;
  // The best first.
  const std::vector<Donor>& getRankInfo() const { return rankInfo_; }
  int64_t getSelfRank() const { return selfRank_; }
  int64_t getSelfContribution() const { return selfTotalExp_; }

  // The configuration. Stages and places count from 1, and one that it lacks throws.

  static constexpr int getMaxStageId() { return ActivityConfig::Expedition::stageInfo.size(); }
  static const auto& getStageRewardInfoByStageId(int stageId) {
    return ActivityConfig::Expedition::stageInfo.at(stageId - 1);
  }
  static const auto& getRankRewardInfo() { return ActivityConfig::Expedition::rankReward; }
  static const auto& getRankRewardInfobyIndex(int place) { return getRankRewardInfo().at(place - 1); }
  static constexpr int getDonationItemSize() { return ActivityConfig::Expedition::donationItem.size(); }
  static const auto& getDonationItemInfoByIndex(int place) {
    return ActivityConfig::Expedition::donationItem.at(place - 1);
  }

 private:
  int64_t curStageId_ = 1;
  std::vector<Stage> stageInfo_;
  int64_t selfRank_ = 1;
  int64_t selfTotalExp_ = 0;
  std::vector<Donor> rankInfo_;
};
