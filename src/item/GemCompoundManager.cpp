/*
 * Joins the player's bag to the recipe table by gem item id; both are read afresh at each call.
 */
#include "item/GemCompoundManager.h"

#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "item/UserItemManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

std::vector<int> GemCompoundManager::getLevelThrToNineGem() const {
  using namespace GameConfig::GemUpgradeLevelLimit;
  std::vector<int> gems = game_.use<UserItemManager>().getItemIdsByType(Const_pb::GEM);
  // The level is the last two digits of the item id, so an id ending in 07 is level 7. Both limits
  // are themselves kept.
  std::erase_if(gems, [](int gem) { return gemLevel(gem) < lowLevelLimit || gemLevel(gem) > highLevelLimit; });
  return gems;
}

const GemCompoundRow* GemCompoundManager::getPageData(int gemId) const {
  const auto& recipes = ConfigManager::getGemCompoundCfg(game_);
  const auto found = std::ranges::find(recipes, gemId, &GemCompoundRow::oriGem);
  // A recipe alone is not enough: a gem that has left the bag gives null as well.
  return found != recipes.end() && game_.use<UserItemManager>().getCountByItemId(gemId) > 0 ? &*found : nullptr;
}

bool GemCompoundManager::isHighest(int gemId) const {
  return std::ranges::any_of(ConfigManager::getGemCompoundCfg(game_), [gemId](const GemCompoundRow& recipe) {
    return recipe.oriGem == gemId && recipe.isHighest;
  });
}
