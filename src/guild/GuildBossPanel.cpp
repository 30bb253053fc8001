/*
 * Draws the guild boss and follows the fight between the server's messages. What it shows comes
 * from `GuildData`, which it shares with `GuildDataManager`; the buttons' requests go out through
 * that manager. A guild record sets the blood and the fight's timer, hits lower the blood, and
 * `updateCD` watches the timer. When blood or time runs out, the panel asks for the basic info
 * again instead of deciding the outcome itself. `onReceiveGuild` doesn't redraw, so `refreshPage`
 * has to follow it.
 */
#include "guild/GuildBossPanel.h"

#include <algorithm>
#include <utility>

#include "config/GuildTables.h"
#include "guild/GuildDataManager.h"
#include "host/scene/MenuItemImage.h"
#include "host/services/GameMaths.h"
#include "host/services/TimeCalculator.h"
#include "player/UserInfo.h"
#include "runtime/PageManager.h"
#include "runtime/View.h"
#include "ui/ItemTip.h"
#include "ui/NodeHelper.h"

using BossPage = GuildData::BossPage;

namespace {

// For a join whose answer names no time.
constexpr std::int64_t kFightSeconds = 600;
// The blood bar is drawn shorter than its track.
constexpr double kFullBarScale = 1.09;

}  // namespace

GuildBossPanel::GuildBossPanel(View& view)
    : view_(view),
      hitNumber_(view.embed("mPersonHitNumberNode", "BattleNormalNum")),
      data_(view.game().use<GuildData>()),
      manager_(view.game().use<GuildDataManager>()) {
  view_.on("onOpenBossIntrusion", [this] { manager_.openBoss(); });
  view_.on("onInspireIntrusion", [this] { onInspire(); });
  view_.on("onContributionRankingIntrusion", [this] { PageManager::pushPage(view_.game(), "GuildBossHarmRankPage"); });
  view_.on("onAttributeOpen", [this] { onAttributeOpen(); });
}

// Redraws everything but the clock, which is left to `updateCD`.
void GuildBossPanel::refreshPage() {
  const auto& guild = data_.guild();
  const AllianceBossRow* known = manager_.getBossCfgByBossId(guild.bossid());
  // An unknown boss is drawn from an empty row, and its vitality text is left as it was.
  const AllianceBossRow boss = known ? *known : AllianceBossRow();
  view_.setText({{"mBossIntrusionLevel", view_.text("@BossLevelName", boss.level, boss.bossName)},
                 {"mBossIntrusionExpNum", boss.bossExp}});
  if (known)
    view_.setText("mBossVitalityNum", common::fill("#v1#/#v2#", guild.curbossvitality(), guild.openbossvitality()));

  const bool isClosed = data_.bossState() == BossPage::BossNotOpen;
  const bool canJoin = data_.bossState() == BossPage::BossCanJoin;
  const bool hasJoined = data_.bossState() == BossPage::BossCanInspire;
  // The node with the main button stays until the player has joined, as the same button first
  // opens the boss and then joins the fight.
  view_.setVisible({{"mOpenBossNode", !hasJoined},
                    {"mBossOpenNoticeNode", isClosed},
                    {"mBossIntrusionBattle", hasJoined},
                    {"mCDIntrusionNode", hasJoined}});
  view_.setText("mOpenBossIntrusion",
                canJoin ? view_.text("@GuildBossJoin") : view_.text("@OpenBoss", guild.bossfunremsize()));
  // The blood and inspiration texts belong to nodes that are hidden in the other states.
  if (hasJoined) drawFight(boss.bossBlood);
}

void GuildBossPanel::drawFight(std::int64_t fullBlood) {
  const std::int64_t blood = data_.boss.bossBloodLeft;
  view_.setText(
      {{"mBossIntrusionHpNum", common::fill("#v1#/#v2#", blood, fullBlood)},
       {"mInspireIntrusionNum", view_.text("@GuildBossInspireRatio", data_.guild().bosspropadd())},
       {"mEncouragePromptTex", view_.text("@GuildInspirePreview", BossPage::InspirePercent, BossPage::InspireCost)}});
  // The last hit may take the blood below zero, and a negative scale would mirror the bar, so the
  // share is clamped. 300 of 1200 gives 0.25, and a scale of 0.2725.
  const double share = std::clamp(common::ratio(static_cast<double>(blood), static_cast<double>(fullBlood)), 0.0, 1.0);
  view_.node("mIntrusionExp").setScaleX(static_cast<float>(share * kFullBarScale));
}

void GuildBossPanel::updateCD() {
  if (data_.bossState() != BossPage::BossCanInspire) return;
  TimeCalculator& timers = view_.game().host().timers();
  const std::int64_t left = timers.getTimeLeft(BossPage::CDTimeKey);
  view_.setText("mCD", GameMaths::formatSecondsToTime(left));
  // Without the key there is no fight to end, or its end has been handled already.
  if (left > 0 || !timers.hasKey(BossPage::CDTimeKey)) return;
  // Removed before asking, so that the next frame finds no key and the request goes out once.
  timers.removeTimeCalcultor(BossPage::CDTimeKey);
  manager_.requestBasicInfo();
}

void GuildBossPanel::onAttributeOpen() {
  auto& button = view_.node<MenuItemImage>("mAttributeBtn");
  // Stays disabled until the callback given to the tip enables it again, so a second tap can't
  // open a second tip.
  button.setEnabled(false);
  GameUtil::showTip(view_.game(), &button, GuildData::vitalityCfg, {},
                    [button = NodeRef<MenuItemImage>(&button)] { NodeHelper::setMenuEnabled(button.get(), true); });
}

void GuildBossPanel::onInspire() {
  if (view_.game().use<UserInfo>().isGoldEnough(BossPage::InspireCost)) manager_.doInspire();
}

void GuildBossPanel::onReceiveGuild(const Alliance_pb::ZQAllianceInfoS& guild) {
  // A record without blood leaves the count that the hits have brought about.
  if (guild.has_bosshp()) data_.boss.bossBloodLeft = guild.bosshp();

  TimeCalculator& timers = view_.game().host().timers();
  // Taken and cleared by whichever record comes first after the join, so a later record without a
  // time can't restart the clock.
  const bool answersJoin = std::exchange(data_.boss.bossJoinFlag, false);
  if (guild.has_bosstime()) {
    timers.createTimeCalcultor(BossPage::CDTimeKey, guild.bosstime());
    // The time is up although the record still has the boss open, so a newer state is asked for.
    if (guild.bosstime() <= 0 && guild.bossstate() != BossPage::BossNotOpen) manager_.requestBasicInfo();
  } else if (answersJoin) {
    timers.createTimeCalcultor(BossPage::CDTimeKey, kFightSeconds);
  }
}

void GuildBossPanel::onReceiveHit(std::int64_t damage) {
  std::int64_t& blood = data_.boss.bossBloodLeft;
  // Lowers the shared count itself, through the reference, so that `refreshPage` below draws the
  // new blood.
  blood = common::floorToInt(static_cast<double>(blood) - static_cast<double>(damage));
  hitNumber_.setText("mNumLabel", view_.text("@GuildBossHarmValue", damage));
  hitNumber_.runAnimation("showNum");
  if (blood <= 0) manager_.requestBasicInfo();
  refreshPage();
}
