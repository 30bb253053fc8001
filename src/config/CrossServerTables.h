// The tables of the cross-server war. "per" columns are for the local rounds, "cro" for those between servers.
#pragma once

#include <string>

#include "config/Reward.h"
#include "config/Table.h"

// Gives the cross-server war one row type per file layout, with getters that return const
// references to the loaded tables. The members are declared in the order in which the readers take
// the columns, so a new column means a new member here and a new argument there. The moments of
// the schedule are kept as text, and a caller has to parse them before comparing them with a
// clock.
struct CSTimeRow {
  int battleId = 0;
  int valid = 0;
  std::string signUpStartTime;
  std::string signUpEndTime;
  int signUpLimitLevel = 0;
  std::string perKonckoutStartTime;
  std::string perKonckoutEndTime;
  std::string per16To8StartTime;
  std::string per8To4StartTime;
  std::string per4To2StartTime;
  std::string per2To1StartTime;
  std::string croKonckoutStartTime;
  std::string croKonckoutEndTime;
  std::string cro16To8StartTime;
  std::string cro8To4StartTime;
  std::string cro4To2StartTime;
  std::string cro2To1StartTime;
  std::string reviewTime;
};

// A stage has a single Reward as its cost and another as its reward, where the worship and reward
// rows hold lists.
struct CSBetRow {
  int battleId = 0;
  Reward cro16To8BetCost;
  Reward cro16To8BetReward;
  Reward cro8To4BetCost;
  Reward cro8To4BetReward;
  Reward cro4To2BetCost;
  Reward cro4To2BetReward;
  Reward cro2To1BetCost;
  Reward cro2To1BetReward;
  Reward per16To8BetCost;
  Reward per16To8BetReward;
  Reward per8To4BetCost;
  Reward per8To4BetReward;
  Reward per4To2BetCost;
  Reward per4To2BetReward;
  Reward per2To1BetCost;
  Reward per2To1BetReward;
};

struct CSWorshipRow {
  int worshipId = 0;
  std::string worshipName;
  Rewards worshipCost;
  Rewards worshipReward;
};

// One layout serves the warrior, hunter and magician files, so a member added here needs a column
// in all three.
struct CSRewardRow {
  int battleId = 0;
  Rewards perPatacipateReward;
  Rewards perWinners16Reward;
  Rewards perWinners8Reward;
  Rewards perWinners4Reward;
  Rewards perWinners2Reward;
  Rewards perWinners1Reward;
  Rewards perLosers16Reward;
  Rewards perLosers8Reward;
  Rewards perLosers4Reward;
  Rewards perLosers2Reward;
  Rewards perLosers1Reward;
  Rewards croPatacipateReward;
  Rewards croWinners16Reward;
  Rewards croWinners8Reward;
  Rewards croWinners4Reward;
  Rewards croWinners2Reward;
  Rewards croWinners1Reward;
  Rewards croLosers16Reward;
  Rewards croLosers8Reward;
  Rewards croLosers4Reward;
  Rewards croLosers2Reward;
  Rewards croLosers1Reward;
  Reward croChampion;
};

namespace ConfigManager {

const Table<CSTimeRow>& getCSTimeListCfg(Game& game);
const Table<CSBetRow>& getBetCfg(Game& game);
const Table<CSWorshipRow>& getWorshipCfg(Game& game);
// Nothing in a row tells which of these three tables it came from, and their types are the same,
// so a mix-up compiles. The caller has to keep track of the one it asked for.
const Table<CSRewardRow>& getCSWarriorRewardConfig(Game& game);
const Table<CSRewardRow>& getCSHunterRewardConfig(Game& game);
const Table<CSRewardRow>& getCSMagicianRewardConfig(Game& game);

}  // namespace ConfigManager
