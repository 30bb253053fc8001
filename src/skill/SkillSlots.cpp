/*
 * Draws one skill bag as a fixed number of slots, for the hero or for a mercenary. Both entry
 * points sync the user info and pass `showSlots` a `SlotKind` with the layouts, opening levels and
 * card lookup that differ between them. `showSlots` reads the bag once, picks a layout for each
 * slot and fills the rows from that copy. A press to move a skill reads the bag again and only
 * sends a request; the list drawn here is not changed by it.
 */
#include "skill/SkillSlots.h"

#include "host/Log.h"
#include "player/UserInfo.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/ListView.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "skill/SkillCard.h"
#include "skill/SkillManager.h"

namespace {

// What sets the hero's slots and a mercenary's apart.
struct SlotKind {
  const char* layoutFile_open;
  const char* layoutFile_empty;
  const char* layoutFile_close;
  const char* closedKey;
  // The table's row id is the slot number, counted from 1.
  const Table<SkillOpenRow>& (*openLevels)(Game&);
  SkillCard (*cardOf)(const SkillManager& skills, int64_t skillId);
};

// Names a bag without holding its skills: `skills` asks the manager at each call, so a copy kept
// by a button's handler still reads the current bag.
struct Bag {
  int64_t roleId = 0;
  int bagId = 0;

  SkillBag skills(Game& game) const {
    return game.use<SkillManager>().getEquipSkillListByRoleIdAndBagId(roleId, bagId);
  }
};

// Only the hero's skills have levels.
SkillCard heroCard(const SkillManager& skills, int64_t skillId) {
  // An empty slot has item 0 and level 0, which makes key 0 and so an empty card.
  const int key = SkillManager::displayKey(skills.getSkillItemIdUsingId(skillId), skills.getSkillLevelUsingId(skillId));
  return SkillCard::of(skills.getSkillInfoByItemIdEx(key));
}

SkillCard mercenaryCard(const SkillManager& skills, int64_t skillId) {
  return SkillCard::of(skills.getSkillInfoBySkillId(skillId));
}

constexpr SlotKind kHeroSlots{.layoutFile_open = "SkillOpenContent",
                              .layoutFile_empty = "SkillEmptyContent",
                              .layoutFile_close = "SkillNotOpenContent",
                              .closedKey = "@OpenLevel",
                              .openLevels = ConfigManager::getSkillOpenCfg,
                              .cardOf = heroCard};
constexpr SlotKind kMercenarySlots{.layoutFile_open = "MercenarySkillOpenContent",
                                   .layoutFile_empty = "MercenarySkillEmptyContent",
                                   .layoutFile_close = "MercenarySkillNotOpenContent",
                                   .closedKey = "@MercenaryOpenLevel",
                                   .openLevels = ConfigManager::getMercenarySkillOpenCfg,
                                   .cardOf = mercenaryCard};

// Slots count from 1, the orders on the wire from 0.
void moveUp(Game& game, const Bag& bag, int slot) {
  game.use<UserInfo>().sync();
  const SkillBag skills = bag.skills(game);
  // Slot 1 has no place above it, and the bag may have become shorter since the row was drawn.
  if (slot < 2 || slot > std::ssize(skills)) {
    // With its blanks, the message box would not take it for a key.
    return MessageBoxPage::Msg_Box(game, common::getLanguageString(game, "@error index in skill reorder"));
  }
  Skill_pb::ZQSkillChangeOrder request;
  request.set_roleid(bag.roleId);
  request.set_skillid(skills[slot - 1]);
  // Slot 3 is sent as a move from order 2 to order 1, with the skill id found at index 2.
  request.set_srcorder(slot - 1);
  request.set_dstorder(slot - 2);
  request.set_skillbagid(bag.bagId);
  common::sendPacket(game, ZQ_pb::SKILL_CHANGE_ORDER_C, request);
}

void showSlots(Game& game, ListView& list, const SlotKind& kind, const Bag& bag, std::function<void()> chooseSkills) {
  const SkillBag skills = bag.skills(game);
  // Every slot starts as closed, and only the places that the bag covers change: a bag of one
  // known skill and a 0 gives open, empty, closed, closed. Places beyond the fourth are not drawn.
  std::vector<std::string> layouts(kSkillSlotCount, kind.layoutFile_close);
  for (size_t i = 0; i < std::min(layouts.size(), skills.size()); ++i) {
    // An id that the host has no record of gives item 0, so its slot is drawn as empty too.
    const bool carries = game.use<SkillManager>().getSkillItemIdUsingId(skills[i]) > 0;
    layouts[i] = carries ? kind.layoutFile_open : kind.layoutFile_empty;
  }

  // The bag, skills and layouts are copied so that the callback does not lean on this call's
  // locals. `kind` is held by reference, so it must outlive the list, as the two constants above
  // do.
  list.showMixed(layouts, [&game, &kind, bag, skills, layouts, chooseSkills = std::move(chooseSkills)](Row& row) {
    const int slot = static_cast<int>(row.index()) + 1;
    const std::string& layout = layouts[row.index()];
    // The layout name doubles as the slot's state, so the three names in a `SlotKind` must differ.
    // The open layout is given only to places within the bag, which keeps the index into `skills`
    // in range.
    if (layout == kind.layoutFile_open) {
      const SkillCard card = kind.cardOf(game.use<SkillManager>(), skills[row.index()]);
      if (card.name.empty()) logWarning("the skill in slot {} has no table row", slot);
      showSkillCard(row, card);
      row.setText("mNumber", slot);
      row.setEnabled("mMobile", slot > 1);
      row.on("onMobile", [&game, bag, slot] { moveUp(game, bag, slot); });
    } else if (layout == kind.layoutFile_empty) {
      row.on("mSkillBtn", chooseSkills);
    } else {
      // A slot without a row in the table shows level 0.
      const SkillOpenRow* opening = kind.openLevels(game).find(slot);
      row.setText("mOpenLevel", row.text(kind.closedKey, opening ? opening->openLevel : 0));
    }
  });
}

}  // namespace

void showHeroSkillSlots(Game& game, ListView& list, int bagId, std::function<void()> chooseSkills) {
  auto& user = game.use<UserInfo>();
  // The sync comes first because the role id decides whether the manager looks among the hero's
  // bags or the mercenaries'.
  user.sync();
  showSlots(game, list, kHeroSlots, {user.roleId(), bagId}, std::move(chooseSkills));
}

void showMercenarySkillSlots(Game& game, ListView& list, int64_t roleId, std::function<void()> chooseSkills) {
  game.use<UserInfo>().sync();
  // The manager ignores the bag id for a mercenary, but a request to move a skill still sends it.
  showSlots(game, list, kMercenarySlots, {roleId, SkillManager::kFightBag}, std::move(chooseSkills));
}
