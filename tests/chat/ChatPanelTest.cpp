/*
 * Drives the chat panel of BattlePage with scripted taps, typed text and pushed server messages,
 * then checks the requests sent, the floating notices, the voice calls and the rows drawn. A test
 * first opens the panel with openChat or openGuild, since the rows and buttons it looks for belong
 * to the chosen channel. World and personal lines are read from ChatLine rows, or ChatPlainLine
 * under one setting, and guild messages from BattleSpeechChatLeftContent. A bare sent() or calls()
 * throws away what has gathered so far, so that the next check sees only what follows.
 */
#include <fmt/core.h>

#include "battle/BattleState.h"
#include "config/GameConfig.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "host/services/VoiceService.h"
#include "runtime/Page.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

class ChatPanelTest : public ClientTest {
 protected:
  void openChat() { play("tap onChat\nwait 0.1"); }
  void openGuild() {
    openChat();
    // Without membership the guild channel refuses to open, as RefusalsSendNothing shows, so this
    // push must come before the tap.
    push(ALLIANCE_SWITCH_S, "tag: true allianceId: 12");
    tap("onGuildChannelBtn");
    calls();
  }

  // The text becomes part of a script with one command to a line, so it must not contain a line
  // break.
  void say(const std::string& text) { play("tap onChatContent\ntype " + text + "\ntap onMsgSend"); }
  Strings lines() { return column("mLine", "ChatLine"); }
  Page& page() { return game().use<PageCatalogue>().page("BattlePage"); }
  Scene& scene() { return host().scene(); }
  Point centreOf(std::string_view name) { return page().node(name).worldBounds().center(); }
};

TEST_F(ChatPanelTest, AWorldLineIsCutFilteredAndDrawnWithItsFace) {
  openChat();
  play(
      "tap onChatContent\ntype <b>badword\ntap onExpressionBtn\ntap onExpression BattleSpeechChatExpressionContent 12");
  EXPECT_FALSE(game().use<BattleState>().isSelectChat);
  play("tap onMsgSend\nwait 0.5");
  // Both angle brackets and the seven letters of badword turn into stars, while the b and the code
  // of face 12 stay.
  EXPECT_THAT(sent(), Contains(R"(SEND_CHAT_C chatMsg: "*b********/12/" chatType: 0)"));
  EXPECT_THAT(driver().findLayout("ChatLine", rowCount("ChatLine")).getVar<HostHTMLLabel>("mLine")->markup(),
              HasSubstr(GameConfig::ChatFace(12)));

  EXPECT_TRUE(node("mMsgSendBtn").enabled);
  wait(1);
  // The countdown reads 3s at 1.5 seconds after sending, so three more seconds run it out before
  // the next message.
  EXPECT_EQ(textOf("mChatLabe"), "3s");
  EXPECT_FALSE(node("mMsgSendBtn").enabled);
  wait(3);
  // The 21 typed characters lose the final 1, which leaves 20, and no face code goes out with
  // them.
  play("tap onChatContent\ntype 123456789012345678901\ntap onExpressionBtn\ntap onExpression\ntap onMsgSend\nwait 0.1");
  EXPECT_THAT(sent(), Contains(R"(SEND_CHAT_C chatMsg: "12345678901234567890" chatType: 0)"));
  EXPECT_EQ(topPage(), "SpringFestivalPopPage");
  // Nothing closes the popup here; it has to go by itself within this wait.
  wait(3);
  EXPECT_EQ(topPage(), "BattlePage");
}

TEST_F(ChatPanelTest, RefusalsSendNothing) {
  openChat();
  push(ALLIANCE_SWITCH_S, "tag: false");
  sent();
  // These four bytes are one emoji in UTF-8. It is refused as it is typed, and the send tap then
  // finds no text, so this call accounts for the first two notices.
  say("\xF0\x9F\x98\x80");
  play("tap onGuildChannelBtn\ntap onSpeechSound");
  push(STATE_INFO_SYNC_S, "chatClose: 1");
  EXPECT_EQ(textOf("mChatLabe"), language("@AlreadyCloseChat"));
  say("Hello");
  EXPECT_THAT(floats(), ElementsAre(language("@NameHaveForbbidenChar"), language("@PleaseEnterWordFirst"),
                                    language("@NotInAllianceMember"), language("@VoiceChatNotExit"),
                                    language("@AlreadyCloseChat")));
  EXPECT_THAT(sent(), Not(Contains(StartsWith("SEND_CHAT_C"))));
}

