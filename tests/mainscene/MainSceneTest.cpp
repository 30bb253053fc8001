// The main screen and the first-time hints.
#include <fmt/core.h>

#include "chat/ChatLists.h"
#include "config/GameConfig.h"
#include "guide/NewbieGuideManager.h"
#include "mainscene/MainScenePageInfo.h"
#include "player/UserInfo.h"
#include "runtime/PageManager.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

class MainSceneTest : public ClientTest {
 protected:
  void goHome() { tap("onMainPageBtn"); }

  // The command picks which part of the page to refresh; an empty one asks for the general
  // refresh. The wait lets it take effect before a test looks.
  void refresh(std::string_view command = "") {
    PageManager::refreshPage(game(), "MainScenePage", command);
    wait();
  }

  // Throws away the messages that the change itself may raise, so a later floats() holds those of
  // the test's own taps.
  void becomeHero(int level, int fight) {
    pushHero(fmt::format("itemId: 1 prof: 1 name: 'Aldric' level: {} fight: {}", level, fight));
    floats();
  }

  // The number of items is what matters, because the chest tells its reward from others by a count
  // of five.
  void award(int items) {
    std::string shown;
    for (int i = 0; i < items; ++i) shown += "showItems { itemType: 10000 itemId: 1002 itemCount: 1 } ";
    push(PLAYER_AWARD_S, "rewards { " + shown + "}");
  }
};

TEST_F(MainSceneTest, ShowsTheHeroAndFollowsASync) {
  goHome();
  EXPECT_EQ(textOf("mName"), "Aldric");
  EXPECT_EQ(textOf("mLV"), "Lv.60");
  EXPECT_EQ(node("mVip").image, GameConfig::Image::Vip(5));
  // Nine billion doesn't fit in 32 bits, so the coins have to stay 64 bits wide from the message
  // to the label.
  push(PLAYER_INFO_SYNC_S, "playerInfos { playerId: 10001 gold: 7 coin: 9000000000 }");
  EXPECT_EQ(textOf("mGold"), "7");
  EXPECT_EQ(textOf("mCoin"), "9000000000");
}

// Two buttons share PlayerInfoPage, and the chat button leads to BattlePage.
TEST_F(MainSceneTest, EachButtonLeadsToItsPage) {
  const std::pair<const char*, const char*> ways[] = {
      {"onMainArena", "ArenaPage"},
      {"onMainGift", "GiftPage"},
      {"onMainFair", "MarketPage"},
      {"onMainRefining", "MeltPage"},
      {"onAnnoucement", "AnnouncePage"},
      {"onActivities", "ActivityPage"},
      {"onRecharge", "RechargePage"},
      {"onHelp", "HelpPage"},
      {"onMyInfo", "PlayerInfoPage"},
      {"onPersonalConfidence", "PlayerInfoPage"},
      {"onNewTask", "AchievementPage"},
      {"onFightingRanking", "ProfessionRankingPage"},
      {"onChat", "BattlePage"},
      {"onManyPeopleArena", "PVPActivityPage"},
      {"onMail", "MailPage"},
      {"onMainGuild", "GuildPage"},
      {"onMessageChat", "LeaveMessagePage"},
      {"onFriend", "FriendPage"},
      {"onActivityDailyLogin", "DailyLogin"},
  };
  for (const auto& [event, page] : ways) {
    goHome();
    tap(event);
    wait(0.1);
    EXPECT_EQ(topPage(), page) << event;
    // Closes what the button opened, so that no popup covers the main page in the next round.
    PageManager::popAllPage(game());
    wait();
  }
}

