// Texts, durations, flag words, record lookups and button analytics.
#include "runtime/Common.h"

#include "host/frame/MessageManager.h"
#include "protobuf/Login.pb.h"
#include "runtime/PBHelper.h"
#include "runtime/Send.h"
#include "runtime/bit.h"
#include "support/ClientTest.h"

namespace {

TEST(Fill, IsLiteralAndTakesTheValuesInOrder) {
  EXPECT_EQ(common::fill("#v1# of #v2#", 5), "5 of #v2#");
  EXPECT_EQ(common::fill("#v1#/#v2#/#v3#", 15.0, 0.1 + 0.2, "100%"), "15/0.3/100%");
  // Values go in one after the other, so the "#v2#" put in first is itself filled by the second.
  // #v10# stays, being no match for #v1#.
  EXPECT_EQ(common::fill("#v1# #v10#", "#v2#", "later"), "later #v10#");
  // 2^53 + 1 is the first whole number that a double can't hold, so an int64_t has to be printed
  // without passing through one.
  EXPECT_EQ(common::fill("#v1#", int64_t{9'007'199'254'740'993}), "9007199254740993");
  EXPECT_EQ(common::getGsubStr({}, "#v1#"), std::nullopt);
}

TEST(Split, KeepsEmptyPiecesAndDropsWhatIsPastTheLimit) {
  EXPECT_THAT(common::split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(common::split("", ","), ElementsAre(""));
  // split() takes each character of its second argument as a separator, while SplitEx() takes the
  // whole string, so a single colon stays.
  EXPECT_THAT(common::split("1-2#3", "-#", 2), ElementsAre("1", "2"));
  EXPECT_THAT(SplitEx("a::b:c::", "::"), ElementsAre("a", "b:c", ""));
}

// é is two bytes: after "ab" it would make four, over the limit of 3, so it starts a line. The
// text's own line break starts the count again.
TEST(AutoReturn, CountsBytesButKeepsCharactersWhole) { EXPECT_EQ(autoReturn("abéc\ndefg", 3), "ab\néc\ndef\ng"); }

TEST(Numbers, RefuseWhatIsNotWhollyANumberAndStayInRange) {
  for (const char* text : {"", "12a", "nan", "inf", "1 2"}) EXPECT_EQ(common::toNumber(text), std::nullopt) << text;
  for (const char* text : {"-1", "1.5", " 1", "99999999999999999999"}) EXPECT_FALSE(common::stringToInt(text)) << text;
  EXPECT_EQ(common::toNumber(" -2.5 "), -2.5);
  EXPECT_EQ(common::floorToInt(-0.5), -1);
  EXPECT_GT(common::floorToInt(1e300), 0);
  EXPECT_EQ(common::checkStringLegal("<b>&#é"), "*b***é");
}

TEST(Bit, ShiftsOnlyBy1To31AndCountsNegativesAsZero) {
  EXPECT_EQ(bit::blshift(1, 0), 0U);
  EXPECT_EQ(bit::blshift(3, 31), 1U << 31);
  EXPECT_EQ(bit::band(-1, 5), 0U);
}

TEST(GemInfo, ListsOnlyPunchedSockets) {
  PBHelper::List<Equip_pb::GemInfo> sockets;
  for (const int pos : {1, 2, 3}) sockets.Add()->set_pos(pos);
  // A gem id of 0 still gets the socket listed, while -1 or an id never set leaves it out.
  sockets[0].set_gemitemid(0);
  sockets[1].set_gemitemid(-1);
  EXPECT_THAT(PBHelper::getGemInfo(sockets), ElementsAre(std::pair(1, 0)));
}

using CommonTest = ClientTest;

TEST_F(CommonTest, EachDurationTextLeavesOutItsOwnZeros) {
  options.showKeys = true;
  EXPECT_EQ(common::second2DateString(game(), 86400), "1@Days0@Hour0@Minute0@Second");
  // 90061 is a day, an hour, a minute and a second; with false the second is dropped, though 59
  // alone still shows its seconds.
  EXPECT_EQ(common::second2DateString(game(), 90061, false), "1@Days1@Hour1@Minute");
  EXPECT_EQ(common::second2DateString(game(), 59, false), "59@Second");
  EXPECT_EQ(common::second2DateString2(game(), 3600), "1@Hour0@Second");
  EXPECT_EQ(common::second2DateString2(game(), 86400, false), "1@Days");
  // 307 seconds are 5 minutes and 7 seconds: the zero hours and the odd seconds are left out.
  EXPECT_EQ(common::secondToDateXXYY(game(), 86400 + 307), "1@Days5@Minute");
  EXPECT_EQ(common::secondToDateXXYY(game(), -3), "@TimeEnd");
}

TEST_F(CommonTest, ShownKeysCarryTheirArguments) {
  options.showKeys = true;
  EXPECT_EQ(common::getLanguageString(game(), "@Days", 15.0, "x"), "@Days(15, x)");
}

TEST_F(CommonTest, ARequestWithARequiredFieldUnsetIsReportedAndNotSent) {
  options.noSample = true;
  common::sendPacket(game(), ZQ_pb::LOGIN_C, Login_pb::ZQLogin());
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("puid")));
}

TEST_F(CommonTest, ListedButtonsAreReportedWithTheirTagWhereTheTableAsks) {
  // onElse leads to no call, and the tag 7 is shown for the recharge button but not for the tab.
  for (const auto& press : {MsgButtonPressed{"MainFrame", "onBattlePageBtn", 7},
                            {"MainFrame", "onElse", 7},
                            {"RechargeContent", "onRecharge", 7}}) {
    host().messages().sendMessageForScript(press);
  }
  wait();
  EXPECT_THAT(calls(), ElementsAre("analyticsLogEvent(tab_battle)", "analyticsLogEvent(recharge_product_tag:7)"));
}

}  // namespace
