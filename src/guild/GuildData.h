// What the client knows of the player's guild, which the wire calls an alliance: `game.use<GuildData>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/Reward.h"
#include "protobuf/Alliance.pb.h"

struct GuildData {
  enum class OperType { ChangeLeader = 1, ChangeViceLeader, JoinAlliance, QuitAlliance, DemoteViceLeader, KickOut };

  // A member record's `postion`.
  struct PositionType {
    static constexpr std::int64_t Normal = 0;
    static constexpr std::int64_t ViceLeader = 1;
    static constexpr std::int64_t Leader = 2;
  };

  struct BossPage {
    // The guild record's `bossState`.
    static constexpr std::int64_t BossNotOpen = 1;
    static constexpr std::int64_t BossCanJoin = 2;
    static constexpr std::int64_t BossCanInspire = 3;

    enum class Operation { BossOperOpen = 1, BossOperJoin, BossOperInspire };

    static constexpr int InspirePercent = 20;
    static constexpr int InspireCost = 20;
    // The fight's host timer, which runs on while the guild page is closed.
    static constexpr const char* CDTimeKey = "BossIntrusionCD";

    // Counted down from the server's hits; each guild record corrects it.
    std::int64_t bossBloodLeft = 0;
    // A join awaits its guild record.
    bool bossJoinFlag = false;
  };

  struct AllianceInfo {
    // The own guild's record.
    std::optional<Alliance_pb::ZQAllianceInfoS> commonInfo;
    // One page of the guilds to join.
    std::optional<std::vector<Alliance_pb::AllianceRanking>> joinList;
    std::int64_t curPage = 1;
    std::int64_t maxPage = 1;
    // A sign-in awaits the next membership.
    bool signInFlag = false;
  };

  static constexpr int CreateAllianceOpenLevel = 18;
  static constexpr Reward vitalityCfg{.type = 10000, .itemId = 2001, .count = 1};

  // The guild record, or an empty one.
  const Alliance_pb::ZQAllianceInfoS& guild() const {
    return allianceInfo.commonInfo ? *allianceInfo.commonInfo : Alliance_pb::ZQAllianceInfoS::default_instance();
  }
  // The player's own member record, or an empty one.
  const Alliance_pb::AllianceMember& me() const { return MyAllianceInfo.myinfo(); }
  bool inGuild() const { return MyAllianceInfo.hasalliance(); }
  bool isLeader() const { return me().postion() == PositionType::Leader; }
  std::int64_t bossState() const { return allianceInfo.commonInfo ? guild().bossstate() : BossPage::BossNotOpen; }

  AllianceInfo allianceInfo;
  // The player's membership.
  Alliance_pb::ZQAllianceEnterS MyAllianceInfo;
  BossPage boss;

  std::vector<Alliance_pb::AllianceRanking> rankingList;
  // By rank, then by fight value.
  std::vector<Alliance_pb::AllianceMember> memberList;
  std::vector<Alliance_pb::AllianceHarm> harmRankList;
  // What the damage popup was last sent. The prefetched list may be of an earlier boss, and is not shown.
  std::vector<Alliance_pb::AllianceHarm> shownHarmRankList;
  std::vector<Alliance_pb::AllianceShopItem> shopList;
  double luckyScore = 0;
  std::int64_t refreshCost = 0;

  // The steps of the prefetch that are done.
  bool memberInfoInited = false;
  bool shopInfoInited = false;
  bool rankInfoInited = false;
  bool bossRankInited = false;
  // Milliseconds that the guild page has been shown, over all its visits.
  double enterPageTime = 0;

  // The page of the join list to ask for next.
  std::int64_t nowRefreshPageNum = 1;
};
