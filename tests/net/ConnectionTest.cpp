// Delivery, waiting and failures, and the course of a log-in, over a link that the test plays.
#include <gmock/gmock.h>

#include "host/Diagnostics.h"
#include "host/HostEntries.h"
#include "host/frame/MessageManager.h"
#include "host/net/GamePrecedure.h"
#include "host/net/PacketManager.h"
#include "host/net/ServerDateManager.h"
#include "host/services/Clock.h"
#include "host/services/ContentFolder.h"
#include "host/services/VaribleManager.h"
#include "net/Wire.h"
#include "protobuf/ZQ_pb.h"
#include "services/TempFolder.h"

namespace {

using namespace testing;
using namespace ZQ_pb;
using enum PacketFailure;

// Stands in for the network: sent packets are kept as text, and a test fills the arriving events
// by hand. A closed link refuses a packet and doesn't record it.
struct FakeLink final : Link {
  void connect() override { open = true; }
  void close() override { open = false; }
  bool send(int opcode, std::string_view bytes, bool) override {
    if (open) sent.push_back(describe(opcode, bytes));
    return open;
  }
  // Empties the queue as it hands it over, so each event is delivered once.
  std::vector<LinkEvent> poll() override { return std::exchange(arriving, {}); }

  bool open = true;
  std::vector<std::string> sent;
  std::vector<LinkEvent> arriving;
};

// Joins the real store, message bus, packet manager and log-in procedure to the fake link. Each
// callback leaves a short note, so a test can check both which callbacks ran and in what order.
struct Connection : Test {
  Connection() {
    packets.onFailure = [this](PacketFailure failure) { failures.push_back(failure); };
    // Delivers bus messages after each packet, which puts a packet's "bus" note before the notes
    // of the next packet.
    packets.afterPacket = [this] { messages.deliverAll(); };
    procedure.onChooseRole = note("choose role");
    procedure.onMainFrameEntered = note("main frame");
    procedure.onLinkLost = note("link lost");
    entries.GamePrecedure_preEnterMainMenu = note("pre-enter");
    entries.reloginScene = note("short reset");
    entries.resetAllDataAndScene = note("full reset");
  }

  std::function<void()> note(const char* text) {
    return [this, text] { notes.push_back(text); };
  }
  std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

  // Only queues the packet. Nothing sees it until the next step().
  void arrive(int opcode, const std::string& text = "") {
    link.arriving.push_back({LinkEvent::Kind::Packet, opcode, bytesOf(opcode, text)});
  }

  // The procedure runs before the packets are read. A heartbeat that falls due in a step therefore
  // carries the time known before that step's answers: with 5000 from the log-in and 30 seconds
  // passed it says 5030, even if 5100 is already waiting on the link.
  void step(double seconds = 0) {
    clock.advance(seconds);
    procedure.update();
    packets.update();
  }

  // Queues both answers and delivers them in a single step, which takes the procedure all the way
  // to the main frame. The log-in sets the server time to 5000.
  void logIn(int playerId) {
    procedure.reEnterLoading();
    arrive(LOGIN_S, "roleItemId: 1 timeStamp: 5000 playerId: " + std::to_string(playerId));
    arrive(ASSEMBLE_FINISH_S);
    step();
  }

