/*
 * Holds the bags of carried skills and two indexes, and answers lookups from the host's records
 * and the config tables. Pushes fill the bags, while the two `classify` methods rebuild their
 * index from scratch, so the getters over an index see only what its last rebuild saw. The getters
 * by skill id and item id read the host's records afresh at each call. A lookup that misses gives
 * a default record, an empty row or an empty list, so callers get no null.
 */
#include "skill/SkillManager.h"

#include <algorithm>

#include "config/RowOrEmpty.h"
#include "host/Log.h"
#include "host/net/ServerDateManager.h"
#include "host/services/UserDefault.h"
#include "player/RedNotice.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/Narrow.h"
#include "runtime/PageManager.h"

namespace {

using Skill_pb::SkillInfo;

// An id of 0, as in an empty slot, is not passed to the host; it shares the default record with
// ids that the host does not know.
const SkillInfo& recordById(Game& game, std::int64_t skillId) {
  const SkillInfo* record = skillId > 0 ? game.host().serverData().getSkillInfoByIdForScript(skillId) : nullptr;
  return record ? *record : SkillInfo::default_instance();
}

// The first record of that item, whoever owns it.
const SkillInfo& recordByItemId(Game& game, int itemId, bool needsExp = false) {
  const ServerDateManager& store = game.host().serverData();
  // `needsExp` passes over records whose exp is unset, so for one item the exp may come from a
  // later record than the id and level do.
  for (int index = 0; itemId > 0 && index < store.getSkillInfoTotalSize(); ++index) {
    const SkillInfo& record = *store.getSkillInfoByIndexForScript(index);
    if (record.itemid() == itemId && (!needsExp || record.has_exp())) return record;
  }
  return SkillInfo::default_instance();
}

template <class Row>
const Row& skillRow(const Table<Row>& table, int key) {
  return rowOrEmpty(key != 0 ? table.find(key) : nullptr);
}

// The opening levels of the slots that are open at `level`.
std::vector<int> reachedOpenLevels(const Table<SkillOpenRow>& slots, std::int64_t level) {
  std::vector<int> reached;
  // The first missing id ends the walk, so the table's ids must run from 1 without a gap. With
  // opening levels 1, 10 and 20, a level of 15 gives {1, 10}.
  for (int id = 1; const SkillOpenRow* slot = slots.find(id); ++id) {
    if (slot->openLevel <= level) reached.push_back(slot->openLevel);
  }
  return reached;
}

}  // namespace

int SkillManager::displayKey(int itemId, int level) {
  constexpr std::int64_t kLevelsPerSkill = 10000;
  if (itemId != 0 && level == 0) level = 1;
  // The level fills the last four decimal digits: item 12 at level 3 gives 120003, and at level 0
  // it gives 120001. The product is 64-bit, and a key that does not narrow to int becomes 0, which
  // looks up an empty row.
  return asInt(itemId * kLevelsPerSkill + level).value_or(0);
}

SkillBag SkillManager::getEquipSkillListByRoleIdAndBagId(std::int64_t roleId, int bagId) const {
  if (roleId != game_.use<UserInfo>().roleId()) return getMerEquipSkillListByMerId(roleId);
  // Bag ids count from 1 and the array from 0; an id outside 1 to 3 gives an empty bag instead of
  // an index outside the array.
  return bagId >= kFightBag && bagId <= kDefenseBag ? heroBags_[bagId - 1] : SkillBag();
}

SkillBag SkillManager::getMerEquipSkillListByMerId(std::int64_t merId) const {
  if (const auto bag = MerSkillList_.find(merId); bag != MerSkillList_.end()) return bag->second;
  logWarning("error in getMerSkillIdByMerId");
  return {};
}

void SkillManager::setSkillListInfo(const Skill_pb::ZQSkillInfo& bags) {
  // The bags must be replaced before the check, which compares their sizes with the hero's number
  // of slots.
  heroBags_ = {copyOf(bags.skillid1()), copyOf(bags.skillid2()), copyOf(bags.skillid3())};
  checkNewSkill(true);
}

void SkillManager::onRecieveMerSkillList(const Skill_pb::ZQSkillInfo& bags) {
  MerSkillList_[bags.roleid()] = copyOf(bags.skillid1());
}

void SkillManager::refreshMerSkillListBy(std::int64_t merId, int starLevel) {
  const auto bag = MerSkillList_.find(merId);
  if (bag == MerSkillList_.end()) return;
  const std::size_t open = reachedOpenLevels(ConfigManager::getMercenarySkillOpenCfg(game_), starLevel).size();
  // The bag only grows, so carried skills keep their places: with three opening levels reached,
  // {5, 0} becomes {5, 0, 0}.
  if (bag->second.size() < open) bag->second.resize(open);
}

void SkillManager::classifyOpenSkillDataFromC() {
  const ServerDateManager& store = game_.host().serverData();
  // Without the clear, a second call would list each record twice and keep roles that have left
  // the store.
  OpenSkillList_.clear();
  for (int index = 0; index < store.getSkillInfoTotalSize(); ++index) {
    const SkillInfo& record = *store.getSkillInfoByIndexForScript(index);
    OpenSkillList_[record.roleid()].push_back(record);
  }
}

