// What syncs, awards and consumptions do to the player's records.
#include <gmock/gmock.h>

#include "host/net/ServerDateManager.h"
#include "net/Wire.h"
#include "protobuf/Consume.pb.h"
#include "protobuf/Item.pb.h"
#include "protobuf/Player.pb.h"
#include "protobuf/ZQ_pb.h"

namespace {

using namespace testing;
using namespace ZQ_pb;

struct DataStore : Test {
  void push(int opcode, const std::string& text) { store.apply(opcode, *bodyOf(opcode, text)); }

  // Walks the indexes until the store returns null, so the result also shows the order in which
  // the store keeps its items.
  std::vector<std::pair<int, int>> bag() const {
    std::vector<std::pair<int, int>> counts;
    for (int i = 0; const auto* item = store.getItemInfoByIndexForScript(i); ++i) {
      counts.emplace_back(item->id(), item->count());
    }
    return counts;
  }

  ServerDateManager store;
};

TEST_F(DataStore, KeepsTheHeroApartAndMercenariesInItemIdOrder) {
  EXPECT_FALSE(store.getUserRoleInfoForScript());
  push(ROLE_INFO_SYNC_S, "roleInfos {roleId: 2 type: 2 itemId: 9} roleInfos {roleId: 1 type: 1 equips {part: 1}}");
  // A sync replaces the whole record: the hero loses type and equips, yet is still known as the
  // hero by the role id. Role 3 goes before role 2, as item 7 is lower than item 9.
  push(ROLE_INFO_SYNC_S, "roleInfos {roleId: 3 type: 2 itemId: 7} roleInfos {roleId: 1 level: 8}");

  EXPECT_EQ(store.getUserRoleInfoForScript()->ShortDebugString(), "roleId: 1 level: 8");
  ASSERT_EQ(store.getRoleInfoTotalSize(), 2);
  EXPECT_EQ(store.getRoleInfoByIndexForScript(0)->roleid(), 3);
  EXPECT_EQ(store.getRoleInfoByIdForScript(2)->itemid(), 9);
  EXPECT_FALSE(store.getRoleInfoByIdForScript(1));
  EXPECT_FALSE(store.getRoleInfoByIndexForScript(-1));
}

TEST_F(DataStore, MergesItemsAndDropsTheSpent) {
  push(ITEM_INFO_SYNC_S, "itemInfos [{id: 1 count: 5}, {id: 2 count: 5}, {id: 3 itemId: 30 count: 5}]");
  // A count of 0 removes item 2, a known id is updated in place, and a new one goes to the end.
  push(ITEM_INFO_SYNC_S, "itemInfos [{id: 4 count: 1}, {id: 2 count: 0}, {id: 1 count: 6}]");
  EXPECT_THAT(bag(), ElementsAre(Pair(1, 6), Pair(3, 5), Pair(4, 1)));

  // By id, 6 - 2 leaves 4. By itemId 30, item 3 goes from 5 to 4. Taking 9 from the single item 4
  // removes it rather than going below zero. The unknown 77 is passed over, and type 9 doesn't
  // touch item 3, since it means equipment.
  push(PLAYER_CONSUME_S, R"(consumeItem [{type: 8 id: 1 count: 2}, {type: 8 itemId: 30 count: 1},
       {type: 8 id: 4 count: 9}, {type: 8 id: 77 itemId: 77}, {type: 9 id: 3}])");
  EXPECT_THAT(bag(), ElementsAre(Pair(1, 4), Pair(3, 4)));
  EXPECT_FALSE(store.getItemInfoByIdForScript(4));
}

TEST_F(DataStore, TakesOnlyTheBalancesThatAreCarried) {
  // An award that arrives before the hero's record must not create one.
  push(PLAYER_AWARD_S, "rewards {exp: 1}");
  EXPECT_FALSE(store.getUserRoleInfoForScript());

  push(PLAYER_INFO_SYNC_S, "playerInfos {gold: 10 coin: 20 vipLevel: 3}");
  push(ROLE_INFO_SYNC_S, "roleInfos {type: 1 level: 4 exp: 50}");
  // The coins are more than 32 bits hold. The level goes to the hero's record and leaves the
  // experience as it was.
  push(PLAYER_AWARD_S, "rewards {coin: 5000000000 level: 5}");
  // The gold is carried with the value 0 and so is set, while the coins, which are absent, stay.
  push(PLAYER_CONSUME_S, "attrInfo {gold: 0 honorValue: 7}");
  EXPECT_EQ(store.getUserBasicInfoForScript().ShortDebugString(), "gold: 0 coin: 5000000000 vipLevel: 3 honorValue: 7");
  EXPECT_EQ(store.getUserRoleInfoForScript()->ShortDebugString(), "type: 1 level: 5 exp: 50");
}

TEST_F(DataStore, MergesAndSpendsAFullBagOfPieces) {
  Equip_pb::ZQEquipInfoSync sync;
  Consume_pb::ZQConsumeInfo sale;
  for (int id = 1; id <= 5000; ++id) {
    sync.add_equipinfos()->set_id(id);
    if (id % 2 == 0) continue;
    auto& sold = *sale.add_consumeitem();
    sold.set_type(9);
    sold.set_id(id);
  }
  store.apply(EQUIP_INFO_SYNC_S, sync);
  // The second sync must update the 5000 pieces, not add them again. Selling the odd ids then
  // leaves 2500, with id 5000 last at index 2499, and both ways of looking it up must agree.
  store.apply(EQUIP_INFO_SYNC_S, sync);
  store.apply(PLAYER_CONSUME_S, sale);

  ASSERT_EQ(store.getEquipInfoTotalSize(), 2500);
  EXPECT_EQ(store.getEquipInfoByIndexForScript(2499), store.getEquipInfoByIdForScript(5000));
  EXPECT_FALSE(store.getEquipInfoByIdForScript(4999));
}

}  // namespace
