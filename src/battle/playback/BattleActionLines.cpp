/*
 * Turns one battle action into lines of the fight log. The actor's name is looked up first, and an
 * action whose actor has none writes nothing. ActionWriter then chooses the template by action
 * type and, for attacks and skills, by skill id, and names the targets through their positions.
 * Keys that pass through bySide gain the ending Enemy when the actor stands at an odd position, so
 * such a template is needed in both forms.
 */
#include "battle/playback/BattleActionLines.h"

#include <algorithm>
#include <array>

#include "battle/playback/BattleLines.h"
#include "config/SkillTables.h"
#include "host/Log.h"

namespace {

// Skills and buffs that have lines of their own.
constexpr int kHealSkill = 2;
// Gets a second line after the hit, telling what the actor gained.
constexpr int kLifeStealSkill = 13;
constexpr int kMeditationSkill = 25;
// No id may stand in two of these groups: writeSkill takes the first group that matches and
// ignores the rest.
constexpr std::array kSelfBuffSkills{3, 10, 15, 17, 20, 23, 30, 36, 43, 47};
constexpr std::array kTeamBuffSkills{5, 39};
// Avoiding any other buff is not logged.
constexpr std::array kAvoidableBuffs{1, 2, 3};
// Buff 3 can be avoided but is not listed here, so a skipped turn that names it leaves no line.
constexpr std::array kTurnCostingBuffs{1, 2};

bool isOneOf(std::int64_t id, const auto& ids) { return std::ranges::find(ids, id) != ids.end(); }

class ActionWriter {
 public:
  // Keeps references to the log, the fighters and the action, so a writer must not outlive the
  // call that made it.
  ActionWriter(BattleLines& log, const BattleFighters& fighters, const BattleAction& action, std::string actor)
      : log_(log), fighters_(fighters), action_(action), actor_(std::move(actor)), round_(action.round()) {}

  void write() {
    // Types without a case, such as ACTION_RECOVERHP, leave no line.
    switch (action_.type()) {
      case Battle_pb::ACTION_AVOID_BUFF:
        return AddAvoidBuffLog();
      case Battle_pb::ACTION_DISPEL:
        return AddDispelBuffLog();
      case Battle_pb::ACTION_RAGE_DAMAGE:
        return AddRageDamageLog();
      case Battle_pb::ACTION_BUFF_SKIP:
        return AddSkipBattleBattleLog();
      case Battle_pb::ACTION_SKILL:
        return writeSkill();
    }
  }

 private:
  // Plain attacks come here too: their unset skill id reads as 0, matches no group and falls
  // through to a hit line for each target.
  void writeSkill() {
    const std::int64_t skill = action_.skillid();
    if (isOneOf(skill, kSelfBuffSkills)) return AddSelfBuffSkillBattleLog();
    if (skill == kHealSkill) return AddHealSkillBattleLog();
    if (skill == kMeditationSkill) return AddMingXiangSkillBattleLog();
    if (isOneOf(skill, kTeamBuffSkills)) return AddBuffForAllSelfBattleLog();
    for (const BattlePerson& target : action_.passive()) writeHit(target);
  }

  void writeHit(const BattlePerson& target) {
    const auto name = fighters_.richName(target.pos());
    // Skips this target only; writeSkill goes on with the next.
    if (!name) return;
    const std::int64_t damage = valueOn(target);
    const std::string line =
        action_.has_skillid()
            ? common::fillFightLog(game(), bySide("AttactSkill"), round_, actor_, skillName(), *name, damage)
            : common::fillFightLog(game(), bySide("AttactNormal"), round_, actor_, *name, damage);
    // The ending joins the same text, so a critical hit stays one entry, and an empty line does
    // not leave an ending standing alone.
    if (!line.empty()) log_.addText(line + endingOf(target));
    // The gain is in the actor's own effect, while the damage above is in the target's.
    if (action_.skillid() == kLifeStealSkill) log_.add("XiXueSkill", round_, actor_, valueOn(action_.active()));
  }

  std::string endingOf(const BattlePerson& target) const {
    switch (target.effect().effecttype()) {
      case Battle_pb::EFFECT_CRITS:
        return common::fightLogTemplate(game(), "EFFECT_CRITS");
      case Battle_pb::EFFECT_MISS:
        return common::fightLogTemplate(game(), "EFFECT_MISS");
      default:
        return "";
    }
  }

