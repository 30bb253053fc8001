/*
 * Routes server pushes into the skill stores, then refreshes the pages that draw from them. A bag
 * push may concern the hero or a mercenary, told apart by role id, so the user info is synced
 * before the comparison.
 */
#include "skill/SkillHandlers.h"

#include "player/UserInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "skill/SEManager.h"
#include "skill/SkillManager.h"

void onReceiveSkillBag(Game& game, const Skill_pb::ZQSkillInfo& bags) {
  auto& user = game.use<UserInfo>();
  user.sync();
  if (bags.roleid() == user.roleId()) {
    game.use<SkillManager>().setSkillListInfo(bags);
    PageManager::refreshPage(game, "SkillPage");
    PageManager::refreshPage(game, "CampMainPage");
  } else {
    game.use<SkillManager>().onRecieveMerSkillList(bags);
    PageManager::refreshPage(game, "MercenarySkillPage");
  }
}

void onReceiveSkillSync(Game& game) { game.use<SkillManager>().classifyOpenSkillDataFromC(); }

void onRecieveSEOpenInfo(Game& game, const SkillEnhance_pb::ZQSkillEnhanceOpenState& state) {
  game.use<SEManager>().getEnterData(state.isopen());
}
