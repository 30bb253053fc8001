/*
 * Shows a profession's passive skill and a row for each of its specialty skills, from which the
 * upgrade page opens. Drawing goes through refreshPage(), which reads the levels afresh, adds them
 * up and stores the sum in SEManager's SELevel. The upgrade page tests a requirement against that
 * stored sum, so it depends on this page having counted first. The profession must be set before
 * the page is entered.
 */
#include "skill/SEMainPage.h"

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/Log.h"
#include "host/scene/Layout.h"
#include "runtime/Page.h"
#include "skill/SEConfig.h"
#include "skill/SEManager.h"
#include "skill/SEUpgradePage.h"
#include "skill/SkillCard.h"

namespace {

constexpr const char* kPageName = "SEMainPage";
constexpr int kPassiveLineWidth = 15;
constexpr float kAnimationDelay = 2.1f;
constexpr float kAnimationDelayPerRow = 0.1f;

void startAnimationLater(Row& row) {
  Layout& layout = row.layout();
  // A row can be drawn again while its start is still pending, so the old actions are stopped
  // first; otherwise both would fire. The delays are staggered: index 0 waits 2.1 + 0.1 = 2.2
  // seconds, index 3 waits 2.5.
  layout.stopAllActions();
  layout.runAction(
      Action::sequence({Action::delay(kAnimationDelay + static_cast<float>(row.index() + 1) * kAnimationDelayPerRow),
                        Action::call([&layout] { layout.runAnimation("StartAni"); })}));
}

class SEMainPage final : public Page {
 public:
  explicit SEMainPage(Game& game) : Page(game, kPageName, {.layoutFile = "SkillSpecialtyPage"}) {
    on("onClose", &SEMainPage::close);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_SKILLENHANCE); });
    on("onSkillPic", [] {});
    onRefresh(&SEMainPage::refreshPage);
  }

  int profession = 0;

 private:
  SEManager& specialty() const { return game().use<SEManager>(); }

  void onEnter() override { refreshPage(); }

  void refreshPage() {
    const std::vector<SkillOrderRow> skills = specialty().getSECfgByProfession(profession);
    // The sum is also the level at which the passive skill is described: skills at 3, 0 and 5 give
    // specialty level 8.
    int level = 0;
    for (const SkillOrderRow& skill : skills) level += specialty().getSkillLevelInfoByItemId(skill.skillItemId);
    specialty().SELevel[profession] = level;

    showHeader(level);
    list("mContent").show("SkillSpecialtyContent", skills, [this](Row& row, const SkillOrderRow& skill) {
      showRow(row, skill.skillItemId);
    });
  }

  void showHeader(int level) {
    setText("mSELevelNum", numbered("Lv.", level));
    const PassiveSkillRow* passive = specialty().getSEStaticSkillByProfession(profession);
    if (!passive) return;
    setImage("mSkillPic", passive->icon);
    setText({{"mSkillSpecialtyName", passive->name},
             {"mSkillSpecialtyTex", describePassiveSkill(*passive, level, kPassiveLineWidth)},
             {"mSkillSpecialtyExplain", passive->tip}});
  }

  void showRow(Row& row, int itemId) {
    const SkillEnhanceRow* found = specialty().getSkillCfgInfoByItemId(itemId);
    if (!found) logWarning("specialty skill {} has no row for its level", itemId);
    // Without a row an empty one is drawn, and both the cost and the opening level stay hidden.
    const SkillEnhanceRow skill = found ? *found : SkillEnhanceRow();
    const bool learned = specialty().getSkillLevelInfoByItemId(itemId) > 0;

    showLevel(row, itemId);
    showSkillCard(row, SkillCard::of(skill), {.nameNode = "mSkillPicName"});
    row.setText("mOpenLV", text("@SkillOpenAtLevel", skill.openLevel));
    row.setVisible({{"mMpNode", found && learned}, {"mOpenLV", found && !learned}});
    row.setImage("mUpgrade", skill.type == SEConfig::UpgradeType::Replace ? SEConfig::SEChange : SEConfig::SEUp);
    row.setEnabled("mUpgrade", learned);
    row.on("onUpgrade", [this, itemId] { upgrade(itemId); });
    startAnimationLater(row);
  }

  void showLevel(Row& row, int itemId) {
    using namespace GameConfig::ColorMap;
    const int level = specialty().getSkillLevelInfoByItemId(itemId);
    const int temp = specialty().getTempLevel(itemId);
    // Lent levels are split off only if something remains: level 5 with 2 lent shows Lv.3 and +2,
    // while level 2 with 2 lent shows Lv.2 alone.
    const int lent = temp > 0 && level > temp ? temp : 0;
    row.setText({{"mSkillPicLV", level > 0 ? numbered("Lv.", level - lent) : text("@SENoLearn")},
                 {"mTempLv", lent > 0 ? numbered("+", lent) : ""}});
    row.setColor("mSkillPicLV", level > 0 ? COLOR_WHITE : COLOR_RED);
  }

  void upgrade(int itemId) {
    // An unlearned skill is refused here as well, with a message, whatever state its button shows.
    if (specialty().getSkillLevelInfoByItemId(itemId) <= 0) return notify("@SESkillNotLearn");
    SEUpgradePage_ShowSEUpgradeByItemId(game(), itemId, profession);
  }
};

}  // namespace

void SEMainPage_ShowSEPageByProfession(Game& game, int profession) {
  game.use<SEMainPage>().profession = profession;
  PageManager::changePage(game, kPageName);
}

void addSEMainPage(PageCatalogue& pages) { pages.add<SEMainPage>(kPageName); }
