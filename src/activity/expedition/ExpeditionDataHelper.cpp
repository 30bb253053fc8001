/*
 * Turns the server's stage and ranking replies into plain lists for the expedition screens,
 * replacing a list whole with each reply.
 */
#include "activity/expedition/ExpeditionDataHelper.h"

#include <algorithm>

#include "protobuf/Activity.pb.h"

void ExpeditionDataHelper::onReceiveExpeditionInfo(const Activity_pb::ZQExpeditionArmoryInfoRet& info) {
  curStageId_ = info.curstage();
  stageInfo_.clear();
  for (const auto& stage : info.expeditionarmorystage()) {
    stageInfo_.push_back({stage.stage(), stage.needexp(), stage.curexp(), stage.personalstageexp()});
  }
  // Puts stage n at index n - 1, where getStageInfoByStageId looks, provided the reply covers the
  // stages from 1 without gaps.
  std::ranges::stable_sort(stageInfo_, {}, &Stage::stage);
}

void ExpeditionDataHelper::onReceiveRankInfo(const Activity_pb::ZQExpeditionArmoryRankingRet& ranking) {
  selfRank_ = ranking.selfrank();
  selfTotalExp_ = ranking.selftotalexp();
  rankInfo_.clear();
  for (const auto& donor : ranking.rankitem())
    rankInfo_.push_back({donor.playerid(), donor.exp(), donor.rank(), donor.name()});
  // Donors of equal rank keep the server's order.
  std::ranges::stable_sort(rankInfo_, {}, &Donor::rank);
}

const ExpeditionDataHelper::Stage* ExpeditionDataHelper::getStageInfoByStageId(int stageId) const {
  return stageId >= 1 && stageId <= std::ssize(stageInfo_) ? &stageInfo_[stageId - 1] : nullptr;
}
