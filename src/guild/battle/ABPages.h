// The ways into the guild battle's pages. From outside, the only one is the request ALLIANCE_BATTLE_ENTER_C.
#pragma once

#include <cstdint>
#include <optional>

class Game;
class PageCatalogue;

// Pictures count from 1.
void showABHelpPageAtIndex(Game& game, int index = 1);

// With `isLast`, a match is one of the previous tournament.

// The matches of one guild, or of all.
void showABFightListPage(Game& game, std::optional<int64_t> allianceId = {}, bool isLast = false);
void showBetPageByFightId(Game& game, int64_t fightId, int round, bool isLast = false);
void showABFightReportByFightId(Game& game, int64_t fightId, bool isLast = false);

// Whether the team popup lets the leaders arrange their own guild's teams. It stays as last set.
void setABTeamInfoCtrlBtn(Game& game, bool allowed);

namespace PageManager {
// Asks for a guild's teams; the popup opens with the reply. No id, or 0, asks nothing.
void viewAllianceTeamInfo(Game& game, std::optional<int64_t> allianceId);
}  // namespace PageManager

// For another player: what `ABManager_reset` leaves.
void resetGuildBattleLists(Game& game);

void addGuildBattlePages(PageCatalogue& pages);
void addABMainPage(PageCatalogue& pages);
void addABHelpPage(PageCatalogue& pages);
void addABLastSessionPage(PageCatalogue& pages);
void addABRewardPage(PageCatalogue& pages);
void addABJoinPage(PageCatalogue& pages);
void addABTeamInfoPage(PageCatalogue& pages);
void addABFightListPage(PageCatalogue& pages);
void addABBetPage(PageCatalogue& pages);
void addABFightReportPage(PageCatalogue& pages);
void addABTeamFightPage(PageCatalogue& pages);
