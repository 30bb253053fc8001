/*
 * Holds the player's view of the war: it sends the requests and keeps the replies for pages to
 * read. The require methods send and return at once; the cache methods store a reply when they are
 * handed it. Several requests take their edition from WarStateCache, so a war state must have been
 * cached before they send anything. The remaining methods derive texts, affordability and red
 * points from the caches, the config tables and UserInfo.
 */
#include "pvp/crossserver/CSManager.h"

#include "config/CrossServerTables.h"
#include "player/UserInfo.h"
#include "protobuf/CsBattle.pb.h"
#include "protobuf/Player.pb.h"
#include "protobuf/ZQ_pb.h"
#include "pvp/crossserver/CSTools.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "runtime/View.h"

using namespace CsBattle_pb;

namespace {

constexpr int kCrossServerChampionStage = CS_Battle_Stage::CS_2TO1 + 1;
constexpr int SIGNUP_YES = 0;

// A protobuf getter gives a default message for an absent field, so presence is passed along and
// an absent player becomes nullopt instead of a blank one.
std::optional<CSPlayer> playerIf(bool present, const CSPlayerInfo& info) {
  return present ? std::optional(CSPlayer::getPlayerInfo(info)) : std::nullopt;
}

}  // namespace

void CSManager::reset() {
  WarStateCache = {};
  WorshipStateCache = {};
  WorshipRewardCache = {};
  RuleCache.reset();
}

// Tests the state as well as the data, since cacheWarStateMSG leaves the open data in place when a
// closed state arrives. whileClosed does the same the other way round.
const CSManager::OpenState* CSManager::whileOpen() const {
  return WarStateCache.state == WAR_OPEN_STATE && WarStateCache.openState ? &*WarStateCache.openState : nullptr;
}

const CSManager::CloseState* CSManager::whileClosed() const {
  return WarStateCache.state == WAR_CLOSE_STATE && WarStateCache.closeState ? &*WarStateCache.closeState : nullptr;
}

void CSManager::requireWarState() { common::sendEmptyPacket(game_, ZQ_pb::OPCODE_CS_BATTLESTATE_C); }

void CSManager::requireWorshipState() {
  if (!WarStateCache.closeState) return;
  OPCSBattleRequestWorship request;
  request.set_battleid(WarStateCache.closeState->battleId);
  common::sendPacket(game_, ZQ_pb::OPCODE_CS_WORSHIPSTATE_C, request);
}

void CSManager::requireWorshipReward(int level) {
  OPCSBattleWorship request;
  request.set_worshiptype(level);
  common::sendPacket(game_, ZQ_pb::OPCODE_CS_WORSHIPGET_C, request, Wait::no);
}

void CSManager::requireSignUp() {
  if (!WarStateCache.closeState) return;
  const int64_t battleId = WarStateCache.closeState->battleId;
  auto& user = game_.use<UserInfo>();
  // Brings UserInfo up to date before the level is compared below.
  user.sync();
  const CSTimeRow* row = CSTools(game_, battleId).getTimeItem();
  if (!row) return;
  // The limit itself is enough: with a limit of 30, level 29 gets the message and level 30 goes on
  // to sign up.
  if (user.roleInfo().level() < row->signUpLimitLevel) {
    return MessageBoxPage::Msg_Box(game_,
                                   common::getLanguageString(game_, "@CSSignUpLevelLimit", row->signUpLimitLevel));
  }
  OPCSBattleSignup request;
  request.set_playeridentify(WarStateCache.playerIdentify);
  request.set_battleid(battleId);
  common::sendPacket(game_, ZQ_pb::OPCODE_CS_SIGNUP_C, request);
}

void CSManager::requireRefreshBattleArray(const std::string& playerIdentify) {
  OPCSBattleUpdateBattleArray request;
  request.set_playeridentify(playerIdentify);
  common::sendPacket(game_, ZQ_pb::OPCODE_CS_REFRESH_BATTLEARRAY_C, request);
}

void CSManager::requireRuleInfo() {
  const CloseState* closed = whileClosed();
  // Past this line, either closed is set or openState has a value, which the choice of edition
  // below depends on. The closed edition is taken while the war is closed.
  if (!closed && !WarStateCache.openState) return;
  OPCSBattleRequestRule request;
  request.set_battleid(closed ? closed->battleId : WarStateCache.openState->battleId);
  common::sendPacket(game_, ZQ_pb::OPCODE_CS_RULE_C, request);
}

void CSManager::cacheWarStateMSG(const OPCSBattleStateRet& reply) {
  WarStateCache.state = reply.state();
  WarStateCache.playerIdentify = reply.playeridentify();
  // A reply fills the half that belongs to its state and leaves the other as it was. A state that
  // is neither open nor closed changes just the state and the player's identity.
  if (reply.state() == WAR_OPEN_STATE) {
    const auto& open = reply.openstate();
    WarStateCache.openState = OpenState{.battleId = open.battleid(),
                                        .lsGoingStage = open.lsgoingstage(),
                                        .lsGoingGroup = open.lsgoinggroup(),
                                        .csGoingStage = open.csgoingstage(),
                                        .csGoingGroup = open.csgoinggroup()};
  } else if (reply.state() == WAR_CLOSE_STATE) {
    const auto& closed = reply.closestate();
    WarStateCache.closeState =
        CloseState{.battleId = closed.battleid(),
                   .latestBattleId = closed.latestbattleid(),
                   .signUp = closed.signup(),
                   .signUpCount = closed.signupcount(),
                   .winTop1Player = playerIf(closed.has_wintop1player(), closed.wintop1player()),
                   .winTop2Player = playerIf(closed.has_wintop2player(), closed.wintop2player()),
                   .loseTop1Player = playerIf(closed.has_losetop1player(), closed.losetop1player())};
  }
}

