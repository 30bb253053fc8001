// Private chat, the guild's voice channel and the message board, without the chat panel.
#include <fmt/core.h>

#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "chat/ChatText.h"
#include "chat/VoiceChatManager.h"
#include "config/GameConfig.h"
#include "host/services/VoiceService.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

// The partner's id serves as both the box key and the id inside the unit. An offline insert passes
// a null message, so the manager gets the partner alone; a live one passes an empty message, since
// these tests count entries and never read their text.
void insertFrom(ChatManager& chats, int playerId, bool isOffline = false) {
  Friend_pb::MsgBoxUnit partner;
  partner.set_playerid(playerId);
  const Friend_pb::FriendMsg message;
  chats.insertPrivateMsg(playerId, &partner, isOffline ? nullptr : &message, isOffline);
}

TEST(ChatManager, OnlyANewBoxEvictsAndNeverTheCurrentOne) {
  // The list settles at one box more than MsgBoxMaxSize, so this many partners fill it without
  // pushing anyone out.
  constexpr int full = GameConfig::MsgBoxMaxSize + 1;
  ChatManager chats;
  for (int id = 1; id <= full; ++id) insertFrom(chats, id);
  chats.setCurrentChatPerson(1);
  chats.readMsg(1);
  // Partner 2 already has a box, so even twice the message limit only trims that box's own list,
  // to ChatMsgMaxSize + 1, and leaves the number of boxes alone.
  for (int i = 0; i < 2 * GameConfig::ChatMsgMaxSize; ++i) insertFrom(chats, 2);
  EXPECT_EQ(chats.getMsgBoxSize(), full);
  EXPECT_EQ(std::ssize(chats.msgBoxList().at(2).msgList), GameConfig::ChatMsgMaxSize + 1);

  // A hundred new partners, each of whom needs a box of their own. The newest, 199, must be
  // present at the end, and person 1 must outlast them all because that box is the current one.
  for (int id = 100; id < 200; ++id) insertFrom(chats, id);
  EXPECT_EQ(chats.getMsgBoxSize(), full);
  EXPECT_TRUE(chats.msgBoxList().contains(199));
  EXPECT_NE(chats.curChatPerson(), nullptr);
}

TEST(ChatManager, ALiveMessageLeavesTheOfflineOnesToBeFetched) {
  ChatManager chats;
  insertFrom(chats, 7, true);
  // The live message comes second on purpose: it must not clear the offline mark that the first
  // insert left on the same box.
  insertFrom(chats, 7);
  EXPECT_TRUE(chats.isOfflineMsg(7));
  // The result is the partner's id rather than a plain yes, so 0 means that nothing is new, as the
  // EXPECT_FALSE below relies on.
  EXPECT_EQ(chats.hasNewMsgInBox(), 7);

  chats.setCurrentChatPerson(7);
  // No box exists for 8, so the request is ignored and 7 stays current.
  chats.setCurrentChatPerson(8);
  EXPECT_EQ(chats.getCurrentChatId(), 7);
  EXPECT_FALSE(chats.hasNewMsgInBox());
  EXPECT_TRUE(chats.hasNewMsgWithoutCur());
}

TEST(ChatText, EachDistinctFaceWithAnImageRaisesTheLimit) {
  // The base limit is 20, and /5/ adds 1 while /12/ adds 2, so "/5//12/" gives 20 + 1 + 2 = 23. A
  // repeated face counts once. In "/999/5/" the slash after 999 is used up as its closing one, so
  // the 5 opens no face, whereas in "//5/" the second slash can still open one. A number too long
  // for an integer must simply count as no face.
  for (const auto& [text, limit] : {std::pair{"plain", 20},
                                    {"/5/", 21},
                                    {"/12/", 22},
                                    {"/5/ /5/", 21},
                                    {"/5//12/", 23},
                                    {"/999/5/", 20},
                                    {"//5/", 21},
                                    {"/999/ // /0/ /5", 20},
                                    {"/99999999999999999999999/", 20}}) {
    EXPECT_EQ(chatLengthLimit(text), limit) << text;
  }
}

