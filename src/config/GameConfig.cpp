/*
 * Holds fixed presentation data, such as template ids, colours, skeletons and picture paths, and
 * the functions that look it up. Three helpers do the searching: valueOf goes by key, nth by a
 * position from 1, and ofSeries builds the path of a numbered picture. They report a miss as
 * nullopt or "". The public functions pass that on, replace it with a default, or clamp the number
 * beforehand so that there is no miss. The data is constant, so calls may come in any order.
 */
#include "config/GameConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "config/Quality.h"

namespace {

// FreeTypeId searches this list by name, and the names must match those that EquipLines puts
// together. A final "_1" has two meanings: "MainAttr_1" is a brief form, but "SecondaryAttr_1" is
// the style of quality 1 and "SecondaryAttr_1_1" is its brief form. The numbers don't follow the
// order of the entries, so check the whole list before giving out a new one.
constexpr std::pair<std::string_view, int> kTemplateIds[] = {
    {"Quality_1", 43},
    {"Quality_2", 44},
    {"Quality_3", 45},
    {"Quality_4", 46},
    {"Quality_5", 47},
    {"EquipCondition", 48},
    {"EquipCondition_F", 800},
    {"EquipGrade", 49},
    {"MainAttr", 50},
    {"GodlyAttr", 51},
    {"GodlyActiveAttr", 52},
    {"GodlyUnactiveAttr", 53},
    {"GemInfo", 54},
    {"SecondaryAttr_1", 57},
    {"SecondaryAttr_2", 58},
    {"SecondaryAttr_3", 59},
    {"SecondaryAttr_4", 60},
    {"SecondaryAttr_5", 61},
    {"LvNameProf", 63},
    {"EquipInfoWrap", 64},
    {"FullGodlyAttr", 65},
    {"EquipCondition_1", 66},
    {"EquipCondition_1_F", 801},
    {"EquipGrade_1", 67},
    {"MainAttr_1", 68},
    {"GodlyAttr_1", 69},
    {"SecondaryAttr_1_1", 70},
    {"SecondaryAttr_2_1", 71},
    {"SecondaryAttr_3_1", 72},
    {"SecondaryAttr_4_1", 73},
    {"SecondaryAttr_5_1", 74},
    {"GodlyNextStarAttr", 75},
    {"FullGodlyAttr_1", 76},
    {"EquipGradeMax", 78},
    {"EquipSuitName", 79},
    {"EquipSuitAttrs1", 80},
    {"EquipSuitAttrs2", 803},
    {"EquipSuitAttrs3", 804},
    {"EquipSuitAttrs4", 805},
    {"EquipSuitAttrs5", 806},
    {"EvoMain1", 807},
    {"EvoMain2", 808},
    {"EquipSuitAttrsF", 81},
    {"EquipSuitAttrs", 82},
    {"ZEVO_CDK", 84},
    {"TipCommon", 85},
    {"TipBuyEquip", 86},
    {"TipCondition", 87},
    {"TipName_1", 93},
    {"TipName_2", 94},
    {"TipName_3", 95},
    {"TipName_4", 96},
    {"TipName_5", 97},
    {"TipSmeltEquip", 98},
    {"TipStarEquip", 102},
    {"TipForGuild", 601},
    {"WeekCardRemainTime", 100},
    {"ExpeditionLimit", 101},
    {"MecenaryUpStepFormat", 103},
    {"MecenaryUpStepFormat1", 104},
    {"ExpeditionContribute", 501},
    {"ActRoulette", 401},
    {"AB_ViewBattleInfo", 1001},
    {"VoiceChatMan", 703},
    {"VoiceChatWoman", 704},
};

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"Own", GameConfig::Color::Own},
    {"Lack", GameConfig::Color::Lack},
    {"LackRed", GameConfig::Color::LackRed},
    {"Grey", GameConfig::Color::Grey},
};

