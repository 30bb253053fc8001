// The elite stages' chapters and the player's progress through them: `game.use<EliteMapManager>()`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/StageTables.h"
#include "stage/BossLineUp.h"

namespace Battle_pb {
class BattleAward;
}
namespace Player_pb {
class ZQEliteMapInfoSync;
}

class EliteMapManager {
 public:
  // Careers are numbered as the heroes' professions.
  static constexpr int WarriorCareer = 1;
  static constexpr int HunterCareer = 2;
  static constexpr int MasterCareer = 3;

  struct Chapter {
    std::string stageName;
    int stageLevel = 0;
    std::map<int, int> mapIds;  // by slot, 1 to 9
  };

  explicit EliteMapManager(Game& game);

  static void enterEliteMapInfoByProfId(Game& game);
  void reset();

  // Progress. The setting "EliteMapStyle" says whether it is one highest map for all chapters or one for each level.

  void onRecieveInfoSync(const Player_pb::ZQEliteMapInfoSync& sync);
  void syncPaseedMapId();
  // 0 when none has been passed.
  int64_t getPassedMapIdByLevel(int level) const;
  bool isOpen(int mapId) const { return getDependMapId(mapId) <= getPassedMapIdByLevel(getLevelById(mapId)); }
  bool isPassed(int mapId) const { return mapId <= getPassedMapIdByLevel(getLevelById(mapId)); }
  // The highest open chapter, from 1.
  int getNextFightLevelIndex() const;
  // The chapter to show first.
  int getCurFightLevelIndex() const;

  // Chapters. The first of these calls sorts the table, and throws ConfigError if that is faulty.

  // Only the first call counts.
  void classifyGroup(const Table<EliteMapRow>& cfg);
  // The same for every career.
  int chapterCount();
  // Of the hero's career; null when it has no such chapter.
  const Chapter* findChapter(int chapter);
  std::optional<int> getMapIdByLevelAndIndex(int chapter, int slot);

  // A map's row. One that the table lacks reads as "" and 0.

  template <class Column>
  Column getEliteAttrById(int mapId, Column EliteMapRow::*column) const {
    const EliteMapRow* row = ConfigManager::getEliteMapCfg(game_).find(mapId);
    return row ? row->*column : Column{};
  }

  static int getIndexById(int mapId) { return mapId % 10; }
  int getNextMapId(int mapId) const;
  int getDependMapId(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::dependMap); }
  std::string getStageName(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::stageName); }
  int getLevelById(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::level); }
  int getLevelIndexById(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::levelIndex); }
  std::string getNameById(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::name); }
  int getQualityById(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::quality); }
  int getMonsterLevelById(int mapId) const { return getEliteAttrById(mapId, &EliteMapRow::monsterLevel); }
  Rewards getDropItemCfg(int mapId) const;
  // Every boss has the map's quality.
  std::vector<StageBoss> getMonsterInfo(int mapId) const;
  std::string getMonsterPic(int mapId) const;

  // The pieces, the items, then the contents of the treasure boxes that were opened.
  static Rewards getAwardItems(const Battle_pb::BattleAward& award);

  // The map of the last result that the player confirmed; 0 for none.
  int lastFightMapId = 0;

 private:
  using Chapters = std::map<int, Chapter>;

  Chapters* chaptersOf(int career);

  Game& game_;
  bool keepsHighestId_;
  Chapters WGroup;
  Chapters HGroup;
  Chapters MGroup;
  // The highest map passed, by chapter level.
  std::map<int64_t, int64_t> passedIdMap;
  // The highest map of the last push.
  int64_t max = 0;
};
