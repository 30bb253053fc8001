/*
 * Shows what an edition pays for placings and bets, and fetches the rewards the player has earned.
 * Entering the page requests the state; the reply fills rankStatus_ and betStatus_, and the lists
 * are rebuilt from these two maps and the reward table of the hero's profession. Tabs and brackets
 * change which part of that state is drawn, without asking the server again. The reply to a fetch
 * updates one entry of a map and rebuilds the list. battleId has to be set before the page is
 * entered, since the first request carries it.
 */
#include "pvp/crossserver/CSBattleRewardPage.h"

#include "config/CrossServerTables.h"
#include "host/services/GameMaths.h"
#include "player/UserInfo.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSManager.h"
#include "pvp/crossserver/CSTools.h"
#include "runtime/Narrow.h"
#include "runtime/Page.h"
#include "ui/RewardSlots.h"
#include "ui/ShortCount.h"

namespace {

using namespace CsBattle_pb;

constexpr const char* kPageName = "CSBattleRewardPage";

enum class RewardType { LocalServer = 1, CrossServer = 2, Bet = 3 };
enum RewardState { UNABLE = 1, ENABLE = 2, RECEIVED = 3 };

constexpr int kBracketCount = 2;
constexpr int kSlotCount = 4;
constexpr int kRunnerUp = 2;
// Picks the text for a player who took no part.
constexpr int kNoStatusRank = 999;

struct Placing {
  int rank;
  // By rank type: the local winners' and losers' brackets, then the cross-server ones.
  std::array<Rewards CSRewardRow::*, 4> columns;
};

using R = CSRewardRow;
// From the top of the list.
constexpr Placing kPlacings[] = {
    {16, {&R::perWinners16Reward, &R::perLosers16Reward, &R::croWinners16Reward, &R::croLosers16Reward}},
    {8, {&R::perWinners8Reward, &R::perLosers8Reward, &R::croWinners8Reward, &R::croLosers8Reward}},
    {4, {&R::perWinners4Reward, &R::perLosers4Reward, &R::croWinners4Reward, &R::croLosers4Reward}},
    {2, {&R::perWinners2Reward, &R::perLosers2Reward, &R::croWinners2Reward, &R::croLosers2Reward}},
    {1, {&R::perWinners1Reward, &R::perLosers1Reward, &R::croWinners1Reward, &R::croLosers1Reward}},
};

struct RankStatus {
  int rank = 0;
  bool drawn = false;
};

struct BetStatus {
  CSMatch match;
  std::string betPlayerId;
  int64_t state = UNABLE;
};

// From an entry of the state reply, or from the reply to a fetch.
template <class Award>
RankStatus rankStatusOf(const Award& award) {
  // Rank types 1 and 2 are the local brackets and higher ones the cross-server brackets, so the
  // comparison tells stageToRank how to read the stage.
  return {CSTools::stageToRank(award.finalstage(), award.ranktype() <= kBracketCount), award.drawed()};
}

// Professions count from 1: 1 picks the warriors' table, 2 the hunters' and 3 the magicians'.
// Another number gives null, which showPlacings takes as having no rows to draw.
const Table<CSRewardRow>* rewardTableOf(Game& game, int profession) {
  constexpr std::array kTables{ConfigManager::getCSWarriorRewardConfig, ConfigManager::getCSHunterRewardConfig,
                               ConfigManager::getCSMagicianRewardConfig};
  return profession >= 1 && profession <= std::ssize(kTables) ? &kTables[profession - 1](game) : nullptr;
}

// The bet rows show a bare number for silver, so a reward of another kind counts as 0 there.
int64_t silverOf(const Reward& reward) {
  return reward.type == Reward::kPlayerAttr && reward.itemId == USER_PROPERTY_SILVER_COINS ? reward.count : 0;
}

class CSBattleRewardPage final : public Page {
 public:
  explicit CSBattleRewardPage(Game& game) : Page(game, kPageName, {.layoutFile = "CrossServerWarReward"}) {
    on("onBack", [&game] { PageManager::changePage(game, "CrossServerWar"); });
    on("onLocalWOTK", [this] { switchTo(rewardType, RewardType::LocalServer); });
    on("onCrossWOTK", [this] { switchTo(rewardType, RewardType::CrossServer); });
    on("onBPReward", [this] { switchTo(rewardType, RewardType::Bet); });
    on("onMidReward", [] {});  // the layout's tab for an exchange, which this page doesn't have
    on("onFourEmperor", [this] { switchTo(groupId_, CSGroupId::Winner); });
    on("onTheSupernova", [this] { switchTo(groupId_, CSGroupId::Loser); });
    on(ZQ_pb::OPCODE_CS_SHOW_REWARDS_S, &CSBattleRewardPage::takeRewardInfo);
    on(ZQ_pb::OPCODE_CS_GET_REWARD_RANK_S, &CSBattleRewardPage::takeRankReward);
    on(ZQ_pb::OPCODE_CS_GET_REWARD_BET_S, &CSBattleRewardPage::takeBetReward);
  }

