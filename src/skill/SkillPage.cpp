/*
 * Runs the hero's skill page in two forms over a shared base: one draws the selected bag, the
 * other lays all the bags out in a pager. The base wires the events, marks the tabs and rebuilds
 * the content; a subclass decides where the current tab is kept, what a tab press does and how the
 * lists are built. On entry the tab is selected before the content is built from it. Server
 * replies and page refreshes both lead to `rebuildAllItem`.
 */
#include "skill/SkillPage.h"

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "guide/NewbieGuideManager.h"
#include "player/ClientSettingManager.h"
#include "player/RedNotice.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"
#include "skill/ReplaceSkillPage.h"
#include "skill/SEConfig.h"
#include "skill/SEManager.h"
#include "skill/SkillManager.h"
#include "skill/SkillSlots.h"
#include "ui/Pager.h"

namespace {

constexpr const char* kPageName = "SkillPage";

struct BagTab {
  int bagId;
  const char* button;
  const char* event;
};

// From the left.
constexpr std::array<BagTab, 3> kTabs{{
    {SkillManager::kArenaBag, "mArenaSkill", "onArenaSkill"},
    {SkillManager::kDefenseBag, "mDefenseSkill", "onDefenseSkill"},
    {SkillManager::kFightBag, "mFightSkill", "onFightSkill"},
}};

class SkillPageBase : public Page {
 protected:
  explicit SkillPageBase(Game& game) : Page(game, kPageName, {.layoutFile = "SkillPage"}) {
    // `tab` is captured by value, so each button's handler keeps its own place after the loop has
    // moved on.
    for (size_t tab = 0; tab < kTabs.size(); ++tab) on(kTabs[tab].event, [this, tab] { onTab(tab); });
    on("onHelp", &SkillPageBase::showHelp);
    on("onSkillspecialty", &SkillPageBase::enhanceSkill);
    on("onReplaceSkill", &SkillPageBase::replaceSkill);
    on(ZQ_pb::SKILL_CHANGE_ORDER_S, &SkillPageBase::rebuildAllItem);
    on(ZQ_pb::ROLE_CARRY_SKILL_S, &SkillPageBase::rebuildAllItem);
    onRefresh(&SkillPageBase::rebuildAllItem);
  }

  // A place in `kTabs`. It outlives the visit.
  virtual size_t& currentTab() = 0;
  virtual void onTab(size_t tab) = 0;
  virtual void buildItem() = 0;

  void selectTab(size_t current) {
    currentTab() = current;
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
      setEnabled(kTabs[tab].button, tab != current);
      setSelected(kTabs[tab].button, tab == current);
      // The explanation nodes are numbered by bag id, not by place: tab 0 is the arena bag, so it
      // shows number 2.
      setVisible(numbered("mExplain", kTabs[tab].bagId), tab == current);
    }
  }

  void rebuildAllItem() {
    const std::optional<bool> isOpen = game().use<SEManager>().getEnterData();
    // There are three cases: with no value the node shows at any level, with false it shows from
    // `SEConfig::OpenLevel` on, and with true it is hidden.
    setVisible("mSkillPoint", !isOpen || (!*isOpen && game().use<UserInfo>().level() >= SEConfig::OpenLevel));
    buildItem();
  }

  void showBag(ListView& list, size_t tab) {
    showHeroSkillSlots(game(), list, kTabs.at(tab).bagId, [this] { replaceSkill(); });
  }

 private:
  void onEnter() override {
    NewbieGuideManager::guide(game(), GameConfig::NewbieGuide::FirstSkill);
    selectTab(currentTab());
    rebuildAllItem();
  }

  void showHelp() { PageManager::showHelp(game(), GameConfig::HelpKey::HELP_SKILL); }
  void enhanceSkill() { game().use<SEManager>().EnterSEPage(); }

  void replaceSkill() {
    // The bag is handed over separately because the push carries only the page's name. It follows
    // the tab that is current at the press.
    ReplaceSkillPage_setBagId(game(), kTabs.at(currentTab()).bagId);
    PageManager::pushPage(game(), "ReplaceSkillPage");
  }
};

// One bag at a time.
class SkillPage final : public SkillPageBase {
 public:
  explicit SkillPage(Game& game) : SkillPageBase(game) {}

 private:
  size_t& currentTab() override { return tab_; }

  void onTab(size_t tab) override {
    selectTab(tab);
    rebuildAllItem();
  }

  void buildItem() override { showBag(list("mContent"), tab_); }

  size_t tab_ = 0;
};

// The bags side by side, to swipe through.
class SkillExPage final : public SkillPageBase {
 public:
  explicit SkillExPage(Game& game) : SkillPageBase(game) {}

 private:
  static constexpr float kColumnGap = 100;
  static constexpr double kRebuildPause = 0.1;

  // Kept by the game, since a settings push makes the page object anew.
  struct Memory {
    size_t tab = 0;
  };

  size_t& currentTab() override { return game().use<Memory>().tab; }
  // The tab is not marked here; that is left to the pager's `onTabChange`, which calls
  // `selectTab`.
  void onTab(size_t tab) override { pager(*this, "mContent").turnTo(tab); }
  // A pause flag left set would make the next visit's `buildItem` return without drawing.
  void onExit() override { isPausing_ = missedRebuild_ = false; }

  // A reply and the bag push that goes with it come close together, so rebuilds within a short pause become one.
  void buildItem() override {
    // The first call draws at once and starts the pause; calls during it only set a flag. Calls at
    // 0, 0.03 and 0.06 seconds thus draw twice, at 0 and at about 0.1.
    if (std::exchange(isPausing_, true)) {
      missedRebuild_ = true;
      return;
    }
    after(kRebuildPause, [this] {
      // The pause must end before the missed rebuild runs, since that comes back through
      // `buildItem` and would otherwise be put off again. The rebuild then starts a pause of its
      // own.
      isPausing_ = false;
      if (std::exchange(missedRebuild_, false)) rebuildAllItem();
    });
    pager(*this, "mContent")
        .showLists(kTabs.size(), [this](ListView& column, size_t tab) { showBag(column, tab); },
                   {.index = currentTab(), .gap = kColumnGap, .onTabChange = [this](size_t tab) { selectTab(tab); }});
  }

  bool isPausing_ = false;
  bool missedRebuild_ = false;
};

std::shared_ptr<Page> makeSkillPage(Game& game) {
  if (game.use<ClientSettingManager>().isOn("IsUseNewSkillPage")) return std::make_shared<SkillExPage>(game);
  return std::make_shared<SkillPage>(game);
}

}  // namespace

void MainFrame_onSkillPageBtn(Game& game) {
  PageManager::changePage(game, kPageName);
  PageManager::showRedNotice(game, RedNotice::Skill, false);
}

void addSkillPage(PageCatalogue& pages) { pages.add(kPageName, makeSkillPage); }
