/*
 * Draws the match that the board left in the shared variable and sends a bet on one of its
 * players. onEnter draws both sides and sets the controls by whether this round's bet is placed;
 * choose marks a side, and onBetButton checks and sends it. Nothing is settled until takeBet gets
 * the reply, which writes betPlayer into the shared variable for the board to read and locks the
 * controls.
 */
#include "pvp/crossserver/CrossServerWarDisplayBet.h"

#include "host/services/VaribleManager.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSTools.h"
#include "runtime/Page.h"

namespace {

// Whether the round's bet has been placed.
enum BET_STATE { SELECTED_STATE, UNSELECTED_STATE };

// One side of the popup: which player of the match it shows and the layout's names for it, so that
// both sides go through the same code.
struct BetSide {
  CSPlayer CSMatch::*player;
  const char* icon;
  const char* name;
  const char* level;
  const char* server;
  const char* profession;
  const char* choice;
  const char* choiceEvent;
  const char* frameEvent;
};

constexpr BetSide kLeft{&CSMatch::leftPlayer, "mLNemIco",        "mLPlayerName",     "mLLVNum", "mLServer",
                        "mProfession1",       "mLBottomRourBtn", "onLBottomRourBtn", "onLFrame"};
constexpr BetSide kRight{&CSMatch::rightPlayer, "mRMemIco",        "mRPlayerName",     "mRLVNum", "mRServer",
                         "mProfession2",        "mRBottomRourBtn", "onRBottomRourBtn", "onRFrame"};
constexpr std::array kSides{&kLeft, &kRight};

class CrossServerWarDisplayBet final : public Page {
 public:
  explicit CrossServerWarDisplayBet(Game& game)
      : Page(game, "CrossServerWarDisplayBet", {.layoutFile = "CrossServerWarBottomPour"}) {
    on("onClose", &CrossServerWarDisplayBet::close);
    on("onConfirm", &CrossServerWarDisplayBet::onBetButton);
    for (const BetSide* side : kSides) {
      on(side->choiceEvent, [this, side] { choose(side); });
      on(side->frameEvent, [this, side] { arrays_.show(playerOn(*side).id); });
    }
    on(ZQ_pb::OPCODE_CS_BET_CLICK_S, &CrossServerWarDisplayBet::takeBet);
  }

 private:
  CSTools clock() const { return CSTools(game(), bet_.battleId); }
  const CSPlayer& playerOn(const BetSide& side) const { return bet_.PlayerVSInfo.*side.player; }
  bool hasBet() const { return !bet_.betPlayer.empty(); }
  // An unfilled place in the match cannot be backed: both a disciple and an identity are needed.
  bool hasPlayer(const BetSide& side) const { return playerOn(side).discipleId != 0 && !playerOn(side).id.empty(); }

  void onEnter() override {
    drawSide(kLeft, playerOn(kLeft));
    drawSide(kRight, CSDrawing::shownOpponent(*this, bet_.PlayerVSInfo));
    // Outside the match stages there is no battle time, and the label keeps what it had.
    if (const auto battleTime = clock().getCurrentStageBattleTime()) setText("mNextCD", *battleTime);
    changeBetRadioState(hasBet() ? SELECTED_STATE : UNSELECTED_STATE);
    setExplain();
  }

  void onExit() override { chosen_ = nullptr; }

  void drawSide(const BetSide& side, const CSPlayer& player) {
    setText(
        {{side.name, player.name}, {side.level, CSDrawing::levelText(player.level)}, {side.server, player.serverName}});
    setImage(side.icon, CSDrawing::portrait(*this, player, CSDrawing::kNoPlayerPic));
    setImage(side.profession, RoleManager::getOccupationIconById(game(), player.discipleId));
  }

  void setExplain() {
    const int width = game().host().settings().getInt("CrossServerWarDisplayLineCount", -1);
    setText("mBPExplain", common::stringAutoReturn(text("@CSExplain", clock().getCurrentBetCost()), width));
  }

  // A round takes one bet, which may lie on another match.
  void changeBetRadioState(BET_STATE state) {
    const bool canBet = state == UNSELECTED_STATE;
    const BetSide* backed = nullptr;
    // Finds the side already backed, if the bet lies on this match. With betPlayer on the right,
    // the left does not match, backed becomes kRight and choose selects that side; with the bet on
    // another match it stays null and neither is selected.
    for (const BetSide* side : kSides) {
      setEnabled(side->choice, canBet && hasPlayer(*side));
      if (!backed && playerOn(*side).is(bet_.betPlayer)) backed = side;
    }
    setEnabled("mConfirm", canBet);
    choose(backed);
  }

  void choose(const BetSide* chosen) {
    chosen_ = chosen;
    for (const BetSide* side : kSides) setSelected(side->choice, side == chosen);
  }

  bool checkBetCostEnough() const {
    auto& user = game().use<UserInfo>();
    user.sync();
    // The account is synced before the coins are read. Having exactly the cost is enough: 500
    // coins cover a bet of 500.
    return user.coin() >= clock().getCurrentBetCost();
  }

  void onBetButton() {
    // The first check that fails gives the notice, and nothing is sent. A passed check changes no
    // state here; that waits for the reply.
    if (hasBet()) return notify("@CSBeted");
    if (!chosen_ || !hasPlayer(*chosen_)) return notify("@CSSelectedBetButton");
    if (!checkBetCostEnough()) return notify("@CSBetGoldsNotEnough");
    CsBattle_pb::OPCSBattleBetPlayer request;
    request.set_playeridentify(bet_.playerIdentify);
    request.set_betstage(clock().getCurrentStage());
    request.set_betplayer(playerOn(*chosen_).id);
    send(ZQ_pb::OPCODE_CS_BET_CLICK_C, request);
  }

  void takeBet(const CsBattle_pb::OPCSBattleBetPlayerRet& reply) {
    if (!reply.betsucc()) return notify("@CSBetFailed");
    notify("@CSBetSucc");
    // Stored before the controls are redrawn, because changeBetRadioState finds the backed side by
    // it.
    bet_.betPlayer = reply.betplayer();
    changeBetRadioState(SELECTED_STATE);
  }

  CrossServerWarDisplayBetGlobalVariable& bet_ = game().use<CrossServerWarDisplayBetGlobalVariable>();
  CSBattleArrayViewer arrays_{*this};
  const BetSide* chosen_ = nullptr;
};

}  // namespace

void addCrossServerWarDisplayBet(PageCatalogue& pages) {
  pages.add<CrossServerWarDisplayBet>("CrossServerWarDisplayBet");
}
