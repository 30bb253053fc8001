// The halos that the player's mercenaries have activated, and the halo tables: `game.use<MercenaryHaloManager>()`.
// Tables and protocol call a halo a ring. A record's `itemId` is the `ringId` of its row in ring.txt.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/MercenaryTables.h"
#include "protobuf/Player.pb.h"

class MercenaryHaloManager {
 public:
  using Group = std::vector<RingRow>;

  explicit MercenaryHaloManager(Game& game) : game_(game) {}

  // Adds or replaces halos. Only a reset removes any.
  void onRecieveSyncMsg(const Player_pb::ZQRoleRingInfoSync& sync);
  void resetData() { HaloMap_.clear(); }

  // Nothing for a halo that isn't active.
  std::optional<Player_pb::RoleRingInfo> getRingInfoByItemIdNRoleId(int64_t itemId, int64_t roleId) const;
  bool checkActivedByItemId(int64_t roleId, int64_t itemId) const;
  bool checkMerHasRingById(int64_t roleId) const { return HaloMap_.contains(roleId); }
  // The red dot: whether the mercenary has the stars for a halo that it has not activated.
  bool checkHasActivedHaloByMercenary(const Player_pb::RoleInfo& mercenary);
  // The stones fed today, to all halos together.
  int64_t getCurLvlUpTime() const;

  // Sorts the halos by mercenary, once.
  void classifyGroup(const Table<RingRow>& halos);
  // The halos of a kind of mercenary in the order of their ids; none for any other role.
  const Group& groupOf(int64_t roleItemId);

  // A missing row reads as "" or 0.

  template <class Column>
  Column getAttrByRingId(int id, Column RingRow::*column) const {
    const RingRow* row = ConfigManager::getMercenaryRingCfg(game_).find(id);
    return row ? row->*column : Column{};
  }

  std::string getNameByRingId(int id) const { return getAttrByRingId(id, &RingRow::name); }
  std::string getIconByRingId(int id) const { return getAttrByRingId(id, &RingRow::icon); }
  int getStarLimitByRingId(int id) const { return getAttrByRingId(id, &RingRow::starLimit); }
  int getConsumeByRingId(int id) const { return getAttrByRingId(id, &RingRow::consume); }
  std::string getDiscribeByRingId(int id) const { return getAttrByRingId(id, &RingRow::discribe); }
  std::string getConditionByRingId(int id) const { return getAttrByRingId(id, &RingRow::condition); }

  // Throws unless the id and the level are above 0.
  template <class Column>
  Column getLevelAttrByItemIdNLevel(int itemId, int level, Column RingLevelRow::*column) const {
    const RingLevelRow* row = levelRow(itemId, level);
    return row ? row->*column : Column{};
  }

  std::string getDiscribeByItemItNLevel(int itemId, int level) const {
    return getLevelAttrByItemIdNLevel(itemId, level, &RingLevelRow::discribe);
  }
  int getExpByItemItNLevel(int itemId, int level) const {
    return getLevelAttrByItemIdNLevel(itemId, level, &RingLevelRow::exp);
  }

 private:
  const RingLevelRow* levelRow(int itemId, int level) const;

  Game& game_;
  std::map<int64_t, std::vector<Player_pb::RoleRingInfo>> HaloMap_;
  Group WGroup_;
  Group HGroup_;
  Group MGroup_;
};