void CSManager::cacheWorshipStateMSG(const OPCSBattleRequestWorshipRet& reply) {
  WorshipStateCache = {reply.primarystate(), reply.middlestate(), reply.advancedstate()};
}

void CSManager::cacheWorshipRewardMSG(const OPCSBattleWorshipRet& reply) {
  WorshipRewardCache = {
      .worshipType = reply.worshiptype(), .worshipSucc = reply.worshipsucc(), .worshipState = reply.worshipstate()};
}

bool CSManager::cacheSignUpMSG(const OPCSBattleSignupRet& reply) {
  // Success is 0, which is also what an unset number reads as by default in protobuf, so the
  // field's presence has to be checked first.
  const bool succeeded = reply.has_signupstate() && reply.signupstate() == SIGNUP_YES;
  if (auto& closed = WarStateCache.closeState) {
    closed->signUpCount = reply.signupcount();
    // A failed reply updates the count but doesn't take back a sign-up already noted.
    if (succeeded) closed->signUp = true;
  }
  return succeeded;
}

void CSManager::cacheRuleMSG(const OPCSBattleRequestRuleRet& reply) {
  // A reply without server names clears those of an earlier one.
  RuleCache = reply.has_servernames() ? std::optional(reply.servernames()) : std::nullopt;
}

const CSWorshipRow& CSManager::getCSWorshipItemByWorshipId(int worshipId) const {
  const CSWorshipRow* row = ConfigManager::getWorshipCfg(game_).find(worshipId);
  // A missing row ends in an exception, so callers get a reference and needn't test it.
  if (!row) throw ConfigError(numbered("WorshipCfg is nil the id is ", worshipId));
  return *row;
}

bool CSManager::checkWorshipMoneyEnough(int64_t level) const {
  // Checked before the lookup, which throws for an id without a row, and before the cast to int,
  // which could cut a larger number short.
  if (level < PRIMARY_LEVEL || level > ADVANCED_LEVEL) return false;
  const Rewards& costs = getCSWorshipItemByWorshipId(static_cast<int>(level)).worshipCost;
  if (costs.empty()) return false;
  // The first cost alone decides. It must be in silver or gold coins; another currency counts as
  // not affordable.
  const Reward& cost = costs.front();
  auto& user = game_.use<UserInfo>();
  user.syncPlayerInfo();
  if (cost.itemId == USER_PROPERTY_SILVER_COINS) return user.coin() >= cost.count;
  return cost.itemId == USER_PROPERTY_GOLD_COINS && user.gold() >= cost.count;
}

std::string CSManager::getCurrentStageString() const {
  const auto& open = WarStateCache.openState;
  if (!open || open->battleId <= 0) return "";
  const CSTools clock(game_, open->battleId);
  // There is nothing to tell until the local knockout's period has ended and the player has a
  // stage in it.
  if (clock.getCurrentStage() < CS_Battle_Stage::LS_KNOCKOUT || open->lsGoingStage == 0 ||
      !clock.isPeriodEnd(CS_Battle_Stage::LS_KNOCKOUT)) {
    return "";
  }

  const bool isCross = open->csGoingStage > 0 && clock.isLCBattleEnd();
  const int64_t stage = isCross ? open->csGoingStage : open->lsGoingStage;
  const int64_t group = isCross ? open->csGoingGroup : open->lsGoingGroup;
  // Compares the war's stage with the player's own: with the war at 9, a player at 8 gets
  // "@CSStop" and one at 9 gets "@CSPromotion".
  const char* lead = clock.getCurrentStage() > stage ? "@CSStop" : "@CSPromotion";
  // Comes after the comparison because it overrides it: the stage after the last cross-server
  // match has its own lead.
  if (open->csGoingStage == kCrossServerChampionStage) lead = "@CSBeing";
  const std::string groupName =
      common::getLanguageString(game_, group == CSGroupId::Winner ? "@WinnerGroup" : "@ResurrectionGroup");
  return common::getLanguageString(game_, lead) +
         common::getLanguageString(game_, numbered("@CSCurrentStage", stage), groupName);
}

bool CSManager::hasNews() const { return game_.use<UserInfo>().stateInfo().iscsopen() && CSTools::isWarPeriod(game_); }

void CSManager::refreshCrossServerWarRedPoint(View& hub) const { hub.setVisible("mCrossServerWarPoint", hasNews()); }

void CSManager::refreshCrossServerWarMainRedPoint(View& mainScreen, bool hasOtherPvpNews) const {
  const bool lit = hasNews();
  // At most one of the two points is lit. With news in both places the cross-server one shows and
  // the other is put out.
  mainScreen.setVisible({{"mCrossServerWarPoint", lit}, {"mManyPeopleArenaPoint", hasOtherPvpNews && !lit}});
}
