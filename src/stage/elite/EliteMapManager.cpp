/*
 * Keeps the player's elite progress and answers, from it and the map table, which chapters and
 * maps are open or passed. A push fills passedIdMap and max, and the setting read at construction
 * decides which of the two the queries consult. The chapters of each career are sorted out of the
 * table when first needed and then reused. Queries about a single map read its table row directly,
 * so they need no sorting first.
 */
#include "stage/elite/EliteMapManager.h"

#include <algorithm>

#include "config/RoleTables.h"
#include "config/WireReward.h"
#include "host/services/VaribleManager.h"
#include "player/UserInfo.h"
#include "protobuf/Battle.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

constexpr int kHighestIdStyle = 1;
// Ids below this stand for no map passed yet, and getNextMapId answers them with kFirstMapId
// instead of looking for a row.
constexpr int kLowestMapId = 100000;
constexpr int kFirstMapId = 100101;

}  // namespace

// The setting is read once here, so changing it later does not alter how this object reads
// progress.
EliteMapManager::EliteMapManager(Game& game)
    : game_(game), keepsHighestId_(game.host().settings().getNumber("EliteMapStyle") == kHighestIdStyle) {}

void EliteMapManager::enterEliteMapInfoByProfId(Game& game) { PageManager::changePage(game, "EliteMapInfoPage"); }

// Clears only what belongs to the player. The sorted chapters come from the table and stay.
void EliteMapManager::reset() {
  passedIdMap.clear();
  max = 0;
  lastFightMapId = 0;
}

// With one highest id, each push replaces the old progress. With one id per level, levels that the
// push leaves out keep their earlier entry. In both cases max is worked out from this push alone.
void EliteMapManager::onRecieveInfoSync(const Player_pb::ZQEliteMapInfoSync& sync) {
  if (keepsHighestId_) passedIdMap.clear();
  max = 0;
  for (const auto& passed : sync.elitemapinfos()) {
    passedIdMap[passed.level()] = passed.mapid();
    max = std::max<int64_t>(max, passed.mapid());
  }
}

void EliteMapManager::syncPaseedMapId() { game_.use<UserInfo>().sync(); }

// With one highest id the level is ignored, so isOpen and isPassed compare ids across all
// chapters. Otherwise a level without an entry counts as 0.
int64_t EliteMapManager::getPassedMapIdByLevel(int level) const {
  if (keepsHighestId_) return max;
  const auto found = passedIdMap.find(level);
  return found == passedIdMap.end() ? 0 : found->second;
}

// With progress per level, the hero's level picks the chapter from a table, or chapter 1 if it has
// no row there. With one highest id, the chapter is that of the map after the highest passed.
int EliteMapManager::getNextFightLevelIndex() const {
  if (!keepsHighestId_) {
    const auto heroLevel = static_cast<int>(game_.use<UserInfo>().roleInfo().level());
    const EliteLevelIndexRow* row = ConfigManager::getEliteMapLevelIndex(game_).find(heroLevel);
    return row ? row->index : 1;
  }
  const auto passed = static_cast<int>(max);
  // With nothing passed, both ids are 0, so goesOn is false. Where the table has no row 0, the
  // chapter reads as 0 and is lifted to 1 below.
  const int next = passed == 0 ? 0 : getNextMapId(passed);
  // Nothing follows the last map, and its own chapter stays open.
  const bool goesOn = next > passed && ConfigManager::getEliteMapCfg(game_).contains(next);
  return std::max(1, getLevelIndexById(goesOn ? next : passed));
}

// Returns to the chapter last fought, but only with progress per level and only if that chapter is
// open. With 4 as the highest, a last chapter of 2 gives 2, while 5 or 0 gives 4.
int EliteMapManager::getCurFightLevelIndex() const {
  const int highest = getNextFightLevelIndex();
  const int last = keepsHighestId_ ? 0 : getLevelIndexById(lastFightMapId);
  return last >= 1 && last <= highest ? last : highest;
}

