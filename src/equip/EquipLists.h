// The candidates of each forging operation, and their orders.
#pragma once

#include <optional>
#include <vector>

#include "equip/UserEquip.h"

class Game;

namespace EquipLists {

// An automatic choice leaves out pieces that hold gems.
enum class Choice { byHand, automatic };

// The lowest score first, then the lowest id.
void sortByScore(Game& game, PieceIds& ids);
// The lowest quality first, then as `sortByScore`.
void sortByQualityScore(Game& game, PieceIds& ids);
// What the hero's level allows first, then the highest score, then the highest id.
void sortEquipByScore(Game& game, PieceIds& ids);

// Plain bag pieces, in quality order.
PieceIds getEquipIdsForSmelt(Game& game, Choice choice);
// Suit pieces in the bag that are not godly and hold no gem, in score order.
PieceIds getCanDecomposeEquipTable(Game& game);
// One entry for each unit of stone, the best first; then the godly bag pieces in score order.
std::vector<Fodder> getEquipIdsForSwallow(Game& game, PieceId eater, Choice choice);

// These three have the best piece first.
PieceIds getEquipIdsForDress(Game& game, int part, int profession);
PieceIds getEquipIdsForExtend(Game& game, PieceId source);
// The pieces that complete `partner`; without one, all that have exactly one godly attribute.
PieceIds getEquipIdsForCompound(Game& game, std::optional<PieceId> partner);

}  // namespace EquipLists