  void AddSelfBuffSkillBattleLog() { log_.add(bySide("UseBuffSelf"), round_, actor_, skillName()); }
  // Meditation works on the actor, so the value is read there and not from a target.
  void AddMingXiangSkillBattleLog() { log_.add(bySide("UseMingXiang"), round_, actor_, valueOn(action_.active())); }
  void AddRageDamageLog() { log_.add("RageDamageLog", round_, actor_); }

  void AddHealSkillBattleLog() {
    for (const BattlePerson& target : action_.passive()) {
      const auto name = fighters_.richName(target.pos());
      if (!name) return;
      log_.add(bySide("HealSkill"), round_, actor_, *name, valueOn(target));
    }
  }

  void AddBuffForAllSelfBattleLog() {
    for (const BattlePerson& target : action_.passive()) {
      const auto name = fighters_.richName(target.pos());
      if (!name) return;
      const std::string line = common::fillFightLog(game(), "UseBuffForOther", round_, actor_, *name, skillName());
      logDebug("@BattleFightHelper:AddBuffForAllSelfBattleLog -- content{}", line);
      log_.addText(line);
    }
  }

  void AddSkipBattleBattleLog() {
    if (!isOneOf(action_.buffid(), kTurnCostingBuffs)) return;
    if (const BuffRow* buff = buffRow()) log_.add(bySide("SkipBattle"), round_, actor_, buff->name);
  }

  void AddAvoidBuffLog() {
    const auto target = firstTarget();
    // Without an avoid type there is no reason to print, so the line is left out.
    if (!isOneOf(action_.buffid(), kAvoidableBuffs) || !target || !action_.has_avoidtype()) return;
    const BuffRow* buff = buffRow();
    if (!buff) return;
    const bool byRage = action_.avoidtype() == Battle_pb::AVOID_REASON_RAGE;
    const std::string reason = common::getLanguageString(game(), byRage ? "@AvoidRage" : "@AvoidGodEquip");
    // The two templates take their values in different orders, and the enemy's names the actor
    // where the other names the first target. Keep the arguments in step with the templates.
    if (isEnemy()) {
      log_.add("AvoidBuffLogEnemy", round_, reason, actor_, buff->name);
    } else {
      log_.add("AvoidBuffLog", round_, buff->name, *target, reason);
    }
  }

  void AddDispelBuffLog() {
    const auto target = firstTarget();
    // An unset buff id would read as 0 and be looked up like a real one, hence the test for
    // presence.
    if (!action_.has_buffid() || !target) return;
    if (const BuffRow* buff = buffRow()) log_.add(bySide("DispelBuffLog"), round_, actor_, *target, buff->name);
  }

  Game& game() const { return log_.game(); }
  // The side is that of the actor, not of the target: positions 1, 3 and 5 are enemies.
  bool isEnemy() const { return common::numberIsOdd(action_.active().pos()); }
  std::string bySide(const std::string& key) const { return isEnemy() ? key + "Enemy" : key; }
  std::string skillName() const { return getSkillNameByIndexId(game(), action_.skillid()); }
  // Null for an id that is not in the table; callers then write no line.
  const BuffRow* buffRow() const {
    return ConfigManager::getBuffCfg(game()).lookup(static_cast<int>(action_.buffid()));
  }
  static std::int64_t valueOn(const BattlePerson& person) { return person.effect().effectvalue(); }

  // Empty when there is no target or the first has no name. The test comes first because
  // passive(0) needs an element.
  std::optional<std::string> firstTarget() const {
    return action_.passive().empty() ? std::nullopt : fighters_.richName(action_.passive(0).pos());
  }

  BattleLines& log_;
  const BattleFighters& fighters_;
  const BattleAction& action_;
  const std::string actor_;
  const std::int64_t round_;
};

}  // namespace

// The writer lives only for this statement, which keeps its references valid.
void AddActionIntoBattleLog(BattleLines& log, const BattleFighters& fighters, const BattleAction& action) {
  if (auto actor = fighters.richName(action.active().pos())) ActionWriter(log, fighters, action, *actor).write();
}

std::string getSkillNameByIndexId(Game& game, std::int64_t skillId) {
  const SkillNameRow* row = ConfigManager::getSkillNameCfg(game).find(static_cast<int>(skillId));
  // A missing row and an empty name are treated alike: skill 12 then appears as "12".
  return row && !row->skillName.empty() ? row->skillName : std::to_string(skillId);
}
