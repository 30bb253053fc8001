// The running world boss fight: the boss, the player's countdowns and rebirths, and the damage ranking.
#include <cmath>
#include <utility>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/scene/SkeletonNode.h"
#include "host/services/GameMaths.h"
#include "host/services/Random.h"
#include "player/UserInfo.h"
#include "protobuf/WorldBoss.pb.h"
#include "pvp/worldboss/WorldBossManager.h"
#include "runtime/Page.h"

namespace {

using Rebirth = WorldBossManager::Rebirth;

// The timers are told apart by these names alone, so no two may be the same.
constexpr const char* CDTimeBossStay = "WorldBossCDTimeBossStay";
constexpr const char* CDTimeReAttack = "WorldBossCDTimeReAttack";
constexpr const char* CDTimeReBorn = "WorldBossCDTimeReBorn";
constexpr const char* CDTimeSendRefresh = "WorldBossCDTimeSendRefresh";
constexpr const char* CDTimeAttackAni = "WorldBossCDTimeAttackAni";

// The full wait after an attack push; a full info brings its own remaining time instead.
constexpr int kAttackSeconds = 60;
constexpr int kRebirthSeconds = 5;
constexpr int kRefreshSeconds = 5;
constexpr int kLongestAnimationPause = 5;
constexpr int kAttackAnimations = 3;
// From this share of its hit points down the boss hides how many are left, so that nobody can time the last blow.
constexpr double kHiddenHpShare = 0.1;

// Replies go into WorldBossManager first, and the page then redraws from it. The ranking is asked
// for every few seconds. A full info is asked for on entry, when the boss's stay runs out, and
// when its hit points are gone, because only that message brings the state that ends the fight.
// The countdowns live in named timers, which onExecute checks for their end and draws.
class WorldBossPage final : public Page {
 public:
  explicit WorldBossPage(Game& game) : Page(game, "WorldBossPage", {}) {
    on("onImmediatelyResurrection", [this] { buyRebirth(Rebirth::normal, GameConfig::WorldBossCostNormal); });
    on("onBornOfFire", [this] { buyRebirth(Rebirth::strong, boss().needRebirthCost); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_WORLD_BOSS); });
    on("onReturnButton", &WorldBossPage::returnToHub);
    on(ZQ_pb::FETCH_WORLD_BOSS_INFO_S, &WorldBossPage::takeInfo);
    on(ZQ_pb::WORLD_BOSS_RANK_S, &WorldBossPage::refreshRankList);
    on(ZQ_pb::WORLD_BOSS_REBIRTH_S, &WorldBossPage::refreshRebirth);
    on(ZQ_pb::WORLD_BOSS_ATTACK_PUSH_S, &WorldBossPage::refreshAttack);
    on(ZQ_pb::ERROR_CODE, &WorldBossPage::onPacketError);
  }

 private:
  WorldBossManager& boss() const { return game().use<WorldBossManager>(); }
  View& hpBar() { return embed("mWoldBossHpAniNode", "WorldBossAni"); }
  View& damageNumber() { return embed("mHurtNumNode", "BattleNormalNum"); }

  void onLoad() override {
    // Goes by the ids that the store holds when the page loads, since the page's own request for
    // an info is sent only in onEnter.
    const bool special = boss().getBossType() == WorldBossManager::BossType::ActivityBoss;
    loadLayoutFile(special ? "WorldBossSpecialPage" : "WoldBossPage");
  }

  void onEnter() override {
    // Set on each visit, so that its first info draws the figure and later ones don't restart the
    // animation.
    isFirstEnter_ = true;
    sendMsgForWorldBossinfo();
    // Called only so that both parts are in place before a reply draws on them.
    hpBar();
    damageNumber();
  }

  // A rebirth that was refused or lost starts no cooldown, whose end would free the buttons.
  void onPacketError() override {
    // While a cooldown runs, its end frees the buttons, so an error about something else mustn't
    // do it early.
    if (!timeLeft(CDTimeReBorn)) enableRebirth(true);
  }

  void sendMsgForWorldBossinfo() { send(ZQ_pb::FETCH_WORLD_BOSS_INFO_C); }
  void returnToHub() { PageManager::changePage(game(), "PVPActivityPage"); }

