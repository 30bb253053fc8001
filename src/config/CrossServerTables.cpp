/*
 * Binds the text files of the cross-server war to their row types. A getter hands getConfig a file
 * name and a row reader, and the reader passes the fields to cells.read in column order, so the
 * order of the arguments is the file format. The three reward getters share one reader, because
 * their files have the same layout and differ by name alone.
 */
#include "config/CrossServerTables.h"

#include "config/TableLoader.h"

namespace {

// Neighbouring fields mostly have the same type, so swapping two of them still compiles and
// silently gives out the wrong prize. Winners come before losers, from 16 down to 1, first for the
// local rounds and then for those between servers. The last column is a single Reward, not a list.
void readCSRewardRow(Cells& cells, CSRewardRow& row) {
  cells.read(row.battleId, row.perPatacipateReward, row.perWinners16Reward, row.perWinners8Reward,
             row.perWinners4Reward, row.perWinners2Reward, row.perWinners1Reward, row.perLosers16Reward,
             row.perLosers8Reward, row.perLosers4Reward, row.perLosers2Reward, row.perLosers1Reward,
             row.croPatacipateReward, row.croWinners16Reward, row.croWinners8Reward, row.croWinners4Reward,
             row.croWinners2Reward, row.croWinners1Reward, row.croLosers16Reward, row.croLosers8Reward,
             row.croLosers4Reward, row.croLosers2Reward, row.croLosers1Reward, row.croChampion);
}

}  // namespace

namespace ConfigManager {

const Table<CSTimeRow>& getCSTimeListCfg(Game& game) {
  return getConfig<CSTimeRow>(game, "CSTimeList.txt", [](Cells& cells, CSTimeRow& row) {
    cells.read(row.battleId, row.valid, row.signUpStartTime, row.signUpEndTime, row.signUpLimitLevel,
               row.perKonckoutStartTime, row.perKonckoutEndTime, row.per16To8StartTime, row.per8To4StartTime,
               row.per4To2StartTime, row.per2To1StartTime, row.croKonckoutStartTime, row.croKonckoutEndTime,
               row.cro16To8StartTime, row.cro8To4StartTime, row.cro4To2StartTime, row.cro2To1StartTime, row.reviewTime);
  });
}

const Table<CSBetRow>& getBetCfg(Game& game) {
  // The cross-server stages stand before the local ones here, the reverse of the time and reward
  // tables. A stage takes two columns, the cost and then the reward.
  return getConfig<CSBetRow>(game, "CSBet.txt", [](Cells& cells, CSBetRow& row) {
    cells.read(row.battleId, row.cro16To8BetCost, row.cro16To8BetReward, row.cro8To4BetCost, row.cro8To4BetReward,
               row.cro4To2BetCost, row.cro4To2BetReward, row.cro2To1BetCost, row.cro2To1BetReward, row.per16To8BetCost,
               row.per16To8BetReward, row.per8To4BetCost, row.per8To4BetReward, row.per4To2BetCost,
               row.per4To2BetReward, row.per2To1BetCost, row.per2To1BetReward);
  });
}

const Table<CSWorshipRow>& getWorshipCfg(Game& game) {
  return getConfig<CSWorshipRow>(game, "CSWorship.txt", [](Cells& cells, CSWorshipRow& row) {
    cells.read(row.worshipId, row.worshipName, row.worshipCost, row.worshipReward);
  });
}

const Table<CSRewardRow>& getCSWarriorRewardConfig(Game& game) {
  // The row type can be deduced from a plain function's signature. A lambda offers no such
  // deduction, so the getters above name the type.
  return getConfig(game, "CSWarriorRewards.txt", readCSRewardRow);
}

const Table<CSRewardRow>& getCSHunterRewardConfig(Game& game) {
  return getConfig(game, "CSHunterRewards.txt", readCSRewardRow);
}

const Table<CSRewardRow>& getCSMagicianRewardConfig(Game& game) {
  return getConfig(game, "CSMagicianRewards.txt", readCSRewardRow);
}

}  // namespace ConfigManager