TEST(GuildChatSender, AnUnderscoreInANameShiftsNothing) {
  // Writing turns the underscore of a name into a hyphen, which keeps the record at eight pieces,
  // with empty area texts and zeros included.
  EXPECT_EQ((GuildChatSender{.playerId = 1001, .name = "Ro_ok", .level = 12, .roleItemId = 3}).toString(),
            "1001_Ro-ok_12_3___0_0");
  // A record may still carry underscores in its name. This one has ten pieces instead of eight, so
  // the two extra ones belong to the name: six pieces are left after it, and 12, 5, Fen and 7 keep
  // their places.
  const auto sender = GuildChatSender::parse("1001_a_b_c_12_5__Fen_7_0");
  EXPECT_EQ(std::tie(sender.name, sender.roleItemId, sender.area, sender.titleId), std::tuple("a_b_c", 5, "Fen", 7));
  EXPECT_EQ(GuildChatSender::parse("9_Short").name, "Short");
}

class ChatStoresTest : public ClientTest {
 protected:
  VoiceService& voice() { return host().voice(); }
  // Returns a reference to the live list, so a call after a push sees what that push added.
  auto& guildItems() { return game().use<VoiceChatManager>().guildChatMessageList; }
};

TEST_F(ChatStoresTest, TheBlockListStopsPublicLinesOnly) {
  options.noSample = true;
  push(FRIEND_SHIELD_LIST_S, "shieldPlayerId: 7");
  // Type 0 goes to the world list and type 1 to the guild list. Player 7 is blocked and loses both
  // lines, which leaves the guild list with the one from 8, but the private message that follows
  // still opens a box.
  push(PUSH_CHAT_S, "chatMsg { type: 0 playerId: 7 } chatMsg { type: 1 playerId: 7 } chatMsg { type: 1 playerId: 8 }");
  push(MESSAGE_PUSH_S, "msgBoxUnit { playerId: 7 } friendMsg { senderId: 7 }");
  EXPECT_THAT(game().use<ChatLists>().worldChatList, IsEmpty());
  EXPECT_EQ(guildItems().size(), 1u);
  EXPECT_EQ(game().use<ChatManager>().getMsgBoxSize(), 1);
}

TEST_F(ChatStoresTest, TheVoiceChannelFollowsTheGuild) {
  options.noSample = true;
  options.settings["targetPlatform"] = "2";
  push(ALLIANCE_SWITCH_S, "tag: true allianceId: 12");
  voice().VoiceChat_NotifyLoginResult({});
  // Repeating the guild that is already joined must cause no second login, so the list below holds
  // a single one.
  push(ALLIANCE_SWITCH_S, "tag: true allianceId: 12");
  EXPECT_THAT(calls(), ElementsAre("login(android_1_12)", "setSupportVoiceAndTxt(true)"));

  push(ALLIANCE_SWITCH_S, "tag: true allianceId: 13");
  // The old channel is left before the new one is entered. The expectation holds only the calls
  // made since the previous check.
  EXPECT_THAT(calls(), ElementsAre("logout()", "login(android_1_13)"));
  voice().VoiceChat_NotifyLoginResult({});
  // A result other than 0 is a failure. This one shows the service's own words, while the failed
  // login after it shows a text from the language table.
  voice().VoiceChat_VoiceAndTextInfo({.result = 1, .msg = "No signal"});
  voice().VoiceChat_NotifyLoginResult({.result = 1});
  push(ALLIANCE_SWITCH_S, "tag: false");
  EXPECT_THAT(calls(), ElementsAre("setSupportVoiceAndTxt(true)", "logout()", "login(android_1_13)"));
  EXPECT_THAT(floats(), ElementsAre("No signal", language("@VoiceChatLoginFaild")));
}

TEST_F(ChatStoresTest, RecognisedSpeechIsFilteredAndGoesToTheGuild) {
  game().use<UserInfo>().mutableStateInfo().set_onlytext(1);
  // The nine characters come back as nine asterisks, so the angle brackets are masked along with
  // the word. Chat type 1 addresses the guild.
  voice().VoiceChat_BdMineTxtMsg({.txtMsg = "<badword>"});
  EXPECT_THAT(sent(), ElementsAre(R"(SEND_CHAT_C chatMsg: "*********" chatType: 1)"));
}