  void buyRebirth(Rebirth kind, std::optional<int64_t> price) {
    // The strong price is unknown until the server has sent it, and until then the button does
    // nothing.
    if (!price) return;
    auto& user = game().use<UserInfo>();
    user.syncPlayerInfo();
    // Having exactly the price is enough.
    if (user.gold() < *price) return notify("@GoldNotEnough");
    WorldBoss_pb::ZQRebirth request;
    request.set_type(static_cast<int>(kind));
    send(ZQ_pb::WORLD_BOSS_REBIRTH_C, request);
    // Stays off until the cooldown that the reply starts has run out, or an error comes; otherwise
    // a second tap would send a second paid request.
    enableRebirth(false);
  }

  // Replies

  void takeInfo(const WorldBoss_pb::ZQWorldBossInfo& info) {
    boss().ReceiveZQWorldBossInfo(info);
    if (boss().BossState == WorldBoss_pb::LAST_RESULT_SHOW) {
      // Goes to the hub first, so that a message box opens over it; for a dead boss the result
      // page then follows.
      returnToHub();
      boss().EnterPageByState();
    } else if (boss().BossState == WorldBoss_pb::NO_SHOW) {
      notify("@WorldBoss30minBefore");
      returnToHub();
    } else {
      // Any state but the two above is taken as a running fight.
      refreshPage();
      startTimers();
    }
  }

  void refreshRankList(const WorldBoss_pb::ZQBossHarmRank& rank) {
    boss().ReceiveZQBossHarmRank(rank);
    drawRanking();
    drawProgress();
    askWhetherBossFell();
  }

  void refreshRebirth(const WorldBoss_pb::ZQRebirthRet& rebirth) {
    boss().ReceiveZQRebirthRet(rebirth);
    // A cooldown that runs already is not prolonged.
    startOnce(CDTimeReBorn, kRebirthSeconds);
    // The reply to a strong rebirth may have brought a new price.
    drawPrices();
  }

  void refreshAttack(const WorldBoss_pb::ZQAttackPush& attack) {
    boss().ReceiveZQAttackPush(attack);
    // Started anew even while it runs, because each attack begins a full wait.
    startTimer(CDTimeReAttack, kAttackSeconds);
    setVisible("mResurrectionTimeNum", true);
    View& number = damageNumber();
    number.setText("mNumLabel", numbered("-", boss().harm));
    number.runAnimation("showNum");
    drawProgress();
    askWhetherBossFell();
  }

  // Never called for a full info: one that still shows the fight would be asked for again without end.
  void askWhetherBossFell() {
    // Without a maximum no full info has come yet, and the zero that currBossHp starts with would
    // pass for a fallen boss.
    if (boss().WorldBossAttrInfo.maxHp && boss().currBossHp <= 0) sendMsgForWorldBossinfo();
  }

  // Drawing

  void refreshPage() {
    // Reads the flag and clears it in one step, so only the first info of a visit gets here with
    // true.
    if (std::exchange(isFirstEnter_, false)) drawBoss();
    setText({{"mWoldBossName", boss().WorldBossAttrInfo.name}, {"mWoldBossLeverNum", boss().WorldBossAttrInfo.level}});
    drawProgress();
    drawPrices();
    drawRanking();
  }

  void drawBoss() {
    auto& figure = node<SkeletonNode>("mSpineNode");
    figure.setSkeleton(boss().GetSpineConfig());
    figure.setVisible(!figure.skeleton().empty());
    figure.runAnimation("Stand");
  }

  void drawProgress() {
    setText({{"mMyHurtNum", boss().selfAttack}, {"mAttacksTimes", boss().selfAttacksTimes}});
    refreshHP();
  }

  void refreshHP() {
    const int64_t hp = boss().currBossHp;
    const std::optional<int64_t> maxHp = boss().WorldBossAttrInfo.maxHp;
    // Without a maximum there is no share to work out. At zero the bar keeps its last look, while
    // the info asked for settles how the fight ended.
    if (!maxHp || hp <= 0) return;
    const double share = common::ratio(hp, *maxHp);
    const bool hidden = share <= kHiddenHpShare;
    View& bar = hpBar();
    bar.setVisible({{"mWoldBossHp", !hidden}, {"mWoldBossHpAni", hidden}});
    bar.setProgress(hidden ? "mWoldBossHpAni" : "mWoldBossHp", share);
    bar.setText("mwoldBossHpNum", (hidden ? "???? " : std::to_string(hp)) + numbered("/", *maxHp));
    if (hidden) bar.runAnimation("Default Timeline");
  }

  void drawPrices() {
    setText("mIRConsumeNum", text("@UseGoldNums", GameConfig::WorldBossCostNormal));
    // Until the strong price is known its label is left untouched.
    if (const auto price = boss().needRebirthCost) setText("mBMConsumeNum", text("@UseGoldNums", *price));
  }

