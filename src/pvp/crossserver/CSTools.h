// The cross-server war's clock: where an edition stands at this second of the server's time.
// The stage is never stored. Ask afresh: `CSTools(game, battleId).getCurrentStage()`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/Reward.h"
#include "pvp/crossserver/CSSchedule.h"

class Game;

struct CSBetTerms {
  Reward bet;
  Reward reward;
};

// An edition without a row in the time table floats an error once, and stands at `NOTSTART` with nothing going on.
class CSTools {
 public:
  CSTools(Game& game, int64_t battleId);

  // Whether some edition is between the start of its sign-up and the end of its review.
  static bool isWarPeriod(Game& game);
  // The placing that a player's last stage stands for: 1, 2, 4, 8, 16, or 0 for none.
  static int stageToRank(int64_t stage, bool isLocal = false);
  static std::string getKnockoutBattleName(Game& game, bool isCross);
  // Stake and prize by match stage; empty for an edition that has none.
  static std::map<int64_t, CSBetTerms> getBetConfig(Game& game, int64_t battleId);

  const CSTimeRow* getTimeItem() const { return row_; }

  int getCurrentStage() const { return stage_; }
  bool timeAtStage(int bigStage) const { return schedule_ && schedule_->timeAtStage(bigStage, now_); }
  bool isPeriodEnd(int bigStage) const { return schedule_ && schedule_->isPeriodEnd(bigStage, now_); }
  // From the end of the sign-up to the end of the review.
  bool openWarState() const;
  // The detail stage going on, then the next round's bet window once that is announced. Empty between windows.
  std::vector<int> getOngoingStages() const;
  // The big stage whose fights come next.
  std::optional<int> getNextStage() const;
  // Seconds until a detail stage starts, never below 0.
  int64_t getStageRemainTime(int detailStage) const;

  bool checkBetStage() const { return schedule_ && schedule_->isStageInBet(stage_, now_); }
  bool checkBattleStage() const { return schedule_ && schedule_->isStageInBattle(stage_, now_); }
  bool checkReviewStage() const { return stage_ == CS_Battle_Stage::FINAL_REVIEW || isInPlayback(); }
  // Whether a bet on that stage still waits for its result.
  bool isBetGoingOn(int64_t bigStage) const { return schedule_ && bigStage == stage_ && !isInPlayback(); }
  // In a knockout whose fights are over.
  bool isKnockOutEnd() const;
  bool battleReviewEnded() const;
  bool isCrossBattleBegin() const { return stage_ >= CS_Battle_Stage::CS_KNOCKOUT; }
  bool isLCBattleEnd() const { return isCrossBattleBegin(); }
  bool isBeforeTheFinal(bool isCross) const;
  // In coins; 0 outside the match stages.
  int64_t getCurrentBetCost() const;

  // Texts; empty where there is no such time.

  std::string getWarStartTime() const;
  std::string getStartDateStr(int detailStage) const;
  std::string getBigStageStartDateStr(int bigStage) const;
  // When this round is fought; nothing outside the match stages.
  std::optional<std::string> getCurrentStageBattleTime() const;

 private:
  bool isInPlayback() const { return schedule_ && schedule_->isStageInPlayback(stage_, now_); }
  std::optional<int64_t> getStageStartTime(int detailStage) const;
  std::string timeToDateStr(int64_t time) const;

  Game& game_;
  int64_t battleId_;
  int64_t now_;
  const CSTimeRow* row_ = nullptr;
  const CSSchedule* schedule_ = nullptr;
  int stage_ = CS_Battle_Stage::NOTSTART;
};
