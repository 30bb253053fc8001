// The hub: the hero's figures, the red dots, the broadcasts, the first gift and a button for every feature.
#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "config/GameConfig.h"
#include "config/ShopTables.h"
#include "config/Templates.h"
#include "dialogs/HelpPage.h"
#include "mainscene/ExpBar.h"
#include "mainscene/MainSceneButtons.h"
#include "mainscene/MainScenePageInfo.h"
#include "mainscene/MainScenePages.h"
#include "mainscene/Marquee.h"
#include "mainscene/NoticePointState.h"
#include "player/RedNotice.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "protobuf/Reward.pb.h"
#include "pvp/PVPActivityPage.h"
#include "pvp/crossserver/CSManager.h"
#include "pvp/worldboss/WorldBossManager.h"
#include "runtime/Page.h"
#include "ui/TabletWindow.h"

namespace {

constexpr int kFirstGiftId = 1;
// A bit mask on the gift status: 1 & 2 is 0, so the gift still waits, while 3 & 2 is 2, so it is
// taken.
constexpr int kFirstGiftTakenBit = 2;
// The reward doesn't say which request it answers; the first gift is known by its number of items.
constexpr int kFirstGiftItems = 5;
// How long the page's redraw is held back after the first gift arrives, so that it doesn't cut
// into the animation.
constexpr double kFirstGiftAnimationSeconds = 2;

// Draws from shared state in two ways. A refresh redraws the slower figures, and onExecute polls
// the change flags, the broadcasts and the hints. Data that came while another page was shown are
// picked up by onEnter.
class MainScenePage final : public Page {
 public:
  explicit MainScenePage(Game& game) : Page(game, "MainScenePage", {}) {
    bindMainSceneButtons(*this);
    on("onHelp", &MainScenePage::showHelp);
    on("onPackageBtn", &MainScenePage::fetchFirstGift);
    on(ZQ_pb::PLAYER_AWARD_S, &MainScenePage::takeAward);
    onRefresh(&MainScenePage::obey);
  }

 private:
  void onInit() override { FreeTypeConfig(game()); }

  void onLoad() override {
    loadLayoutFile(isTabletWindow(game()) ? "MainScene_ipad" : "MainScene");
    // The exchange lets only the first load of this page object ask for the red notices.
    if (std::exchange(m_isFistEnter, false)) PageManager::refreshRedNotice(game());
  }

  void onEnter() override {
    runAnimation("Suspension");
    refreshPage();
    drawDots();
    // The rewind must come before the step: it clears the running state, so the step can take a
    // waiting broadcast at once.
    marquee_.rewind();
    marquee_.step(frameTime());
  }

  void onExecute() override {
    // The flag is cleared as it is read, so the dots are redrawn once for each change and not on
    // every call.
    if (std::exchange(dots_.isChange, false)) drawDots();
    if (std::exchange(info_.assemblyFinish, false)) runAnimation("Suspension");
    marquee_.step(frameTime());
    drawHints();
    // The PvP dots are drawn on every call, but with the news flag that the last drawDots found.
    drawPvpDots();
  }

  // Handles the command that comes with a refresh. Every command, known or not, ends in a full
  // redraw; the two named ones first start or remove the floating award.
  void obey(const std::string& command) {
    if (command == "runAddCoinAni") floatBattleAward();
    if (command == "assembly") removeEmbedded("mLVAniNode");
    refreshPage();
  }

  void refreshPage() {
    drawHero();
    MainFrame_RefreshExpBar(game());
    drawLoginDay();
    drawFirstGift();
    drawWorldBoss();
  }

  // Before the first state push the button stays as the layout has it.
  void drawWorldBoss() {
    const auto& boss = game().use<WorldBossManager>();
    using enum WorldBossManager::MainPageButton;
    if (boss.showMainPageButton == unknown) return;
    setVisible("mWorldBoss", boss.showMainPageButton == show);
    if (boss.showMainPageButton != show) return;
    const bool special = boss.getBossType() == WorldBossManager::BossType::ActivityBoss;
    setImage("mWorldBoss", special ? GameConfig::WorldBossPic::beast : GameConfig::WorldBossPic::normal);
  }

  void drawHero() {
    // The sync comes first, because the texts and images below are read from the same object.
    user_.sync();
    setText({{"mName", user_.name()},
             {"mCoin", user_.coin()},
             {"mGold", user_.gold()},
             {"mLV", text("@MyLevel", user_.level())}});
    setImage({{"mOccupation", RoleManager::getOccupationIconById(game(), user_.roleItemId())},
              {"mPoster", RoleManager::getPosterById(game(), user_.roleItemId())},
              {"mVip", user_.getVipImage()}});
  }

  void drawLoginDay() {
    setVisible("mActivityDailyLoginNode", info_.loginDay != 0);
    if (info_.loginDay == 0) return;
    const LoginDayRow* day = ConfigManager::getLoginCfg(game()).lookup(info_.loginDay);
    // A day without a row in the table leaves the label blank but the node visible.
    setText("mActivityDailyLoginLabel", day ? day->description : "");
  }

