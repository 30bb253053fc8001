// The tables of skills, their enhancement and their effects in battle.
#pragma once

#include <string>

#include "config/Reward.h"
#include "config/Table.h"

struct SkillRow {
  int id = 0;
  std::string name;
  int profession = 0;
  int openLevel = 0;
  int costMP = 0;
  int coldRound = 0;
  std::string skillScript;
  std::string describe;
  std::string icon;
  std::string battleAction;
  std::string battleRecord;
  int roleId = 0;  // the mercenary whose skill it is, or 0
};

struct SkillNameRow {
  int id = 0;
  std::string skillName;
};

struct BuffRow {
  int id = 0;
  std::string name;
  bool isAdd = false;  // good for the fighter who has it
};

// By slot number: the hero level, or the mercenary's stars, at which the slot opens.
struct SkillOpenRow {
  int id = 0;
  int openLevel = 0;
};

// By skillItemId * 10000 + level.
struct SkillEnhanceRow {
  int id = 0;
  int skillItemId = 0;
  int level = 0;
  std::string name;
  int type = 0;  // 0 strengthens the skill, 1 replaces it, 2 is a new skill
  int profession = 0;
  int openLevel = 0;
  int seLevel = 0;
  int exp = 0;
  std::string icon;
  std::string describe;
  int costMP = 0;
  Rewards costItem;  // the kinds of item that feed it; no counts
};

struct SkillOrderRow {
  int id = 0;
  int skillItemId = 0;
  int profession = 0;
};

struct PassiveSkillRow {
  int id = 0;
  int profession = 0;
  std::string name;
  std::string description;
  std::string tip;
  std::string icon;
  double baseAttr1 = 0;
  double addAttr1 = 0;
  double baseAttr2 = 0;
  double addAttr2 = 0;
  std::string mainPagedes;
};

namespace ConfigManager {

const Table<SkillRow>& getSkillCfg(Game& game);
const Table<SkillNameRow>& getSkillNameCfg(Game& game);
const Table<BuffRow>& getBuffCfg(Game& game);
const Table<SkillOpenRow>& getSkillOpenCfg(Game& game);
const Table<SkillOpenRow>& getMercenarySkillOpenCfg(Game& game);
const Table<SkillEnhanceRow>& getSkillEnhanceCfg(Game& game);
const Table<SkillOrderRow>& getSkillOperCfg(Game& game);      // by row number, from 1
const Table<PassiveSkillRow>& getStaticSkillCfg(Game& game);  // by row number, from 1

}  // namespace ConfigManager
