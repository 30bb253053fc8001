/*
 * Runs one popup in two modes, both drawn from battleInfo. Callers fill battleInfo before the page
 * is shown; its battleType decides which request goes out, and the reply refills battleList and
 * redraws the rows. Tapping an ordinary match turns the same page over to that match's turns,
 * while tapping a knockout match or a turn asks for a replay. A hero tapped in the replay comes
 * back through viewPlayer, which finds the row in the same battleList.
 */
#include "pvp/crossserver/CSBattleListPage.h"

#include <algorithm>
#include <tuple>

#include "battle/replay/ViewBattlePage.h"
#include "config/GameConfig.h"
#include "player/GlobalData.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSTools.h"
#include "runtime/Page.h"

namespace {

using namespace CsBattle_pb;

constexpr const char* kPageName = "CSBattleListPage";

// A turn's winner, by the server's order of the players.
enum WinnerType { Left = 1, Right = 2 };

constexpr int kRunnerUp = 2;
// Not a placing: it picks the text for one whose final is still to be fought.
constexpr int kFinalist = 3;

// One of the player's matches, or one turn of a match.
struct ListEntry {
  CSMatch match;
  // A knockout match is a single fight.
  bool isKnockout = false;
  int64_t groupId = 0;
};

struct KnockoutResult {
  bool isCsKnockout = false;
  bool isInWinnerGroup = false;
  int64_t winCount = 0;
  int64_t loseCount = 0;
  int64_t rankStage = 0;
};

struct ListInfo {
  int64_t battleId = 1;
  BattleList::Type battleType = BattleList::Type_MyBattle;
  std::vector<ListEntry> battleList;
  KnockoutResult result;
  CSMatch vsInfo;
};

KnockoutResult summarise(const OPCSBattleFetchMyBattleRet& reply, bool isCross) {
  // Only the lost knockout matches are listed, those of the local knockout among them.
  const int64_t lost = std::ranges::count_if(reply.konckoutvs(), [&](const CSPlayerVSInfo& info) {
    // A cross-server summary leaves out losses from the local knockout: with an lsgoingstage of 8,
    // a match of stage 8 isn't counted and one of stage 9 is. A local summary counts the whole
    // list.
    return !isCross || info.battlestage() > reply.lsgoingstage();
  });
  // The wins are what the losses leave of the total: a total of 5 with 2 losses gives 3 wins. A
  // negative total is raised to 0 before the subtraction.
  return {.isCsKnockout = isCross,
          .isInWinnerGroup = (isCross ? reply.csgoinggroup() : reply.lsgoinggroup()) == CSGroupId::Winner,
          .winCount = std::max<int64_t>(isCross ? reply.totalcskonckout() : reply.totallskonckout(), 0) - lost,
          .loseCount = lost,
          .rankStage = isCross ? reply.csgoingstage() : reply.lsgoingstage()};
}

class CSBattleListPage final : public Page {
 public:
  explicit CSBattleListPage(Game& game) : Page(game, kPageName, {.layoutFile = "CrossServerWarPopUp"}) {
    on("onClose", &CSBattleListPage::close);
    on(ZQ_pb::OPCODE_CS_MYPLAYBACK_S, &CSBattleListPage::takeMyBattles);
    on(ZQ_pb::OPCODE_CS_WARPLAYBACK_LISTSTATE_S, &CSBattleListPage::takeTurns);
    on(ZQ_pb::OPCODE_CS_WARPLAYBACK_S, &CSBattleListPage::replay);
    onRefresh(&CSBattleListPage::getBattleList);
  }

  // Rows count from 1, so contentId 1 reads element 0, and a number outside the list does nothing.
  // An id that isn't the left player's is taken for the right player's.
  void viewPlayer(int contentId, int64_t playerId) const {
    if (contentId < 1 || contentId > std::ssize(battleInfo.battleList)) return;
    const CSMatch& match = battleInfo.battleList[contentId - 1].match;
    const bool isLeft = getPlayIdByPlayerIdentify(match.leftPlayer.id) == std::to_string(playerId);
    arrays_.show((isLeft ? match.leftPlayer : match.rightPlayer).id);
  }

  ListInfo battleInfo;

