// How the tournament's lists are read: its rounds, their matches, and the sub-battles of a match.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "protobuf/AllianceBattle.pb.h"

namespace ABMatches {

using AllianceBattle_pb::AFDetailUnit;
using AllianceBattle_pb::AFFightList;
using AllianceBattle_pb::AFUnit;
using AllianceBattle_pb::ZQAllianceTeamFightRet;
using Round = google::protobuf::RepeatedPtrField<AFUnit>;

// Rounds count from 1, the round of 32, to 5, the final.
inline constexpr int kRounds = 5;
inline constexpr int kGuilds = 32;
// One on each battlefield, then up to two among the teams that are left.
inline constexpr int kSubBattles = 5;

constexpr int guildsInRound(int round) { return kGuilds >> (round - 1); }

// Throws for a number that is no round.
const Round& ofRound(const AFFightList& list, int round);
// The round that holds the match.
std::optional<int> roundOf(const AFFightList& list, int64_t matchId);
const AFUnit* find(const AFFightList& list, int64_t matchId);
AFUnit* find(AFFightList& list, int64_t matchId);
// The first match of a round in which the guild plays.
const AFUnit* findByGuild(const Round& round, int64_t guildId);

inline bool playsIn(const AFUnit& match, int64_t guildId) {
  return match.leftid() == guildId || match.rightid() == guildId;
}

inline bool isDecided(const AFUnit& match) { return match.has_winid() && match.state() == AllianceBattle_pb::AF_END; }
inline bool leftWon(const AFUnit& match) { return match.winid() == match.leftid(); }
// The winner of a sub-battle is a team: 1 to 3 are the left guild's.
inline bool leftWon(const AFDetailUnit& subBattle) { return subBattle.winid() <= 3; }

// By the match's winner; where it names none, by the sub-battles won.
bool leftWon(const AFUnit& match, const ZQAllianceTeamFightRet& report);

struct ReportRow {
  // Points into the report.
  const AFDetailUnit* subBattle = nullptr;
  // The battlefield was not fought over.
  bool isBye = false;
};

// The first three rows are for teams of the same number, the last two for the later sub-battles.
std::array<ReportRow, kSubBattles> reportRows(const ZQAllianceTeamFightRet& report);

}  // namespace ABMatches
