/*
 * Lets the player pick which skills fill a bag, in one popup layout shared by the hero and the
 * mercenaries. SkillChooser runs the flow: on entry it asks the derived class for an offer, copies
 * the carried skills into a selection and draws a row for each candidate. Taps change that local
 * selection alone; it goes to the server when the player confirms and save() sends it. The derived
 * classes supply the candidates, the owner and the bag. Their setters must run before the page is
 * pushed, since the offer is made on entry.
 */
#include "skill/ReplaceSkillPage.h"

#include "host/Log.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"
#include "skill/SkillCard.h"
#include "skill/SkillManager.h"

namespace {

constexpr const char* kHeroPage = "ReplaceSkillPage";
constexpr const char* kMercenaryPage = "ReplaceMercenarySkillPage";
constexpr SkillCardLook kCardLook{.iconNode = "mSkillPic", .lineWidth = 18};

class SkillChooser : public Page {
 protected:
  // What the page reads once, on entry.
  struct Offer {
    SkillBag carried;
    // In display order.
    std::vector<SkillRow> candidates;
    int64_t ownerId = 0;
    std::string title;
    std::string hint;
    const char* lockKey = "";
  };

  SkillChooser(Game& game, std::string name) : Page(game, std::move(name), {.layoutFile = "ReplaceSkillPopUp"}) {
    on("onCancel", &SkillChooser::close);
    on("onClose", &SkillChooser::close);
    // Without a role id after the sync, nothing is saved and the page stays open.
    on("onPreservation", [this] {
      user().sync();
      if (user().roleInfo().has_roleid()) save();
    });
    onRefresh([this] { list("mContent").rebind(); });
  }

  virtual Offer makeOffer() = 0;
  virtual SkillCard cardOf(const SkillRow& skill) const { return SkillCard::of(skill); }
  virtual void save() = 0;

  UserInfo& user() const { return game().use<UserInfo>(); }
  SkillManager& skills() const { return game().use<SkillManager>(); }
  // The carried bag keeps its zeros for empty slots, so its size is the number of slots: {7, 0, 9,
  // 0} allows four skills though two are chosen.
  size_t slotLimit() const { return offer_.carried.size(); }

  // Sends one entry for each slot, and closes without waiting for the reply.
  void sendSelection(int64_t roleId, int bagId, size_t slotCount) {
    Skill_pb::ZQSkillCarry request;
    request.set_roleid(roleId);
    // The slots are filled from the front and the rest padded with 0: two chosen skills and four
    // slots give 7, 9, 0, 0.
    for (size_t slot = 0; slot < slotCount; ++slot) {
      request.add_skillid(slot < selection_.size() ? selection_[slot] : 0);
    }
    request.set_skillbagid(bagId);
    send(ZQ_pb::ROLE_CARRY_SKILL_C, request);
    close();
  }

 private:
  void onEnter() override {
    user().sync();
    offer_ = makeOffer();
    // The empty slots go, so that the size of the selection counts chosen skills and can be
    // compared with slotLimit().
    selection_ = offer_.carried;
    std::erase(selection_, 0);
    owned_.clear();
    for (const auto& skill : skills().getOpenSkillListByRoleId(offer_.ownerId)) owned_[skill.itemid()] = skill.id();

    setText({{"mTitle", offer_.title}, {"mReplaceSkillTex", offer_.hint}});
    list("mContent").show("SkillContent", offer_.candidates, [this](Row& row, const SkillRow& skill) {
      showRow(row, skill);
    });
  }

  bool isSelected(int64_t skillId) const { return std::ranges::count(selection_, skillId) > 0; }

  void showRow(Row& row, const SkillRow& skill) {
    showSkillCard(row, cardOf(skill), kCardLook);
    row.setText("mLevelLimit", text(offer_.lockKey, skill.openLevel));

    // The selection holds the server's ids but a row knows its item id, so the test has to pass
    // through owned_. The && keeps at() from throwing for a skill that is not owned.
    const bool isOwned = owned_.contains(skill.id);
    const bool selected = isOwned && isSelected(owned_.at(skill.id));
    row.setVisible({{"ConsumptionMpNode", isOwned},
                    {"mChoiceBtnNode", isOwned},
                    {"mLevelLimit", !isOwned},
                    {"mSelected", selected}});
    // When the slots are full only chosen rows stay enabled, so one skill has to be dropped before
    // another is added.
    row.setEnabled("mMenu", selected || selection_.size() < slotLimit());
    row.on("onChoiceBtn", [this, itemId = skill.id] { toggle(itemId); });
  }

  void toggle(int itemId) {
    const auto skill = owned_.find(itemId);
    if (skill == owned_.end()) return;
    // erase returns how many it removed; 0 means that the skill was not chosen, so it is appended.
    // Dropping a skill and choosing it again moves it to the end: {7, 9} becomes {9, 7}.
    if (std::erase(selection_, skill->second) == 0) selection_.push_back(skill->second);
    PageManager::refreshPage(game(), name());
  }

