/*
 * Loads the game's tables one after another by calling their getters and ignoring what they
 * return, so that mistakes in the files come out in one go and not when a page first needs a
 * table. Each getter runs under its own protect call. A table takes part only if its getter is
 * listed here, so a new one has to be added by hand.
 */
#include "config/ConfigCheck.h"

#include "config/ActivityTables.h"
#include "config/CrossServerTables.h"
#include "config/EquipTables.h"
#include "config/GuildTables.h"
#include "config/ItemTables.h"
#include "config/MercenaryTables.h"
#include "config/PvpTables.h"
#include "config/QuestTables.h"
#include "config/ResourceTables.h"
#include "config/RoleTables.h"
#include "config/ShopTables.h"
#include "config/SkillTables.h"
#include "config/StageTables.h"
#include "config/Templates.h"
#include "config/TextTables.h"
#include "host/Diagnostics.h"
#include "host/Host.h"
#include "runtime/Game.h"

namespace {

// The getters return different types, so they come as a parameter pack and not as a list. The fold
// over the comma runs them from left to right, each called with the game alone. A getter with
// overloads can't be passed by its bare name, as its type couldn't be deduced.
template <class... Getters>
void loadEach(Game& game, Getters... getters) {
  (game.host().diagnostics().protect("loading a table", [&] { getters(game); }), ...);
}

}  // namespace

void checkAllConfigFile(Game& game) {
  using namespace ConfigManager;
  // How the getters are divided among the calls makes no difference to the checking, since each is
  // protected singly.
  loadEach(game, getRoleCfg, getRandomNameCfg, getRoleLevelExpCfg, getVipCfg, getPlayerTitleCfg, getMonsterCfg);
  loadEach(game, getResPropertyCfg, getUserPropertyCfg, getRewardCfg, getConsumeCfg, getBGMusicCfg);
  loadEach(game, getItemCfg);
  loadEach(game, getEquipCfg, getGodlyAttrCfg, getEquipEnhanceAttrCfg, getEquipEnhanceWeightCfg, getGoldlyLevelExpCfg,
           getBattleParamCfg, getGodlyEquipCanBuild, getSuitCfg, getSuitAtrrCfg, getSuitShowCfg);
  loadEach(game, getSkillCfg, getSkillNameCfg, getBuffCfg, getSkillOpenCfg, getMercenarySkillOpenCfg,
           getSkillEnhanceCfg, getSkillOperCfg, getStaticSkillCfg);
  loadEach(game, getMercenaryUpStepTable, getMercenaryRingCfg, getRingLevelConfig);
  loadEach(game, getMapCfg, getEliteMapCfg, getEliteMapLevelIndex, getMultiEliteCfg);
  loadEach(game, getAllianceBossCfg, getABBetCfg, getABRankRewardCfg);
  loadEach(game, getCampWarWinStreak, getTeamBattleKickCfg);
  loadEach(game, getCSTimeListCfg, getBetCfg, getWorshipCfg, getCSWarriorRewardConfig, getCSHunterRewardConfig,
           getCSMagicianRewardConfig);
  // getRankGiftCfg asks for the whole RankGiftTable, whose constructor also builds the lists of
  // the two boards.
  loadEach(game, getGemCompoundCfg, getFindTreasureCfg, getRouletteCfg, getRouletteShopCfg, getLuckyBoxCfg,
           getTresureRaiderRewardCfg, getTresureRaiderBoxCfg, getTimeLimitPurcgaseItem, getTribeAwardCfg,
           getVipWelfareCfg, getRankGiftCfg);
  loadEach(game, getErrorCodeCfg, getMailContentCfg);
  loadEach(game, getGiftConfig, getLoginCfg, getRefreshMarketCostCfg, getMarketBuyCoinCountCfg);
  loadEach(game, getAchievementCfg, getAchievementSkipCfg, getAchievementStepRewardCfg);
  loadEach(game, FreeTypeConfig, FightLogConfig);
}
