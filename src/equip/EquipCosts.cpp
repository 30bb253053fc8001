/*
 * Computes the coins and items that the forging operations take. The godly prices combine the
 * experience gathered in pieces or stones with a factor that grows with the square of a piece's
 * level and part weight. Sums stay in doubles; only the essence count and the extend price are
 * rounded down.
 */
#include "equip/EquipCosts.h"

#include <algorithm>
#include <cmath>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "equip/UserEquipManager.h"
#include "item/ItemManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace EquipCosts {
namespace {

constexpr double kCoinsPerEssence = 2000;
constexpr double kCoinsPerExp = 100;
constexpr double kInheritCoinsPerExp = 120;
constexpr double kInheritFee = 10000;

// The kinds of factor in equipStrengthRatio.txt.
enum WeightType { kNextLevel = 1, kQuality, kEquipLevel, kPart };

// (level + part weight)², which every godly price scales with.
double priceFactor(Game& game, const UserEquip& piece) {
  const EquipRow& row = EquipManager::getEquipCfgById(game, piece.equipId);
  const double base = row.level + EquipManager::getWeightByPart(row.part);
  return base * base;
}

// Adds the needs of the star steps already climbed to the experience on the current star. Star 3
// with 40 experience gives 41 plus the needs of stars 1 and 2. The extra 1 keeps a fresh attribute
// from being worth nothing, while a missing attribute is worth 0. Steps from GodlyLevelMax upwards
// add nothing.
double investedExp(Game& game, const UserEquip& piece, GodlyPos pos) {
  const GodlyAttribute& godly = piece.godly(pos);
  if (!godly) return 0;
  double exp = static_cast<double>(godly.exp) + 1;
  for (int star = 1; star < std::min(godly.star, GameConfig::LevelLimit::GodlyLevelMax); ++star) {
    exp += static_cast<double>(EquipManager::getExpNeedForLevelUp(game, star, pos == GodlyPos::second));
  }
  return exp;
}

// The item's type decides which attribute the stone feeds; an item of neither type gives 0 for
// both.
GodlyExp stoneExp(Game& game, const ExpStone& stone) {
  const ItemRow& item = ItemManager::getItemCfgById(game, stone.itemId);
  const double exp = item.soulStoneExp;
  return {item.type == Const_pb::COMMON_GODLY_EXP ? exp : 0, item.type == Const_pb::REPUTATION_GODLY_EXP ? exp : 0};
}

}  // namespace

int64_t getItemNeedForEnhance(Game& game, const UserEquip& piece) {
  const EquipRow& row = EquipManager::getEquipCfgById(game, piece.equipId);
  const auto weight = [&](int value, WeightType type) { return EquipManager::getWeightByIdAndType(game, value, type); };
  // The first weight is that of the level to be reached, so a piece at +9 uses the one for 10.
  // Rounding comes once, after the whole product: 1.5 * 1.2 * 2 * 1 = 3.6 gives 3.
  return common::floorToInt(weight(piece.strength + 1, kNextLevel) * weight(row.quality, kQuality) *
                            weight(row.level, kEquipLevel) * weight(row.part, kPart));
}

double getEnhanceCoinCost(int64_t itemCost) { return static_cast<double>(itemCost) * kCoinsPerEssence; }

GodlyExp getGodlyTotalExp(Game& game, const UserEquip& piece) {
  return {investedExp(game, piece, GodlyPos::first), investedExp(game, piece, GodlyPos::second)};
}

GodlyExp getGodlyTotalExp(Game& game, const Fodder& fodder) {
  if (const auto* stone = std::get_if<ExpStone>(&fodder)) return stoneExp(game, *stone);
  const UserEquip* piece = game.use<UserEquipManager>().find(std::get<PieceId>(fodder));
  return piece ? getGodlyTotalExp(game, *piece) : GodlyExp{};
}

GodlyCost getSwallowCost(Game& game, std::span<const Fodder> fodder, const UserEquip& target) {
  GodlyExp sum;
  for (const Fodder& entry : fodder) {
    const GodlyExp exp = getGodlyTotalExp(game, entry);
    sum = {sum.first + exp.first, sum.second + exp.second};
  }
  // Coins count both kinds of experience, items only the second. Sums of 30 and 20 with a factor
  // of 100 cost 100 * 50 * 100 = 500000 coins and 20 items.
  return {kCoinsPerExp * sum.total() * priceFactor(game, target), sum.second};
}

double getExtendCoinCost(Game& game, const UserEquip& source, const UserEquip& target) {
  const GodlyExp exp = getGodlyTotalExp(game, source);
  // Only the rise in price factor is paid for. A target with a factor no higher than the source's
  // leaves just the fees, never a negative price.
  const double step = std::max(0.0, priceFactor(game, target) - priceFactor(game, source));
  double cost = step * kInheritCoinsPerExp * exp.first + kInheritFee;
  // A second attribute brings its own fee. With a step of 1000 and experience of 10 and 5, the
  // cost is 1210000 + 610000 = 1820000.
  if (exp.second != 0) cost += step * kInheritCoinsPerExp * exp.second + kInheritFee;
  return std::floor(cost);
}

GodlyCost getCompoundCost(Game& game, const UserEquip& source, const UserEquip& target) {
  // The larger of the two second experiences sets the price, not their sum.
  const double exp = std::max(getGodlyTotalExp(game, source).second, getGodlyTotalExp(game, target).second);
  return {kCoinsPerExp * exp * priceFactor(game, target), exp};
}

}  // namespace EquipCosts
