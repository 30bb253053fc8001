/*
 * Looks up the guild battle's texts by number: a battlefield's name and bonus, and the main page's
 * labels for a battle state. The battlefields are read by position, the labels by searching for
 * the state. An unknown number gives an empty string or a null pointer, so callers may ask with
 * any value but have to test what TexSetting returns.
 */
#include "guild/battle/ABConfig.h"

#include <fmt/format.h>

#include "config/EquipManager.h"
#include "protobuf/AllianceBattle.pb.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"

namespace ABConfig {
namespace {

using namespace AllianceBattle_pb;

// The name is a language key that is translated at each lookup; the value is the size of the
// bonus.
struct Battlefield {
  const char* name;
  int attrId;
  int value;
};

// A battlefield's number is its position plus one. The sign-up request sends the same number, so
// the order must stay as it is.
constexpr Battlefield kFields[kBattlefields] = {
    {"@ABTeamName1", Const_pb::BUFF_PHYDEF_PENETRATE, 30},
    {"@ABTeamName2", Const_pb::BUFF_MAGDEF_PENETRATE, 30},
    {"@ABTeamName3", Const_pb::BUFF_SKILL_DAMAGE_ADD, 15},
};

// Shared by the five fighting states, which differ in their other labels.
constexpr StateLabel kFighting{"@ABMainSessionAct3"};

// clang-format off
constexpr StateLabels kStateLabels[] = {
    {PREPARE,          {"@ABMainSession1"},     {},                         {"@EstimateAgainstGuildTitle"},      {}},
    {FS32_16_WAIT,     {"@ABMainSession1"},     {"@ABMainSessionAct1", 32}, {"@EstimateAgainstGuildTitle2", 32}, {"@ABFightRound", 32}},
    {FS32_16_FIGHTING, {"@ABMainSession8", 32}, kFighting,                  {"@EstimateAgainstGuildTitle4"},     {"@ABFightRound", 32}},
    {FS16_8_WAIT,      {"@ABMainSession3"},     {"@ABMainSessionAct1", 16}, {"@EstimateAgainstGuildTitle2", 16}, {"@ABFightRound", 16}},
    {FS16_8_FIGHTING,  {"@ABMainSession8", 16}, kFighting,                  {"@EstimateAgainstGuildTitle4"},     {"@ABFightRound", 16}},
    {FS8_4_WAIT,       {"@ABMainSession4"},     {"@ABMainSessionAct1", 8},  {"@EstimateAgainstGuildTitle2", 8},  {"@ABFightRound", 8}},
    {FS8_4_FIGHTING,   {"@ABMainSession8", 8},  kFighting,                  {"@EstimateAgainstGuildTitle4"},     {"@ABFightRound", 8}},
    {FS4_2_WAIT,       {"@ABMainSession5"},     {"@ABMainSessionAct1", 4},  {"@EstimateAgainstGuildTitle2", 4},  {"@ABFightRound2"}},
    {FS4_2_FIGHTING,   {"@ABMainSession8", 4},  kFighting,                  {"@EstimateAgainstGuildTitle4"},     {"@ABFightRound2"}},
    {FS2_1_WAIT,       {"@ABMainSession6"},     {"@ABMainSessionAct2"},     {"@EstimateAgainstGuildTitle3"},     {"@ABFightRound3"}},
    {FS2_1_FIGHTING,   {"@ABMainSession9"},     kFighting,                  {"@EstimateAgainstGuildTitle5"},     {"@ABFightRound3"}},
    {SHOW_TIME,        {"@ABMainSession7"},     {"@ABMainSessionAct4"},     {"@EstimateAgainstGuildTitle6"},     {"@ABFightRound4"}},
};
// clang-format on

}  // namespace

std::string battlefieldName(Game& game, int64_t index) {
  return isBattlefield(index) ? common::getLanguageString(game, kFields[index - 1].name) : "";
}

std::string battlefieldBonus(Game& game, int64_t index) {
  if (!isBattlefield(index)) return "";
  const Battlefield& field = kFields[index - 1];
  // The attribute decides about the per cent sign, not the table: a value of 15 reads "+15%" for a
  // godly attribute that is not a pure number, and "+15" otherwise.
  const bool inPercent = EquipManager::getAttrGrade(field.attrId) == Const_pb::GODLY_ATTR &&
                         !EquipManager::isGodlyAttrPureNum(field.attrId);
  return fmt::format("{} {:+}{}", common::getAttrName(game, field.attrId), field.value, inPercent ? "%" : "");
}

// The result points into the constant table, so it stays valid and the caller does not own it. The
// order of the rows does not matter to the search.
const StateLabels* TexSetting(int64_t battleState) {
  const auto* found = std::ranges::find(kStateLabels, battleState, &StateLabels::state);
  return found == std::end(kStateLabels) ? nullptr : found;
}

}  // namespace ABConfig
