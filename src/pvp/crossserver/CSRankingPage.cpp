/*
 * Shows the best players of one bracket in a popup. On entry the page picks the title for
 * `rankType` and asks the server for the edition before the coming one; the list stays unfilled
 * until the reply arrives. The reply is sorted by place, and the place then decides a row's
 * layout, its heading and its trophy.
 */
#include "pvp/crossserver/CSRankingPage.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "player/RoleManager.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSManager.h"
#include "runtime/Narrow.h"
#include "runtime/Page.h"

namespace {

using CsBattle_pb::CS16PlayerInfo;

// The places that open a group of the list, and so carry its heading.
enum rankGroup { RANK_1 = 1, RANK_2 = 2, RANK_3_4 = 3, RANK_5_8 = 5, RANK_9_16 = 9 };

// Places 3 and 4 share a heading, so 3 opens a group and 4 doesn't; likewise 5 to 8 and 9 to 16.
bool opensGroup(int64_t place) {
  return place == RANK_1 || place == RANK_2 || place == RANK_3_4 || place == RANK_5_8 || place == RANK_9_16;
}

class CSRankingPage final : public Page {
 public:
  explicit CSRankingPage(Game& game) : Page(game, "CSRankingPage", {.layoutFile = "CrossServerWarRankingPopUp"}) {
    on("onClose", &CSRankingPage::close);
    on("onCloseBtn", &CSRankingPage::close);
    on(ZQ_pb::CS_16_INFO_S, &CSRankingPage::showPlayers);
  }

  // Read in `onEnter`, so it has to be set before the page is entered.
  int rankType = 0;

 private:
  void onEnter() override {
    setVisible({{"mKingTitlePic", rankType == CSGroupId::Winner}, {"mRebornTitlePic", rankType != CSGroupId::Winner}});
    const auto& war = game().use<CSManager>().WarStateCache;
    if (!war.closeState || war.closeState->battleId < 0) return;
    CsBattle_pb::ZQCS16PlayerInfo request;
    request.set_type(rankType);
    // `closeState` names the coming edition: when that is 7, the results asked for are those of 6.
    request.set_battleid(war.closeState->battleId - 1);
    request.set_playeridentify(war.playerIdentify);
    send(ZQ_pb::CS_16_INFO_C, request);
  }

  void showPlayers(const CsBattle_pb::ZQCS16PlayerInfoRet& reply) {
    auto rankInfo = copyOf(reply.players());
    // Headings belong to the first row of a group, so the rows must stand in order of place.
    std::ranges::stable_sort(rankInfo, {}, &CS16PlayerInfo::index);
    std::vector<std::string> layouts;
    for (const CS16PlayerInfo& player : rankInfo) {
      layouts.emplace_back(opensGroup(player.index()) ? "CrossServerWarRankingContent1"
                                                      : "CrossServerWarRankingContent2");
    }
    // `layouts` and `rankInfo` run in parallel. The list keeps its own copy of the players,
    // because the reply may be gone when a row is drawn.
    list("mContent").showMixed(layouts, [this, rankInfo](Row& row) { drawPlayer(row, rankInfo.at(row.index())); });
  }

  void drawPlayer(Row& row, const CS16PlayerInfo& player) {
    const int64_t place = player.index();
    // The same test chose the layout in `showPlayers`; the two must agree, since the heading's
    // nodes are touched here.
    if (opensGroup(place)) {
      row.setVisible(
          {{"mFirstPic", place == RANK_1}, {"mSecondPic", place == RANK_2}, {"mRankingTitle", place != RANK_1}});
      if (place != RANK_1) row.setText("mRankingTitle", text(numbered("@CSRanking", place)));
    }
    const int roleItemId = asInt(player.roleitemid()).value_or(0);
    // Places from 5 down share one trophy: 4 keeps picture 4, while 7 and 16 both get picture 5.
    row.setImage({{"mTrophyPic", GameConfig::CSRankPic(static_cast<int>(std::clamp<int64_t>(place, RANK_1, RANK_5_8)))},
                  {"mPic", RoleManager::getIconById(game(), roleItemId)},
                  {"mProfession", RoleManager::getOccupationIconById(game(), roleItemId)}});
    row.setText({{"mLv", CSDrawing::levelText(player.playerlevel())},
                 {"mServerName", player.servername()},
                 {"mName", player.playername()},
                 {"mFightingNum", player.fightvalue()}});
    row.on("onHand", [this, identity = player.playeridentify()] { arrays_.show(identity); });
  }

  CSBattleArrayViewer arrays_{*this};
};

}  // namespace

void CSRankingPageBase_setType(Game& game, int rankType) { game.use<CSRankingPage>().rankType = rankType; }

void addCSRankingPage(PageCatalogue& pages) { pages.add<CSRankingPage>("CSRankingPage"); }
