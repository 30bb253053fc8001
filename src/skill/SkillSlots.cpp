#include "skill/SkillSlots.h"

#include "host/Log.h"
#include "host/services/GameMaths.h"
#include "player/UserInfo.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/ListView.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "skill/SkillManager.h"

namespace {

constexpr int kLineWidth = 17;

/// What sets the hero's slots and a mercenary's apart.
struct SlotKind {
  const char* layoutFile_open;
  const char* layoutFile_empty;
  const char* layoutFile_close;
  const char* closedKey;
  const Table<SkillOpenRow>& (*openLevels)(Game&);
  void (*showSkill)(Row& row, int64_t skillId);
};

struct Bag {
  int64_t roleId = 0;
  int bagId = 0;

  SkillBag skills(Game& game) const {
    return game.use<SkillManager>().getEquipSkillListByRoleIdAndBagId(roleId, bagId);
  }
};

template <class SkillTexts>
void showSkillTexts(Row& row, const SkillTexts& skill) {
  const bool found = skill.id != 0;
  if (!found) logWarning("the skill in slot {} has no table row", row.index() + 1);
  row.setImage("mChestPic", skill.icon);
  row.setText({{"mSkillName", skill.name},
               {"mConsumptionMp", found ? std::to_string(skill.costMP) : ""},
               {"mSkillTex", GameMaths::stringAutoReturnForScript(skill.describe, kLineWidth)}});
}

void showHeroSkill(Row& row, int64_t skillId) {
  const auto& skills = row.game().use<SkillManager>();
  const int key = SkillManager::displayKey(skills.getSkillItemIdUsingId(skillId), skills.getSkillLevelUsingId(skillId));
  showSkillTexts(row, skills.getSkillInfoByItemIdEx(key));
}

void showMercenarySkill(Row& row, int64_t skillId) {
  showSkillTexts(row, row.game().use<SkillManager>().getSkillInfoBySkillId(skillId));
}

constexpr SlotKind kHeroSlots{
    "SkillOpenContent", "SkillEmptyContent", "SkillNotOpenContent", "@OpenLevel", ConfigManager::getSkillOpenCfg,
    showHeroSkill};
constexpr SlotKind kMercenarySlots{"MercenarySkillOpenContent",
                                   "MercenarySkillEmptyContent",
                                   "MercenarySkillNotOpenContent",
                                   "@MercenaryOpenLevel",
                                   ConfigManager::getMercenarySkillOpenCfg,
                                   showMercenarySkill};

/// Slots count from 1, the orders on the wire from 0.
void moveUp(Game& game, const Bag& bag, int slot) {
  game.use<UserInfo>().sync();
  const SkillBag skills = bag.skills(game);
  if (slot < 2 || slot > std::ssize(skills)) return MessageBoxPage::Msg_Box(game, "@error index in skill reorder");
  Skill_pb::ZQSkillChangeOrder request;
  request.set_roleid(bag.roleId);
  request.set_skillid(skills[slot - 1]);
  request.set_srcorder(slot - 1);
  request.set_dstorder(slot - 2);
  request.set_skillbagid(bag.bagId);
  common::sendPacket(game, ZQ_pb::SKILL_CHANGE_ORDER_C, request);
}

void showSlots(Game& game, ListView& list, const SlotKind& kind, const Bag& bag, std::function<void()> chooseSkills) {
  const SkillBag skills = bag.skills(game);
  std::vector<std::string> layouts(kSkillSlotCount, kind.layoutFile_close);
  for (size_t i = 0; i < std::min(layouts.size(), skills.size()); ++i) {
    const bool carries = game.use<SkillManager>().getSkillItemIdUsingId(skills[i]) > 0;
    layouts[i] = carries ? kind.layoutFile_open : kind.layoutFile_empty;
  }

  list.showMixed(layouts, [&game, &kind, bag, skills, layouts, chooseSkills = std::move(chooseSkills)](Row& row) {
    const int slot = static_cast<int>(row.index()) + 1;
    const std::string& layout = layouts[row.index()];
    if (layout == kind.layoutFile_open) {
      kind.showSkill(row, skills[row.index()]);
      row.setText("mNumber", slot);
      row.setEnabled("mMobile", slot > 1);
      row.on("onMobile", [&game, bag, slot] { moveUp(game, bag, slot); });
    } else if (layout == kind.layoutFile_empty) {
      row.on("mSkillBtn", chooseSkills);
    } else {
      const SkillOpenRow* opening = kind.openLevels(game).find(slot);
      row.setText("mOpenLevel", row.text(kind.closedKey, opening ? opening->openLevel : 0));
    }
  });
}

}  // namespace

void showHeroSkillSlots(Game& game, ListView& list, int bagId, std::function<void()> chooseSkills) {
  auto& user = game.use<UserInfo>();
  user.sync();
  showSlots(game, list, kHeroSlots, {user.roleId(), bagId}, std::move(chooseSkills));
}

void showMercenarySkillSlots(Game& game, ListView& list, int64_t roleId, std::function<void()> chooseSkills) {
  game.use<UserInfo>().sync();
  showSlots(game, list, kMercenarySlots, {roleId, SkillManager::kFightBag}, std::move(chooseSkills));
}