TEST_F(ChatPanelTest, UnsentTextDoesNotReachTheNextPlayer) {
  openChat();
  // The text is left unsent when the other player logs in; the send tap further down must find an
  // empty input.
  play("tap onChatContent\ntype Secret\nrelogin other\nwait 0.1");
  PageManager::showFightPage(game());
  PageManager::refreshPage(game(), "BattlePage", "WorldChat");
  play("wait 0.1\ntap onMsgSend");
  EXPECT_THAT(floats(), Contains(language("@PleaseEnterWordFirst")));
  EXPECT_EQ(textOf("mChatLabe"), language("@ChatLabe"));
}

TEST_F(ChatPanelTest, OfflineMessagesAreFetchedOnceFromAnyChannel) {
  openChat();
  EXPECT_TRUE(isShown("mPersonalChannelPromptNode"));
  play("tap onPersonalChannelBtn\nwait 0.1");
  EXPECT_EQ(textOf("mBattleStatisticsName"), "Isolde");
  EXPECT_EQ(lines().size(), 2u);
  // The second tap moves on from Isolde to the next sender, Wrenna, so the reply goes to 20103.
  play("tap onPersonalChannelBtn\nwait 0.1");
  say("Sure");
  EXPECT_THAT(lines(), ElementsAre("Wrenna[Highfen]: Got a spare topaz?", HasSubstr("Aldric: Sure")));
  EXPECT_FALSE(isShown("mPersonalChannelPromptNode"));

  // Going back to Isolde must not fetch again: each sender has just one MESSAGE_LIST_C in the
  // requests below.
  play("tap onPersonalChannelBtn\ntap onHand HeadItem 1\nwait 0.1");
  EXPECT_EQ(textOf("mBattleStatisticsName"), "Isolde");
  Strings requests = sent();
  // Other requests are sent along the way, so only those of the personal channel are kept for the
  // comparison.
  std::erase_if(requests, [](const std::string& request) { return !request.starts_with("MESSAGE_"); });
  EXPECT_THAT(requests, ElementsAre("MESSAGE_LIST_C playerId: 20101", "MESSAGE_LIST_C playerId: 20103",
                                    R"(MESSAGE_SEND_C targetId: 20103 message: "Sure")"));
}

