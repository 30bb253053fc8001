/*
 * Connects the main screen's buttons to the pages they open. Plain buttons come from two tables,
 * one for pages that are changed to and one for popups that are pushed. Buttons that need a
 * condition, some preparation or an extra argument have their own handlers, all bound in
 * bindMainSceneButtons.
 */
#include "mainscene/MainSceneButtons.h"

#include "config/GameConfig.h"
#include "player/UserInfo.h"
#include "runtime/HostValues.h"
#include "runtime/Page.h"

namespace {

struct Destination {
  const char* event;
  const char* pageName;
};

// These take the main screen's place.
const std::initializer_list<Destination> kMainPages = {
    // Trade and standing
    {"onMainFair", "MarketPage"},
    {"onFightingRanking", "ProfessionRankingPage"},

    // War
    {"onManyPeopleArena", "PVPActivityPage"},
    {"onWorldBoss", "WorldBossPage"},

    // Events
    {"onActivities", "ActivityPage"},
    {"onActivityDailyLogin", "DailyLogin"},

    // People
    {"onFriend", "FriendPage"},
};

// These open over it.
const std::initializer_list<Destination> kPopups = {
    // Gifts and diamonds
    {"onMainGift", "GiftPage"},
    {"onRecharge", "RechargePage"},

    // The hero
    {"onPersonalConfidence", "PlayerInfoPage"},
    {"onMyInfo", "PlayerInfoPage"},

    // Quests
    {"onNewTask", "AchievementPage"},

    // Equipment
    {"onMainRefining", "MeltPage"},

    // Letters
    {"onMail", "MailPage"},
};

void enterArena(Page& screen) {
  constexpr int kLeastFightValue = 1000;
  // A fight value of 999 is refused with a notice, and exactly 1000 gets in.
  if (screen.game().use<UserInfo>().fight() < kLeastFightValue) return screen.notify("@ArenaLimit");
  PageManager::changePage(screen.game(), "ArenaPage");
}

void enterGuild(Page& screen) {
  auto& user = screen.game().use<UserInfo>();
  // Comes before the level is read, so the check uses the synced value.
  user.sync();
  if (user.level() < GameConfig::ALLIANCE_OPEN_LEVEL) {
    return screen.notify("@AllianceLevelNotReached", GameConfig::ALLIANCE_OPEN_LEVEL);
  }
  PageManager::changePage(screen.game(), "GuildPage");
}

void openWorldChat(Game& game) {
  // The fight page is shown first, and the refresh then tells "BattlePage" to go to its world
  // chat.
  PageManager::showFightPage(game);
  PageManager::refreshPage(game, "BattlePage", "WorldChat");
}

void openLeaveMessages(Game& game) {
  // Clears the new-message mark as the page is opened, whatever the player then reads.
  common::setBlackBoardVariable(game, GameConfig::Default::NewMsgKey, false);
  PageManager::pushPage(game, "LeaveMessagePage");
}

}  // namespace

// The handlers keep references to the screen and the game, so both must outlive them. A new button
// without conditions needs only a table entry, whose event name should not be bound elsewhere.
void bindMainSceneButtons(Page& screen) {
  Game& game = screen.game();
  for (const Destination& to : kMainPages) {
    screen.on(to.event, [&game, to] { PageManager::changePage(game, to.pageName); });
  }
  for (const Destination& to : kPopups) {
    screen.on(to.event, [&game, to] { PageManager::pushPage(game, to.pageName); });
  }
  screen.on("onMainArena", [&screen] { enterArena(screen); });
  screen.on("onMainGuild", [&screen] { enterGuild(screen); });
  screen.on("onChat", [&game] { openWorldChat(game); });
  screen.on("onMessageChat", [&game] { openLeaveMessages(game); });
  screen.on("onAnnoucement", [&game] { PageManager::pushPage(game, "AnnouncePage", true); });
}
