/*
 * Fills the game's stores, runs one of the two resets and lists the stores that still hold
 * something. The fixture silences the server first, so that no answer refills a store between the
 * reset and the look at it. Two further tests take other paths: one logs in as another player and
 * reads the new values from the stores, the other runs reset steps of its own, the first of which
 * throws.
 */
#include "app/Resets.h"

#include "battle/WaitingMapStatistics.h"
#include "chat/ChatLists.h"
#include "equip/UserEquipManager.h"
#include "item/UserItemManager.h"
#include "mainscene/NoticePointState.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/GlobalData.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"
#include "skill/SkillManager.h"
#include "support/ClientTest.h"

namespace {

class ResetsTest : public ClientTest {
 protected:
  // With the server silent, no new log-in refills what a reset has cleared.
  void leaveTraces() {
    game().use<PageCatalogue>().page("BattlePage").removePacket(ZQ_pb::MAP_STATISTICS_SYNC_S);  // or it takes them
    play(R"(server off
            push PUSH_CHAT_S chatMsg { type: 0 }
            push MAP_STATISTICS_SYNC_S mapId: 1
            push NOTICE_PUSH notices { noticeType: NEW_MAIL })");
    game().use<GlobalData>().nowActivityId = 22;
  }

  // The stores that still hold something.
  Strings traces() {
    Strings found;
    // The names come out in the order of the checks below, and the tests compare them in that
    // order, so a new store needs its place in the expected list as well.
    const auto note = [&found](const char* store, bool holds) {
      if (holds) found.emplace_back(store);
    };
    note("equipment", game().use<UserEquipManager>().hasInited());
    note("chat", !game().use<ChatLists>().worldChatList.empty());
    note("dots", game().use<NoticePointState>().MAIL_POINT_OPEN);
    note("level", game().use<UserInfo>().level() > 0);
    note("skills", !game().use<SkillManager>().getArenaSkillList().empty());
    note("activity", game().use<GlobalData>().nowActivityId.has_value());
    note("statistics", game().use<WaitingMapStatistics>().g_firstGotMapStatic);
    note("titles", game().use<TitleManager>().myOwnTitleIds() || game().use<TitleManager>().myNowTitleId() != 0);
    return found;
  }
};

TEST_F(ResetsTest, TheShortResetClearsLittleAndTheFullOneEverything) {
  leaveTraces();
  reloginScene(game());
  // Of the eight names, equipment and chat are the two that are gone.
  EXPECT_THAT(traces(), ElementsAre("dots", "level", "skills", "activity", "statistics", "titles"));

  // The short reset has changed the stores, so the full one is tried on a restarted game that is
  // filled again.
  restart();
  leaveTraces();
  resetAllDataAndScene(game());
  EXPECT_THAT(traces(), IsEmpty());
}

TEST_F(ResetsTest, AfterAChangeOfPlayerTheStoresHoldTheNewOne) {
  play("relogin other");
  EXPECT_EQ(game().use<UserInfo>().name(), "Mirelle");
  EXPECT_EQ(game().use<UserInfo>().level(), 22);
  EXPECT_EQ(game().use<UserItemManager>().getCountByItemId(50101), 0);
  EXPECT_EQ(UserMercenaryManager::getMercenaryCount(game()), 1);
  EXPECT_THAT(game().use<SkillManager>().getFightSkillList(), ElementsAre(101, 102, 103));
  EXPECT_FALSE(game().use<UserEquipManager>().find(PieceId{1005}));
  EXPECT_TRUE(game().use<UserEquipManager>().isEquipDressed(PieceId{3005}));
}

TEST_F(ResetsTest, AFailedStepIsReportedAndTheRestRun) {
  // The first step throws. The 3 in the store proves that the second still ran, and the one error
  // carries the failed step's name.
  const ResetStep steps[] = {{"first", [](Game&) { throw std::runtime_error("broken"); }},
                             {"second", [](Game& game) { game.use<GlobalData>().nowActivityId = 3; }}};
  runResetSteps(game(), steps);
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("first")));
  EXPECT_EQ(game().use<GlobalData>().nowActivityId, 3);
}

}  // namespace