// Roles 7 to 9 must agree with kFirstMercenaryRole and kLastRole, because SpineLayout and
// MercenaryBackgroundPic test those limits and don't search here. The monsters from 101 on lie
// outside them and have a skeleton but no layout.
constexpr std::pair<int, const char*> kSkeletons[] = {
    {1, "hero/warrior_m"}, {2, "hero/hunter_m"},   {3, "hero/mage_m"},       {4, "hero/warrior_f"},
    {5, "hero/hunter_f"},  {6, "hero/mage_f"},     {7, "mercenary/warrior"}, {8, "mercenary/hunter"},
    {9, "mercenary/mage"}, {101, "monster/giant"}, {102, "monster/beast"},   {103, "monster/wraith"},
};

constexpr int kFirstMercenaryRole = 7;
constexpr int kLastRole = 9;
constexpr int kMercenaryProfessionBase = 1000;
constexpr int kHighestVipLevel = 15;
constexpr int kLastCrossServerStage = 29;
constexpr int kTrophyCount = 5;
constexpr int kRechargeFrameCount = 6;

// The first match wins. Key is deduced from the table and from the argument, so the two types must
// be the same: a table of string_view names needs a string_view, and a bare literal wouldn't
// compile.
template <class Key, class Value, std::size_t Count>
std::optional<Value> valueOf(const std::pair<Key, Value> (&entries)[Count], Key key) {
  const auto* entry = std::ranges::find(entries, key, &std::pair<Key, Value>::first);
  return entry == std::end(entries) ? std::nullopt : std::optional(entry->second);
}

// Entry `number` of a list that counts from 1.
template <class Value>
std::optional<Value> nth(int number, std::initializer_list<Value> values) {
  if (number < 1 || number > std::ssize(values)) return std::nullopt;
  // The value is copied out because the list's storage lasts only as long as the caller's
  // expression.
  return values.begin()[number - 1];
}

// The picture of `number` in a series that runs from `first` to `last`.
std::string ofSeries(fmt::format_string<int&> pattern, int number, int first, int last) {
  // The pattern is typed for int& because `number` is passed on as an lvalue, and fmt checks the
  // pattern against that type when compiling.
  return number >= first && number <= last ? fmt::format(pattern, number) : "";
}

}  // namespace