  int64_t battleId = 1;
  RewardType rewardType = RewardType::LocalServer;

 private:
  // Joins tab and bracket into the number that the requests, rankStatus_ and the columns of
  // kPlacings go by. With group ids of 1 and 2, the local tab gives 1 and 2, and the cross-server
  // tab 3 and 4, as in (2 - 1) * 2 + 1 = 3. It has no meaning on the bet tab, whose drawing
  // doesn't use it.
  int rankType() const { return (static_cast<int>(rewardType) - 1) * kBracketCount + groupId_; }
  std::string setting(std::string_view name) const { return common::getSettingVar(game(), name); }

  void onEnter() override {
    // Looked up on each entry, as the profession may have changed since the last visit, and before
    // the request, whose reply draws from this table.
    rewardItems_ = rewardTableOf(game(), game().use<UserInfo>().prof());
    getRewardInfo();
    setVisible("mMainBtnNode", false);
    drawTabs();
    const auto& war = game().use<CSManager>().WarStateCache;
    if (war.openState || war.closeState) {
      setImage("mTitleNum", CSDrawing::editionPic(war.openState ? war.openState->battleId : war.closeState->battleId));
    }
  }

  // The next visit may be another edition's, or another player's.
  void onExit() override { forgetStatus(); }

  void forgetStatus() {
    rankStatus_.clear();
    betStatus_.clear();
  }

  void getRewardInfo() {
    OPCSBattleRequestAwardInfo request;
    request.set_battleid(battleId);
    send(ZQ_pb::OPCODE_CS_SHOW_REWARDS_C, request);
  }

  void takeRewardInfo(const OPCSBattleRequestAwardInfoRet& reply) {
    // Entries that the new reply doesn't name must not live on from an earlier one.
    forgetStatus();
    for (const auto& award : reply.awardinfo()) rankStatus_[award.ranktype()] = rankStatusOf(award);
    for (const auto& bet : reply.betawardinfo()) {
      // Keyed by stage, so there is one entry for a round, and a later bet of the same stage in
      // the reply replaces the earlier one.
      betStatus_[bet.vsplayer().battlestage()] = {CSMatch::from(bet.vsplayer(), reply.playeridentify()),
                                                  bet.betplayer(), bet.awardstate()};
    }
    rebuildAllItem();
  }

  template <class Choice>
  void switchTo(Choice& current, Choice chosen) {
    // std::exchange stores the new choice and hands back the old one for the comparison. Tapping
    // the current tab again redraws the tabs but leaves the lists alone.
    const bool changed = std::exchange(current, chosen) != chosen;
    drawTabs();
    if (changed) rebuildAllItem();
  }

  void drawTabs() {
    setSelected({{"mLocalWOTK", rewardType == RewardType::LocalServer},
                 {"mCrossWOTK", rewardType == RewardType::CrossServer},
                 {"mBPReward", rewardType == RewardType::Bet},
                 {"mFourEmperor", groupId_ == CSGroupId::Winner},
                 {"mTheSupernova", groupId_ == CSGroupId::Loser}});
  }

