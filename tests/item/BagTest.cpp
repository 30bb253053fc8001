// The bag, in both its forms.
#include <fmt/core.h>

#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "item/bag/PackageModel.h"
#include "item/bag/PackagePage.h"
#include "support/ClientTest.h"

namespace {

class BagTest : public ClientTest {
 protected:
  // The value is sent as text, and the tests do it while the bag is closed, so the form is chosen
  // at the next opening.
  void useSwipingBag(std::string_view value) {
    push(ZQ_pb::CLIENT_SETTING_PUSH, fmt::format(R"(params {{ key: "IsUseNewPackagePage" value: "{}" }})", value));
  }
};

TEST_F(BagTest, PiecesStandByGodlinessQualityPartScoreAndId) {
  // Sample pieces would mix with the six below and break the exact order expected.
  options.noSample = true;
  play("push EQUIP_SYNC_FINISH_S\ntap onBackpackPageBtn");
  push(ZQ_pb::EQUIP_INFO_SYNC_S, R"(
      equipInfos { id: 1 equipId: 600024 score: 900 }  equipInfos { id: 2 equipId: 600014 score: 10 }
      equipInfos { id: 3 equipId: 600014 score: 10 }   equipInfos { id: 4 equipId: 600025 score: 1 }
      equipInfos { id: 5 equipId: 600021 godlyAttrId: 1001 }  equipInfos { id: 6 equipId: 600024 score: 800 })");
  // Piece 5 leads through its godly attribute. Pieces 3 and 2 precede 1 in spite of 10 against
  // 900, as score is compared after quality and part. Equal in all else, 3 goes before 2 by the
  // higher id, and 1 beats 6 by score.
  EXPECT_THAT(game().use<PackageModel>().equipIds,
              ElementsAre(PieceId{5}, PieceId{4}, PieceId{3}, PieceId{2}, PieceId{1}, PieceId{6}));
  // A row holds five pieces, so the sixth stands alone in the second.
  EXPECT_TRUE(node("mPosition1", "BackpackEquipItem", 2).visible);
  EXPECT_FALSE(node("mPosition2", "BackpackEquipItem", 2).visible);
}

TEST_F(BagTest, TabAndFilterLastUntilAnotherPlayerLogsIn) {
  play("tap onBackpackPageBtn");
  EXPECT_EQ(textOf("mBackpackCapacity"), "26/60");
  // The filter is set on the equipment tab before switching to goods, so the return checks both:
  // the title shows the remembered tab, and 5 of the 26 pieces show the remembered filter.
  play("tap onEquipmentScreening\ntap onGodEquipment\ntap onGoods\ntap onMainPageBtn\ntap onBackpackPageBtn");
  EXPECT_EQ(textOf("mEquipmentTitle"), language("@AllGoods"));
  tap("onEquipment");
  EXPECT_EQ(textOf("mBackpackCapacity"), "5/60");

  play("tap onGoods\nrelogin other\ntap onBackpackPageBtn");
  EXPECT_EQ(textOf("mEquipmentTitle"), language("@AllEquip"));
  EXPECT_EQ(textOf("mBackpackCapacity"), "3/40");
}

TEST_F(BagTest, ExpansionNeedsAPurchaseLeftAndTheDiamonds) {
  // The wait gives the server's answer time to arrive and raise the capacity from 60 to 70.
  play("tap onBackpackPageBtn\ntap onExpansionBackpack\ntap onConfirmation\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_BAG_EXTEND_C version: 1"));
  EXPECT_EQ(textOf("mBackpackCapacity"), "26/70");

  // 99 diamonds are too few, so confirming leads to another question instead of a request. It is
  // cancelled before the second refusal, where no purchases are left.
  play("push PLAYER_CONSUME_S attrInfo { gold: 99 }\ntap onExpansionBackpack\ntap onConfirmation");
  EXPECT_EQ(topPage(), "DecisionPage");
  play("tap onCancel\npush STATE_INFO_SYNC_S leftEquipBagExtendTimes: 0\ntap onExpansionBackpack");
  EXPECT_THAT(floats(), Contains(language("@PackageCannotExpand")));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(BagTest, TheSettingChoosesTheSwipingForm) {
  useSwipingBag("0");
  tap("onBackpackPageBtn");
  // 26 pieces at five to a row make six rows.
  EXPECT_EQ(rowCount("BackpackEquipItem"), 6);

  tap("onMainPageBtn");
  useSwipingBag("1");
  // The drag goes 500 to the left, enough to turn from equipment to goods, and the wait lets the
  // movement settle.
  play("tap onBackpackPageBtn\ndrag 560 400 60 400\nwait 0.5");
  EXPECT_EQ(rowCount("BackpackEquipItem"), 0);
  EXPECT_TRUE(node("mTabGoods").selected);
  EXPECT_FALSE(isShown("mEquipmentBtnNode"));
  tap("onHand", "GoodsItem", 2);
  EXPECT_EQ(textOf("mName"), "Ruby Lv.3");
}

TEST_F(BagTest, TheSwipingFormCatchesUpWithABurstAndKeepsItsPlace) {
  useSwipingBag("1");
  PackagePage_showItems(game());
  wait(0.2);
  // Looked up anew at each use, so the final check reads the view that is on the page after the
  // refresh.
  const auto goods = [this] { return driver().findLayout("BackpackContent").getVar<ScrollView>("mBackpackContent"); };
  const Point offset = goods()->contentOffset() + Point{0, 20};
  goods()->setContentOffset(offset);

  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 1 itemId: 50101 count: 1 }");
  // Both messages arrive before the page has time to pass, so the label does not show the second
  // count until the wait. The refresh must also leave the list scrolled by the 20 set above.
  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 1 itemId: 50101 count: 2 }");
  EXPECT_EQ(textOf("mNumber"), "x1");
  wait(0.2);
  EXPECT_EQ(textOf("mNumber"), "x2");
  EXPECT_EQ(goods()->contentOffset().y, offset.y);
}

}  // namespace
