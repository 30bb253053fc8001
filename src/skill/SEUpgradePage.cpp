/*
 * Raises one specialty skill by spending items, and compares its present level with the next.
 * Items, experience and requirements come from the row of the skill's original level, which leaves
 * out the levels lent by suits. refreshPage() redraws the bar and the items, buildSkillRow() the
 * comparison; spend() checks the conditions, sizes the request and asks first where a skill would
 * be replaced or fewer items would do. Experience is not counted up on sending: the bar is redrawn
 * when the reply arrives. Skill and profession have to be set before the page is entered.
 */
#include "skill/SEUpgradePage.h"

#include <fmt/core.h>

#include "config/ItemTables.h"
#include "dialogs/DecisionPage.h"
#include "host/Log.h"
#include "host/services/GameMaths.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/SkillEnhance.pb.h"
#include "runtime/Page.h"
#include "skill/SEConfig.h"
#include "skill/SEManager.h"
#include "ui/RewardSlots.h"

namespace {

constexpr const char* kPageName = "SEUpgradePage";
constexpr int kLineWidth = 23;
constexpr int kBatch = 10;
// Lets one question close before the next is asked.
constexpr double kQuestionPause = 0.2;

// The layout has a set of slots for each number of item kinds, named by these words.
constexpr std::array<std::string_view, 3> kSlotSets{"One", "Two", "Three"};

namespace UpgradeType = SEConfig::UpgradeType;
using Request = SkillEnhance_pb::ZQSkillLevelup;

std::string describe(const SkillEnhanceRow* skill) {
  return skill ? GameMaths::stringAutoReturnForScript(skill->describe, kLineWidth) : "";
}

Color requirementColor(bool isMet) { return isMet ? SEConfig::Normal : SEConfig::Red; }

class SEUpgradePage final : public Page {
 public:
  explicit SEUpgradePage(Game& game) : Page(game, kPageName, {.layoutFile = "SkillSpecialtyPopUp"}) {
    on("onClose", &SEUpgradePage::close);
    // Each slot set has its own numbered buttons, but one handler serves them all, since no more
    // than one set is visible at a time.
    for (const std::string_view set : kSlotSets) {
      onNumbered(fmt::format("on{}MaterialBtn", set), &SEUpgradePage::select);
    }
    on("onUpgrade", [this] { spend(1); });
    on("onUpgradeTen", [this] { spend(kBatch); });
    on(ZQ_pb::SKILL_LEVELUP_S, &SEUpgradePage::onReply);
  }

  int SkillItemId = 0;
  int Profession = 0;

 private:
  SEManager& specialty() const { return game().use<SEManager>(); }
  int heroLevel() const { return game().use<UserInfo>().level(); }
  int owned(const Reward& item) const { return game().use<UserItemManager>().getCountByItemId(item.itemId); }

  int originalLevel() const { return specialty().getOriginalLevelByItemId(SkillItemId); }
  const SkillEnhanceRow* rowAt(int level) const { return specialty().getSkillCfgInfoByItemId(SkillItemId, level); }
  // A level's row says what leaving it takes.
  const SkillEnhanceRow* step() const { return rowAt(originalLevel()); }
  bool replacesSkill() const { return step() && step()->type == UpgradeType::Replace; }

  // Null at the top.
  const SkillEnhanceRow* nextLevel() const {
    // The cap holds even if the table goes on: at level 8 there is no next level, so its side of
    // the comparison is hidden and spend() refuses.
    return step() && originalLevel() < SEConfig::SEMaxUpLevel ? rowAt(originalLevel() + 1) : nullptr;
  }

  void onEnter() override {
    refreshPage();
    buildSkillRow();
  }

  // Back to no choice, so that the next visit picks a slot by what the player then owns instead of
  // keeping a number from another skill.
  void onExit() override { SelectIndex_ = 0; }

  void onReply(const SkillEnhance_pb::ZQSkillLevelupRet& reply) {
    refreshPage();
    // Experience and item counts can change with any reply, but the comparison needs building
    // again only when a level was gained.
    if (!reply.islevelup()) return;
    PageManager::refreshPage(game(), "SEMainPage");
    ++specialty().SELevel[Profession];
    // Built after SELevel has changed, because showNextLevel() colours the specialty requirement
    // by it.
    buildSkillRow();
  }

  void refreshPage() {
    const int exp = specialty().getSkillExpByItemId(SkillItemId);
    const bool isFull = !step() || !rowAt(originalLevel() + 1);
    setProgress("mVipExp", isFull ? 1 : common::ratio(exp, step()->exp));
    setText({{"mExperienceNum", isFull ? text("@SESkillFullLevel") : fmt::format("{}/{}", exp, step()->exp)},
             {"mIgnoreAll", text("@SEUpgrade")},
             {"mTitle", text(replacesSkill() ? "@SEReplaceTitle" : "@SEUpgradeTitle")}});
    refreshCostItem();
  }