namespace GameConfig {

std::optional<int> PartOrder(int part) {
  // The list is ordered by place and holds parts, so the search runs backwards from part to place:
  // part 2 gives 1, part 3 stands sixth and gives 6, and part 5 gives 10.
  constexpr std::array kOrder{2, 10, 9, 8, 7, 3, 4, 1, 6, 5};
  const auto* place = std::ranges::find(kOrder, part);
  if (place == kOrder.end()) return std::nullopt;
  return static_cast<int>(place - kOrder.begin()) + 1;
}

// Part 5 weighs twice as much as part 1, and parts 4 and 6 one and a half times as much. A number
// outside 1 to 10 weighs 0, which cancels whatever is multiplied by it.
double EquipPartWeight(int part) { return nth(part, {1.0, 1.0, 1.0, 1.5, 2.0, 1.5, 1.0, 1.0, 1.0, 1.0}).value_or(0); }

int Quality2AttrNum(int quality) { return nth(quality, {0, 1, 2, 3, 4}).value_or(0); }

std::string SpineAvatar(int id) { return valueOf(kSkeletons, id).value_or(""); }

std::string SpineLayout(int roleId) { return roleId >= 1 && roleId <= kLastRole ? "HeroAvatar" : ""; }

std::string ChatFace(int number) {
  // Change ChatFaceCount and the names together. Too many names fail to compile, but too few leave
  // null pointers at the end, and those can't be joined into a path.
  constexpr const char* kFaces[ChatFaceCount] = {
      "smile", "heart",  "star", "skull", "potion", "fire", "ice",  "bolt", "sword", "shield", "coin", "gem",
      "crown", "trophy", "gift", "chest", "key",    "dice", "leaf", "eye",  "clock", "help",   "tick", "warning"};
  return number >= 1 && number <= ChatFaceCount ? std::string("faces/") + kFaces[number - 1] + ".png" : "";
}

std::optional<WorldBossInfo> WorldBoss(int npcId) {
  // The type is named because nested braces give the compiler nothing to deduce it from.
  return nth<WorldBossInfo>(npcId, {{"Lantern Eater", 70, "monster/beast"}, {"Winter Colossus", 80, "monster/giant"}});
}

std::optional<Reward> ABGuildBufferInfo(int buffId) {
  const std::optional<int> banner = nth(buffId, {61001, 61002, 61003});
  if (!banner) return std::nullopt;
  return Reward{Reward::kTool, *banner, 1};
}

std::optional<int> FreeTypeId(std::string_view name) { return valueOf(kTemplateIds, name); }

// Inside this namespace a plain Color would find GameConfig::Color, so the colour type needs the
// leading colons.
std::optional<::Color> QualityColor(int quality) {
  return nth<::Color>(quality, {{255, 255, 255}, {0, 255, 0}, {14, 157, 213}, {255, 0, 255}, {255, 125, 0}});
}

::Color titleColor(int titleType) {
  using namespace ColorMap;
  return nth(titleType, {COLOR_TITLE_BLUE, COLOR_TITLE_PURPLE, COLOR_ORANGE}).value_or(COLOR_WHITE);
}

// The number is padded to two digits, so attribute 3 gives "u_Gem03.png". Attributes outside 1 to
// 4 have no picture.
std::string Image::GemIcon(int attrId) { return ofSeries("UI/MainScene/Common/u_Gem{:02}.png", attrId, 1, 4); }

// Builds a path for any number. VipLevelPic is the variant that checks the range, where 0 is a
// level with a picture, and gives "" outside it.
std::string Image::Vip(int vipLevel) { return fmt::format("UI/MainScene/Font/u_vip{}.png", vipLevel); }

std::string ProfessionIcon(int profession) {
  // A mercenary's code lies 1000 above the hero's, so 1002 becomes 2 and gets the hunter's icon.
  // Codes that getProfessionById has already reduced pass through unchanged, and 0 has no icon.
  if (profession > kMercenaryProfessionBase) profession -= kMercenaryProfessionBase;
  return nth(profession, {"UI/Program/u_IcoWarrior.png", "UI/Program/u_IcoHunter.png", "UI/Program/u_IcoMaster.png"})
      .value_or("");
}

std::string QualityImage(int quality) {
  return ofSeries("UI/MainScene/UI/u_Icobg{:02}.png", quality, QualityInfo::MinQuality, QualityInfo::MaxQuality);
}

std::string VipLevelPic(int vipLevel) {
  return vipLevel >= 0 && vipLevel <= kHighestVipLevel ? Image::Vip(vipLevel) : "";
}

std::string MercenaryBackgroundPic(int roleId) {
  // Without this test a hero's role would get a poster path too, and an unknown role would give a
  // bare "_poster.png". Role 8 gives "mercenary/hunter_poster.png".
  if (roleId < kFirstMercenaryRole || roleId > kLastRole) return "";
  return SpineAvatar(roleId) + "_poster.png";
}

std::string MultiEliteResult(int grade) { return nth(grade, {"text/C", "text/B", "text/A", "text/S"}).value_or(""); }

std::string CSAnimalPic(int detailStage) {
  // This series starts at 0, so stage 29 is its thirtieth picture.
  return ofSeries("banner/cross_server_{}.png", detailStage, 0, kLastCrossServerStage);
}

std::string CSRankPic(int rankGroup) {
  constexpr std::array<const char*, kTrophyCount> kMetals{"gold", "silver", "bronze", "blue", "green"};
  // An odd group still gets a trophy: 0 is raised to 1 and shows gold, and 9 is lowered to 5 and
  // shows green. The clamp also keeps the index inside the array.
  return fmt::format("icons/rank/{}_trophy.png", kMetals[std::clamp(rankGroup, 1, kTrophyCount) - 1]);
}

std::string RechargeItemFrame(int position) {
  constexpr std::array<int, kRechargeFrameCount> kQualities{2, 2, 3, 3, 4, 5};
  // The position is turned into a quality first: position 5 has quality 4 and takes that frame.
  // Positions below 1 use the first entry and those above 6 the last.
  return QualityImage(kQualities[std::clamp(position, 1, kRechargeFrameCount) - 1]);
}

}  // namespace GameConfig

// An unknown name gives white and no error, so a misspelt key shows up only as a wrong colour on
// screen.
Color common::getColorFromConfig(std::string_view key) {
  return valueOf(kNamedColors, key).value_or(GameConfig::ColorMap::COLOR_WHITE);
}
