/*
 * Keeps the tournament's state as the server sends it and steers the pages by it. An enter packet
 * updates the state and then picks the page to open; autoChangeState asks for the next one when a
 * stage has run out. Replies to a page's own requests come through onReceivePacket, which stores
 * them first and then refreshes the pages that show them. The remaining methods answer questions
 * about rounds, bets and inspires from that stored state.
 */
#include "guild/battle/ABManager.h"

#include <algorithm>

#include "guild/GuildDataManager.h"
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPages.h"
#include "host/services/TimeCalculator.h"
#include "player/ClientSettingManager.h"

using namespace AllianceBattle_pb;

namespace {

constexpr int64_t kDefaultFramesBetweenRequests = 200;

// A missing setting, one that is no number, and one that rounds down to 0 or less all give the
// default. So "0.5" means 200, not a request on each call.
int64_t framesBetweenRequests(Game& game) {
  const auto setting = game.use<ClientSettingManager>().findAndGetValueByKey("allianceBattleAutoRefresh");
  const int64_t frames = common::floorToInt(common::toNumber(setting.value_or("")).value_or(0));
  return frames > 0 ? frames : kDefaultFramesBetweenRequests;
}

// A bet stops counting once its match has begun, which frees the player to bet again.
bool hasOpenBet(const AFUnit& match) { return match.has_investedid() && match.state() == AF_NONE; }

}  // namespace

// Optional parts overwrite the store only when the packet carries them, so an update without a
// fight list keeps the one already known.
void ABManager::onReceiveEnterPacket(const ZQAFMainEnterSync& state) {
  battleState = state.battlestate();
  stageLeftTime = state.lefttime();
  // A countdown that still runs would write the old stage's time over the new one.
  game_.host().timers().removeTimeCalcultor(kStageTimer);
  // Without time left the waiting goes on, and autoChangeState keeps asking until a stage with a
  // running time arrives.
  if (state.lefttime() > 0) waitPacket = false;

  if (state.has_fightlist()) {
    fightList = state.fightlist();
    refreshBetInfo();
  }
  if (state.has_ranklist()) rankList = state.ranklist();
  if (state.has_teamfight()) CurrentFight = state.teamfight();
  if (state.has_selfinspirenum()) selfInspireNum = state.selfinspirenum();
  if (state.has_totalselfinspirenum()) totalSelfInspireNum = state.totalselfinspirenum();
  // Comes last, because the choice of page reads the state, the ranking and the fight stored
  // above.
  enterMainOrTeamFightPage();
}

// The first match wins: the rewards, then the help for a guild member who has not joined, then the
// own fight, and the main page for all the rest.
void ABManager::enterMainOrTeamFightPage() {
  const bool inGuild = game_.use<GuildDataManager>().getGuildId().has_value();
  if (isShowTime()) return PageManager::changePage(game_, "ABRewardPage");
  if (inGuild && isPreparing() && rankList && !rankList->hasjoined()) return showABHelpPageAtIndex(game_);
  if (canWatchOwnFight()) return PageManager::changePage(game_, "ABTeamFightPage");
  enterMainPage();
}

void ABManager::enterMainPage() {
  if (PageManager::getCurShowPageName(game_) == "ABMainPage") return PageManager::refreshPage(game_, "ABMainPage");
  PageManager::changePage(game_, "ABMainPage");
}

// Sends one request as soon as the stage's time is up, then repeats it after each waitMaxCount
// calls while the answer is missing. With 200 and a count starting at 0, the call that sends the
// first request already counts as 1, and the 200th sends the next.
void ABManager::autoChangeState() {
  if (stageLeftTime <= 0 && !waitPacket) {
    waitPacket = true;
    common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_BATTLE_ENTER_C);
  }
  // Read just once while waitMaxCount holds a value; 0 means not read yet.
  if (waitMaxCount == 0) waitMaxCount = framesBetweenRequests(game_);
  if (waitPacket && ++waitCount >= waitMaxCount) {
    waitCount = 0;
    common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_BATTLE_ENTER_C);
  }
}