TEST_F(ChatPanelTest, NoChannelLetsMarkupThrough) {
  openGuild();
  // One push carries a guild message (type 1) and a world message (type 0), each with markup in
  // its name, area and text.
  push(PUSH_CHAT_S, R"(chatMsg { type: 1 name: "<p>" area: "#v1#" chatMsg: "<br/>" }
                       chatMsg { type: 0 playerId: 5 name: "<p>" area: "#v1#" chatMsg: "<br/>" })");
  EXPECT_EQ(column("mInputTex", "BattleSpeechChatLeftContent").back(), "*br/*");
  // The gap between name and area may be any number of spaces, so the pattern does not fix its
  // width.
  EXPECT_THAT(column("mPlayerName", "BattleSpeechChatLeftContent").back(),
              testing::MatchesRegex(R"(\*p\* +\(\*v1\*\))"));
  tap("onWorldChannelBtn");
  EXPECT_EQ(lines().back(), "*p*[*v1*]: *br/*");
  push(MESSAGE_PUSH_S, R"(msgBoxUnit { playerId: 5 } friendMsg { senderName: "<p>" area: "#v1#" message: "<br/>" })");
  tap("onPersonalChannelBtn");
  EXPECT_THAT(lines(), ElementsAre("*p*[*v1*]: *br/*"));
}

TEST_F(ChatPanelTest, ABurstIsDrawnOnceAsTheFrameEndsWithItsLastLines) {
  openChat();
  const Strings before = lines();
  constexpr int kBurst = 3 * GameConfig::ChatMsgMaxSize;
  for (int i = 1; i <= kBurst; ++i) {
    // receive only hands the message over; nothing is drawn until wait() ends the frame, which the
    // unchanged lines below confirm.
    receive(PUSH_CHAT_S, fmt::format(R"(chatMsg {{ type: 0 playerId: 7 name: "Wrenna" chatMsg: "line {}" }})", i));
  }
  EXPECT_EQ(lines(), before);
  wait();
  const Strings shown = lines();
  ASSERT_EQ(shown.size(), GameConfig::ChatMsgMaxSize + 1);
  // One line more than the maximum is kept. With a maximum of 50, for example, the burst would be
  // 150 lines and the list would show 100 to 150.
  EXPECT_EQ(shown.front(), fmt::format("Wrenna: line {}", kBurst - GameConfig::ChatMsgMaxSize));
  EXPECT_EQ(shown.back(), fmt::format("Wrenna: line {}", kBurst));
}

TEST_F(ChatPanelTest, APlainLineBreaksALongWordAtTheChatsOwnSize) {
  // Must be set before the panel opens; with "0" the lines are drawn as ChatPlainLine rows.
  options.settings["chatWriteType"] = "0";
  openChat();
  push(PUSH_CHAT_S, R"(chatMsg { type: 0 playerId: 7 name: "Wrenna" chatMsg: "see )" + std::string(50, 'o') + R"(" })");
  const Label& line = *driver().findLayout("ChatPlainLine", rowCount("ChatPlainLine")).getVar<Label>("mLine");
  ASSERT_THAT(line.getString(), HasSubstr("see ooo"));
  // The label could also fit a long word by shrinking its font. Equal sizes show that it did not,
  // and the line count shows that the word was broken.
  EXPECT_EQ(line.drawnFontSize(), line.fontSize());
  EXPECT_GT(line.lines().size(), 2u);
}

TEST_F(ChatPanelTest, ATapListsTheSpeakersAndADragHoldsTheList) {
  openChat();
  // Thirty messages make the list long enough to be dragged.
  for (int i = 0; i < 15; ++i) push(PUSH_CHAT_S, R"(chatMsg { playerId: 7 name: "Last" } chatMsg { playerId: 10001 })");
  const Point middle = centreOf("mChatContent");
  auto& list = page().node<ScrollView>("mChatContent");
  scene().touchBegan(middle);
  for (const float down : {40.f, 90.f}) scene().touchMoved(middle - Point{0, down});
  // A message that arrives while the finger is down must not pull the list back to its end, which
  // is offset 0. Once the touch is over, the next message does.
  push(PUSH_CHAT_S, "chatMsg { type: 2 }");
  EXPECT_LT(list.contentOffset().y, 0);
  scene().touchCancelled(middle);
  push(PUSH_CHAT_S, "chatMsg { type: 2 }");
  EXPECT_EQ(list.contentOffset().y, 0);

  // A drag that ends where it began is a tap.
  driver().drag(middle, middle);
  // The latest speaker comes first and appears once despite fifteen messages; 10001 is the
  // player's own id and gets no head.
  EXPECT_THAT(column("mName", "HeadItem"), ElementsAre("Last", "Isolde", "Corvin", "Warden", "Wrenna", "Thorgrim"));
}

TEST_F(ChatPanelTest, HoldingTheTalkButtonMakesABubbleThatPlays) {
  openGuild();
  scene().touchBegan(centreOf("mPressTalk"));
  wait(2.5);
  EXPECT_TRUE(isShown("mSpeaking"));
  scene().touchEnded(centreOf("mPressTalk"));
  // The test plays the voice service's part and reports the finished recording itself. Its
  // duration of 2500 is shown as 3".
  host().voice().VoiceChat_VoiceAndTextInfo({.voiceUrl = "rec/1", .voiceDuration = 2500, .text = "Charge"});
  wait();
  EXPECT_EQ(node("mSpeakTime", "BattleSpeechChatLeftContent", 3).text, "3\"");
  // The first of these rows has no recording to play, so only the second tap adds a playAudio
  // call.
  tap("onListen", "BattleSpeechChatLeftContent", 1);
  tap("onListen", "BattleSpeechChatLeftContent", 3);
  EXPECT_THAT(calls(), ElementsAre(StartsWith("startVoiceRecognition(10001_Aldric_60_1__Millbrook_"), "speakFinish()",
                                   "playAudio(rec/1)"));
}

TEST_F(ChatPanelTest, AGuildItemMakesRoomForANameLineOfTwoLines) {
  openGuild();
  push(PUSH_CHAT_S, "chatMsg { type: 1 playerId: 5 roleItemId: 1 name: '" + std::string(60, 'W') +
                        "' area: 'Highfen' chatMsg: 'Hi' }");
  const Layout& item = driver().findLayout("BattleSpeechChatLeftContent", rowCount("BattleSpeechChatLeftContent"));
  const Rect name = item.getVarNode("mPlayerName")->worldBounds();
  const Rect bubble = item.getVarNode("mChatBG")->worldBounds();
  // Makes sure that the name really wrapped; with a single line the checks below would not test
  // the extra room.
  EXPECT_GT(name.height, 40);
  EXPECT_GE(name.y, bubble.top());
  EXPECT_FLOAT_EQ(item.contentSize().height, bubble.height + name.height + 10);
}

TEST_F(ChatPanelTest, TheTalkButtonKeepsTouchesFromTheInputLineBeneathIt) {
  openGuild();
  // The talk button lies over the send button here. A tap that got through would send empty input
  // and float a notice.
  driver().drag(centreOf("mMsgSendBtn"), centreOf("mMsgSendBtn"));
  EXPECT_THAT(floats(), IsEmpty());
  EXPECT_THAT(calls(), ElementsAre(StartsWith("startVoiceRecognition"), "stopVoiceRecognition()"));
}

TEST_F(ChatPanelTest, OnlyALongEnoughPressThatEndsOnTheButtonIsSent) {
  openGuild();
  const Point button = centreOf("mPressTalk");
  // The call that starts the recording is dropped after the touch, so each check below lists only
  // how the recording ended.
  const auto hold = [&](double seconds) {
    scene().touchBegan(button);
    calls();
    wait(seconds);
  };

  hold(0.5);
  scene().touchEnded(button);
  EXPECT_THAT(calls(), ElementsAre("stopVoiceRecognition()"));
  // Half a second is too short to send. The hint outlasts a tap elsewhere and goes after about a
  // second.
  driver().drag(centreOf("mChatContent"), centreOf("mChatContent"));
  EXPECT_TRUE(isShown("mTimeShort"));
  wait(1.1);
  EXPECT_FALSE(isShown("mTimeShort"));

  // Two seconds would be long enough, but the finger leaves the button before it lifts, so the
  // recording is dropped.
  hold(2);
  scene().touchMoved(centreOf("mChatContent"));
  EXPECT_TRUE(isShown("mCancelSend"));
  scene().touchEnded(centreOf("mChatContent"));
  EXPECT_THAT(calls(), ElementsAre("stopVoiceRecognition()"));

  hold(2);
  scene().touchCancelled(button);
  EXPECT_THAT(calls(), ElementsAre("stopVoiceRecognition()"));
  EXPECT_FALSE(isShown("mSpeaking"));

  // Dividing by 1000.0 keeps the fraction of a second, and the extra half second passes the limit.
  // The recording then finishes by itself, and the release that follows must not finish it again.
  hold(GameConfig::VoiceChat::maxMillseconds / 1000.0 + 0.5);
  scene().touchEnded(button);
  EXPECT_THAT(calls(), testing::AllOf(Contains("speakFinish()").Times(1), Not(Contains("stopVoiceRecognition()"))));
  EXPECT_THAT(floats(), Contains(language("@MaxMillseconds")));
}

}  // namespace
