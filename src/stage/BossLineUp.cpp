/*
 * Builds the boss list from two lists matched by place, monster ids and qualities, and takes the
 * rest from the config tables.
 */
#include "stage/BossLineUp.h"

#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "config/SkillTables.h"

std::vector<StageBoss> bossLineUp(Game& game, const std::vector<int>& monsterIds, const std::vector<int>& qualities) {
  std::vector<StageBoss> bosses;
  for (int place = 0; place < kBossPlaces && place < std::ssize(monsterIds); ++place) {
    if (monsterIds[place] == 0) continue;
    const MonsterRow* monster = ConfigManager::getMonsterCfg(game).lookup(monsterIds[place]);
    if (!monster) continue;

    // The quality goes by place, not by position in the result: ids {0, 7} with qualities {2, 5}
    // give monster 7 quality 5.
    const int quality = place < std::ssize(qualities) ? qualities[place] : GameConfig::Default::Quality;
    bosses.push_back({monster->id, quality, monster->name, monster->icon, monster->level});
    for (const int skillId : monster->skills) {
      // A skill without a row is left out, so there may be fewer names than skills.
      if (const auto* skill = ConfigManager::getSkillCfg(game).find(skillId)) {
        bosses.back().skillName.push_back(skill->name);
      }
    }
  }
  return bosses;
}