 private:
  bool listsMyBattles() const { return battleInfo.battleType == BattleList::Type_MyBattle; }

  void onEnter() override {
    setVisible("mPopUpTexNode", false);
    getBattleList();
  }

  // The row number lives in GlobalData and would outlast the page; onView sets it anew before
  // asking for a replay.
  void onExit() override { game().use<GlobalData>().ViewCSPlayerBattleContentId.reset(); }

  // Serves entering and refreshing alike, so changing battleType and refreshing the page is enough
  // to load the other mode.
  void getBattleList() {
    if (listsMyBattles()) {
      OPCSBattleFetchMyBattle request;
      request.set_battleid(battleInfo.battleId);
      send(ZQ_pb::OPCODE_CS_MYPLAYBACK_C, request);
    } else {
      OPCSBattleRequestVsInfo request;
      request.set_vsidentify(battleInfo.vsInfo.id);
      send(ZQ_pb::OPCODE_CS_WARPLAYBACK_LISTSTATE_C, request);
    }
  }

  void takeMyBattles(const OPCSBattleFetchMyBattleRet& reply) {
    auto& entries = battleInfo.battleList;
    entries.clear();
    for (const auto& info : reply.mybattlevs()) entries.push_back({CSMatch::from(info, reply.playeridentify())});
    for (const auto& info : reply.konckoutvs()) {
      entries.push_back({CSMatch::from(info, reply.playeridentify()), true, info.battlegroup()});
    }
    // Greatest key first: within an edition, a match of stage 9 stands above one of stage 8.
    // Ordinary matches have group 0 and so come after knockout matches of the same stage with a
    // positive group.
    std::ranges::stable_sort(entries, std::greater{}, [](const ListEntry& entry) {
      return std::tie(entry.match.battleId, entry.match.stage, entry.groupId, entry.match.id);
    });
    // The cross-server figures apply once the player has a cross-server stage and that part of the
    // war has begun; until then the local ones do.
    battleInfo.result =
        summarise(reply, reply.csgoingstage() > 0 && CSTools(game(), battleInfo.battleId).isCrossBattleBegin());
    rebuildAllItem();
  }

  void takeTurns(const OPCSBattleRequestVsInfoRet& reply) {
    // On failure the rows already held are redrawn. After a switch from the match list there are
    // none, as onView has emptied it.
    if (reply.resultok()) {
      battleInfo.battleList.clear();
      for (const int64_t winnerId : reply.winnerid()) {
        // A turn starts as a copy of the match, so its row shows the same two players and carries
        // the match's id.
        CSMatch turn = battleInfo.vsInfo;
        // winnerId follows the server's order, while the match may have been turned round for the
        // viewer. With hasChangePos set, a winnerId of 1 means the player now on the right;
        // without it, 2 does. Other values fall to the left player.
        const bool rightWon = winnerId == (turn.hasChangePos ? Left : Right);
        turn.winner = (rightWon ? turn.rightPlayer : turn.leftPlayer).id;
        battleInfo.battleList.push_back({std::move(turn)});
      }
    } else {
      notify("@GetBattleListStateFailed");
    }
    rebuildAllItem();
  }

  void rebuildAllItem() {
    const bool mine = listsMyBattles();
    setText("mPopUpTitle", text(mine ? "@CSMyBattle" : "@CSBattlePlayback"));
    if (mine) setText("mTheWarTimesTex", summaryText());
    setVisible({{"mPopUpTexNode", mine}, {"mPopUPSV2", mine}, {"mPopUpSV", !mine}});
    list(mine ? "mPopUpSV" : "mPopUpSV2").clear();
    list(mine ? "mPopUpSV2" : "mPopUpSV")
        .show("CrossServerWarPopUpContent", battleInfo.battleList,
              [this](Row& row, const ListEntry& entry) { drawEntry(row, entry); });
  }

  std::string summaryText() const {
    const KnockoutResult& result = battleInfo.result;
    int rank = CSTools::stageToRank(result.rankStage, !result.isCsKnockout);
    // A rank of 2 is reached before the final is fought, so until then it becomes 3, which picks
    // the text "@CSBattleRank_3" in place of the runner-up's.
    if (rank == kRunnerUp && CSTools(game(), battleInfo.battleId).isBeforeTheFinal(result.isCsKnockout)) {
      rank = kFinalist;
    }
    const std::string bracket = rank == 0 ? "" : text(result.isInWinnerGroup ? "@FourEmperor" : "@TheSupernova");
    return text("@CSKnockoutCount", CSTools::getKnockoutBattleName(game(), result.isCsKnockout), result.winCount,
                result.loseCount, bracket + text(numbered("@CSBattleRank_", rank)));
  }

