// The three teams of the guild that was looked at last, and a leader's changes to them until they are saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "guild/battle/ABConfig.h"
#include "protobuf/AllianceBattle.pb.h"

class Game;

// Where a member stands. Both count from 1.
struct ABTeamPlace {
  int team = 0;
  int pos = 0;

  bool operator==(const ABTeamPlace&) const = default;
};

class ABTeamInfoManager {
 public:
  using Member = AllianceBattle_pb::ZQAllianceTeamUnit;

  struct TeamChange {
    // The member went to the end of the team, instead of changing places with someone.
    bool appended = false;
    ABTeamPlace place;
  };

  explicit ABTeamInfoManager(Game& game) : game_(game) {}

  void sendPacketByAllianceId(int64_t allianceId);
  // Opens the team popup, unless nobody has signed up.
  void onReceivePacket(const AllianceBattle_pb::ZQAllianceTeamDetailRet& reply);
  void reset();

  // Only the id, if the server has sent no record with the teams.
  const AllianceBattle_pb::AllianceItemInfo& allianceItemInfo() const { return guild_; }
  const std::vector<Member>& getTeamListByIndex(int team) const { return teamLists_.at(team - 1); }
  int getTeamSizeByIndex(int team) const;
  // The most that a team of the own guild may hold: a third of its members, rounded up.
  int64_t teamCap() const;

  // An empty place reads as 0 or "".

  int64_t getPlayerId(ABTeamPlace place) const { return memberAt(place).id(); }
  const std::string& getPlayerName(ABTeamPlace place) const { return memberAt(place).name(); }
  // The member's role.
  int64_t getPlayerItemId(ABTeamPlace place) const { return memberAt(place).itemid(); }
  int64_t getPlayerLevel(ABTeamPlace place) const { return memberAt(place).level(); }
  // Not 0 for the leader and the vice leaders.
  int64_t getPlayerFlag(ABTeamPlace place) const { return memberAt(place).flag(); }
  int64_t getInspireNum(ABTeamPlace place) const { return memberAt(place).inspirenum(); }
  int64_t getTotalInspireNum(ABTeamPlace place) const { return memberAt(place).totalinspirenum(); }

  // Each move gives the member's new place, or nothing if it can't be made.

  std::optional<ABTeamPlace> switchPersonByIndexAndPos(ABTeamPlace from, ABTeamPlace to);
  // The first and the last of a team change places.
  std::optional<ABTeamPlace> onUpstair(ABTeamPlace from);
  std::optional<ABTeamPlace> onDownstair(ABTeamPlace from);
  // To the end of the next team or, if that is full, in exchange for its member of the same place.
  std::optional<TeamChange> changeTeamIndex(ABTeamPlace from);

  void viewDetail(ABTeamPlace place) const;
  AllianceBattle_pb::ZQAllianceTeamSave assemblyTeamInfo() const;
  void saveChanges() const;

 private:
  bool isTaken(ABTeamPlace place) const { return place.pos >= 1 && place.pos <= getTeamSizeByIndex(place.team); }
  const Member& memberAt(ABTeamPlace place) const;
  std::vector<Member>& members(int team) { return teamLists_.at(team - 1); }
  // Gives every member the `index` and `pos` of where they now stand.
  void renumber();

  Game& game_;
  std::array<std::vector<Member>, ABConfig::kBattlefields> teamLists_;
  AllianceBattle_pb::AllianceItemInfo guild_;
  int64_t askedGuildId_ = 0;
};

void onRecieveAllianceTeamDetail(Game& game, const AllianceBattle_pb::ZQAllianceTeamDetailRet& reply);