// The hero is first one level below the limit, 11 against the 12 in the message, with a fight
// value of 999. Then both rise together, to 12 and 1000, and both doors open.
TEST_F(MainSceneTest, TheArenaAndTheGuildRefuseABeginner) {
  goHome();
  becomeHero(GameConfig::ALLIANCE_OPEN_LEVEL - 1, 999);
  play("tap onMainArena\ntap onMainGuild");
  EXPECT_THAT(floats(), ElementsAre(language("@ArenaLimit"), "Guilds open at level 12."));
  EXPECT_EQ(topPage(), "MainScenePage");

  becomeHero(GameConfig::ALLIANCE_OPEN_LEVEL, 1000);
  tap("onMainArena");
  EXPECT_EQ(topPage(), "ArenaPage");
  // The guild button gives no message this time, so the floats stay empty.
  play("tap onMainPageBtn\ntap onMainGuild");
  EXPECT_THAT(floats(), IsEmpty());
}

TEST_F(MainSceneTest, BroadcastsTakeTurnsAndThenLeaveTheLineEmpty) {
  // Broadcasts already in the list would take their turns first and upset the times below.
  game().use<ChatLists>().worldBroadCastList.clear();
  push(PUSH_CHAT_S, "chatMsg { type: 3 chatMsg: 'first' } chatMsg { type: 3 chatMsg: 'second' }");
  goHome();
  // A broadcast stays for about 8 seconds: the first is still there at 7.8, the second has
  // replaced it at 8.1, and by 16.2 the line is empty.
  wait(7.8);
  EXPECT_THAT(column("mNoticeTex", "NoticeItem"), ElementsAre("first"));
  wait(0.3);
  EXPECT_THAT(column("mNoticeTex", "NoticeItem"), ElementsAre("second"));
  wait(8.1);
  EXPECT_EQ(rowCount("NoticeItem"), 0);
}

// A positive number lights the dot of its type and the same number negated puts it out, so 7 and
// -7 act on the PVP button.
TEST_F(MainSceneTest, NoticesLightDotsAndThePvpButtonHasOneOnlyWithNews) {
  options.noSample = true;
  goHome();
  EXPECT_FALSE(isShown("mManyPeopleArenaPoint"));
  EXPECT_FALSE(isShown("mCrossServerWarPoint"));
  const std::pair<int, const char*> dots[] = {{1, "mMailPoint"},  {3, "mGiftPoint"},
                                              {4, "mGuildPoint"}, {5, "mRegimentWarPoint"},
                                              {6, "mArenaPoint"}, {7, "mManyPeopleArenaPoint"}};
  for (const auto& [type, dot] : dots) {
    for (const int sign : {1, -1}) {
      PageManager::sendNewInfo(game(), sign * type);
      wait();
      EXPECT_EQ(isShown(dot), sign > 0) << dot;
    }
  }
}

TEST_F(MainSceneTest, TheWorldBossButtonKeepsItsLayoutUntilTheFirstStatePush) {
  options.noSample = true;
  goHome();
  // A refresh before any boss state must not hide the button. After that the state decides: 2
  // hides it, and 1 shows it with the picture of the boss named by activityBossId.
  refresh();
  EXPECT_TRUE(isShown("mWorldBoss"));
  push(WORLD_BOSS_STATE_PUSH, "state: 2");
  EXPECT_FALSE(isShown("mWorldBoss"));
  push(WORLD_BOSS_STATE_PUSH, "state: 1 activityBossId: 2");
  EXPECT_TRUE(isShown("mWorldBoss"));
  EXPECT_EQ(node("mWorldBoss").image, GameConfig::WorldBossPic::beast);
}

// Days 1 and 8 are the edges of the range, 0 and 9 their neighbours outside it.
TEST_F(MainSceneTest, TheLoginDayShowsFromTheFirstToTheEighth) {
  goHome();
  for (const int day : {0, 1, 8, 9}) {
    push(REGISTER_CYCLE_INFO_S, fmt::format("registerSpaceDays: {}", day));
    EXPECT_EQ(isShown("mActivityDailyLoginNode"), day == 1 || day == 8) << day;
  }
  // Day 9 came last, but it just hid the node and left the label at day 8.
  EXPECT_THAT(textOf("mActivityDailyLoginLabel"), StartsWith("Day 8"));
}