  // The order of these members matters: each is built from references to ones above it, and they
  // are destroyed in reverse.
  TempFolder folder;
  Diagnostics diagnostics;
  VaribleManager settings{ContentFolder(folder.path()), diagnostics};
  Clock clock;
  FakeLink link;
  ServerDateManager store;
  MessageManager messages{diagnostics};
  HostEntries entries;
  PacketManager packets{link, store, messages, clock, diagnostics};
  GamePrecedure procedure{packets, store, clock, settings, entries, diagnostics};
  std::vector<std::string> notes;
  std::vector<PacketFailure> failures;
};

TEST_F(Connection, APacketGoesToTheStoreTheHandlersThePagesAndTheBus) {
  // A handler that throws must not keep the packet from the handlers after it. It runs for both
  // item packets, hence the two errors at the end.
  packets.addHandler(ITEM_INFO_SYNC_S, [](const Packet&) { throw std::runtime_error("broken"); });
  PacketScriptHandler* handler = nullptr;
  // This handler replaces its own function while it runs, and reads the captured name afterwards.
  // The name is long enough to live on the heap, so the running function must be kept alive until
  // it returns. Cutting it to the store's item count gives "h" only if the store took the packet
  // first.
  handler = &packets.addHandler(ITEM_INFO_SYNC_S, [&, name = std::string(40, 'h')](const Packet&) {
    handler->registerFunctionHandler([&](const Packet&) { notes.push_back("replaced"); });
    notes.push_back(name.substr(0, store.getItemInfoTotalSize()));
  });
  packets.onPacket = [&](const Packet&) { notes.push_back("pages"); };
  messages.regisiterMessageHandler(MSG_SEVERINFO_UPDATE, std::make_shared<MessageScriptHandler>(
                                                             [&](const GameMessage&) { notes.push_back("bus"); }));

  arrive(ITEM_INFO_SYNC_S, "itemInfos {id: 1 count: 1}");
  arrive(NOTICE_PUSH);
  arrive(ITEM_INFO_SYNC_S);
  step();
  // The notice has no handler and raises no update message, so it adds just the second "pages".
  EXPECT_THAT(notes, ElementsAre("h", "pages", "bus", "pages", "replaced", "pages", "bus"));
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(Connection, AWaitEndsWithAnyAnswerOrWithSilenceButNotWithWhatTheServerSendsOnItsOwnSchedule) {
  // A reply, a sync of the player's records, a refusal.
  for (const int answer : {ITEM_USE_S.number, ITEM_INFO_SYNC_S.number, ERROR_CODE.number}) {
    packets.sendPakcet(ITEM_USE_C, "");
    arrive(answer);
    step(1);
    EXPECT_FALSE(packets.isWaiting()) << answer;
  }
  packets.sendPakcet(ITEM_USE_C, "", false);
  EXPECT_FALSE(packets.isWaiting());

  // None of the pushes below may end this wait, although each arrives while it is open.
  packets.sendPakcet(ITEM_USE_C, "");
  for (const int push :
       {HEARTBEAT_S.number, PUSH_CHAT_S.number, MESSAGE_PUSH_S.number, NOTICE_PUSH.number, NEW_MSG_SYNC_S.number,
        CHAT_LUCK_PUSH_S.number, BATTLE_INFO_SYNC_S.number, WORLD_BOSS_ATTACK_PUSH_S.number}) {
    arrive(push);
  }
  step(PacketManager::kTimeoutSeconds - 1);
  EXPECT_TRUE(packets.isWaiting());
  step(1);
  // A further minute must not report the same timeout again.
  step(60);
  EXPECT_FALSE(packets.isWaiting());
  EXPECT_THAT(failures, ElementsAre(hostTimeout));
}

TEST_F(Connection, BadPacketsReachNobodyEndNoWaitAndLeaveTheLinkOpen) {
  packets.onPacket = [&](const Packet& packet) { notes.push_back(std::to_string(packet.opcode)); };
  packets.sendPakcet(MAIL_INFO_C, "");
  // An opcode that is unknown, then two bodies that break off inside a number. The item sync would
  // end the wait if it were whole. The good heartbeat queued after them must still get through.
  link.arriving = {{LinkEvent::Kind::Packet, -7, "x"},
                   {LinkEvent::Kind::Packet, ITEM_INFO_SYNC_S, "\xFF"},
                   {LinkEvent::Kind::Packet, HEARTBEAT_S, "\x08\x9A"}};
  arrive(HEARTBEAT_S);
  step();
  EXPECT_THAT(notes, ElementsAre(std::to_string(HEARTBEAT_S)));
  EXPECT_TRUE(packets.isWaiting());
  EXPECT_THAT(failures, IsEmpty());
  step(PacketManager::kTimeoutSeconds);
  EXPECT_THAT(failures, ElementsAre(hostTimeout));
  EXPECT_TRUE(link.open);
}

TEST_F(Connection, ALostLinkFailsTheWaitAndLaterRequests) {
  logIn(1);
  takeNotes();
  packets.sendPakcet(ITEM_USE_C, "");
  link.arriving = {{LinkEvent::Kind::Lost, 0, "gone"}};
  step();
  EXPECT_THAT(notes, ElementsAre("link lost"));

  // This request adds no failure at once: the one in the list belongs to the wait that the loss
  // cut short. Its own failure comes with a later update, and only once however much time passes.
  packets.sendPakcet(ITEM_USE_C, "");
  EXPECT_THAT(failures, ElementsAre(hostConnectFailed));
  step(100);
  step(100);
  EXPECT_THAT(failures, ElementsAre(hostConnectFailed, hostSendPacketFailed));
}

TEST_F(Connection, LogsInAndKeepsTimeWithoutRecordingEither) {
  settings.set("account", "ann");
  settings.set("token", "hush");
  // Recording starts before the log-in, so the log-in and the heartbeat would be in takeSent() if
  // they weren't left out.
  packets.setRecording(true);
  packets.addHandler(ASSEMBLE_FINISH_S, [&](const Packet&) { notes.push_back("logic"); });
  logIn(1);
  EXPECT_THAT(notes, ElementsAre("pre-enter", "main frame", "logic"));
  EXPECT_FALSE(procedure.isInLoadingScene());
  EXPECT_EQ(procedure.getServerTime(), 5000);

  arrive(HEARTBEAT_S, "timeStamp: 5100");
  step(GamePrecedure::kHeartbeatSeconds);
  packets.sendPakcet(ITEM_USE_C, "");
  EXPECT_EQ(procedure.getServerTime(), 5100);
  EXPECT_THAT(link.sent, ElementsAre(AllOf(HasSubstr("ann"), HasSubstr("hush")), "HEARTBEAT_C timeStamp: 5030", _));
  EXPECT_THAT(packets.takeSent(), ElementsAre(Field(&SentPacket::opcode, ITEM_USE_C.number)));
}

TEST_F(Connection, ThePlayerIdChoosesTheReset) {
  logIn(1);
  takeNotes();
  // Puts an item into the store, to show that even the short reset empties it.
  packets.receive(ITEM_INFO_SYNC_S, bytesOf(ITEM_INFO_SYNC_S, "itemInfos {id: 1 count: 1}"));
  logIn(1);
  EXPECT_THAT(takeNotes(), ElementsAre("short reset", "pre-enter", "main frame"));
  EXPECT_EQ(store.getItemInfoTotalSize(), 0);
  // A different player id calls for the full reset. The very first log-in has no player before it
  // and runs neither.
  logIn(2);
  EXPECT_THAT(takeNotes(), ElementsAre("full reset", "pre-enter", "main frame"));
}

TEST_F(Connection, RoleCreationMayTakeLongAndBeRefused) {
  procedure.enterLoading();
  // A log-in answer without roleItemId means that there is no hero yet, so the player has to
  // choose one. While that lasts, neither an error nor 1000 seconds of silence ends the log-in.
  arrive(LOGIN_S, "playerId: 1");
  arrive(ERROR_CODE);
  step();
  step(1000);
  arrive(LOGIN_S, "playerId: 1 roleItemId: 2");
  arrive(ASSEMBLE_FINISH_S);
  step();
  EXPECT_THAT(notes, ElementsAre("choose role", "pre-enter", "main frame"));
}

TEST_F(Connection, ARefusedOrUnfinishedLoginGivesUp) {
  // The first two answers are refusals. The other two leave the log-in unfinished, one without a
  // log-in answer and one without the packet that ends the loading, so only the timeout ends them.
  const std::tuple<int, const char*, bool> answers[] = {{ERROR_CODE, "", true},
                                                        {LOGIN_S, "roleItemId: 1 status: 3", true},
                                                        {NOTICE_PUSH, "", false},
                                                        {LOGIN_S, "roleItemId: 1", false}};
  for (const auto& [opcode, text, isRefused] : answers) {
    procedure.enterLoading();
    arrive(opcode, text);
    step();
    // The silence is seen by one update, and acted on by the next.
    step(GamePrecedure::kLoginTimeoutSeconds);
    step();
    // One note, even for a refusal that is followed by the full timeout: giving up happens once.
    EXPECT_THAT(takeNotes(), ElementsAre("link lost")) << opcode << text;
    EXPECT_FALSE(link.open);
    EXPECT_TRUE(procedure.isInLoadingScene());
    EXPECT_EQ(procedure.wasRefused(), isRefused) << opcode << text;
  }
}

}  // namespace
