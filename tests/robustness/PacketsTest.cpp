// Nothing that a server says crashes or hangs the client, whether the packet's page is open or closed.
#include <google/protobuf/stubs/logging.h>

#include "host/frame/MainFrame.h"
#include "robustness/Explorer.h"
#include "robustness/Isolated.h"
#include "robustness/Nonsense.h"

namespace {

class PacketsTest : public Explorer {
 protected:
  // The lambda's text is the verdict: an empty one passes, and another is printed with the opcode
  // and the top page. A frame is played after each body, so that one is handled before the next
  // arrives.
  void deliverHostile(const protocol::OpcodeInfo& opcode) {
    const std::string complaint = isolated([&]() -> std::string {
      driver().setServerOn(false);
      for (const std::string& body : hostileBodies(opcode)) {
        driver().pushRaw(opcode.number, body);
        idle(1);
      }
      // Drops the messages that the bad bodies raised, so that only the good error packet below
      // can fill the second call.
      floats();
      push(ZQ_pb::ERROR_CODE, "zqCode: 0 errCode: 1 errFlag: 2");
      return floats().empty() ? "the next good packet is lost" : "";
    });
    EXPECT_EQ(complaint, "") << opcode.name << " on " << topPage();
  }

  void deliverWhatTheTopPageHears() {
    const auto open = host().mainFrame().pages();
    if (open.empty()) return;
    for (const int opcode : open.back()->opcodes()) {
      // emplace() succeeds once for a pair, so an opcode that two pages hear is tried on both, but
      // not again when a tour returns to a page.
      if (tried_.emplace(topPage(), opcode).second) deliverHostile(*protocol::findOpcode(opcode));
    }
  }

 private:
  google::protobuf::LogSilencer aboutBadUtf8_;
  std::set<std::pair<std::string, int>> tried_;
};

TEST_P(PacketsTest, WithTheirPageOpen) {
  followTours([this] { deliverWhatTheTopPageHears(); });
}

TEST_P(PacketsTest, WithTheirPageClosed) {
  driver();
  const auto opcodes = protocol::opcodes();
  // The slices take turns through the table: were kSlices 4, slice 1 would take 1, 5, 9 and so on.
  for (size_t i = GetParam(); i < opcodes.size(); i += kSlices) {
    if (isIncoming(opcodes[i])) deliverHostile(opcodes[i]);
  }
}

// Stores keep what they were sent, and a page that opens later draws it.
TEST_P(PacketsTest, ThatHaveLeftNonsenseInTheStores) {
  for (const size_t kind : {2, 3, 4, 5}) {
    driver().setServerOn(false);
    for (const auto& opcode : protocol::opcodes()) {
      const bool endsTheLogin = opcode.number == ZQ_pb::LOGIN_S || opcode.number == ZQ_pb::ASSEMBLE_FINISH_S;
      if (!isIncoming(opcode) || endsTheLogin || !opcode.prototype()) continue;
      driver().pushRaw(opcode.number, hostileBodies(opcode).at(kind));
    }
    driver().change("BattlePage");
    openEachPage([this] { idle(1); });
    host().stop();
    // What the nonsense made the client report is read and dropped; the restart then gives the
    // next kind a new client.
    errors();
    restart();
  }
}

INSTANTIATE_SLICES(PacketsTest);

}  // namespace