  void drawRanking() {
    const auto bind = [](Row& row, const WorldBossManager::RankItem& item) {
      row.setText({{"mRanking", row.index() + 1},
                   {"mRankingName", item.playerName},
                   {"mHurtNum", item.harm},
                   {"mAttacksTimes", item.attacksTimes}});
    };
    // It comes anew every few seconds, which mustn't throw a reader back to the top.
    ListView& ranking = list("mComent");
    // The size is read before show replaces the rows: it is zero on the first fill, which
    // therefore starts at the top.
    ranking.show("WoldBossHurtRankingContent", boss().curRankList, bind, {.keepOffset = ranking.size() > 0});
  }

  // Both buttons switch together, because one cooldown serves both kinds of rebirth.
  void enableRebirth(bool enabled) { setEnabled({{"mImmediatelyResurrection", enabled}, {"mBornOfFire", enabled}}); }

  // Timers

  // False when the timer runs already.
  bool startOnce(const char* timer, int64_t seconds) {
    // Asks whether the timer exists, not how much is left: one that stands at zero still counts as
    // running until runsOut removes it.
    if (timeLeft(timer)) return false;
    startTimer(timer, seconds);
    return true;
  }

  // True once, on the frame in which the timer is found to have run out.
  bool runsOut(const char* timer) {
    // A timer that isn't there reads as 1 and so never runs out. Stopping the one that did keeps
    // the next frame from reporting it again.
    if (timeLeft(timer).value_or(1) > 0) return false;
    stopTimer(timer);
    return true;
  }

  void startTimers() {
    // Rounded up so that the page doesn't ask before the time is over: 12.3 seconds become 13.
    // With no time left no timer starts, and onExecute then takes the boss as overstaying.
    if (boss().leftTime > 0) startOnce(CDTimeBossStay, common::floorToInt(std::ceil(boss().leftTime)));
    if (startOnce(CDTimeReAttack, boss().actionLeftTime)) setVisible("mResurrectionTimeNum", true);
    // Zero seconds are started as well; the timer then runs out on the next frame, which frees the
    // buttons again.
    if (startOnce(CDTimeReBorn, boss().rebirthLeftTime)) enableRebirth(false);
    startOnce(CDTimeSendRefresh, kRefreshSeconds);
    // The first animation is due at once, and later ones after a random pause.
    startOnce(CDTimeAttackAni, 0);
  }

  void onExecute() override {
    // A boss that stays past its time is asked after at the pace of the ranking.
    const bool overstays = !timeLeft(CDTimeBossStay);
    // Whether the boss overstays is read above, before this stops the timer. Otherwise the frame
    // in which the stay ends could ask for the info twice.
    if (runsOut(CDTimeBossStay)) sendMsgForWorldBossinfo();
    if (runsOut(CDTimeReBorn)) enableRebirth(true);
    if (runsOut(CDTimeReAttack)) setVisible("mResurrectionTimeNum", false);
    if (runsOut(CDTimeSendRefresh)) {
      send(ZQ_pb::WORLD_BOSS_RANK_C);
      if (overstays) sendMsgForWorldBossinfo();
      // Restarted right after sending, so a reply that never comes doesn't stop the polling.
      startTimer(CDTimeSendRefresh, kRefreshSeconds);
    }
    if (runsOut(CDTimeAttackAni)) {
      Random& random = game().host().random();
      // Plays one of PicAni01 to PicAni03.
      runAnimation(numbered("PicAni0", random.between(1, kAttackAnimations)));
      startTimer(CDTimeAttackAni, random.between(1, kLongestAnimationPause));
    }
    drawCountdowns();
  }

  void drawCountdowns() {
    if (const auto stay = timeLeft(CDTimeBossStay)) setText("mSurplusTimeNum", GameMaths::formatSecondsToTime(*stay));
    // The two share a label, and the rebirth's cooldown comes first.
    const auto rebirth = timeLeft(CDTimeReBorn);
    // With 3 seconds of rebirth and 40 of attack left, the label shows the rebirth caption and
    // "(3)"; once the rebirth timer is gone it turns to the attack.
    if (const auto seconds = rebirth ? rebirth : timeLeft(CDTimeReAttack)) {
      const std::string caption = text(rebirth ? "@AttackCoolTime" : "@AutoAttackCoolTime");
      setText("mResurrectionTimeNum", caption + numbered("(", *seconds) + ")");
    }
  }

  bool isFirstEnter_ = false;
};

}  // namespace

void addWorldBossPage(PageCatalogue& pages) { pages.add<WorldBossPage>("WorldBossPage"); }
