/*
 * Finds matches in a fight list's five rounds and works out who won them. A search by id goes
 * through the rounds from the first to the final and then looks inside the one that holds the
 * match. The pointers and references given back lead into the list or report passed in, so they
 * last only as long as it stays unchanged.
 */
#include "guild/battle/ABMatches.h"

#include <algorithm>
#include <utility>

#include "guild/battle/ABConfig.h"

namespace ABMatches {
namespace {

const AFUnit* findIn(const Round& round, int64_t matchId) {
  const auto found = std::ranges::find(round, matchId, &AFUnit::id);
  return found == round.end() ? nullptr : &*found;
}

}  // namespace

const Round& ofRound(const AFFightList& list, int round) {
  const std::array rounds{&list.round32_16(), &list.round16_8(), &list.round8_4(), &list.round4_2(), &list.round2_1()};
  return *rounds.at(round - 1);
}

std::optional<int> roundOf(const AFFightList& list, int64_t matchId) {
  for (int round = 1; round <= kRounds; ++round) {
    if (findIn(ofRound(list, round), matchId)) return round;
  }
  return std::nullopt;
}

const AFUnit* find(const AFFightList& list, int64_t matchId) {
  const std::optional<int> round = roundOf(list, matchId);
  return round ? findIn(ofRound(list, *round), matchId) : nullptr;
}

// The cast gives back only the access that the caller's own non-const list already allows.
AFUnit* find(AFFightList& list, int64_t matchId) { return const_cast<AFUnit*>(find(std::as_const(list), matchId)); }

const AFUnit* findByGuild(const Round& round, int64_t guildId) {
  const auto found = std::ranges::find_if(round, [guildId](const AFUnit& match) { return playsIn(match, guildId); });
  return found == round.end() ? nullptr : &*found;
}

bool leftWon(const AFUnit& match, const ZQAllianceTeamFightRet& report) {
  if (match.has_winid()) return leftWon(match);
  // Each decided sub-battle moves the lead by one, an undecided one not at all: two won and one
  // lost give 1, so the left side won. A level score gives false.
  int lead = 0;
  for (const AFDetailUnit& subBattle : report.detailunit()) {
    if (subBattle.has_winid()) lead += leftWon(subBattle) ? 1 : -1;
  }
  return lead > 0;
}

std::array<ReportRow, kSubBattles> reportRows(const ZQAllianceTeamFightRet& report) {
  std::array<ReportRow, kSubBattles> rows;
  int next = 0;
  for (const AFDetailUnit& subBattle : report.detailunit()) {
    // Unequal team numbers mark a later sub-battle, which must not land in the first three rows.
    // After only two battlefield fights, row 3 becomes a bye and the sub-battle goes to row 4.
    if (subBattle.leftteamindex() != subBattle.rightteamindex()) {
      while (next < ABConfig::kBattlefields) rows[next++].isBye = true;
    }
    // A longer report is cut off here, before a write past the last row.
    if (next == kSubBattles) break;
    rows[next++].subBattle = &subBattle;
  }
  return rows;
}

}  // namespace ABMatches
