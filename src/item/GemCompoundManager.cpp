#include "item/GemCompoundManager.h"

#include "config/GameConfig.h"
#include "item/UserItemManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

std::vector<int> GemCompoundManager::getLevelThrToNineGem() const {
  using namespace GameConfig::GemUpgradeLevelLimit;
  std::vector<int> gems = game_.use<UserItemManager>().getItemIdsByType(Const_pb::GEM);
  std::erase_if(gems, [](int gem) { return gemLevel(gem) < lowLevelLimit || gemLevel(gem) > highLevelLimit; });
  return gems;
}
