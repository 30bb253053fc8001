/*
 * Takes the server's battle packets and keeps what the battle pages read. Pushed fights wait in a
 * queue until `onInitBattleData` moves one into `BattleDataSequence`. Offline and fast-fight
 * reports are kept apart, with a flag for the one to show. Waiting times, guild state and the next
 * opponent go into the shared `BattleState`, and a page refresh follows where the battle page has
 * to notice the change.
 */
#include "battle/BattleDataHelper.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "chat/VoiceChatManager.h"
#include "host/Log.h"
#include "host/net/GamePrecedure.h"
#include "protobuf/Chat.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/GlobalHandlers.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace {

// The waiting time has to be stored before the refresh, so that the page finds the new value when
// it reacts.
void cutFightShort(Game& game, std::int64_t waitSeconds) {
  game.use<BattleState>().g_waitingFightTime = waitSeconds;
  PageManager::refreshPage(game, "BattlePage", "ArenaOrBoss");
}

void onReceiveBattleInfoSync(Game& game, const Battle_pb::BattleInfo& fight) {
  auto& queue = game.use<BattleDataHelper>().battleInfoList;
  // A fight that the player asked for doesn't queue behind idle ones.
  if (fight.battletype() != Battle_pb::BATTLE_PVE_MONSTER) queue.clear();
  queue.push_back(fight);
  game.use<BattleState>().g_waitingFightTime = 1;
}

void onReceiveBattleOfflineAccountSync(Game& game, const Battle_pb::ZQOfflineAccount& account) {
  auto& store = game.use<BattleDataHelper>();
  // An account without a result only announces a cold time, so the last report and the report flag
  // stay as they were.
  store.hasBattleColdTime = !account.has_result();
  if (account.has_result()) {
    store.BattleOfflineStatics = account;
    store.isOfflineFightReport = true;
    store.nextBattleLeftTime = 0;
  } else {
    const auto now = static_cast<double>(game.host().procedure().getServerTime());
    // Turns the server's end time, in seconds, into milliseconds from now. An end at 1000 with the
    // server at 940 gives 60000, and an end already past gives 0.
    store.nextBattleLeftTime = std::max(0.0, (static_cast<double>(account.nextbattletime()) - now) * 1000);
  }
}

void onReceiveFastFightAccount(Game& game, const Battle_pb::ZQFastBattleRet& report) {
  auto& store = game.use<BattleDataHelper>();
  store.FastBattleStatics = report;
  // Must be set before the popup is pushed, as it tells the popup which report to show.
  store.isOfflineFightReport = false;
  PageManager::pushPage(game, "OfflineAccountPage");
}

void onRecieveArenaSkip(Game& game, const Battle_pb::ZQSkipArenaFightRet& reply) {
  cutFightShort(game, reply.waittime());
}

void onReceiveAllianceSwitch(Game& game, const Chat_pb::ZQAllianceSwitch& membership) {
  logInfo("VoiceChatManager:onReceiveAllianceSwitch ");
  auto& state = game.use<BattleState>();
  // The guild state is written before the voice login below, because the channel name depends on
  // it. Leaving a guild sets the id back to 0.
  state.AllianceOpen = membership.tag();
  state.AllianceId = membership.tag() ? membership.allianceid() : 0;
  // The voice channel is named after the guild.
  auto& voice = game.use<VoiceChatManager>();
  if (membership.tag()) {
    voice.login();
    logInfo("VoiceChatManager:onReceiveAllianceSwitch:login");
  } else {
    if (voice.isLogin()) logInfo("VoiceChatManager:onReceiveAllianceSwitch:logout");
    voice.logout();
    logInfo("VoiceChatManager:onReceiveAllianceSwitch:relogin");
  }
  PageManager::refreshPage(game, "BattlePage");
}

// Ties each opcode to its handler. `onReceiveNextBattleType` isn't among them, so it has to be
// called directly.
std::vector<PacketRoute> routes() {
  return {
      {ZQ_pb::ALLIANCE_SWITCH_S, "ZQAllianceSwitchHandler", onReceiveAllianceSwitch},
      {ZQ_pb::BATTLE_OFFLINE_ACCOUNT_S, "ZQBattleOfflineAccountHandler", onReceiveBattleOfflineAccountSync},
      {ZQ_pb::BATTLE_FAST_FIGHT_S, "ZQBattleFastFightHandler", onReceiveFastFightAccount},
      {ZQ_pb::BATTLE_INFO_SYNC_S, "ZQBattleInfoHandler", onReceiveBattleInfoSync},
      {ZQ_pb::PASS_ARENA_FIGHT_S, "ZQBattleSkipArena", onRecieveArenaSkip},
  };
}

}  // namespace

BattleDataHelper::BattleDataHelper(Game& game)
    : game_(game), handlers_(std::make_unique<GlobalHandlers>(game, routes())) {}

// Defined here and not in the header, because destroying the `unique_ptr` needs the full
// `GlobalHandlers` type, which the header only declares.
BattleDataHelper::~BattleDataHelper() = default;

void BattleDataHelper::validateAndRegister() { handlers_->validateAndRegister(); }

void BattleDataHelper::resetData() {
  battleInfoList.clear();
  hasBattleColdTime = false;
  BattleOfflineStatics.reset();
  FastBattleStatics.reset();
  auto& state = game_.use<BattleState>();
  state.AllianceOpen = false;
  state.AllianceId = 0;
}

// The front fight is the oldest, since new ones are added at the back. With an empty queue
// `BattleDataSequence` keeps the last fight.
bool BattleDataHelper::onInitBattleData() {
  if (battleInfoList.empty()) return false;
  BattleDataSequence = std::move(battleInfoList.front());
  battleInfoList.pop_front();
  return true;
}

void BattleDataHelper::onReceiveNextBattleType(const Battle_pb::ZQBattleNextInfo& next) {
  auto& state = game_.use<BattleState>();
  const bool isElite = next.battletype() == Battle_pb::BATTLE_PVE_ELITE_BOSS;
  // An elite boss counts as a boss too. Types other than the two bosses and the arena leave the
  // stored name and boss flag unchanged.
  if (isElite || next.battletype() == Battle_pb::BATTLE_PVE_BOSS) {
    state.nextChanllengeName = next.has_name() ? next.name() : common::getLanguageString(game_, "@EliteMap");
    state.nextFightIsBoss = true;
  } else if (next.battletype() == Battle_pb::BATTLE_PVP_ARENA) {
    state.nextChanllengeName = next.name();
    state.nextFightIsBoss = false;
  }
  // The reward popup is closed before the fight page is shown, so it doesn't stay on top of the
  // fight.
  if (isElite) {
    PageManager::popPage(game_, "EliteMapRewardPopup");
    PageManager::showFightPage(game_);
  }
  // `cutFightShort` refreshes the battle page itself, with its own message, so the plain refresh
  // below is only for a packet without a waiting time.
  if (next.has_waittime()) return cutFightShort(game_, next.waittime());
  PageManager::refreshPage(game_, "BattlePage");
}

void BattleDataHelper::onSendSkipPacket() { common::sendEmptyPacket(game_, ZQ_pb::PASS_ARENA_FIGHT_C); }