TEST_F(ChatStoresTest, TheGuildListKeepsTheLastTwenty) {
  // The 21st message pushes out the first, which makes "2" the oldest. The two calls after the
  // loop, one without a sender and one lasting exactly the minimum duration, must add nothing, or
  // the front would have moved on to "3" or beyond.
  for (int i = 1; i <= 21; ++i) voice().VoiceChat_NotifyVoiceMessage({.voiceInfo = "1_A", .text = std::to_string(i)});
  voice().VoiceChat_NotifyVoiceMessage({.text = "from nobody"});
  voice().VoiceChat_VoiceAndTextInfo({.voiceDuration = GameConfig::VoiceChat::minMillseconds});
  EXPECT_EQ(guildItems().size(), 20u);
  EXPECT_EQ(guildItems().front().chatMsg, "2");
}

using LeaveMessageTest = ClientTest;

TEST_F(LeaveMessageTest, TheBoardPreviewsNewestFirstAndRemembersDeletes) {
  play("open LeaveMessagePage\nwait 0.1\nserver off");
  // A preview has two lines of 17 characters. 34 letters fit exactly; 35 do not, so the second
  // line is cut to 15 letters and three dots. Player 2 has the later time and comes first.
  push(MSG_PLAYER_LIST_S, fmt::format(R"(itemInfo {{ playerId: 1 lastMsgTime: 1 lastMsg: "{}" }}
      itemInfo {{ playerId: 2 lastMsgTime: 2 lastMsg: "{}" }})",
                                      std::string(34, 'a'), std::string(35, 'b')));
  EXPECT_THAT(column("mMessage", "MessageBoardContent"),
              ElementsAre(std::string(17, 'b') + "\n" + std::string(15, 'b') + "...",
                          std::string(17, 'a') + "\n" + std::string(17, 'a')));

  // Row 1 is player 2 because of that order. Closing and reopening the page shows that the
  // deletion was kept in the store and not just in the visible list.
  play("tap onDelete MessageBoardContent 1\ntap onClose\nopen LeaveMessagePage");
  EXPECT_THAT(sent(), Contains("DEL_ONE_PLAYER_MSGS_C playerId: 2"));
  EXPECT_EQ(rowCount("MessageBoardContent"), 1);
  play("tap onDeleteAll\ntap onClose\nopen LeaveMessagePage");
  EXPECT_THAT(sent(), Contains("DEL_ALL_PLAYER_MSGS_C"));
  EXPECT_EQ(rowCount("MessageBoardContent"), 0);
}

TEST_F(LeaveMessageTest, AConversationTakesAnswersAndShowsOnlyItsPartner) {
  play("open LeaveMessagePage\nwait 0.1\ntap onChat MessageBoardContent 1\nwait 0.1\nserver off");
  // The second text is 41 letters, one over the limit of 40 that the floating message names.
  play("tap onChat\ntype Hi badword\ntap onChat\ntype " + std::string(41, 'x') + "\ntap onConfirm");
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("40")));
  EXPECT_THAT(sent(), Contains(R"(SEND_PLAYER_MSG_C recvPlayerId: 20101 content: "Hi *******")"));
  EXPECT_EQ(rowCount("MessageChatRightContent"), 2);
  // Sending starts a waiting time, during which the button is disabled and its label counts the
  // seconds down.
  wait(1.5);
  EXPECT_EQ(textOf("mChat"), "3s");
  EXPECT_FALSE(node("mChatBtn").enabled);

  // The open conversation is with 20101, so this first message comes from somebody else and must
  // not join it.
  push(NEW_MSG_SYNC_S, "oneMsg { sourcePlayerId: 20102 }");
  push(NEW_MSG_SYNC_S, "oneMsg { sourcePlayerId: 20101 }");
  play("tap onClose\ntap onChat MessageBoardContent 1");
  EXPECT_EQ(rowCount("MessageChatLeftContent"), 3);
  play("tap onClose\ntap onChat MessageBoardContent 2");
  EXPECT_EQ(rowCount("MessageChatLeftContent"), 0);
}

}  // namespace