std::vector<SkillInfo> SkillManager::getOpenSkillListByRoleId(std::int64_t roleId) const {
  if (const auto owned = OpenSkillList_.find(roleId); owned != OpenSkillList_.end()) return owned->second;
  logWarning("SkillManager.OpenSkillList[roleId] error");
  return {};
}

int SkillManager::getOpenSkillSizeByRoleId(std::int64_t roleId) const {
  const auto owned = OpenSkillList_.find(roleId);
  return owned == OpenSkillList_.end() ? 0 : static_cast<int>(owned->second.size());
}

void SkillManager::classifyMerSkill(const Table<SkillRow>& skills) {
  MerAllSkillList_.clear();
  for (const SkillRow& skill : skills) {
    if (skill.roleId > 0) MerAllSkillList_[skill.roleId].push_back(skill);
  }
  // The sort is stable, so skills that open at the same level keep their order from the table.
  for (auto& [roleItemId, rows] : MerAllSkillList_) std::ranges::stable_sort(rows, {}, &SkillRow::openLevel);
}

std::vector<SkillRow> SkillManager::getMerAllSkillByRoleId(int roleItemId) const {
  const auto rows = MerAllSkillList_.find(roleItemId);
  return rows == MerAllSkillList_.end() ? std::vector<SkillRow>() : rows->second;
}

int SkillManager::getSkillItemIdUsingId(std::int64_t skillId) const { return recordById(game_, skillId).itemid(); }
int SkillManager::getSkillLevelUsingId(std::int64_t skillId) const { return recordById(game_, skillId).skilllevel(); }
int SkillManager::getSkillExpUsingId(std::int64_t skillId) const { return recordById(game_, skillId).exp(); }
int SkillManager::getSkillIdByItemId(int itemId) const { return recordByItemId(game_, itemId).id(); }
int SkillManager::getSkillLevelByItemId(int itemId) const { return recordByItemId(game_, itemId).skilllevel(); }
int SkillManager::getSkillExpByItemId(int itemId) const { return recordByItemId(game_, itemId, true).exp(); }

const SkillRow& SkillManager::getSkillInfoByItemId(int itemId) const {
  return skillRow(ConfigManager::getSkillCfg(game_), itemId);
}

const SkillRow& SkillManager::getSkillInfoBySkillId(std::int64_t skillId) const {
  return getSkillInfoByItemId(getSkillItemIdUsingId(skillId));
}

const SkillEnhanceRow& SkillManager::getSkillInfoByItemIdEx(int displayKey) const {
  return skillRow(ConfigManager::getSkillEnhanceCfg(game_), displayKey);
}

const SkillEnhanceRow& SkillManager::getSkillInfoBySkillIdEx(std::int64_t skillId) const {
  const int itemId = getSkillItemIdUsingId(skillId);
  return getSkillInfoByItemIdEx(displayKey(itemId, getSkillLevelByItemId(itemId)));
}

void SkillManager::checkNewSkill(bool isInit) {
  auto& user = game_.use<UserInfo>();
  const auto& hero = user.roleInfo();
  // The level held by the user info is compared with the one in the role info. A held level of 0
  // counts as a rise only with `isInit`.
  const bool levelRose = (user.level() > 0 || isInit) && user.level() < hero.level();
  // All three bags must be shorter than the hero's slot list; one bag that already has the new
  // place ends the check.
  const auto lacksSlot = [&hero](const SkillBag& bag) { return std::ssize(bag) < hero.skills_size(); };
  if (!levelRose || !std::ranges::all_of(heroBags_, lacksSlot)) return;

  const auto reached = reachedOpenLevels(ConfigManager::getSkillOpenCfg(game_), hero.level());
  // The highest opening level reached stands for the newest slot: with openings at 1, 10 and 20,
  // hero level 15 gives 10. That level is remembered at the end even if the slot was already seen,
  // so later calls at level 15 stop at the next test.
  const int unlockLevel = reached.empty() ? 0 : std::ranges::max(reached);
  if (unlockLevel <= user.skillUnlock.level) return;
  if (!game_.host().storage().getBoolForKey(user.skillSeenKey(unlockLevel))) {
    // Showing the dot marks a slot that was still pending as seen, so the new one becomes pending only after it.
    PageManager::showRedNotice(game_, RedNotice::Skill, true);
    user.skillUnlock.hasNew = true;
  }
  user.skillUnlock.level = unlockLevel;
}

void SkillManager::unlockSkillListener() {
  // The fight bag's size stands for all three, and each gets the same number of empty places: 4
  // slots against a bag of 3 adds one 0. The difference is signed, so a bag longer than the slot
  // list adds nothing.
  const auto opened = game_.use<UserInfo>().roleInfo().skills_size() - std::ssize(heroBags_[kFightBag - 1]);
  if (opened > 0) {
    for (SkillBag& bag : heroBags_) bag.insert(bag.end(), opened, 0);
  }
  PageManager::refreshPage(game_, "SkillPage");
}

// The mercenaries' bags and both indexes stay as they are.
void SkillManager_Reset(Game& game) { game.use<SkillManager>().heroBags_ = {}; }