void ABManager::onReceivePacket(const Packet& packet, BasePage& page) {
  using namespace ZQ_pb;
  switch (packet.opcode) {
    case ALLIANCE_TEAM_BASIC_INFO_S:
      teamJoinInfo = packet.as(ALLIANCE_TEAM_BASIC_INFO_S);
      return page.refreshPage();
    case ALLIANCE_BATTLE_TEAM_FIGHT_INFO_S:
      return takeFight(packet.as(ALLIANCE_BATTLE_TEAM_FIGHT_INFO_S), page);
    case ALLIANCE_BATTLE_FIGHT_BET_S:
      return takeBet(packet.as(ALLIANCE_BATTLE_FIGHT_BET_S), page);
    case ALLIANCE_BATTLE_FIGHT_REPORT_S:
      return PageManager::viewBattlePage(game_, packet.as(ALLIANCE_BATTLE_FIGHT_REPORT_S).battleinfo(),
                                         ViewBattleAdditionMsg);
    case ALLIANCE_BATTLE_LAST_STAGE_FIGHT_INFO_S:
      return takeLastTournament(packet.as(ALLIANCE_BATTLE_LAST_STAGE_FIGHT_INFO_S));
    case ALLIANCE_BATTLE_INSPIRE_S:
      return takeInspire(packet.as(ALLIANCE_BATTLE_INSPIRE_S));
    default:
      return;
  }
}

// A report of another match is filed under the id its page set before asking. The own current
// fight replaces CurrentFight instead, and its page also rebuilds its items.
void ABManager::takeFight(const ZQAllianceTeamFightRet& fight, BasePage& page) {
  if (!fight.isselfcurbattle()) {
    FightReport[CurrentFightReportId] = fight;
    return page.refreshPage();
  }
  CurrentFight = fight;
  page.refreshPage();
  page.rebuildAllItem();
}

void ABManager::takeBet(const ZQInvestRet& bet, BasePage& page) {
  if (AFUnit* match = fightList ? ABMatches::find(*fightList, bet.versusid()) : nullptr) {
    match->set_investedid(bet.allianceid());
  }
  // Runs before the refreshes, as the match list locks its buttons by hasBet.
  refreshBetInfo();
  page.refreshPage();
  PageManager::refreshPage(game_, "ABFightListPage");
  PageManager::refreshPage(game_, "ABMainPage");
}

void ABManager::takeLastTournament(const ZQLastBattleFightInfoRet& reply) {
  // When there was none, the server says so with an error code.
  if (!reply.has_fightlist()) return;
  // Stored before the push, because the page draws from it on entering.
  lastFightList = reply.fightlist();
  PageManager::pushPage(game_, "ABLastSessionPage");
}

void ABManager::takeInspire(const ZQInspireRet& reply) {
  MessageBoxPage::Msg_Box_Lan(game_, "@ABFightListInspireSuccess");
  // Both counts are taken from the server, not added up here, and must be set before
  // inspireMessage builds the open dialog's new text.
  selfInspireNum = reply.inspiretimes();
  totalSelfInspireNum = reply.totalinspiretimes();
  PageManager::refreshPage(game_, "DecisionMoreLinePage", inspireMessage());
}

// Walks back from the last round to the latest one that has matches: if rounds 1 to 3 are filled,
// it passes 5 and 4 and returns 3. Without a list it gives 0, and with an empty list 1.
int ABManager::getCurrentRound() const {
  if (!fightList) return 0;
  int round = ABMatches::kRounds;
  while (round > 1 && ABMatches::ofRound(*fightList, round).empty()) --round;
  return round;
}

std::optional<int> ABManager::getAFRoundById(int64_t matchId) const {
  return fightList ? ABMatches::roundOf(*fightList, matchId) : std::nullopt;
}

const AFUnit* ABManager::getAFUnitById(int64_t matchId) const {
  return fightList ? ABMatches::find(*fightList, matchId) : nullptr;
}

