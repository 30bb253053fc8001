/*
 * Pushes packets that belong to no single page and checks what their handlers do to the state
 * shared by the whole client: player data, chat, sound, notice dots, products and settings. A
 * handler typically updates one of these services and may then post a refresh message naming a
 * page; the tests read the services and floats directly, or listen for the refreshes. The client
 * starts without sample data unless a test asks for it. Options are therefore set at the top of a
 * test, before the first push or use of the game.
 */
#include <fmt/core.h>

#include "battle/WaitingMapStatistics.h"
#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "config/GameConfig.h"
#include "equip/UserEquipManager.h"
#include "host/HostEntries.h"
#include "host/frame/MessageManager.h"
#include "host/net/GamePrecedure.h"
#include "host/services/SoundManager.h"
#include "mainscene/NoticePointState.h"
#include "player/ClientSettingManager.h"
#include "player/GlobalData.h"
#include "player/PlayerAward.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "protobuf/Reward.pb.h"
#include "runtime/Page.h"
#include "runtime/PageManager.h"
#include "support/ClientTest.h"
#include "ui/Recharge.h"

namespace {

class GlobalHandlersTest : public ClientTest {
 protected:
  GlobalHandlersTest() { options.noSample = true; }

  // The refreshes that a push causes, as "Page" or "Page command".
  Strings refreshesOf(int opcode, std::string_view text) {
    // The listener stays registered after this function returns, so it shares ownership of the
    // list; a reference to a local would dangle at the next refresh. Each call has its own list,
    // so older listeners do not add to a later result.
    const auto heard = std::make_shared<Strings>();
    host().messages().regisiterMessageHandler(
        MSG_MAINFRAME_REFRESH, std::make_shared<MessageScriptHandler>([heard](const GameMessage& message) {
          const auto& [page, command] = std::get<MsgMainFrameRefreshPage>(message);
          heard->push_back(command.empty() ? page : page + " " + command);
        }));
    push(opcode, text);
    return *heard;
  }
};

// The refreshes must match in number and order. The cases run in one client, one after another, so
// state set by an earlier row is still there for the later ones.
TEST_F(GlobalHandlersTest, EachPushRefreshesThePagesItConcerns) {
  const struct {
    int opcode;
    // It matters whether a field is present, not what it holds: bossFightTimes with a value of 0
    // still refreshes MapPage, which the sync without that field does not.
    const char* body;
    Strings refreshes;
  } cases[] = {
      {ZQ_pb::STATE_INFO_SYNC_S, "", {"BattlePage ChatCloseSwitch"}},
      {ZQ_pb::STATE_INFO_SYNC_S, "currentEquipBagSize: 50", {"PackagePage refreshBagSize"}},
      {ZQ_pb::STATE_INFO_SYNC_S, "chatClose: 1 bossFightTimes: 0", {"BattlePage ChatCloseSwitch", "MapPage"}},
      {ZQ_pb::STATE_INFO_SYNC_S,
       "chatClose: 1 curBattleMap: 2 eliteFightTimes: 1",
       {"BattlePage", "EliteMapRewardPopup"}},
      {ZQ_pb::PLAYER_INFO_SYNC_S, "playerInfos { playerId: 1 }", {"MainScenePage"}},
      {ZQ_pb::ROLE_INFO_SYNC_S, "roleInfos { roleId: 1 type: 1 }", {}},
      {ZQ_pb::SKILL_BAG_S, "roleId: 1", {"SkillPage", "CampMainPage"}},
      {ZQ_pb::SKILL_BAG_S, "roleId: 2", {"MercenarySkillPage"}},
      {ZQ_pb::PLAYER_CONSUME_S, "attrInfo { honorValue: 1 } consumeItem { type: 7 }", {}},
      {ZQ_pb::PLAYER_CONSUME_S, "attrInfo { coin: 1 } consumeItem { type: 8 }", {"MainScenePage", "PackagePage"}},
      {ZQ_pb::NOTICE_PUSH, "notices { noticeType: ALLIANCE_BOSS_OPEN }", {"GuildPage"}},
      {ZQ_pb::BOSS_VITALITY_SYNC_S, "", {"GuildPage_Refresh_BossPage"}},
      {ZQ_pb::WORLD_BOSS_STATE_PUSH, "state: 3", {}},
      {ZQ_pb::DATA_NOTIFY_S, "type: 2", {}},
  };
  for (const auto& [opcode, body, refreshes] : cases) EXPECT_EQ(refreshesOf(opcode, body), refreshes) << body;
}

TEST_F(GlobalHandlersTest, AStateSyncWithoutASwitchTurnsItOff) {
  // The packet says nothing of the music, and a missing switch counts as off, not as unchanged.
  push(ZQ_pb::STATE_INFO_SYNC_S, "soundOn: 1");
  EXPECT_FALSE(host().sound().isMusicOn());
  EXPECT_TRUE(host().sound().isEffectOn());
}

TEST_F(GlobalHandlersTest, AttributeChangesAndFlaggedErrorsFloat) {
  options.showKeys = true;
  // Attribute 1001 is kept in hundredths of a percent, so 250 reads +2.5%, while 2103 is a plain
  // number. A change of 0 is not announced.
  push(ZQ_pb::ATTRIBUTE_CHANGE_NOTICE,
       R"(attribute { attrId: 1001 attrValue: 250 } attribute { attrId: 1 attrValue: -3 }
                                          attribute { attrId: 2 attrValue: 0 } attribute { attrId: 2103 attrValue: 12 })");
  EXPECT_THAT(floats(), ElementsAre("@AttrName_1001 +2.5%", "@AttrName_1 -3", "@AttrName_2103 +12"));

  // The same error is sent with no flag, with 1 and with 2, and just one of the three may float.
  for (const char* flag : {"", "errFlag: 1", "errFlag: 2"}) push(ZQ_pb::ERROR_CODE, fmt::format("errCode: 2 {}", flag));
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("The server is full")));
}