  Offer offer_;
  // The server's id of each skill that the role owns, by item id.
  std::map<int, int64_t> owned_;
  // In the order of choosing, which becomes the order of the slots.
  SkillBag selection_;
};

class ReplaceSkillPage final : public SkillChooser {
 public:
  explicit ReplaceSkillPage(Game& game) : SkillChooser(game, kHeroPage) {}

  void setBag(int bagId, std::optional<int64_t> roleId) {
    bagId_ = bagId;
    roleId_ = roleId;
  }

 private:
  Offer makeOffer() override {
    const Player_pb::RoleInfo& hero = user().roleInfo();
    return {.carried = carried(),
            .candidates = professionSkills(),
            .ownerId = hero.roleid(),
            .title = text("@ReplaceSkillTitle"),
            .hint = text("@ReplaceSkillTex", hero.level(), hero.skills_size()),
            .lockKey = "@SkillOpenAtLevel"};
  }

  SkillBag carried() const {
    if (bagId_ == SkillManager::kFightBag) return skills().getFightSkillList();
    return bagId_ == SkillManager::kArenaBag ? skills().getArenaSkillList() : skills().getDefenseSkillList();
  }

  // An unknown role leaves the list empty. The sort is stable, so skills that open at the same
  // level keep the order of the table.
  std::vector<SkillRow> professionSkills() const {
    const RoleRow* role = ConfigManager::getRoleCfg(game()).find(user().roleItemId());
    std::vector<SkillRow> rows;
    for (const SkillRow& skill : ConfigManager::getSkillCfg(game())) {
      if (role && skill.profession == role->profession) rows.push_back(skill);
    }
    std::ranges::stable_sort(rows, {}, &SkillRow::openLevel);
    return rows;
  }

  // The hero's skills are shown at the level that they have reached.
  SkillCard cardOf(const SkillRow& skill) const override {
    const int key = SkillManager::displayKey(skill.id, skills().getSkillLevelByItemId(skill.id));
    const SkillEnhanceRow& levelled = skills().getSkillInfoByItemIdEx(key);
    // A row with id 0 stands for a missing one; the card is still built from it after the warning.
    if (levelled.id == 0) logWarning("skillEnhance.txt has no row {}", key);
    return SkillCard::of(levelled);
  }

  void save() override { sendSelection(roleId_.value_or(user().roleId()), bagId_, user().roleInfo().skills_size()); }

  int bagId_ = SkillManager::kFightBag;
  std::optional<int64_t> roleId_;
};

class ReplaceMercenarySkillPage final : public SkillChooser {
 public:
  explicit ReplaceMercenarySkillPage(Game& game) : SkillChooser(game, kMercenaryPage) {}

  void setMercenary(int64_t roleId, int index) {
    roleId_ = roleId;
    index_ = index;
  }

 private:
  Offer makeOffer() override {
    // A mercenary that is not found becomes an empty message. Its item id picks the candidates
    // while the role id picks the carried and owned skills, so index and role id must name the
    // same mercenary.
    const auto mercenary =
        UserMercenaryManager::getUserMercenaryByIndex(game(), index_).value_or(Player_pb::RoleInfo());
    const SkillBag carried = skills().getMerEquipSkillListByMerId(roleId_);
    skills().classifyMerSkill(ConfigManager::getSkillCfg(game()));
    return {.carried = carried,
            .candidates = skills().getMerAllSkillByRoleId(static_cast<int>(mercenary.itemid())),
            .ownerId = roleId_,
            .title = text("@ReplaceMercenarySkillTitle"),
            .hint = text("@ReplaceMercenarySkillTex", mercenary.starlevel(), carried.size()),
            .lockKey = "@MercenarySkillOpenAtLevel"};
  }

  void save() override {
    // With no slots nothing is sent, and as sendSelection() also does the closing, the page stays
    // open.
    if (slotLimit() > 0) sendSelection(roleId_, SkillManager::kFightBag, slotLimit());
  }

  int64_t roleId_ = 1;
  int index_ = 1;
};

}  // namespace

void ReplaceSkillPage_setBagId(Game& game, int bagId, std::optional<int64_t> roleId) {
  game.use<ReplaceSkillPage>().setBag(bagId, roleId);
}

void ReplaceMercenarySkillPage_setBagId(Game& game, int64_t roleId, int curIndex) {
  game.use<ReplaceMercenarySkillPage>().setMercenary(roleId, curIndex);
}

void addReplaceSkillPages(PageCatalogue& pages) {
  pages.add<ReplaceSkillPage>(kHeroPage);
  pages.add<ReplaceMercenarySkillPage>(kMercenaryPage);
}