  void rebuildAllItem() {
    const bool bets = rewardType == RewardType::Bet;
    // Both lists are emptied before either is filled. showPlacings relies on this: when it finds
    // no reward row it returns early, and old rows would otherwise stay.
    list("mRewardSV").clear();
    list("mBPRewardSV").clear();
    setVisible({{"mMainBtnNode", !bets}, {"mRewardSV", !bets}, {"mBPRewardSV", bets}});
    bets ? showBets() : showPlacings();
  }

  void showPlacings() {
    const auto found = rankStatus_.find(rankType());
    // Without an entry the rank is 999, which equals none of the placings 16, 8, 4, 2 and 1, so no
    // row offers its reward. This is also the case while the state reply is still awaited.
    const RankStatus status = found == rankStatus_.end() ? RankStatus{.rank = kNoStatusRank} : found->second;
    setText("mYourRankingNum", text(numbered("@CSBattleRank_", status.rank)));

    const auto key = asInt(battleId);
    // Stays null when the hero has no table, when battleId doesn't fit the table's int key, or
    // when the lookup finds no row. The ranking text above is set in these cases too.
    const CSRewardRow* edition = rewardItems_ && key ? rewardItems_->lookup(*key) : nullptr;
    if (!edition) return;
    list("mRewardSV")
        .showRows("CrossServerWarRewardContent1", std::size(kPlacings),
                  [this, edition, status, column = rankType() - 1](Row& row) {
                    const Placing& placing = kPlacings[row.index()];
                    // Rank types count from 1 and columns from 0. Rank type 3 in the second row
                    // reads columns.at(2) of the placing 8, which is croWinners8Reward.
                    drawPlacing(row, placing.rank, edition->*placing.columns.at(column), status);
                  });
  }

  void drawPlacing(Row& row, int rank, const Rewards& rewards, RankStatus status) {
    // Ranks 1 and 2 have a node and a title picture each of their own. The larger ones share a
    // setting whose "%d" is replaced by the rank, such as 16.
    const bool isFinalist = rank <= kRunnerUp;
    row.setVisible({{"mRewardNode1", !isFinalist}, {"mRewardNode2", isFinalist}});
    if (isFinalist) {
      row.setImage("mWarRewardPic", setting(numbered("CS_Reward_Title_Num_", rank)));
    } else {
      row.setImage("mRewardNumPic", GameMaths::replaceStringWithCharacterAll(setting("CS_Reward_Title_Num"), "%d",
                                                                             std::to_string(rank)));
    }

    NodeHelper::fillRewardItemWithParams(row, rewards, kSlotCount,
                                         {.mainNode = "mItemNode",
                                          .countNode = "mRewardItemNum",
                                          .frameNode = "mRewardFrame",
                                          .picNode = "mRewardItem",
                                          .tipEvent = "onRewardFrame"});
    // Runs after the fill, which is handed the same count nodes, so that the shortened count is
    // the one that stays. With three rewards it sets mRewardItemNum1 to mRewardItemNum3 and leaves
    // the fourth alone.
    for (int slot = 0; slot < kSlotCount && slot < std::ssize(rewards); ++slot) {
      row.setText(numbered("mRewardItemNum", slot + 1), shortCount(rewards[slot].count));
    }

    // The placings differ, so at most one row matches the player's rank. The others keep a
    // disabled button with the "@Draw" text, even once the reward has been taken.
    const bool reached = status.rank == rank;
    row.setEnabled("mDrawBtn", reached && !status.drawn);
    row.setText("mDrawTex", text(reached && status.drawn ? "@HasDraw" : "@Draw"));
    row.on("onDrawBtn", [this] { fetchRankReward(); });
  }

  // The latest round stands on top.
  void showBets() {
    std::vector<BetStatus> bets;
    // The map runs from the lowest stage to the highest, so reversing the copy puts the highest
    // first.
    for (const auto& [stage, status] : betStatus_) bets.push_back(status);
    std::ranges::reverse(bets);
    list("mBPRewardSV").show("CrossServerWarRewardContent2", std::move(bets), [this](Row& row, const BetStatus& bet) {
      drawBet(row, bet);
    });
  }

