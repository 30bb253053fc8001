/*
 * Pushes bags, heroes and roles into the client's stores and checks what the lookups and use
 * requests make of them. The catalogue queries need no push, while bag counts, use requests and
 * cost checks read what the last sync left behind. A refusal shows up as a floated message and an
 * accepted use as a line in the sent requests, so the two lists are compared side by side.
 */
#include "item/ItemManager.h"
#include "item/ItemOprHelper.h"
#include "item/UserItemManager.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/ConsumeChecks.h"
#include "protobuf/Const_pb.h"
#include "support/ClientTest.h"

namespace {

class ItemStoresTest : public ClientTest {
 protected:
  ItemStoresTest() { options.noSample = true; }
};

TEST_F(ItemStoresTest, TheCatalogueDescribesGemsAndPacks) {
  EXPECT_EQ(ItemManager::getGemAttrString(game(), 50203), "Agility +60");
  EXPECT_EQ(ItemManager::getGemSmallIcon(game(), 50203), "UI/MainScene/Common/u_Gem02.png");
  EXPECT_THAT(ItemManager::getContainCfg(game(), 64001),
              ElementsAre(Reward{10000, 1002, 50000}, Reward{30000, 60001, 10}, Reward{30000, 60002, 2}));
  EXPECT_EQ(ItemManager::getSuitContainCfg(game(), 62002).at(1).profession, Const_pb::HUNTER);
  // 60001 is a known item without gem or pack data and 7 is an unknown one; both give an empty
  // result, not an error.
  for (const int plainOrUnknown : {60001, 7}) {
    EXPECT_EQ(ItemManager::getGemAttrString(game(), plainOrUnknown), "");
    EXPECT_THAT(ItemManager::getContainCfg(game(), plainOrUnknown), IsEmpty());
  }
}

TEST_F(ItemStoresTest, OnlyTheFirstEntryOfAnItemCountsAndAnUnknownItemHasNoType) {
  push(ZQ_pb::ITEM_INFO_SYNC_S, R"(itemInfos { id: 1 itemId: 60001 count: 3 } itemInfos { id: 2 itemId: 7 count: 1 }
                                   itemInfos { id: 3 itemId: 60001 count: 4 })");
  const auto& bag = game().use<UserItemManager>();
  // The count is 3, not 3 + 4 = 7, because the first entry of an item decides. The list by type
  // still names both entries of 60001, and drops item 7.
  EXPECT_EQ(bag.getCountByItemId(60001), 3);
  EXPECT_THAT(bag.getItemIdsByType(Const_pb::NORMAL), ElementsAre(60001, 60001));
}

TEST_F(ItemStoresTest, UseChecksTheLevelAndTakesTenAtMost) {
  push(ZQ_pb::ITEM_INFO_SYNC_S,
       "itemInfos { id: 1 itemId: 64002 count: 7 } itemInfos { id: 2 itemId: 64003 count: 25 }");
  pushHero("level: 29");
  // At level 29 the use is refused with a message that names level 30, and no request leaves.
  ItemOprHelper::useTenItem(game(), 64002);
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("30")));
  EXPECT_THAT(sent(), IsEmpty());

  pushHero("level: 30");
  // The count sent is the smaller of ten and what is held: 7 of 7, then 10 of 25.
  ItemOprHelper::useTenItem(game(), 64002);
  ItemOprHelper::useTenItem(game(), 64003);
  ItemOprHelper::useItem(game(), 62002, 1, Const_pb::MAGIC);
  EXPECT_THAT(sent(), ElementsAre("ITEM_USE_C itemId: 64002 itemCount: 7", "ITEM_USE_C itemId: 64003 itemCount: 10",
                                  "ITEM_USE_C itemId: 62002 itemCount: 1 profId: 3"));
}

TEST_F(ItemStoresTest, ACostNeedsOneOrAllOfItsItems) {
  using namespace ResManagerForScript;
  constexpr int kAnyWord = 1;
  constexpr int kTwoWords = 2;
  // With an empty bag even the cost that needs one of its items fails. Two of 70002 then satisfy
  // that one, but not the cost that needs all of its items.
  EXPECT_FALSE(canConsume(game(), kAnyWord));
  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 1 itemId: 70002 count: 2 }");
  EXPECT_TRUE(canConsume(game(), kAnyWord));
  EXPECT_FALSE(canConsume(game(), kTwoWords));

  // Two are held, so a cost of 2 passes and a cost of 3 fails. Two of these four checks fail, yet
  // only one message is floated.
  EXPECT_TRUE(checkConsume(game(), Reward::kTool, 70002, 2));
  EXPECT_TRUE(checkConsume(game(), Reward::kPlayerAttr, Const_pb::GOLD, 500));
  EXPECT_FALSE(checkConsume(game(), Reward::kPlayerAttr, Const_pb::COIN, 500));
  EXPECT_FALSE(checkConsume(game(), Reward::kTool, 70002, 3));
  EXPECT_THAT(floats(), ElementsAre(language("@LackItem")));
}

TEST_F(ItemStoresTest, MercenariesAreFoundByPlaceStateAndEquipment) {
  using namespace UserMercenaryManager;
  EXPECT_EQ(getFightMercenaryIndex(game()), 1);
  push(ZQ_pb::ROLE_INFO_SYNC_S, R"(roleInfos { roleId: 1 type: 1 equips { part: 5 equipId: 40 } }
                                   roleInfos { roleId: 2 type: 2 itemId: 7 status: 1 }
                                   roleInfos { roleId: 3 type: 2 itemId: 8 status: 1 equips { part: 5 equipId: 41 } }
                                   roleInfos { roleId: 4 type: 2 itemId: 9 status: 2 })");
  EXPECT_EQ(getFightMercenaryIndex(game()), 2);
  // Item 41 is worn by role 3 and gives that mercenary's name. Item 40 is worn by role 1, the one
  // of type 1, and does not count as dressed.
  EXPECT_EQ(getEquipDressedBy(game(), 41), "Sylwen");
  EXPECT_FALSE(isEquipDressed(game(), 40));
  EXPECT_FALSE(getUserMercenaryByIndex(game(), 3));
  EXPECT_FALSE(getEquipByPart(game(), 99, 5));
  // The argument is an itemId from the push above, not a roleId, although the row calls it roleId.
  EXPECT_EQ(getUpStepTableByRoleId(game(), 8).at(10).roleId, 8);
}

}  // namespace
