/*
 * Feeds hero, balance and state pushes to the player's store and checks the values and questions
 * it derives from them. Several rules depend on what came before: a level is compared with the
 * previous one, and the newbie checks need both a hero and a state. A reset forgets the known
 * level, so the next push counts as a first one. The last test covers the store for a viewed
 * player, which is separate from the user's own.
 */
#include "player/UserInfo.h"

#include <fmt/core.h>

#include "host/frame/MainFrame.h"
#include "host/scene/Layout.h"
#include "mainscene/ExpBar.h"
#include "player/ViewPlayerInfo.h"
#include "protobuf/Const_pb.h"
#include "support/ClientTest.h"

namespace {

class UserInfoTest : public ClientTest {
 protected:
  UserInfo& user() { return game().use<UserInfo>(); }
};

// Searches the node and everything below it, depth first, and stops at the first layout with this
// name.
bool hasLayout(const Node& node, std::string_view name) {
  const auto* layout = dynamic_cast<const Layout*>(&node);
  return (layout && layout->layoutName() == name) ||
         std::ranges::any_of(node.children(), [&](const auto& child) { return hasLayout(*child, name); });
}

TEST_F(UserInfoTest, TheLogInFillsIt) {
  EXPECT_EQ(user().name(), "Aldric");
  EXPECT_EQ(user().level(), 60);
  EXPECT_EQ(user().getVipString(), "VIP 5");
  EXPECT_EQ(user().getDamageString(), "1480-2130");
  // An attribute that the hero does not have reads as 0.
  EXPECT_EQ(user().getRoleAttrById(Const_pb::BUFF_MAGE), 0);
  EXPECT_EQ(user().getEquipByPart(Const_pb::WEAPON1)->equipid(), 1005);
  EXPECT_EQ(user().stateInfo().curbattlemap(), 12);
}

TEST_F(UserInfoTest, OnlyARiseFromAKnownLevelPlaysTheEffect) {
  options.noSample = true;
  const auto isPlaying = [this] { return hasLayout(host().mainFrame().layout(), "A_LevelUp"); };
  // Neither a first level, nor the same level again, nor the first one after a reset counts as a
  // rise. Only the step from 30 to 32 does.
  pushHero("level: 5");
  pushHero("level: 5");
  user().reset();
  pushHero("level: 30");
  EXPECT_FALSE(isPlaying());
  pushHero("level: 32");
  EXPECT_TRUE(isPlaying());
  EXPECT_EQ(user().level(), 32);
}

TEST_F(UserInfoTest, AShortageIsJudgedOnTheFreshBalanceAndRaisesAQuestion) {
  pushBalance("gold: 100 coin: 5000000000");
  EXPECT_TRUE(user().isGoldEnough(100));
  // The amount does not fit in 32 bits, so the balance and the comparison must both be 64 bits
  // wide.
  EXPECT_TRUE(user().isCoinEnough(5'000'000'000));
  wait();
  // Having exactly the price is enough and raises no question; one gold more does.
  EXPECT_THAT(pages(), Not(Contains("DecisionPage")));

  EXPECT_FALSE(user().isGoldEnough(101));
  wait();
  // Compares only the first 12 bytes of the message.
  EXPECT_THAT(shownText(), HasSubstr(language("@LackGold").substr(0, 12)));
}

TEST_F(UserInfoTest, TheWholeBodyLevelIsTheLowestOfAFullSet) {
  const struct {
    int pieces, lastStrength, expected;
  } cases[] = {{10, 3, 3}, {10, 9, 5}, {10, 0, 0}, {10, -1, 0}, {9, 5, 0}};
  // All pieces but the last have strength 5, so a full set gives the lower of 5 and the last one:
  // 3 gives 3, and 9 gives 5. A negative strength gives 0, and so do nine pieces, however strong.
  for (const auto& [pieces, lastStrength, expected] : cases) {
    std::string equips;
    for (int part = 1; part <= pieces; ++part) {
      equips += fmt::format("equips {{ part: {} strength: {} }} ", part, part == pieces ? lastStrength : 5);
    }
    pushHero(equips);
    EXPECT_EQ(user().getAllEnhancedLevel(), expected) << equips;
    EXPECT_EQ(user().getAllEnhancedLevel(true), 0);
  }
}

TEST_F(UserInfoTest, TheNewbiePredicatesWaitForTheFirstState) {
  options.noSample = true;
  // With no hero known there is no equipment. Asking with the Equip guide pending also switches on
  // the Help guide.
  user().guideInfo.Equip = true;
  EXPECT_FALSE(user().hasEquipInRole());
  EXPECT_TRUE(user().guideInfo.Help);

  pushHero("equips { part: 1 }");
  // The hero is known by now, but no state has come, so the question about the boss is still
  // answered with no.
  EXPECT_FALSE(user().isNewbeeInFightBoss());
  EXPECT_TRUE(user().hasPassGiftEquip());

  const struct {
    const char* state;
    bool inFightBoss, inFastFight, hasFastFight;
  } cases[] = {{"passMapId: 0", true, false, false},
               {"passMapId: 1", false, true, false},
               {"passMapId: 1 fastFightBuyTimes: 1", false, false, true},
               {"passMapId: 2", false, false, true}};
  // The steps exclude each other. Map 0 is the boss fight; map 1 is the fast fight until one has
  // been bought; a purchase or map 2 ends the newbie part.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.state);
    push(ZQ_pb::STATE_INFO_SYNC_S, expected.state);
    EXPECT_EQ(user().isNewbeeInFightBoss(), expected.inFightBoss);
    EXPECT_EQ(user().isNewbeeInFastFight(), expected.inFastFight);
    EXPECT_EQ(user().hasFastFight(), expected.hasFastFight);
  }
}

TEST_F(UserInfoTest, TheExperienceBarShowsTheShareOfTheLevel) {
  const std::pair<const char*, const char*> cases[] = {
      {"level: 20 exp: 4500", "25.0%"}, {"level: 20 exp: -1", "25.0%"}, {"level: 100 exp: 0", "100.0%"}};
  // The order matters: an exp of -1 leaves the 25.0% of the case before it. Level 100 shows a full
  // bar even with no experience.
  for (const auto& [hero, shown] : cases) {
    pushHero(hero);
    MainFrame_RefreshExpBar(game());
    EXPECT_EQ(textOf("mExp"), shown) << hero;
  }
}

TEST_F(UserInfoTest, APlayerOfAnotherServerHasNoRelations) {
  // Labels come back as their keys, so the checks do not depend on the wording.
  options.showKeys = true;
  options.noSample = true;
  auto& viewed = game().use<ViewPlayerInfo>();
  Snapshot_pb::ZQSeeOtherPlayerInfoRet reply;
  reply.set_isfriend(true);
  reply.set_issendallow(true);
  reply.mutable_playerinfo()->add_equipinfo()->set_id(77);
  viewed.setInfo(reply);
  EXPECT_EQ(viewed.isFriendLabelStr(), "@DeleteFriend");
  EXPECT_EQ(viewed.isShieldLabelStr(), "@ShieldMsg");
  EXPECT_TRUE(viewed.getEquipById(77));

  // A player of another server arrives without relations, so the flags and equipment of the player
  // viewed before must go, or the labels would offer to delete a friend who is not one.
  viewed.setCSInfo({});
  EXPECT_EQ(viewed.isFriendLabelStr(), "@AddFriend");
  EXPECT_EQ(viewed.isSendAllowLabelStr(), "@DisablePrivateChat");
  EXPECT_FALSE(viewed.getEquipById(77));
}

}  // namespace