const AFUnit* ABManager::getLastAFUnitById(int64_t matchId) const {
  return lastFightList ? ABMatches::find(*lastFightList, matchId) : nullptr;
}

// Call it after each change to fightList or to a bet in it, or hasBet goes stale. Without a list
// there is no bet.
void ABManager::refreshBetInfo() {
  hasBet = false;
  for (int round = 1; fightList && round <= ABMatches::kRounds; ++round) {
    hasBet = hasBet || std::ranges::any_of(ABMatches::ofRound(*fightList, round), hasOpenBet);
  }
}

bool ABManager::checkGuildInRound(int64_t guildId, const ABMatches::Round& round) {
  return ABMatches::findByGuild(round, guildId) != nullptr;
}

// Without an id the own guild is meant. Outside the fighting states the answer is false, even for
// a guild that is still in the tournament.
bool ABManager::checkGuildInFightList(std::optional<int64_t> guildId) const {
  if (!guildId) guildId = game_.use<GuildDataManager>().getGuildId();
  const std::optional<int> round = fightingRound();
  return guildId && fightList && round && checkGuildInRound(*guildId, ABMatches::ofRound(*fightList, *round));
}

bool ABManager::checkIsFightingState() const { return fightingRound().has_value(); }

std::optional<int> ABManager::fightingRound() const {
  // Each round has two states: an odd one for the wait, then an even one for its fights.
  if (battleState < FS32_16_FIGHTING || battleState > FS2_1_FIGHTING || common::numberIsOdd(battleState)) return {};
  // The first fighting state gives 0 / 2 + 1 = 1, and the last, eight states later, gives 8 / 2 +
  // 1 = 5.
  return static_cast<int>(battleState - FS32_16_FIGHTING) / 2 + 1;
}

bool ABManager::isFullyInspired() const { return selfInspireNum >= ABConfig::kInspiresPerRound; }

std::string ABManager::inspireMessage() const {
  using namespace ABConfig;
  // A total of 7 gives 7 per cent; the clamp stops at 25.
  const int64_t rewardPercent = InspireRewardPercent(totalSelfInspireNum);
  if (isFullyInspired()) return common::getLanguageString(game_, "@ABFightListInspireReachLimitMsg", rewardPercent);
  // The last slot is the tournament's total, which equals the per cent.
  return common::getLanguageString(game_, "@ABFightListInspireMsg", InspireCostDiamond, InspireBloodEnhancePercent,
                                   InspireAttactEnhancePercent, rewardPercent, selfInspireNum, rewardPercent);
}

void ABManager::setBattleExtralParams(const ZQAllianceTeamFightRet& fight, const AFDetailUnit& subBattle) {
  ViewBattleAdditionMsg = {.mLeftName = fight.leftname(),
                           .mRightName = fight.rightname(),
                           .mLeftAddition = ABConfig::battlefieldBonus(game_, subBattle.leftteamindex()),
                           .mRightAddition = ABConfig::battlefieldBonus(game_, subBattle.rightteamindex())};
}

void ABManager::requestReplay(const ZQAllianceTeamFightRet& fight, const AFDetailUnit& subBattle) {
  // The names and bonuses are not taken from the reply: they are put aside here and handed to the
  // battle page together with it.
  setBattleExtralParams(fight, subBattle);
  ZQAllianceTeamFightReport request;
  request.set_battleid(subBattle.id());
  common::sendPacket(game_, ZQ_pb::ALLIANCE_BATTLE_FIGHT_REPORT_C, request);
}

void onReceiveAllianceBattleInfo(Game& game, const ZQAFMainEnterSync& state) {
  game.use<ABManager>().onReceiveEnterPacket(state);
}

// Assigns an empty value to the ABTournament part alone, so what ABManager itself declares keeps
// its value.
void ABManager_reset(Game& game) { static_cast<ABTournament&>(game.use<ABManager>()) = {}; }