// Rows with the same career and chapter index share one Chapter, whose name and level come from
// the last such row. Rows of a career other than the three are skipped.
void EliteMapManager::classifyGroup(const Table<EliteMapRow>& cfg) {
  if (!WGroup.empty()) return;
  for (const EliteMapRow& row : cfg) {
    // Zero is refused because chapters count from 1 and no career is numbered 0.
    if (row.group == 0 || row.levelIndex == 0) throw ConfigError(numbered("error in eliteMapcfg ", row.mapId));
    Chapters* chapters = chaptersOf(row.group);
    if (!chapters) continue;
    Chapter& chapter = (*chapters)[row.levelIndex];
    chapter.stageName = row.stageName;
    chapter.stageLevel = row.level;
    chapter.mapIds[getIndexById(row.mapId)] = row.mapId;
  }
  // Equal sizes are what allow chapterCount to answer from one group for every career.
  if (WGroup.size() != HGroup.size() || HGroup.size() != MGroup.size()) throw ConfigError("Error in elite map cfg.");
}

EliteMapManager::Chapters* EliteMapManager::chaptersOf(int career) {
  switch (career) {
    case WarriorCareer:
      return &WGroup;
    case HunterCareer:
      return &HGroup;
    case MasterCareer:
      return &MGroup;
    default:
      return nullptr;
  }
}

int EliteMapManager::chapterCount() {
  classifyGroup(ConfigManager::getEliteMapCfg(game_));
  return static_cast<int>(HGroup.size());
}

// The pointer leads into a map whose nodes do not move, and reset leaves the groups alone.
// Checking with contains first avoids creating an empty chapter.
const EliteMapManager::Chapter* EliteMapManager::findChapter(int chapter) {
  classifyGroup(ConfigManager::getEliteMapCfg(game_));
  const Chapters* chapters = chaptersOf(game_.use<UserInfo>().prof());
  return chapters && chapters->contains(chapter) ? &chapters->at(chapter) : nullptr;
}

std::optional<int> EliteMapManager::getMapIdByLevelAndIndex(int chapter, int slot) {
  const Chapter* found = findChapter(chapter);
  if (!found || !found->mapIds.contains(slot)) return std::nullopt;
  return found->mapIds.at(slot);
}

int EliteMapManager::getNextMapId(int mapId) const {
  return mapId < kLowestMapId ? kFirstMapId : getEliteAttrById(mapId, &EliteMapRow::nextMapId);
}

Rewards EliteMapManager::getDropItemCfg(int mapId) const {
  Rewards drops = getEliteAttrById(mapId, &EliteMapRow::rewardItem);
  // The table writes "0" for none.
  std::erase(drops, Reward{});
  return drops;
}

// One quality is repeated for each boss place, to go with the three monsters of the row. An
// unknown map gives an empty line-up.
std::vector<StageBoss> EliteMapManager::getMonsterInfo(int mapId) const {
  const EliteMapRow* row = ConfigManager::getEliteMapCfg(game_).find(mapId);
  if (!row) return {};
  return bossLineUp(game_, {row->monster1, row->monster2, row->monster3}, std::vector(kBossPlaces, row->quality));
}

std::string EliteMapManager::getMonsterPic(int mapId) const {
  const MonsterRow* monster =
      ConfigManager::getMonsterCfg(game_).find(getEliteAttrById(mapId, &EliteMapRow::monsterId));
  return monster ? monster->icon : "";
}

// Nothing is merged: an item found both in the plain drop and in a box is listed twice.
Rewards EliteMapManager::getAwardItems(const Battle_pb::BattleAward& award) {
  Rewards items;
  for (const auto& piece : award.drop().detailequip()) {
    items.push_back({Reward::kEquip, static_cast<int>(piece.itemid()), piece.count()});
  }
  for (const auto& item : award.drop().item()) items.push_back(asReward(item));
  for (const auto& box : award.drop().treasure()) {
    if (box.state() == Battle_pb::TREASURE_DISCARD) continue;
    for (const auto& item : box.item()) items.push_back(asReward(item));
  }
  return items;
}
