// The wire bytes, the opcode table, and what the codec does with bad input.
#include "protobuf/Codec.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "protobuf/Const_pb.h"
#include "protobuf/Consume.pb.h"
#include "protobuf/Login.pb.h"
#include "protobuf/Notice.pb.h"
#include "protobuf/PlayerTitle.pb.h"
#include "protobuf/Status_pb.h"
#include "protobuf/SysProtocol.pb.h"
#include "protobuf/ZQ_pb.h"

namespace protocol {
namespace {

using namespace std::string_view_literals;

// Each opcode constant carries its message type, so a wrong pairing stops the build.
static_assert(std::is_same_v<decltype(ZQ_pb::ERROR_CODE)::Body, SysProtocol_pb::ZQErrorCode>);

TEST(Wire, EncodesAnErrorPush) {
  SysProtocol_pb::ZQErrorCode error;
  error.set_zqcode(ZQ_pb::ALLIANCE_CREATE_C);
  error.set_errcode(Status_pb::GOLD_NOT_ENOUGH);
  error.set_errmsg("no");
  error.set_errflag(2);
  // The first number shows the varint form: a9 46 is 41 + 70 * 128 = 9001, with the low seven bits
  // first.
  EXPECT_EQ(encode(error), "\x08\xa9\x46\x10\x0e\x1a\x02no\x20\x02"sv);
}

TEST(Wire, DecodesNestedRecordsWith64BitValues) {
  // attrInfo { coin: 2^32 } consumeItem { type: 9 id: 2^35 itemId: 300 }
  const auto bytes = "\x0a\x06\x10\x80\x80\x80\x80\x10\x12\x0c\x08\x09\x10\x80\x80\x80\x80\x80\x01\x18\xac\x02"sv;
  Consume_pb::ZQConsumeInfo spent;
  ASSERT_TRUE(decode(bytes, spent));
  // The shift needs a 64-bit one; on a plain int, shifting by 32 is undefined.
  EXPECT_EQ(spent.attrinfo().coin(), 1LL << 32);
  EXPECT_FALSE(spent.attrinfo().has_gold());
  ASSERT_EQ(spent.consumeitem_size(), 1);
  EXPECT_EQ(spent.consumeitem(0).type(), Const_pb::CHANGE_EQUIP);
  EXPECT_EQ(spent.consumeitem(0).id(), 1LL << 35);
  EXPECT_EQ(spent.consumeitem(0).itemid(), 300);
}

TEST(Wire, AnUnknownNoticeTypeReadsAsAbsentAndKeepsTheRestOfThePush) {
  Notice_pb::ZQNotice push;
  // The first record holds type 0x63, or 99, which the enum lacks. Protobuf sets such a value
  // aside as an unknown field, so the record stays in the list and the next one is still read.
  ASSERT_TRUE(decode("\x0a\x02\x08\x63\x0a\x02\x08\x04"sv, push));
  ASSERT_EQ(push.notices_size(), 2);
  EXPECT_FALSE(push.notices(0).has_noticetype());
  EXPECT_EQ(push.notices(1).noticetype(), Const_pb::ALLIANCE_BOSS_OPEN);
}

TEST(Codec, AcceptsAPushWithoutARequiredField) {
  const auto bytes = "\x0a\x04\x08\x03\x08\x07"sv;  // titleInfo { titleIds: [3, 7] }
  // The push lacks titleId, which is required. Decoding lets that pass and leaves it to the reader
  // to check has_titleid.
  const auto body = decode(*findOpcode(ZQ_pb::TITLE_SYNC_S), bytes);
  const auto* sync = dynamic_cast<const PlayerTitle_pb::ZQTitleInfoSyncS*>(body.get());
  ASSERT_NE(sync, nullptr);
  EXPECT_FALSE(sync->titleinfo().has_titleid());
  EXPECT_EQ(sync->titleinfo().titleids_size(), 2);
  // The round trip needs encodePartial, because encode throws when a required field is unset.
  EXPECT_EQ(encodePartial(*sync), bytes);
}

TEST(Codec, BadBytesChangeNothingAndGoodOnesReplaceEverything) {
  PlayerTitle_pb::ZQTitleInfoSyncS sync;
  // A value set beforehand reveals whether a failed decode has touched the message.
  sync.set_titlechanged(1);
  // A cut-off number, a length past the end, field number 0, an unknown wire type, and a good field before garbage.
  for (const auto bytes : {"\x10\x80"sv, "\x0a\x7f\x08"sv, "\x00\x01"sv, "\x0f"sv, "\x10\x05\xff"sv}) {
    // The sv literals carry their length, so the case that starts with a zero byte is not cut to
    // nothing. PrintToString makes the bytes readable in a failure.
    SCOPED_TRACE(testing::PrintToString(bytes));
    // Both forms report failure, one by null and the other by false. The last case holds a valid 5
    // for titleChanged before the garbage, yet the message keeps its 1.
    EXPECT_EQ(decode(*findOpcode(ZQ_pb::TITLE_SYNC_S), bytes), nullptr);
    EXPECT_FALSE(decode(bytes, sync));
    EXPECT_EQ(sync.titlechanged(), 1);
  }
  // Empty input is a valid message with no fields, so it succeeds and clears the old value.
  ASSERT_TRUE(decode({}, sync));
  EXPECT_FALSE(sync.has_titlechanged());
}

TEST(Codec, AnOpcodeWithoutABodyAcceptsAnyBytes) {
  const OpcodeInfo& opcode = *findOpcode(ZQ_pb::ASSEMBLE_FINISH_S);
  EXPECT_EQ(opcode.prototype(), nullptr);
  // The opcode has no prototype, yet the result is not null, since null is how bad bytes are
  // reported.
  EXPECT_NE(decode(opcode, "\xff\xff"sv), nullptr);
}

TEST(Codec, RefusesARequestWithUnsetRequiredFieldsAndNamesThem) {
  Login_pb::ZQLogin login;
  login.set_deviceid("7");
  // The exception is caught by hand because its text is checked too. It lists the missing fields
  // only, so deviceid, which is set, does not appear.
  try {
    encode(login);
    FAIL() << "encoded an incomplete request";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "Login_pb.ZQLogin lacks required fields: puid, platform");
  }
}

// This program refers to few schemas, so it also shows that the linker has kept the others.
TEST(Opcodes, EachIsFoundByNameAndNumberAndHasItsSchema) {
  for (const OpcodeInfo& opcode : opcodes()) {
    SCOPED_TRACE(opcode.name);
    // Comparing addresses proves that the lookup returns this very entry, so a number or name used
    // twice would fail.
    EXPECT_EQ(findOpcode(opcode.number), &opcode);
    EXPECT_EQ(findOpcode(opcode.name), &opcode);
    const Message* prototype = opcode.prototype();
    // An opcode without a body has no prototype and an empty bodyType; the others must find their
    // schema at run time.
    EXPECT_EQ(prototype ? prototype->GetTypeName() : "", opcode.bodyType);
  }
  for (const int unused : {-1, 9110, 999'999}) EXPECT_EQ(findOpcode(unused), nullptr);
  EXPECT_EQ(findOpcode("SHOP"), nullptr);
}

}  // namespace
}  // namespace protocol