  // The items.

  // `slot` counts from 1.
  std::string slotNode(std::string_view part, int slot) const {
    // The number of kinds chooses the word: with two kinds, MaterialPic0 and slot 1 give
    // mTwoMaterialPic01. items_ must not be empty, or at() throws; the callers loop over it or
    // check the slot first.
    return fmt::format("m{}{}{}", kSlotSets.at(items_.size() - 1), part, slot);
  }

  const Reward* selectedItem() const {
    return SelectIndex_ >= 1 && SelectIndex_ <= std::ssize(items_) ? &items_[SelectIndex_ - 1] : nullptr;
  }

  void refreshCostItem() {
    items_ = step() ? step()->costItem : Rewards();
    // An empty cell, or "0", reads as one empty kind: a level that takes no item.
    std::erase_if(items_, &Reward::isEmpty);
    // More kinds than the layout has slots for cannot be drawn. Clearing them hides the slot sets
    // and leaves spend() without an item, so it refuses.
    if (items_.size() > kSlotSets.size()) {
      logWarning("SEUpgradePageBase:refreshCostItem ERROR:skillEnhance.txt not correct!");
      items_.clear();
    }
    for (int kinds = 1; kinds <= std::ssize(kSlotSets); ++kinds) {
      setVisible(numbered("mSkillNode", kinds), kinds == std::ssize(items_));
    }
    for (int slot = 1; slot <= std::ssize(items_); ++slot) {
      Reward item = items_[slot - 1];
      item.count = owned(item);
      NodeHelper::fillResource(*this, item,
                               {slotNode("MaterialPic0", slot), slotNode("MaterialBtn0", slot),
                                slotNode("MaterialNum0", slot), slotNode("MaterialName0", slot)});
      // The first slot with anything in stock is chosen: owning 0, 4 and 2 picks slot 2. With
      // nothing in stock, or a choice beyond a list that has become shorter, slot 1 is taken
      // below.
      if (SelectIndex_ == 0 && item.count > 0) SelectIndex_ = slot;
    }
    if (!selectedItem()) SelectIndex_ = 1;
    showSelection();
  }

  void showSelection() {
    for (int slot = 1; slot <= std::ssize(items_); ++slot) setVisible(slotNode("TexBg", slot), slot == SelectIndex_);
    // The label follows what the batch button will do: with 7 items owned, spend(10) offers all 7,
    // so it reads as all.
    const bool hasBatch = selectedItem() && owned(*selectedItem()) >= kBatch;
    setText("mIgnoreTen", text(hasBatch ? "@SEUpgradeTen" : "@SEUpgradeAll"));
  }

  void select(int slot) {
    if (slot < 1 || slot > std::ssize(items_)) return;
    // The first tap selects a slot; another on the same slot shows the item's tip.
    if (slot == SelectIndex_) return GameUtil::showTip(*this, slotNode("MaterialBtn0", slot), items_[slot - 1]);
    SelectIndex_ = slot;
    showSelection();
  }

  // The skill now and at the next level.

  void buildSkillRow() {
    // A step that brings a new skill has no comparison to show, so the list gets no row.
    const bool hasRow = step() && (step()->type == UpgradeType::Attribute || replacesSkill());
    list("mContent").showRows("SkillSpecialtyEvolutionContent", hasRow ? 1 : 0, [this](Row& row) {
      if (!step()) return;
      const int temp = specialty().getTempLevel(SkillItemId);
      const std::string lent = temp > 0 ? numbered("+", temp) : "";
      row.setText({{"mTempLevel", lent}, {"mTempNextLevel", lent}});
      row.setVisible({{"mEvolutionNode", nextLevel() != nullptr}, {"mSkillsUpradingEffect", replacesSkill()}});
      showCurrentLevel(row, *step());
      if (nextLevel()) showNextLevel(row, *step(), *nextLevel());
    });
  }

  // The skill looks and works as it does with the levels that suits lend it.
  void showCurrentLevel(Row& row, const SkillEnhanceRow& step) {
    const SkillEnhanceRow* inEffect = specialty().getSkillCfgInfoByItemId(SkillItemId);
    row.setImage("mEvolutionPic01", inEffect ? inEffect->icon : "");
    row.setText({{"mEvolutionName1", inEffect ? inEffect->name : ""},
                 {"mLevelNum1", originalLevel()},
                 {"mCurrentMPNum1", step.costMP},
                 {"mEvolutionTex", describe(inEffect)}});
  }

