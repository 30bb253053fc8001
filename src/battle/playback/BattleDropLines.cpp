/*
 * Turns a fight's drops into log lines: each entry picks a template key by its quality or its box,
 * and BattleLines fills the template. Equipment counts, named drops and treasures are separate
 * passes that share only the BattleLines they append to, so the order of the calls is the order of
 * the lines. An entry that can't be looked up loses its own line, but doesn't stop the rest.
 */
#include "battle/playback/BattleDropLines.h"

#include <array>

#include "battle/playback/BattleLines.h"
#include "config/EquipTables.h"
#include "config/Quality.h"
#include "config/ResManagerForScript.h"
#include "config/WireReward.h"
#include "host/Log.h"
#include "protobuf/Battle.pb.h"

namespace {

using Drop = Battle_pb::DropAward;

constexpr int kEquipTypeCode = 40000;

// By quality, from 1.
constexpr std::array kCountKeys{"WhiteEquip", "GreenEquip", "BlueEquip", "PurpleEquip", "OrangeEquip"};
// In the same order as kCountKeys, since addByQuality works out the index for both in the same
// way; a further quality needs a key in each.
constexpr std::array kNamedKeys{"WhiteDetailEquip", "GreenDetailEquip", "BlueDetailEquip", "PurpleDetailEquip",
                                "OrangeDetailEquip"};

// The three keys are one for each way a box can end; addTreasure picks among them by the
// treasure's state.
struct Box {
  std::int64_t itemId;
  const char* discarded;
  const char* opened;
  const char* lucky;
};

constexpr std::array kBoxes{Box{40001, "FindTongBoxFail", "FindTongBoxWin", "FindTongLuckBoxWin"},
                            Box{40002, "FindYinBoxFail", "FindYinBoxWin", "FindYinLuckBoxWin"},
                            Box{40003, "FindJinBoxFail", "FindJinBoxWin", "FindJinLuckBoxWin"}};

// The range check guards the index, so `keys` must have an entry for every quality from MinQuality
// to MaxQuality. Counting from 1, quality 3 gives index 2, the blue key. A quality outside the
// range adds no line.
void addByQuality(BattleLines& lines, const auto& keys, std::int64_t quality, const Text& value) {
  if (quality < QualityInfo::MinQuality || quality > QualityInfo::MaxQuality) return;
  lines.add(keys[static_cast<size_t>(quality - QualityInfo::MinQuality)], value);
}

void addSale(BattleLines& lines, std::int64_t sellCoin) {
  if (sellCoin > 0) lines.add("SellEquipGot", sellCoin);
}

std::optional<ResInfoScript> recordOf(Game& game, const Drop::Item& item) {
  return ResManagerForScript::getResInfoByTypeAndId(game, asReward(item));
}

// Needs two tables: the name and quality come from the resource record, the level from the
// equipment row. A piece missing from either gets no name line, but its sale is still reported.
void addNamedEquip(BattleLines& lines, const Drop::DetailEquip& piece) {
  const int equipId = static_cast<int>(piece.itemid());
  const auto record = ResManagerForScript::getResInfoByTypeAndId(lines.game(), kEquipTypeCode, equipId, piece.count());
  const EquipRow* row = ConfigManager::getEquipCfg(lines.game()).find(equipId);
  if (record && row) {
    addByQuality(lines, kNamedKeys, record->quality,
                 fmt::format("LV{} {}*{} ", row->level, record->name, piece.count()));
  }
  addSale(lines, piece.sellcoin());
}

std::string contentsOf(Game& game, const google::protobuf::RepeatedPtrField<Drop::Item>& items) {
  std::string text;
  // An item without a record is passed over; if none has one, the text is empty and the treasure's
  // line is still added.
  for (const Drop::Item& item : items) {
    if (const auto record = recordOf(game, item)) text += fmt::format("{}*{}", record->name, item.itemcount());
  }
  return text;
}

void addTreasure(BattleLines& lines, const Drop::Treasure& treasure) {
  const auto box = std::ranges::find(kBoxes, treasure.itemid(), &Box::itemId);
  // Only this treasure is skipped; addTreasures goes on with the next one.
  if (box == kBoxes.end()) return logWarning("Error in box's itemId");
  Game& game = lines.game();
  switch (treasure.state()) {
    case Battle_pb::TREASURE_DISCARD:
      return lines.add(box->discarded, treasure.count());
    case Battle_pb::TREASURE_LUCKY_OPEN:
      return lines.add(box->lucky, contentsOf(game, treasure.item()), contentsOf(game, treasure.luckitem()));
    // Every other state counts as an ordinary opening, which names the main contents and leaves
    // the lucky items out.
    default:
      return lines.add(box->opened, contentsOf(game, treasure.item()));
  }
}

}  // namespace

void BattleDropLines::addEquipCounts(BattleLines& lines, const Drop& drop) {
  for (const Drop::Equip& pieces : drop.equip()) {
    addByQuality(lines, kCountKeys, pieces.quality(), pieces.count());
    addSale(lines, pieces.sellcoin());
  }
}

void BattleDropLines::addNamedDrops(BattleLines& lines, const Drop& drop) {
  for (const Drop::DetailEquip& piece : drop.detailequip()) addNamedEquip(lines, piece);
  for (const Drop::Item& item : drop.item()) {
    if (const auto record = recordOf(lines.game(), item)) {
      addByQuality(lines, kNamedKeys, record->quality, fmt::format("{}*{} ", record->name, item.itemcount()));
    }
  }
}

void BattleDropLines::addTreasures(BattleLines& lines, const Drop& drop) {
  for (const Drop::Treasure& treasure : drop.treasure()) addTreasure(lines, treasure);
}

void AddDropItemBattleLog(BattleLines& log, const Drop& drop) {
  BattleDropLines::addEquipCounts(log, drop);
  BattleDropLines::addNamedDrops(log, drop);
  BattleDropLines::addTreasures(log, drop);
}