TEST_F(GlobalHandlersTest, AnAwardIsTakenInAndAnnouncedOnlyWhenFlagged) {
  options.showKeys = true;
  Reward_pb::ZQPlayerReward award;
  award.mutable_rewards()->set_bossfighttimes(7);
  // One piece has a count of 0 and the other a count of 1; together they lead to a single message.
  for (const int count : {0, 1}) {
    auto& piece = *award.mutable_rewards()->add_showitems();
    piece.set_itemtype(Reward::kEquip);
    piece.set_itemid(601055);
    piece.set_itemcount(count);
    piece.set_itemstatus(1);
  }
  onReceivePlayerAward(game(), award);
  // The state carried by the award is taken over even without the flag, which decides only about
  // the message.
  EXPECT_EQ(game().use<UserInfo>().stateInfo().bossfighttimes(), 7);
  EXPECT_THAT(floats(), IsEmpty());

  award.set_flag(1);
  onReceivePlayerAward(game(), award);
  EXPECT_THAT(floats(), ElementsAre(StartsWith("@GetRewardMSG@GodlyEquipLV60 ")));
}

TEST_F(GlobalHandlersTest, AConsumptionTakesPiecesAndHonour) {
  options.noSample = false;
  // The sample player must own the piece first, or its absence after the push would prove nothing.
  ASSERT_TRUE(game().use<UserEquipManager>().find(PieceId{2001}));
  push(ZQ_pb::PLAYER_CONSUME_S, "attrInfo { honorValue: 5 } consumeItem { type: 9 id: 2001 }");
  EXPECT_FALSE(game().use<UserEquipManager>().find(PieceId{2001}));
  EXPECT_EQ(game().use<UserInfo>().honorValue(), 5);
}

TEST_F(GlobalHandlersTest, AKickOutWithAKnownReasonOffersToLogInAgain) {
  options.noSample = false;
  // Reason 5 opens no dialog; reason 4 does, and its confirmation leads back to the loading scene.
  push(ZQ_pb::PLAYER_KICKOUT_S, "reason: 5");
  EXPECT_NE(topPage(), "DecisionPage");
  push(ZQ_pb::PLAYER_KICKOUT_S, "reason: 4");
  // With the server off, no answer can carry the new login further before the scene is checked.
  play("server off\ntap onConfirmation\nwait 0.1");
  EXPECT_TRUE(host().procedure().isInLoadingScene());
}

TEST_F(GlobalHandlersTest, ChatLinesAreFiledByTypeUpToOneMoreThanTheCap) {
  const auto& chat = game().use<ChatLists>();
  // Three types arrive, but only the line of type 0 goes into the world list.
  push(ZQ_pb::PUSH_CHAT_S, "chatMsg { type: 0 chatMsg: 'first' } chatMsg { type: 3 } chatMsg { type: 4 }");
  EXPECT_FALSE(chat.hasNewChatComing);
  EXPECT_EQ(chat.worldChatList.size(), 1u);

  std::string lines;
  // The loop runs up to and including the cap. With a cap of N, these N + 1 lines and the earlier
  // one make N + 2; the list keeps N + 1, so the oldest, "first", is dropped.
  for (int line = 0; line <= GameConfig::ChatMsgMaxSize; ++line) lines += "chatMsg { type: 0 } ";
  push(ZQ_pb::PUSH_CHAT_S, lines);
  EXPECT_TRUE(chat.hasNewWorldChatComing);
  EXPECT_FALSE(chat.hasNewMemberChatComing);
  EXPECT_EQ(std::ssize(chat.worldChatList), GameConfig::ChatMsgMaxSize + 1);
  EXPECT_NE(chat.worldChatList.front().chatmsg(), "first");
}

