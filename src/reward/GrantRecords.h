// The records that reward messages and task rewards are written to: `game.use<GrantRecords>()`.
// They are a data model of their own, apart from the player's data that the pages show.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "config/ResManagerForScript.h"
#include "protobuf/RewardLogic.pb.h"

struct GrantRecords {
  template <class Record>
  using ById = std::map<std::int64_t, Record>;

  struct BasicInfo {
    std::int64_t goldcoins = 0;
    std::int64_t silvercoins = 0;
    std::int64_t power = 0;
    std::int64_t vitality = 0;
    std::int64_t heroSoul = 0;
    std::int64_t SoulJade = 0;
    std::int64_t exp = 0;
    std::int64_t level = 0;
    std::int64_t viplevel = 0;
  };

  // Null when the player has no such item.
  RewardLogic_pb::Stack* getUserToolInfoByItemId(std::int64_t itemId);

  BasicInfo basicInfo;
  ById<RewardLogic_pb::Disciple> disciples;
  ById<RewardLogic_pb::Stack> souls;
  ById<RewardLogic_pb::Stack> tools;
  ById<RewardLogic_pb::Equipment> equipment;
  ById<RewardLogic_pb::Skill> skills;
  ById<RewardLogic_pb::Treasure> treasures;
  ById<RewardLogic_pb::Fragment> fragmentBooks;
  // The ids of the fragment merges that the server has told of.
  std::set<std::int64_t> fragmentMerges;
  // What "PackPreviewPage" shows.
  std::vector<ResInfoScript> resInfos;
};

// Tells the host that `basicInfo` has changed.
void sendMsgTitleStatusChange(Game& game);