  void drawDots() {
    setVisible({{"mMailPoint", dots_.MAIL_POINT_OPEN},
                {"mGiftPoint", dots_.GIFT_NEW_MSG},
                {"mGuildPoint", dots_.ALLIANCE_BOSS_OPEN},
                {"mActivityPoint", dots_.ACTIVITY_POINT},
                {"mRegimentWarPoint", dots_.REGINMENTWAR_POINT},
                {"mMyInfoPoint", dots_.TITLE_CHANGE_MSG},
                {"mArenaPoint", dots_.ARENARECORD_POINT}});
    // The news check is made here and its result kept, so that drawPvpDots can reuse it between
    // changes of the dots.
    hasPvpNews_ = isShowPVPActivityRedPoint(game());
    drawPvpDots();
  }

  void drawPvpDots() { game().use<CSManager>().refreshCrossServerWarMainRedPoint(*this, hasPvpNews_); }

  void drawHints() {
    // The hint needs all four conditions. One tap on help hides it for as long as this page object
    // lives, even if the guide still asks for it.
    setVisible("mNewbeeHintNode",
               user_.hasFastFight() && user_.hasPassGiftEquip() && user_.guideInfo.Help && !m_hasClickedHelp);
    if (has("mChatPoint")) setVisible("mChatPoint", hasUnreadChat());
  }

  bool hasUnreadChat() const {
    return game().use<ChatManager>().hasNewMsgWithoutCur() || game().use<ChatLists>().hasNewMemberChatComing;
  }

  void showHelp() {
    m_hasClickedHelp = true;
    PageManager::showHelp(game(), GameConfig::HelpKey::HELP_MAIN);
  }

  // Derives the gift button, its hint and two guide flags from one status. Status 1 shows the
  // button and the hint, and status 3 hides both. A negative status hides the button but leaves
  // the hint as it was. Without a status the button is left alone.
  void drawFirstGift() {
    const auto& state = user_.stateInfo();
    const bool withdrawn = state.giftstatus() < 0;
    // The negative case must be excluded before the bit is tested: -4 & 2 is 0 and would otherwise
    // read as a waiting gift.
    const bool waiting = state.has_giftstatus() && !withdrawn && (state.giftstatus() & kFirstGiftTakenBit) == 0;
    if (state.has_giftstatus()) setVisible("mPackageBtnNode", waiting);
    if (!withdrawn) setVisible("mNewbeeHintNode2", waiting);
    user_.guideInfo.Gift = waiting;
    // Equip is only ever raised here; a gift that waits again doesn't lower it.
    if (!waiting) user_.guideInfo.Equip = true;
  }

  void fetchFirstGift() {
    Reward_pb::ZQFetchGift request;
    request.set_giftid(kFirstGiftId);
    send(ZQ_pb::FETCH_GIFT_C, request, Wait::no);
    // takeAward needs this flag to tell the gift's reward from others with the same number of
    // items.
    m_hasClickedFetchGift = true;
    setVisible("mPackageBtnNode", false);
  }

  // Takes every reward push. One without rewards is ignored, and an ordinary one redraws the page
  // at once. The first gift needs both a sent request and five items; it plays its animation, and
  // the redraw follows two seconds later.
  void takeAward(const Reward_pb::ZQPlayerReward& award) {
    if (!award.has_rewards()) return;
    if (!m_hasClickedFetchGift || award.rewards().showitems_size() != kFirstGiftItems) return refreshPage();
    m_hasClickedFetchGift = false;
    runAnimation("PackageAni");
    after(kFirstGiftAnimationSeconds, &MainScenePage::refreshPage);
  }

  // Floats the amounts left by setAddAwardData. Both must be above 0, so an award of coins alone
  // shows nothing. The amounts aren't cleared, so a repeated command floats them again.
  void floatBattleAward() {
    const auto [coin, exp] = info_.battleAward;
    if (!has("mLVAniNode") || coin <= 0 || exp <= 0) return;
    // An earlier award that is still embedded is removed first, so that two don't overlap.
    removeEmbedded("mLVAniNode");
    View& award = embed("mLVAniNode", "A_LvText");
    award.setText({{"mExp", text("@ExpAddAmont", exp)}, {"mCoin", text("@CoinAddAmont", coin)}});
    award.runAnimation("Default Timeline");
  }

  // These references point at objects shared with the push handlers, which is how a change made
  // elsewhere reaches onExecute and refreshPage.
  UserInfo& user_ = game().use<UserInfo>();
  NoticePointState& dots_ = game().use<NoticePointState>();
  MainScenePageInfo& info_ = game().use<MainScenePageInfo>();
  BroadcastMarquee marquee_{*this};
  bool hasPvpNews_ = false;
  bool m_isFistEnter = true;
  bool m_hasClickedHelp = false;
  bool m_hasClickedFetchGift = false;
};

}  // namespace

void addMainScenePage(PageCatalogue& pages) { pages.add<MainScenePage>("MainScenePage"); }
