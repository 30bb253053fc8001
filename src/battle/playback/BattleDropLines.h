// What the log and the reports say of a fight's drops. Each shows its own choice of the four lists.
#pragma once

class BattleLines;
namespace Battle_pb {
class DropAward;
}

namespace BattleDropLines {

// Equipment that is known only by its quality.
void addEquipCounts(BattleLines& lines, const Battle_pb::DropAward& drop);
// Named equipment, then items.
void addNamedDrops(BattleLines& lines, const Battle_pb::DropAward& drop);
void addTreasures(BattleLines& lines, const Battle_pb::DropAward& drop);

}  // namespace BattleDropLines

// All of them, as the idle fight's log shows them.
void AddDropItemBattleLog(BattleLines& log, const Battle_pb::DropAward& drop);