  void drawBet(Row& row, const BetStatus& bet) {
    const CSMatch& match = bet.match;
    const CSBetTerms terms = CSTools::getBetConfig(game(), battleId)[match.stage];
    row.setText({{"mBPRewardTitle", text(numbered("@CSBattleName_", match.stage))},
                 {"mRewardNum", silverOf(terms.reward)},
                 {"mBetNum", silverOf(terms.bet)}});
    CSDrawing::drawSides(row, match, setting("CSBattleEmpty_Icon"), arrays_);

    const auto drawOutcome = [&](const std::string& side, const CSPlayer& player) {
      // While a match has no winner both sides get the "_Win" background. Once the left player has
      // won, the right side alone changes to "_Lose".
      const bool notBeaten = match.winner.empty() || player.is(match.winner);
      row.setImage("m" + side + "Pic", setting("CSBattlePlayerBg_" + side + (notBeaten ? "_Win" : "_Lose")));
      row.setVisible("m" + side + "ChargePic", player.is(bet.betPlayerId));
    };
    drawOutcome("Left", match.leftPlayer);
    drawOutcome("Right", match.rightPlayer);

    const bool underway = CSTools(game(), battleId).isBetGoingOn(match.stage);
    row.setVisible({{"mUnderwayNode", underway}, {"mEndedNode", !underway}});
    // Both UNABLE and RECEIVED leave the button disabled.
    row.setEnabled("mDrawBtn", bet.state == ENABLE);
    row.on("onDrawBtn", [this, stage = match.stage] { fetchBetReward(stage); });
  }

  void fetchRankReward() {
    OPCSBattleFetchAward request;
    request.set_battleid(battleId);
    // The request doesn't name a rank, just the tab and bracket that are chosen at the moment of
    // the tap.
    request.set_ranktype(rankType());
    send(ZQ_pb::OPCODE_CS_GET_REWARD_RANK_C, request);
  }

  void takeRankReward(const OPCSBattleFetchAwardRet& reply) {
    if (!reply.fetchsucc()) return notify("@FetchRewardFailed");
    const auto status = rankStatus_.find(reply.ranktype());
    // Leaving the page empties the map, so a reply that comes afterwards finds no entry and is
    // dropped.
    if (status == rankStatus_.end()) return;
    status->second = rankStatusOf(reply);
    rebuildAllItem();
  }

  void fetchBetReward(int64_t stage) {
    OPCSBattleFetchBetAward request;
    request.set_battleid(battleId);
    request.set_betstage(stage);
    send(ZQ_pb::OPCODE_CS_GET_REWARD_BET_C, request);
  }

  void takeBetReward(const OPCSBattleFetchBetAwardRet& reply) {
    if (!reply.fetchsucc()) return notify("@FetchBetRewardFailed");
    const auto status = betStatus_.find(reply.betstage());
    if (status == betStatus_.end()) return;
    // The match and the side that was bet on stay as the state reply gave them; this reply brings
    // just the new award state.
    status->second.state = reply.awardstate();
    rebuildAllItem();
  }

  CSBattleArrayViewer arrays_{*this};
  int groupId_ = CSGroupId::Winner;
  // The table of the hero's profession; null before there is a hero.
  const Table<CSRewardRow>* rewardItems_ = nullptr;
  // By rank type, and by big stage.
  std::map<int64_t, RankStatus> rankStatus_;
  std::map<int64_t, BetStatus> betStatus_;
};

}  // namespace

void CSBattleReward_SetBattleId(Game& game, int64_t battleId) { game.use<CSBattleRewardPage>().battleId = battleId; }

void CSBattle_ShowMyBet(Game& game, int64_t battleId) {
  CSBattleReward_SetBattleId(game, battleId);
  // Set before the page change, because onEnter marks the tabs by it. The bracket stays that of
  // the last visit.
  game.use<CSBattleRewardPage>().rewardType = RewardType::Bet;
  PageManager::changePage(game, kPageName);
}

void addCSBattleRewardPage(PageCatalogue& pages) { pages.add<CSBattleRewardPage>(kPageName); }
