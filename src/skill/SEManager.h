// The hero's skill specialty: whether it is open, its level, and its skills: `game.use<SEManager>()`.
// An `itemId` is a row of skill.txt.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/SkillTables.h"

class SEManager {
 public:
  explicit SEManager(Game& game) : game_(game) {}

  // Whether the specialty is open for that role's profession, the hero's unless given; nothing until the server has
  // said. `isOpen` is its latest word.
  std::optional<bool> getEnterData(std::optional<bool> isOpen = {}, std::optional<int> roleItemId = {});
  // The specialty button: a refusal, the unlock popup or the specialty page.
  void EnterSEPage(std::optional<int> roleItemId = {});
  bool isOpen(int profession) const;
  void ResetData();

  // The specialty skills, in display order.
  std::vector<SkillOrderRow> getSECfgByProfession(int profession) const;
  const PassiveSkillRow* getSEStaticSkillByProfession(int profession) const;
  // The skill at that level, or at the player's own; null without such a row.
  const SkillEnhanceRow* getSkillCfgInfoByItemId(int itemId, std::optional<int> level = {}) const;

  // The server's level, which includes the temporary one.
  int getSkillLevelInfoByItemId(int itemId) const;
  int getSkillExpByItemId(int itemId) const;
  // The levels that the hero's suits lend.
  int getTempLevel(int itemId) const;
  int getOriginalLevelByItemId(int itemId) const;

  // By profession: the sum of its specialty skills' levels, as the pages last counted it.
  std::map<int, int> SELevel;

 private:
  int professionOf(std::optional<int> roleItemId) const;

  Game& game_;
  std::map<int, bool> HasOpen_;
};

// The passive skill's text with its values at that specialty level, wrapped to `lineWidth` characters.
std::string describePassiveSkill(const PassiveSkillRow& passive, int specialtyLevel, int lineWidth);
