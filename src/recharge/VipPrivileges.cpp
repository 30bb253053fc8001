/*
 * Builds the nine texts for a VIP level by filling one language template per line with a value
 * from the level's row.
 */
#include "recharge/VipPrivileges.h"

#include "config/GameConfig.h"
#include "config/ResManagerForScript.h"
#include "config/RoleTables.h"
#include "config/Templates.h"

namespace {

constexpr int kFirstTemplate = 200;

// A level without an award shows the "@Null" text, while an award that cannot be resolved leaves
// the name blank.
std::string bossAwardName(Game& game, const VipRow& vip) {
  if (!vip.bossExtraAward) return common::getLanguageString(game, "@Null");
  const auto award = ResManagerForScript::getResInfoByTypeAndId(game, *vip.bossExtraAward);
  return award ? award->name : "";
}

}  // namespace

VipPrivilegeLines vipPrivilegeLines(Game& game, const VipRow& vip) {
  const auto line = [&game](int number, const Text& value) {
    return common::fillHtmlStr(game, kFirstTemplate + number - 1, value);
  };
  return {line(1, vip.buyDiamon),
          line(2, vip.fastFightTime),
          line(3, vip.buyBossFightTime),
          line(4, vip.buyCoinTime),
          line(5, vip.shopItemCount - GameConfig::Default::ShopItemNum),
          line(6, bossAwardName(game, vip)),
          line(7, common::getLanguageString(game, numbered("@VipTrain", vip.maxMercenaryTime))),
          line(8, vip.expBuffer),
          vip.hasBossMopUp != 0 ? line(9, "") : ""};
}
