/*
 * Shows the hub of the PVP modes and decides whether a tap may lead on. Some taps change the page
 * at once after a check, while others only send a request, and the page moves when the reply comes
 * in. World boss replies go into WorldBossManager first, and the button is then drawn from what
 * the manager holds. The dots are read again on every frame. The same flags, joined into one
 * answer, tell the rest of the game whether the hub has news.
 */
#include "pvp/PVPActivityPage.h"

#include <fmt/format.h>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/Clock.h"
#include "host/services/GameMaths.h"
#include "mainscene/NoticePointState.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "protobuf/WorldBoss.pb.h"
#include "pvp/campwar/CampWarManager.h"
#include "pvp/crossserver/CSManager.h"
#include "pvp/worldboss/WorldBossManager.h"
#include "runtime/Page.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

// The text key of the refusal names VIP 1, so a new value here needs a new text as well.
constexpr int kAutoJoinVip = 1;
constexpr int kTeamDungeonLevel = 40;
constexpr int kCrossServerLevel = 50;
constexpr size_t kOpeningTimesShown = 2;

// "20:30" on the device's clock.
std::string localTimeOfDay(int64_t epochMillis, const TimeZone& zone) {
  // The start times come in milliseconds and toDate takes seconds, hence the division. Five past
  // nine gives "09:05".
  const GameMaths::Date date = GameMaths::toDate(epochMillis / 1000, zone);
  return fmt::format("{:02}:{:02}", date.hour, date.minute);
}

class PVPActivityPage final : public Page {
 public:
  explicit PVPActivityPage(Game& game) : Page(game, "PVPActivityPage", {.layoutFile = "ManyPeopleArenaPage"}) {
    on("onMainRegimentWar", &PVPActivityPage::onMainRegimentWar);
    on("onCampWar", [&game] { game.use<CampWarManager>().EnterPageByState(); });
    on("onGuildWar", &PVPActivityPage::onGuildWar);
    // This only asks. The page changes in enterWorldBoss, once the reply is here.
    on("onWorldBoss", [this] { send(ZQ_pb::FETCH_WORLD_BOSS_INFO_C); });
    on("onAutomaticJoin", &PVPActivityPage::onAutomaticJoin);
    on("onManyPeopleMap", &PVPActivityPage::onManyPeople);
    on("onCrossServerWar", &PVPActivityPage::onCrossServerWar);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_PvpActivity); });
    on("onReturnButton", [&game] { PageManager::changePage(game, "MainScenePage"); });
    // Both replies carry the same banner message, so a turned switch redraws the button in the
    // same way as a fresh banner.
    on(ZQ_pb::FETCH_WORLD_BOSS_BANNER_S, &PVPActivityPage::takeBanner);
    on(ZQ_pb::WORLD_BOSS_AUTO_JOIN_S, &PVPActivityPage::takeBanner);
    on(ZQ_pb::FETCH_WORLD_BOSS_INFO_S, &PVPActivityPage::enterWorldBoss);
    on(ZQ_pb::MULTIELITE_LIST_INFO_S, [&game](const MultiElite_pb::ZQMultiEliteListInfoRet& dungeons) {
      // The list is stored before the page changes, so that the map page can find it on entry.
      game.use<MultiEliteDataManger>().setMapInfo(dungeons);
      PageManager::changePage(game, "MultiEliteMapPage");
    });
  }

 private:
  UserInfo& user() const { return game().use<UserInfo>(); }
  WorldBossManager& boss() const { return game().use<WorldBossManager>(); }

  // Draws what the manager still holds from earlier, then asks for a new banner; takeBanner draws
  // again when it arrives.
  void onEnter() override {
    refreshWorldBossButton();
    send(ZQ_pb::FETCH_WORLD_BOSS_BANNER_C);
  }

  // Polling each frame means that no handler has to redraw the dots when a flag changes.
  void onExecute() override {
    const auto& dots = game().use<NoticePointState>();
    setVisible({{"mRegimentWarPoint", dots.REGINMENTWAR_POINT},
                {"mCampWarPoint", game().use<CampWarManager>().isShowCampRedPoint()},
                {"mWorldBossTitlePoint", dots.WORlDBOSS_POINT},
                {"mManyPeolpleMapPoint", dots.MULTI_ELITE_AVALIABLE}});
    game().use<CSManager>().refreshCrossServerWarRedPoint(*this);
  }

  void onMainRegimentWar() {
    // A fight value equal to the limit is enough; only a lower one is turned away.
    if (user().fight() < GameConfig::TeamBattleLimit) return notify("@TeamBattleLimit");
    PageManager::changePage(game(), "RegimentWarPage");
  }

  // The guild battle's own handler of the reply chooses the page.
  void onGuildWar() {
    if (user().roleInfo().level() < GameConfig::ALLIANCE_OPEN_LEVEL) {
      return notify("@AllianceLevelNotReached", GameConfig::ALLIANCE_OPEN_LEVEL);
    }
    send(ZQ_pb::ALLIANCE_BATTLE_ENTER_C);
  }

  // The request carries no value: the server turns the switch over.
  void onAutomaticJoin() {
    if (user().vipLevel() < kAutoJoinVip) return notify("@AutoJoinNeedVIP1");
    send(ZQ_pb::WORLD_BOSS_AUTO_JOIN_C, Wait::no);
  }

  void onManyPeople() {
    // The sync comes before the level is read, so that the check goes by its result.
    user().syncRoleInfo();
    if (user().level() < kTeamDungeonLevel) return notify("@MultiEliteEnterLevelLimit");
    send(ZQ_pb::MULTIELITE_LIST_INFO_C);
  }

  void onCrossServerWar() {
    user().sync();
    // A closed war is reported before a level that is too low, so a player who fails both tests
    // sees only the first notice.
    if (!user().stateInfo().iscsopen()) return notify("@CSNotBegin");
    if (user().level() < kCrossServerLevel) return notify("@CSLevelNotEnough");
    PageManager::changePage(game(), "CrossServerWar");
  }

  void enterWorldBoss(const WorldBoss_pb::ZQWorldBossInfo& info) {
    // The reply has to be stored first, so that the manager can choose the page by it.
    boss().ReceiveZQWorldBossInfo_InBanner(info);
    boss().EnterPageByState();
  }

  void takeBanner(const WorldBoss_pb::ZQWorldBossBannerInfo& banner) {
    boss().ReceiveZQWorldBossBannerInfo(banner);
    refreshWorldBossButton();
  }

  void refreshWorldBossButton() {
    setVisible({{"mChoice01", !boss().IsAutoJoin}, {"mChoice02", boss().IsAutoJoin}});
    const auto& starts = boss().StartTime;
    std::string times;
    // Three start times show the first two, as in "12:00  20:30", and an empty list clears the
    // label. The gap is put only before a second time.
    for (size_t i = 0; i < std::min(starts.size(), kOpeningTimesShown); ++i) {
      times += (i > 0 ? "  " : "") + localTimeOfDay(starts[i], game().host().clock().zone());
    }
    setText("mOpeningTimeLab", times);
  }
};

}  // namespace

// Reads the same four flags as the dots in onExecute, so an entry that gains a dot there must be
// added here too.
bool isShowPVPActivityRedPoint(Game& game) {
  const auto& dots = game.use<NoticePointState>();
  return game.use<CampWarManager>().isShowCampRedPoint() || dots.REGINMENTWAR_POINT || dots.WORlDBOSS_POINT ||
         dots.MULTI_ELITE_AVALIABLE;
}

void addPVPActivityPage(PageCatalogue& pages) { pages.add<PVPActivityPage>("PVPActivityPage"); }
