/*
 * Shows the player's own profile and opens the pages that change parts of it. Each drawing syncs
 * UserInfo and then fills the labels, pictures and title from it and the role tables. The rename
 * and signature pages ask for a refresh by page name when they succeed, which runs the same
 * drawing again. The log-off button depends on the channel: some channels get their own account
 * screen, the others the game's log-out offer.
 */
#include "player/pages/PlayerInfoPage.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/GameMaths.h"
#include "host/services/Platform.h"
#include "mainscene/NoticePointState.h"
#include "player/LogOut.h"
#include "player/RoleManager.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "recharge/RechargePages.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "PlayerInfoPage";
// Handed to the wrapping helper for this page's label; SignaturePage wraps the same text with a
// width of its own.
constexpr int kSignatureWidth = 18;

class PlayerInfoPage final : public Page {
 public:
  explicit PlayerInfoPage(Game& game) : Page(game, kPageName, {.layoutFile = "PersonalConfidencePopUp"}) {
    on("onClose", &PlayerInfoPage::close);
    on("onCancellation", &PlayerInfoPage::onLogOff);
    on("onChangeSignature", [&game] { PageManager::pushPage(game, "SignaturePage"); });
    on("onVIPDetailed", [&game] { RechargePage_showPage(game, /*isRecharge=*/false); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::PERSONAL_INFO); });
    on("onOpinion", [&game] { game.host().platform().userFeedBack(); });
    on("onChangeTitle", &PlayerInfoPage::onChangeTitle);
    on("onBattleSetUp", [&game] { PageManager::pushPage(game, "BattleSettingPage"); });
    on("onChangeName", [&game] { PageManager::pushPage(game, "ChangeNamePage"); });
    // The page name in PageManager::refreshPage leads here, so a page that changes the profile
    // needs no access to this class.
    onRefresh(&PlayerInfoPage::showPlayerInfo);
  }

 private:
  // The button caption depends on the channel alone, so it is set on entry and not with every
  // refresh.
  void onEnter() override {
    setText("mCancellation", text(hasUserCenter() ? "@UserCenter" : "@LogOffTitle"));
    showPlayerInfo();
  }

  // These channels manage accounts on a screen of their own.
  bool hasUserCenter() const {
    const std::string channel = game().host().platform().getClientChannel();
    return channel == "PP" || channel == "KY";
  }

  void showPlayerInfo() {
    auto& user = game().use<UserInfo>();
    // Without the sync, a refresh after a rename could still draw the old values.
    user.sync();
    setText({{"mName", user.name()},
             {"mID", user.playerId()},
             {"mOccupation", RoleManager::getOccupationById(game(), user.roleItemId())},
             {"mLevel", text("@LevelInfo", user.level())},
             {"mExp", experience(user)},
             {"mVipLevelNum", user.vipLevel()},
             {"mMySignature", GameMaths::stringAutoReturnForScript(user.signature(), kSignatureWidth)}});
    setVisible("mChangeTitlePoint", game().use<NoticePointState>().TITLE_CHANGE_MSG);
    setImage({{"mVIP", user.getVipImage()}, {"mPic", RoleManager::getIconById(game(), user.roleItemId())}});
    showTitle();
  }

  // Levels above the cap read the row of the cap: with a cap of 100, level 120 would show the
  // experience needed at 100. A level of 0 or a missing row gives an empty string instead of a
  // broken fraction.
  std::string experience(const UserInfo& user) const {
    const int level = std::min(user.level(), GameConfig::LevelLimit::PlayerLevel);
    const RoleLevelExpRow* row = level > 0 ? ConfigManager::getRoleLevelExpCfg(game()).lookup(level) : nullptr;
    return row ? fmt::format("{}/{}", user.exp(), row->exp) : "";
  }

  // An id of 0 means that no title is worn, and hides the whole title node. A title without a text
  // gives an empty label.
  void showTitle() {
    const auto& titles = game().use<TitleManager>();
    const int titleId = titles.myNowTitleId();
    setVisible("mPlayerTitleNode", titleId > 0);
    setImage("mPlayerTitleSprite", titles.getTittleBG(titleId));
    setText("mPlayerTitle", titles.getTitleStrById(titleId).value_or(""));
  }

  // Uses the same test as the caption in onEnter, so the button does what it says.
  void onLogOff() { hasUserCenter() ? game().host().platform().switchUsers() : offerLogOut(game(), "@LogOffMSG"); }

  // Opening the title page counts as having seen the news. The stored flag is cleared so that
  // later redraws keep the dot hidden, and the dot on this page is hidden at once, without waiting
  // for a refresh.
  void onChangeTitle() {
    PageManager::pushPage(game(), "PlayerTitlePage");
    auto& dots = game().use<NoticePointState>();
    dots.TITLE_CHANGE_MSG = false;
    dots.isChange = true;
    setVisible("mChangeTitlePoint", false);
  }
};

}  // namespace

void MainFrame_onPlayerInfoPageBtn(Game& game) { PageManager::pushPage(game, kPageName); }

void addPlayerInfoPage(PageCatalogue& pages) { pages.add<PlayerInfoPage>(kPageName); }