// Status 0 and 1 mean that the gift still waits; -1, 2 and 3 don't. The first four values switch
// the answer each time, so a page that kept its former state would fail.
TEST_F(MainSceneTest, TheFirstGiftFollowsItsStatus) {
  goHome();
  for (const auto& [status, waiting] : {std::pair{0, true}, {2, false}, {1, true}, {-1, false}, {3, false}}) {
    push(STATE_INFO_SYNC_S, fmt::format("giftStatus: {}", status));
    refresh();
    EXPECT_EQ(isShown("mPackageBtnNode"), waiting) << status;
    EXPECT_EQ(game().use<UserInfo>().guideInfo.Gift, waiting) << status;
  }
}

TEST_F(MainSceneTest, OnlyAFiveItemRewardAfterTheTapOpensTheChest) {
  // With the server off the fetch gets no answer, and the rewards come from award() at the moments
  // the test chooses.
  play("server off\npush STATE_INFO_SYNC_S giftStatus: 0\ntap onMainPageBtn");
  // Five items before the tap are some other reward and must leave the chest shut.
  award(5);
  EXPECT_FALSE(isShown("mOpenedChest"));
  sent();
  tap("onPackageBtn");
  EXPECT_THAT(sent(), ElementsAre("FETCH_GIFT_C giftId: 1"));
  EXPECT_FALSE(isShown("mPackageBtnNode"));
  // After the tap the count still has to match: four items don't open it.
  award(4);
  EXPECT_FALSE(isShown("mOpenedChest"));

  push(STATE_INFO_SYNC_S, "giftStatus: 2");
  award(5);
  EXPECT_TRUE(isShown("mOpenedChest"));
  wait(2.1);
  EXPECT_FALSE(isShown("mPackageBtnNode"));
}

// The first number is the coins. With 0 and 40 nothing floats, with 25 and 40 the coins rise as
// +25, and the "assembly" refresh clears the text away.
TEST_F(MainSceneTest, ABattleAwardFloatsOnlyWithBothAmounts) {
  goHome();
  game().use<MainScenePageInfo>().setAddAwardData(0, 40);
  refresh("runAddCoinAni");
  EXPECT_EQ(rowCount("A_LvText"), 0);
  game().use<MainScenePageInfo>().setAddAwardData(25, 40);
  refresh("runAddCoinAni");
  EXPECT_THAT(column("mCoin", "A_LvText"), ElementsAre("Coins +25"));
  refresh("assembly");
  EXPECT_EQ(rowCount("A_LvText"), 0);
}

TEST_F(MainSceneTest, EachHintShowsOnceForEachPlayer) {
  // The sample player counts as having seen the hints, as the last test shows, so this one takes
  // another server id to begin with none seen.
  options.settings["serverId"] = "3";
  // Asks for the hint and tells whether its popup came up. A popup must have a text, and it is
  // cancelled so that it can't be taken for the next one.
  const auto shows = [this](const char* key) {
    NewbieGuideManager::guide(game(), key);
    wait();
    if (topPage() != "NewbieGuidePopUp") return false;
    EXPECT_THAT(textOf("mDecisionTex"), Not(IsEmpty()));
    tap("onCancel");
    return true;
  };
  using namespace GameConfig::NewbieGuide;
  for (const char* key : {FirstSmelt, FirstFight, FirstFailBoss, FirstSkill, FirstFightBoss}) {
    EXPECT_TRUE(shows(key)) << key;
    EXPECT_FALSE(shows(key)) << key;
  }
  // The mark belongs to the player: logging in again as the same one keeps it, another player
  // starts afresh.
  play("relogin same");
  EXPECT_FALSE(shows(FirstSmelt));
  play("relogin other");
  EXPECT_TRUE(shows(FirstSmelt));
}

// Under the sample's own settings the first visit to the battle page puts no hint on top of it.
TEST_F(MainSceneTest, TheSampleVeteranHasSeenTheHints) {
  tap("onBattlePageBtn");
  EXPECT_EQ(topPage(), "BattlePage");
}

}  // namespace
