/*
 * Offers to unlock the skill specialty of a profession in return for items, then plays the
 * animation that leads to the specialty page. The profession travels along: the show function
 * stores it in the popup, the popup passes it to the animation page, and that one to the main
 * page. Confirming only sends a request; the popup closes when the server reports the specialty
 * open.
 */
#include "skill/SEEnterPage.h"

#include <fmt/core.h>

#include "dialogs/DecisionPage.h"
#include "host/Log.h"
#include "item/UserItemManager.h"
#include "protobuf/SkillEnhance.pb.h"
#include "runtime/Page.h"
#include "skill/SEConfig.h"
#include "skill/SEMainPage.h"
#include "skill/SEManager.h"
#include "stage/elite/EliteMapManager.h"
#include "ui/RewardSlots.h"

namespace {

constexpr const char* kEnterPage = "SEEnterPage";
constexpr const char* kAnimationPage = "SEEnterAniPopUpPage";

// Before the unlock, the passive skill is shown at this specialty level.
constexpr int kPreviewLevel = 96;
constexpr int kLineWidth = 14;

using SEConfig::OpenItem;

class SEEnterPage final : public Page {
 public:
  explicit SEEnterPage(Game& game) : Page(game, kEnterPage, {.layoutFile = "SkillOpenSpecialtyPopUp"}) {
    on("onClose", &SEEnterPage::close);
    on("onCancel", &SEEnterPage::close);
    on("onConfirmation", &SEEnterPage::unlock);
    on("onGoodsBtn02", [this] { GameUtil::showTip(*this, "mGoodsBtn01", {OpenItem.type, OpenItem.itemId}); });
    on(ZQ_pb::SKILL_ENHANCE_OPEN_STATE_S, &SEEnterPage::onOpenState);
  }

  int profession = 0;

 private:
  int owned() const { return game().use<UserItemManager>().getCountByItemId(OpenItem.itemId); }

  void onEnter() override {
    showPassiveSkill();
    const ResourceCell cell{"mGoodsPic01", "mGoodsBtn01", "mGoodsNum01", "mGoodsName01"};
    // The text is set after the filling because both are given the same count node, and it has to
    // end up as owned against needed, such as 3/5.
    if (NodeHelper::fillResource(*this, OpenItem, cell)) {
      setText(cell.countNode, fmt::format("{}/{}", owned(), OpenItem.count));
    }
  }

  void showPassiveSkill() {
    const auto& specialty = game().use<SEManager>();
    const PassiveSkillRow* passive = specialty.getSEStaticSkillByProfession(profession);
    if (!passive) return logWarning("profession {} has no passive skill", profession);
    const bool isOpen = specialty.isOpen(profession);
    setImage("mSkillPic", passive->icon);
    setText({{"mSkillSpecialtyName", passive->name},
             {"mSkillSpecialtyTex", describePassiveSkill(*passive, isOpen ? 0 : kPreviewLevel, kLineWidth)},
             {"mSkillSpecialtyExplain", isOpen ? passive->tip : passive->mainPagedes}});
  }

  void unlock() {
    // With the 5 items in hand the request goes out without a wait, and onOpenState() carries on
    // from the reply. With fewer, a yes leads to the elite maps instead.
    if (owned() >= OpenItem.count) return send(ZQ_pb::SKILL_ENHANCE_OPEN_C, Wait::no);
    PageManager::showConfirm(game(), text("@SEItemNotEnoughTitle"), text("@SEItemNotEnoughMsg"),
                             onYes([this] { EliteMapManager::enterEliteMapInfoByProfId(game()); }));
  }

  void onOpenState(const SkillEnhance_pb::ZQSkillEnhanceOpenState& state) {
    // A reply that says not open leaves the popup standing, so the player can still act on it.
    if (!state.isopen()) return;
    close();
    SEEnterAniPopUpPage_ShowSEAniPageByProfession(game(), profession);
  }
};

class SEEnterAniPopUpPage final : public Page {
 public:
  explicit SEEnterAniPopUpPage(Game& game) : Page(game, kAnimationPage, {.layoutFile = "SkillSpecialtyAni"}) {
    // Here `game` names the constructor's parameter, which the lambda does not capture, so the
    // member has to be reached as this->game().
    onAnimationDone("Default Timeline", [this] {
      close();
      SEMainPage_ShowSEPageByProfession(this->game(), profession);
    });
  }

  int profession = 0;
};

}  // namespace

void SEEnterPage_showSEEnterByProfession(Game& game, int profession) {
  game.use<SEEnterPage>().profession = profession;
  PageManager::pushPage(game, kEnterPage);
}

void SEEnterAniPopUpPage_ShowSEAniPageByProfession(Game& game, int profession) {
  game.use<SEEnterAniPopUpPage>().profession = profession;
  PageManager::pushPage(game, kAnimationPage);
}

void addSEEnterPages(PageCatalogue& pages) {
  pages.add<SEEnterPage>(kEnterPage);
  pages.add<SEEnterAniPopUpPage>(kAnimationPage);
}