TEST_F(GlobalHandlersTest, APrivateMessageWithoutItsUnitOrItsTextStillLightsTheChat) {
  auto& chat = game().use<ChatLists>();
  for (const char* body : {"msgBoxUnit { playerId: 7 }", "friendMsg { senderId: 8 message: 'hi' }", ""}) {
    // Cleared before each push, so that every body has to light the flag by itself.
    chat.hasNewChatComing = false;
    EXPECT_THAT(refreshesOf(ZQ_pb::MESSAGE_PUSH_S, body), ElementsAre("BattlePage")) << body;
    EXPECT_TRUE(chat.hasNewChatComing) << body;
  }
  // Without a unit there is nobody to file the text under.
  const auto& boxes = game().use<ChatManager>().msgBoxList();
  // Only the unit for player 7 made a box, and it has no messages. The text from sender 8 came
  // without a unit and made none.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes.at(7).hasNewMsg);
  EXPECT_THAT(boxes.at(7).msgList, IsEmpty());
}

TEST_F(GlobalHandlersTest, NewsLightsItsDotAndItsNegativePutsItOut) {
  auto& dots = game().use<NoticePointState>();
  // The first notice has a count but no type, and must not light the mail dot by falling back to
  // some default.
  push(ZQ_pb::NOTICE_PUSH, "notices { count: 1 } notices { noticeType: TEAM_BATTLE_SIGNUP }");
  EXPECT_TRUE(dots.REGINMENTWAR_POINT);
  EXPECT_FALSE(dots.MAIL_POINT_OPEN);
  PageManager::sendNewInfo(game(), GameConfig::NewPointType::TYPE_RegimentWar_NEW_CLOSE);
  // The dot is looked at only after a wait, which gives the posted message time to be delivered.
  wait();
  EXPECT_FALSE(dots.REGINMENTWAR_POINT);

  // Cleared so that the flag read next can only have been set by the boss push.
  dots.isChange = false;
  push(ZQ_pb::WORLD_BOSS_STATE_PUSH, "state: 1");
  EXPECT_TRUE(dots.WORlDBOSS_POINT && dots.isChange);
}

TEST_F(GlobalHandlersTest, ProductsAreKeyedByTheStartOfTheirId) {
  push(ZQ_pb::FETCH_SHOP_LIST_S, "shopItems { productId: '9.diamonds0' }");
  // The second list replaces the first, so product 9 is gone. Both ids that start with 12 share a
  // key and the later one wins; the two ids without a leading number are left out.
  push(ZQ_pb::FETCH_SHOP_LIST_S, R"(shopItems { productId: '12.diamonds1' gold: 1 } shopItems { productId: 'short' }
                                    shopItems { productId: '12.diamonds2' gold: 2 } shopItems { productId: 'x.diamonds3' })");
  ASSERT_EQ(g_RechargeItemList(game()).size(), 1u);
  EXPECT_EQ(g_RechargeItemList(game()).at(12).gold, 2);
}

TEST_F(GlobalHandlersTest, TheFirstPriceRatioAndTheFirstStatisticsStand) {
  // The first packet has no ratio and still counts as the first: 0 stands, and the later 1 is
  // ignored.
  play("push REGISTER_CYCLE_INFO_S\npush REGISTER_CYCLE_INFO_S ratio: 1");
  EXPECT_EQ(game().use<GlobalData>().diamondRatio, 0);
  game().use<PageCatalogue>().page("BattlePage").removePacket(ZQ_pb::MAP_STATISTICS_SYNC_S);  // or it takes them
  play("push MAP_STATISTICS_SYNC_S mapId: 1\npush MAP_STATISTICS_SYNC_S mapId: 2");
  EXPECT_EQ(game().use<WaitingMapStatistics>().g_mapStaticMsg.mapid(), 1);
}

TEST_F(GlobalHandlersTest, VoiceChatStaysOnOnlyWhileTheSettingsSaySo) {
  const auto& settings = game().use<ClientSettingManager>();
  EXPECT_TRUE(settings.isUseVoiceChat());
  // The first of two equal keys wins, and 1.0 counts as on. The empty push comes right after a
  // case that turned the chat on, so it shows that a missing key turns it off.
  const std::pair<const char*, bool> cases[] = {
      {"params { key: 'isUseVoiceChat' value: '0' } params { key: 'isUseVoiceChat' value: '1' }", false},
      {"params { key: 'isUseVoiceChat' value: '1.0' }", true},
      {"", false},
      {"params { key: 'isUseVoiceChat' value: 'yes' }", false}};
  for (const auto& [body, isOn] : cases) {
    push(ZQ_pb::CLIENT_SETTING_PUSH, body);
    EXPECT_EQ(settings.isUseVoiceChat(), isOn) << body;
  }
}

TEST_F(GlobalHandlersTest, BindingAgainHandlesNothingTwice) {
  // Both registrations are run once more on a client that already has its handlers. A doubled
  // handler would show up as a second GuildPage in the list.
  host().entries().validateAndRegisterAllHandler();
  host().entries().validateAndRegisterMsgHandler();
  EXPECT_THAT(refreshesOf(ZQ_pb::NOTICE_PUSH, "notices { noticeType: ALLIANCE_BOSS_OPEN }"), ElementsAre("GuildPage"));
}

}  // namespace
