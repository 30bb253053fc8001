// Hero creation, the profile with its popups, and another player's profile.
#include "chat/ChatManager.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Snapshot.pb.h"
#include "support/ClientTest.h"

namespace {

using ProfilePagesTest = ClientTest;

TEST_F(ProfilePagesTest, ANewAccountEntersTheGameAsTheHeroThatItChose) {
  options.settings["account"] = "new";
  ASSERT_EQ(topPage(), "ChooseRolePage");
  // The proposed name is kept so that each refusal below can show that it left the field alone.
  const std::string rolled = textOf("mName");
  EXPECT_THAT(rolled, Not(IsEmpty()));

  tap("onWomanMage");
  EXPECT_TRUE(isShown("mChoiceWomanMage"));
  EXPECT_FALSE(isShown("mChoiceManWorrior"));
  // An empty name, a banned word, a character of four UTF-8 bytes, and 15 characters where 14 is
  // the most.
  for (const std::string refused : {"", "a badword", "Ana\xF0\x9F\x98\x80", "Fifteen letters"}) {
    play("tap onUserNameBtn\ntype " + refused);
    // Reading the floated messages also empties the list, so every refused name must add exactly
    // one of its own.
    EXPECT_EQ(floats().size(), 1u) << refused;
    EXPECT_EQ(textOf("mName"), rolled) << refused;
  }

  // A taken name passes the checks on input, and is refused only after the creation has been asked
  // for.
  play("tap onUserNameBtn\ntype Aldric\ntap onCreateRole\nwait 1");
  EXPECT_THAT(floats(), ElementsAre("That name is taken."));
  // Drops the requests of the failed attempt, so the next check sees only the second one.
  sent();
  // This name has 14 characters but 15 bytes, because É takes two in UTF-8. It is accepted, so the
  // limit counts characters.
  play("tap onUserNameBtn\ntype Éowyn Fourteen\ntap onCreateRole");
  EXPECT_THAT(sent(), Contains(StartsWith("ROLE_CREATE_C roleItemId: 6")));
  wait(1);
  EXPECT_THAT(pages(), ElementsAre("BattlePage"));
  EXPECT_EQ(game().use<UserInfo>().name(), "Éowyn Fourteen");
  EXPECT_EQ(game().use<UserInfo>().prof(), 3);
}

TEST_F(ProfilePagesTest, ATitleIsWornOnlyOnceItIsSaved) {
  play("tap onPlayerInfoPageBtn\ntap onChangeTitle\ntap onChoice ChangeTitleContent 1");
  // Choosing row 1 leaves row 2 without a mark, and row 5 offers no choice at all.
  EXPECT_FALSE(node("mChoiceSprite", "ChangeTitleContent", 2).visible);
  EXPECT_FALSE(node("mChoiceNode", "ChangeTitleContent", 5).visible);
  tap("onCancel");
  // The choice lives in the popup until it is saved, so leaving with onCancel sends nothing.
  EXPECT_THAT(sent(), IsEmpty());

  play("tap onChangeTitle\ntap onChoice ChangeTitleContent 1\ntap onPreservation\nwait 0.1");
  EXPECT_EQ(textOf("mPlayerTitle"), "Duelist");
  // Choosing the worn title again takes it off: the second save sends titleId 0, and the title's
  // node disappears.
  play("tap onChangeTitle\ntap onChoice ChangeTitleContent 1\ntap onPreservation\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("CHANGE_TITLE_C titleId: 4", "CHANGE_TITLE_C titleId: 0"));
  EXPECT_FALSE(isShown("mPlayerTitleNode"));
}

TEST_F(ProfilePagesTest, AChannelWithAUserCentreLogsOutThroughIt) {
  options.settings["clientChannel"] = "KY";
  play("tap onPlayerInfoPageBtn\ntap onCancellation");
  // The logout is handed to the platform through switchUsers, and the profile stays on top in the
  // meantime.
  EXPECT_THAT(calls(), Contains(StartsWith("switchUsers")));
  EXPECT_EQ(topPage(), "PlayerInfoPage");
}

TEST_F(ProfilePagesTest, ASignatureIsMaskedAndCut) {
  // The text has 7 + 1 + 16 = 24 characters. Each letter of the banned word becomes one star, and
  // the result is cut to 20, which drops "cdef".
  play("tap onPlayerInfoPageBtn\ntap onChangeSignature\ntap onContentBtn\ntype badword-0123456789abcdef");
  play("tap onConfirmation\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre(R"(ROLE_CHANGE_SIGNATURE_C signature: "*******-0123456789ab")"));
  EXPECT_EQ(topPage(), "PlayerInfoPage");
  EXPECT_THAT(textOf("mMySignature"), StartsWith("*******-"));
}

TEST_F(ProfilePagesTest, RenameBuysOnlyTheNameThatItShows) {
  play("tap onPlayerInfoPageBtn\ntap onChangeName\ntap onInPutBtn\ntype Aldric\ntap onConfirmation");
  play("tap onInPutBtn\ntype Fifteen letters");
  // The name that was too long is not kept, and neither is the one before it. The next
  // confirmation therefore finds nothing to buy, which gives the third message below.
  EXPECT_EQ(textOf("mDecisionTex"), "");
  tap("onConfirmation");
  EXPECT_THAT(floats(), ElementsAre(language("@NameRepeat"), language("@NameExceedLimit"), language("@NotInputName")));

  // Cancelling closes the popup but keeps the typed name, which is there again on reopening.
  play("tap onInPutBtn\ntype Rowan\ntap onCancel\ntap onChangeName");
  EXPECT_EQ(textOf("mDecisionTex"), "Rowan");
  // Two taps on the confirmation lead to a single request.
  play("tap onConfirmation\ntap onConfirmation\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre(R"(ROLE_CHANGE_NAME_C name: "Rowan")"));
  EXPECT_EQ(textOf("mName"), "Rowan");

  // A name typed under one account must not be offered to the next, so the login as another player
  // clears it.
  play("tap onChangeName\ntap onInPutBtn\ntype Pending\nrelogin other\nopen ChangeNamePage");
  EXPECT_EQ(textOf("mDecisionTex"), "");
  // Empties the list of requests, so that what the login sent cannot mix with the result of the
  // two confirmations.
  sent();
  play("tap onInPutBtn\ntype Too Poor\ntap onConfirmation\ntap onConfirmation");
  EXPECT_THAT(sent(), Not(Contains(StartsWith("ROLE_CHANGE_NAME_C"))));
}

TEST_F(ProfilePagesTest, ATypedNameDoesNotReachAPageThatWaitsBelow) {
  PageManager::viewPlayerInfo(game(), 10002);
  // Leaves the message page open underneath. It has to be on the stack before the rename popup
  // opens, or nothing would wait below for the text to leak into.
  play("wait 0.1\ntap onLeaveMessage\nwait 0.1\ntap onChat\nback");
  play("open ChangeNamePage\ntap onInPutBtn\ntype Rowan");
  EXPECT_EQ(textOf("mDecisionTex"), "Rowan");
  tap("onCancel");
  ASSERT_EQ(topPage(), "LeaveMessageDetailPage");
  EXPECT_THAT(shownText(), Not(HasSubstr("Rowan")));
}

TEST_F(ProfilePagesTest, ButtonsActOnThePlayerWhoIsShown) {
  // With the server off, the replies are just those pushed below, in the chosen order.
  play("server off");
  PageManager::viewPlayerInfo(game(), 7);
  PageManager::viewPlayerInfo(game(), 8);
  for (const std::string id : {"7", "8"}) {
    // Player 8 has already been asked for when the reply for 7 arrives. The buttons must therefore
    // take their target from the reply on show, not from the latest request.
    push(ZQ_pb::SEE_OTHER_PLAYER_INFO_S, "playerInfo { playerInfo { playerId: " + id + " } }");
    sent();
    EXPECT_EQ(textOf("mPlayerId"), "ID :  " + id);
    // One button serves both ways: it turns into a removal once FRIEND_ADD_S has come, and back
    // after FRIEND_DELETE_S. The second player thus starts with an add again.
    play("tap onAddFriend\npush FRIEND_ADD_S\ntap onAddFriend\npush FRIEND_DELETE_S");
    EXPECT_THAT(sent(), ElementsAre("FRIEND_ADD_C targetId: " + id, "FRIEND_DELETE_C targetId: " + id));
  }

  // The reply, not the tap, is what the store follows here; the same button then asks for the
  // opposite, with type 1 to shield and type 2 to cancel.
  play("tap onShieldMessage\npush MESSAGE_SHIELD_S");
  EXPECT_TRUE(game().use<ChatManager>().isInShield(8));
  play("tap onShieldMessage\npush MESSAGE_CANCEL_SHIELD_S\ntap onSendMessage");
  EXPECT_FALSE(game().use<ChatManager>().isInShield(8));
  EXPECT_THAT(sent(),
              ElementsAre("MESSAGE_SHIELD_C playerId: 8 type: 1", "MESSAGE_CANCEL_SHIELD_C playerId: 8 type: 2"));
  // Writing to this player is refused with a message, and adds no request to the two above.
  EXPECT_THAT(floats(), Contains(language("@PrivateChatLimitInvoke")));
}

TEST_F(ProfilePagesTest, OnlyAnotherPlayerOfThisServerHasButtons) {
  // 10001 is the player's own id.
  PageManager::viewPlayerInfo(game(), 10001);
  wait(0.1);
  EXPECT_FALSE(isShown("mAddFriendNode"));
  tap("onClose");

  // The page gets its snapshot directly, with nothing but an id set, so there is no reply to wait
  // for.
  Snapshot_pb::PlayerSnapshotInfo stranger;
  stranger.mutable_playerinfo()->set_playerid(77);
  PageManager::viewCSPlayerInfo(game(), stranger);
  wait();
  EXPECT_FALSE(isShown("mAddFriendNode"));
  tap("onClose");

  PageManager::viewPlayerInfo(game(), 10002);
  wait(0.1);
  EXPECT_EQ(textOf("mName"), "LV.22 Mirelle");
  EXPECT_EQ(textOf("mMainHandLvNum"), "+3");
  EXPECT_FALSE(isShown("mNeckPic"));
  // Writing to the player closes the profile and makes that player the current chat.
  tap("onSendMessage");
  EXPECT_THAT(pages(), ElementsAre("BattlePage"));
  EXPECT_EQ(game().use<ChatManager>().getCurrentChatId(), 10002);
}

TEST_F(ProfilePagesTest, TheTabOfTheShownPageIsHighlighted) {
  // Returns the selected tabs in the order of this list, whatever order they were tapped in, so a
  // second highlighted tab would show up as an extra element.
  const auto selectedTabs = [this] {
    Strings tabs{"mMainPageBtn", "mBattlePageBtn", "mEquipmentPageBtn", "mBackpackPageBtn", "mPlayerInfoPageBtn"};
    std::erase_if(tabs, [this](const std::string& tab) { return !node(tab).selected; });
    return tabs;
  };
  EXPECT_THAT(selectedTabs(), ElementsAre("mBattlePageBtn"));
  // The last tap opens the profile, yet the highlight stays with the backpack page.
  play("tap onMainPageBtn\ntap onBackpackPageBtn\ntap onPlayerInfoPageBtn");
  EXPECT_THAT(selectedTabs(), ElementsAre("mBackpackPageBtn"));
  play("relogin same");
  EXPECT_THAT(selectedTabs(), ElementsAre("mBattlePageBtn"));
}

}  // namespace
