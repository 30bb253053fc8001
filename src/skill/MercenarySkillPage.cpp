/*
 * Shows the skills one mercenary carries and leads on to the page that replaces them. The role id
 * and the index are set from outside before the page is shown; the id picks the slots to draw, and
 * both are handed on to the chooser. The slots are redrawn on entry, on a refresh and on either of
 * two server replies.
 */
#include "skill/MercenarySkillPage.h"

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "guide/NewbieGuideManager.h"
#include "runtime/Page.h"
#include "skill/ReplaceSkillPage.h"
#include "skill/SkillSlots.h"

namespace {

constexpr const char* kPageName = "MercenarySkillPage";

class MercenarySkillPage final : public Page {
 public:
  explicit MercenarySkillPage(Game& game) : Page(game, kPageName, {.layoutFile = "MercenarySkillPopUp"}) {
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MERCENARYSKILL); });
    on("onClose", &MercenarySkillPage::close);
    on("onReplace", &MercenarySkillPage::chooseSkills);
    on("onReplaceSkill", &MercenarySkillPage::chooseSkills);
    on("onSkillspecialty", [] {});  // only the hero has one
    on(ZQ_pb::ROLE_CARRY_SKILL_S, &MercenarySkillPage::showSlots);
    on(ZQ_pb::SKILL_CHANGE_ORDER_S, &MercenarySkillPage::showSlots);
    onRefresh([this] {
      showSlots();
      PageManager::refreshPage(this->game(), "MercenaryPage_RefreshSkill");
    });
  }

  void setMercenary(int64_t roleId, int index) {
    roleId_ = roleId;
    index_ = index;
  }

 private:
  void onEnter() override {
    NewbieGuideManager::guide(game(), GameConfig::NewbieGuide::FirstSkill);
    showSlots();
  }

  void showSlots() {
    showMercenarySkillSlots(game(), list("mContent"), roleId_, [this] { chooseSkills(); });
  }

  void chooseSkills() {
    // The chooser makes its offer once, on entry, so role and index have to be set before the
    // push; the other way round it could open with those of an earlier mercenary.
    ReplaceMercenarySkillPage_setBagId(game(), roleId_, index_);
    PageManager::pushPage(game(), "ReplaceMercenarySkillPage");
  }

  int64_t roleId_ = 0;
  int index_ = 1;
};

}  // namespace

void MercenarySkillPage_SetInfo(Game& game, int64_t roleId, int index) {
  game.use<MercenarySkillPage>().setMercenary(roleId, index);
}

void addMercenarySkillPage(PageCatalogue& pages) { pages.add<MercenarySkillPage>(kPageName); }
