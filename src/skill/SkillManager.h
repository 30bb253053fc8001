// The skills that the hero and the mercenaries own and carry: `game.use<SkillManager>()`.
// A `skillId` is the server's id of one role's skill; its `itemId` is a row of skill.txt.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "config/SkillTables.h"
#include "protobuf/Skill.pb.h"

// The skill ids in a role's open slots, in order; 0 is an empty slot.
using SkillBag = std::vector<std::int64_t>;

class SkillManager {
 public:
  // The hero's bags.
  static constexpr int kFightBag = 1;    // stage fights
  static constexpr int kArenaBag = 2;    // the player's own challenges, and the camp war
  static constexpr int kDefenseBag = 3;  // challenges by others

  // The key of skillEnhance.txt. A skill without a level shows as level 1; an empty slot gives 0.
  static int displayKey(int itemId, int level);

  explicit SkillManager(Game& game) : game_(game) {}

  SkillBag getFightSkillList() const { return heroBags_[kFightBag - 1]; }
  SkillBag getArenaSkillList() const { return heroBags_[kArenaBag - 1]; }
  SkillBag getDefenseSkillList() const { return heroBags_[kDefenseBag - 1]; }
  // A mercenary has one bag, whatever `bagId`.
  SkillBag getEquipSkillListByRoleIdAndBagId(std::int64_t roleId, int bagId) const;
  SkillBag getMerEquipSkillListByMerId(std::int64_t merId) const;
  void setSkillListInfo(const Skill_pb::ZQSkillInfo& bags);
  void onRecieveMerSkillList(const Skill_pb::ZQSkillInfo& bags);
  // Adds the empty slots that a mercenary's stars have opened.
  void refreshMerSkillListBy(std::int64_t merId, int starLevel);

  // What each role owns, as of the last call of `classifyOpenSkillDataFromC`.
  void classifyOpenSkillDataFromC();
  std::vector<Skill_pb::SkillInfo> getOpenSkillListByRoleId(std::int64_t roleId) const;
  int getOpenSkillSizeByRoleId(std::int64_t roleId) const;

  // All that a kind of mercenary can learn, by the level at which each opens. Call `classifyMerSkill` first.
  void classifyMerSkill(const Table<SkillRow>& skills);
  std::vector<SkillRow> getMerAllSkillByRoleId(int roleItemId) const;

  // These read the host's records, and give 0 for a skill that nobody owns.
  int getSkillItemIdUsingId(std::int64_t skillId) const;
  int getSkillLevelUsingId(std::int64_t skillId) const;
  int getSkillExpUsingId(std::int64_t skillId) const;
  int getSkillIdByItemId(int itemId) const;
  int getSkillLevelByItemId(int itemId) const;
  int getSkillExpByItemId(int itemId) const;

  // An empty row (id 0) for an empty slot or a missing row.
  const SkillRow& getSkillInfoByItemId(int itemId) const;
  const SkillRow& getSkillInfoBySkillId(std::int64_t skillId) const;
  const SkillEnhanceRow& getSkillInfoByItemIdEx(int displayKey) const;
  const SkillEnhanceRow& getSkillInfoBySkillIdEx(std::int64_t skillId) const;

  // Lights the skill tab when a rise in level has opened a slot.
  void checkNewSkill(bool isInit = false);
  // Adds the newly opened slots to the hero's bags.
  void unlockSkillListener();

 private:
  friend void SkillManager_Reset(Game& game);

  Game& game_;
  std::array<SkillBag, 3> heroBags_;
  std::map<std::int64_t, SkillBag> MerSkillList_;
  std::map<std::int64_t, std::vector<Skill_pb::SkillInfo>> OpenSkillList_;
  std::map<int, std::vector<SkillRow>> MerAllSkillList_;
};

// Empties the hero's bags.
void SkillManager_Reset(Game& game);