  void drawEntry(Row& row, const ListEntry& entry) {
    const CSMatch& match = entry.match;
    // An empty identity equals an empty winner: the side without a player of an undecided match shows a win.
    const auto resultIcon = [&](const CSPlayer& player) {
      return player.id == match.winner ? GameConfig::CSBattle_Win_Icon : GameConfig::CSBattle_Lose_Icon;
    };
    row.setVisible("mMyGameNode", false);
    row.setText("mPUCTitle", text(numbered("@CSBattleName_", match.stage)));
    CSDrawing::drawSides(row, match, GameConfig::CSBattleEmpty_Icon, arrays_);
    row.setImage({{"mLeftPic", resultIcon(match.leftPlayer)}, {"mRightPic", resultIcon(match.rightPlayer)}});
    row.on("onView", [this, index = row.index()] { onView(index); });
  }

  void onView(size_t index) {
    // The old rows stay on screen until the turns have come.
    if (index >= battleInfo.battleList.size()) return;
    const ListEntry entry = battleInfo.battleList[index];
    if (listsMyBattles() && !entry.isKnockout) {
      battleInfo.battleType = BattleList::Type_Playback;
      battleInfo.vsInfo = entry.match;
      // With the rows gone, a second tap on one still on screen fails the bounds check above
      // instead of asking for a replay.
      battleInfo.battleList.clear();
      return PageManager::refreshPage(game(), kPageName);
    }
    // Stored counting from 1, as viewPlayer expects: the row at index 0 becomes 1.
    game().use<GlobalData>().ViewCSPlayerBattleContentId = static_cast<int>(index + 1);
    OPCSBattleViewBattle request;
    request.set_vsidentify(entry.match.id);
    // The turns of a match share its id, so the place in the list, from 0, tells them apart.
    request.set_turnindex(static_cast<int64_t>(index));
    send(ZQ_pb::OPCODE_CS_WARPLAYBACK_C, request);
  }

  void replay(const Battle_pb::BattleInfo& fight) {
    ViewBattleSides sides{.mLeftName = "", .mRightName = ""};
    for (const auto& fighter : fight.battledata().character()) {
      if (fighter.pos() == 0) sides.mLeftName = fighter.name();
      if (fighter.pos() == 1) sides.mRightName = fighter.name();
    }
    PageManager::viewBattlePage(game(), fight, std::move(sides));
  }

  CSBattleArrayViewer arrays_{*this, Wait::no};
};

}  // namespace

void BattleList::setType(Game& game, int64_t battleId, Type type) {
  // Replaces the whole ListInfo, so the rows, summary and match of an earlier visit go with it.
  game.use<CSBattleListPage>().battleInfo = {.battleId = battleId, .battleType = type};
}

void BattleList::setVSInfo(Game& game, const CSMatch& vsInfo, std::string_view playerId) {
  // Must come first: it clears vsInfo, and a match stored before it would be lost.
  setType(game, vsInfo.battleId, Type_Playback);
  CSMatch& shown = game.use<CSBattleListPage>().battleInfo.vsInfo;
  shown = vsInfo;
  shown.putOnLeft(playerId);
}

void BattleList::showMyBattles(Game& game, int64_t battleId) {
  setType(game, battleId, Type_MyBattle);
  PageManager::pushPage(game, kPageName);
}

void ViewCSPlayerInfo(Game& game, int contentId, int64_t playerId) {
  game.use<CSBattleListPage>().viewPlayer(contentId, playerId);
}

void CSBattleListPage_reset(Game& game) {
  // Where a page exists, it goes back to edition 1 and the player's own matches.
  if (auto* page = game.find<CSBattleListPage>()) page->battleInfo = {};
}

void addCSBattleListPage(PageCatalogue& pages) { pages.add<CSBattleListPage>(kPageName); }