  // Look and cost come from the next row, the requirements from the present one. The description
  // counts lent levels too: at original level 3 with 2 lent, the number shown is 4 but the text is
  // that of level 6.
  void showNextLevel(Row& row, const SkillEnhanceRow& step, const SkillEnhanceRow& next) {
    row.setImage("mEvolutionPic02", next.icon);
    row.setText({{"mEvolutionName2", next.name},
                 {"mLevelNum2", originalLevel() + 1},
                 {"mNextLevelNum1", originalLevel() + 1},
                 {"mMpConsumptionNum", next.costMP},
                 {"mPlayerLevelNum", step.openLevel},
                 {"mSpecializationLevelNum", step.seLevel},
                 {"mSkillDescription", describe(rowAt(specialty().getSkillLevelInfoByItemId(SkillItemId) + 1))}});
    row.setColor({{"mPlayerLevelNum", requirementColor(heroLevel() >= step.openLevel)},
                  {"mSpecializationLevelNum", requirementColor(specialty().SELevel[Profession] >= step.seLevel)}});
  }

  // Spending.

  void spend(int wish) {
    // A next level also means that step() is not null, which the lines after this rely on.
    if (!nextLevel()) return notify("@SEMaxLevelLimit");
    if (heroLevel() < step()->openLevel) return notify("@SELevelNotEnough", step()->openLevel);
    if (specialty().SELevel[Profession] < step()->seLevel) return notify("@SESkillLevelNotEnough");
    const Reward* item = selectedItem();
    if (!item || owned(*item) <= 0) return notify("@SEItemNotEnough");
    const ItemRow* itemRow = ConfigManager::getItemCfg(game()).find(item->itemId);
    if (!itemRow || itemRow->skillExp <= 0) {
      return logWarning("SEUpgradePageBase:onUpgrade,item cfg not find:Item.txt is error!");
    }

    // With 7 items owned, a wish of 10 offers 7; if 3 are enough to fill the bar, the request
    // holds 3. The smaller of the two fits an int, because offered is one.
    const int offered = std::min(wish, owned(*item));
    const int64_t needed = itemsNeeded(itemRow->skillExp);
    Request request;
    request.set_skillid(SkillItemId);
    request.set_itemid(item->itemId);
    request.set_itemcount(static_cast<int>(std::min<int64_t>(offered, needed)));
    // Replacing is asked about only if the items suffice to fill the bar; a smaller number goes
    // out at once without a question.
    if (replacesSkill() && offered >= needed) return askToReplace(request, offered > needed);
    if (offered > needed) return askToSpendFewer(request);
    send(ZQ_pb::SKILL_LEVELUP_C, request);
  }

  // At least one, or a skill whose bar is already full could never rise.
  int64_t itemsNeeded(int expPerItem) const {
    const int64_t missing = int64_t{step()->exp} - specialty().getSkillExpByItemId(SkillItemId);
    // The division rounds up: 25 missing at 10 per item gives 34 / 10 = 3. With nothing missing, 9
    // / 10 gives 0, which max lifts to 1.
    return std::max<int64_t>((missing + expPerItem - 1) / expPerItem, 1);
  }

  void askToReplace(const Request& request, bool spendsFewer) {
    PageManager::showConfirm(game(), text("@SEReplaceTitle"), text("@SEReplaceMsg", nextLevel()->name, step()->name),
                             onYes([this, request, spendsFewer] {
                               // The request is captured by value, because the answer comes after
                               // spend() has returned. If fewer items are used than were offered,
                               // a second question follows; otherwise the yes sends at once.
                               if (!spendsFewer) return send(ZQ_pb::SKILL_LEVELUP_C, request);
                               after(kQuestionPause, [this, request] { askToSpendFewer(request); });
                             }));
  }

  void askToSpendFewer(const Request& request) {
    PageManager::showConfirm(game(), text("@SEUpgradeTitle"),
                             text("@SELimitCountMsg", request.itemcount(), request.itemcount()),
                             onYes([this, request] { send(ZQ_pb::SKILL_LEVELUP_C, request); }));
  }

  // The kinds of item that the level accepts.
  Rewards items_;
  // From 1; 0 until the first drawing has chosen.
  int SelectIndex_ = 0;
};

}  // namespace

void SEUpgradePage_ShowSEUpgradeByItemId(Game& game, int skillItemId, int profession) {
  auto& page = game.use<SEUpgradePage>();
  page.SkillItemId = skillItemId;
  page.Profession = profession;
  PageManager::pushPage(game, kPageName);
}

void addSEUpgradePage(PageCatalogue& pages) { pages.add<SEUpgradePage>(kPageName); }
