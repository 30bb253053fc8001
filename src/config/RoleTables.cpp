/*
 * Ties the hero, name, level, VIP, title and monster files to their row types. Each getter passes
 * getConfig the file name and a function that lists the fields in reading order, with picture
 * paths wrapped in Path.
 */
#include "config/RoleTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

// ResManagerForScript looks these rows up by id to name and picture a role.
const Table<RoleRow>& getRoleCfg(Game& game) {
  return getConfig<RoleRow>(game, "role.txt", [](Cells& cells, RoleRow& row) {
    cells.read(row.id, row.profession, row.initLevel, row.initExp, row.name, row.skills, Path{row.poster},
               Path{row.icon}, Path{row.proIcon});
  });
}

const Table<RandomNameRow>& getRandomNameCfg(Game& game) {
  return getConfig<RandomNameRow>(game, "charName.txt", [](Cells& cells, RandomNameRow& row) {
    cells.read(row.id, row.mTitle, row.mName, row.fTitle, row.fName);
  });
}

const Table<RoleLevelExpRow>& getRoleLevelExpCfg(Game& game) {
  // exp is 64 bits wide, so an amount above the range of int still fits.
  return getConfig<RoleLevelExpRow>(game, "roleLevelExp.txt",
                                    [](Cells& cells, RoleLevelExpRow& row) { cells.read(row.level, row.exp); });
}

const Table<VipRow>& getVipCfg(Game& game) {
  return getConfig<VipRow>(game, "vipPrivilege.txt", [](Cells& cells, VipRow& row) {
    // Nearly all of these fields are int, so swapping two of them still compiles and silently puts
    // each value in the other's field. bossExtraAward is optional, which keeps "no award" apart
    // from an award of zeros.
    cells.read(row.vipLevel, row.buyDiamon, row.shopItemCount, row.buyCoinTime, row.fastFightTime, row.bossFightTime,
               row.buyBossFightTime, row.bossExtraAward, row.maxMercenaryTime, row.hasBossMopUp, row.hasUnionBoss,
               row.eliteFightTime, row.buyEliteFightTime, row.soulStoneNum, row.expBuffer,
               row.multiEliteCanPurchaseTimes);
  });
}

const Table<PlayerTitleRow>& getPlayerTitleCfg(Game& game) {
  return getConfig<PlayerTitleRow>(game, "PlayerTitle.txt", [](Cells& cells, PlayerTitleRow& row) {
    cells.read(row.id, row.name, row.describe, row.type, Path{row.picPath}, Path{row.BGPath});
  });
}

const Table<MonsterRow>& getMonsterCfg(Game& game) {
  return getConfig<MonsterRow>(game, "monster.txt", [](Cells& cells, MonsterRow& row) {
    // skills takes a whole list of ids as one argument, so it counts as a single step in the
    // reading order.
    cells.read(row.id, row.profession, row.level, row.name, row.skills, Path{row.icon}, row.isBoss, row.spineId);
  });
}

}  // namespace ConfigManager
