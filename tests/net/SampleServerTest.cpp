// The sample server's file format, and the sample files themselves.
#include "host/net/SampleServer.h"

#include <gmock/gmock.h>

#include "host/Diagnostics.h"
#include "host/services/Clock.h"
#include "host/services/ContentFolder.h"
#include "net/Wire.h"
#include "protobuf/ZQ_pb.h"
#include "services/TempFolder.h"

namespace {

using namespace testing;
using namespace ZQ_pb;
using Packets = std::vector<std::string>;

// Runs the sample server on a script that the test writes. A clock moved by hand decides what is
// due, and replies come back as text.
struct Sample : Test {
  void load(std::string_view script) {
    folder.write("server/a/s.txt", script);
    server.emplace(ContentFolder(folder.path()), clock, diagnostics);
    server->connect();
  }

  Packets after(double seconds) {
    clock.advance(seconds);
    Packets packets;
    for (const LinkEvent& event : server->poll()) packets.push_back(describe(event.opcode, event.bytes));
    return packets;
  }

  Packets ask(int opcode, const std::string& text = "") {
    // Sends and then polls without moving the clock, so only what is due at once is returned.
    server->send(opcode, bytesOf(opcode, text), true);
    return after(0);
  }

  Packets logIn(const std::string& account) { return ask(LOGIN_C, "puid: '" + account + "'"); }

  // Every test must end without reported faults. One that expects them has to take them itself.
  void TearDown() override { EXPECT_THAT(diagnostics.takeErrors(), IsEmpty()); }

  TempFolder folder;
  Clock clock;
  Diagnostics diagnostics;
  // Declared last, so that it is destroyed before the clock and the diagnostics it was given.
  std::optional<SampleServer> server;
};

auto says(const char* area) { return fmt::format("PLAYER_AREA_SYNC area: \"{}\"", area); }

TEST_F(Sample, TheMostSpecificBlockAnswersAndEqualOnesTakeTurns) {
  load(R"(on SKILL_CHANGE_ORDER_C {roleId: 1 skillId: 0}  PLAYER_AREA_SYNC {area: "both"}
          on SKILL_CHANGE_ORDER_C {roleId: 1}             PLAYER_AREA_SYNC {area: "first"}
          on SKILL_CHANGE_ORDER_C { roleId:1 }            PLAYER_AREA_SYNC {area: "last"}
          on SKILL_CHANGE_ORDER_C {roleId: 2}             none
          on SKILL_CHANGE_ORDER_C                         PLAYER_AREA_SYNC {area: "any"}
          on SKILL_CHANGE_ORDER_C other                   PLAYER_AREA_SYNC {area: "other"})");
  const auto answer = [&](const char* request) { return ask(SKILL_CHANGE_ORDER_C, request); };
  // The request leaves skillId out, which matches skillId: 0. Two matching fields outrank one.
  EXPECT_THAT(answer("roleId: 1"), ElementsAre(says("both")));
  // The blocks for roleId 1 count as equal in spite of their spacing. They answer in file order,
  // and then the last one keeps answering.
  for (const char* area : {"first", "last", "last"}) {
    EXPECT_THAT(answer("roleId: 1 skillId: 5"), ElementsAre(says(area)));
  }
  EXPECT_THAT(answer("roleId: 2"), IsEmpty());
  EXPECT_THAT(answer("roleId: 3"), ElementsAre(says("any")));

  logIn("other");
  // A block for the account outranks the general one, but not a block with a matching field.
  // Logging in also starts the turns again, so "first" is back.
  EXPECT_THAT(answer("roleId: 3"), ElementsAre(says("other")));
  EXPECT_THAT(answer("roleId: 1 skillId: 5"), ElementsAre(says("first")));
}

TEST_F(Sample, BodiesEchoTheRequestAndShareFields) {
  // A field written after &bag overrides the shared one, so roleId is 4 + 1 = 5 and not 9.
  // $skillId copies the whole list, $skillId.1 takes the second value, 6, and an index past the
  // end gives 0. With the server time at 100, $now-1 is 99. Inside quotes, and in comments, the
  // special characters mean nothing.
  load(R"(fields bag { roleId: 9  # it's a } in a comment
                       skillId2: $skillId }
          on ROLE_CARRY_SKILL_C
            SKILL_BAG_S { &bag roleId: $roleId+1 skillId1: $skillId.1 skillId3: [$now-1, $skillId.7] }
          on ROLE_CHANGE_NAME_C  CLIENT_SETTING_PUSH { params { key: "} $a &b #c \"" value: $name } })");
  EXPECT_TRUE(server->checkAll());
  clock.setServerTime(100);
  EXPECT_THAT(ask(ROLE_CARRY_SKILL_C, "roleId: 4 skillId: [5, 6]"),
              ElementsAre("SKILL_BAG_S roleId: 5 skillId1: 6 skillId2: 5 skillId2: 6 skillId3: 99 skillId3: 0"));
  EXPECT_THAT(ask(ROLE_CHANGE_NAME_C, R"(name: '" } $now')"),
              ElementsAre(R"(CLIENT_SETTING_PUSH params { key: "} $a &b #c \"" value: "\" } $now" })"));
}

TEST_F(Sample, PushesComeOnTimeUnlessSilenced) {
  load(R"(at 0      PLAYER_AREA_SYNC {area: "at"}  +1 use late
          block late  +2 PLAYER_AREA_SYNC {area: "late"}
          login 60  PLAYER_AREA_SYNC {area: "second"}
          login     PLAYER_AREA_SYNC {area: "first"}
          login other  PLAYER_AREA_SYNC {area: "not ours"}
          every 10  PLAYER_AREA_SYNC {area: "tick"}
          every 10  PLAYER_AREA_SYNC {area: "tock"})");
  // Log-in blocks run by their number, and one without a number goes first, whatever their order
  // in the file. The timed pushes follow them.
  EXPECT_THAT(logIn("anyone"), ElementsAre(says("first"), says("second"), says("at")));
  EXPECT_THAT(after(2), IsEmpty());
  // The delays add up: +1 before the block and +2 inside it make three seconds after the log-in.
  EXPECT_THAT(after(1), ElementsAre(says("late")));
  EXPECT_THAT(after(7), ElementsAre(says("tick")));
  // A hundred seconds cover ten periods, but bring a single push: missed ones aren't made up.
  EXPECT_THAT(after(100), ElementsAre(says("tock")));
  EXPECT_THAT(after(1), IsEmpty());

  server->setSilent(true);
  // A push falls due at the end of these nine seconds and is held back. Heartbeats are still
  // answered while the server is silent.
  EXPECT_THAT(after(9), IsEmpty());
  EXPECT_THAT(ask(HEARTBEAT_C, "timeStamp: 7"), ElementsAre("HEARTBEAT_S timeStamp: 7"));
  server->setSilent(false);
  EXPECT_THAT(after(10), ElementsAre(says("tock")));
  server->close();
  EXPECT_THAT(after(10), IsEmpty());
}

TEST_F(Sample, ANewAccountWaitsForItsHero) {
  load(R"(login 0 new  LOGIN_S {roleItemId: $roleItemId}
          login  PLAYER_AREA_SYNC {area: $roleName}
          on ROLE_CREATE_C {roleName: "Taken"}  ERROR_CODE)");
  // Without a hero, roleItemId is 0 and the log-in blocks after this one wait. A successful
  // creation sends the whole burst, and a later log-in gets it straight away.
  EXPECT_THAT(logIn("new"), ElementsAre("LOGIN_S roleItemId: 0"));
  EXPECT_THAT(ask(ROLE_CREATE_C, "roleItemId: 4 roleName: 'Taken'"), ElementsAre("ERROR_CODE"));
  const Packets burst = {"LOGIN_S roleItemId: 4", says("Ann")};
  EXPECT_EQ(ask(ROLE_CREATE_C, "roleItemId: 4 roleName: 'Ann'"), burst);
  EXPECT_EQ(logIn("new"), burst);
}

TEST_F(Sample, FaultsAreReportedWithFileAndLine) {
  // Each expected text starts with the line in the file. An unclosed brace is reported where it
  // opens, and a field written after &f keeps its own line, however many lines the shared fields
  // take.
  const std::pair<const char*, const char*> cases[] = {
      {"\nLOGIN_S", "2: expected on"},
      {"login\n NO_SUCH_S", "2: there is no opcode NO_SUCH_S"},
      {"on LOGIN_S none", "1: LOGIN_S isn't a request"},
      {"login\nlogin none", "1: expected packets"},
      {"login LOGIN_S {}\n}", "2: expected a name"},
      {"every 0 LOGIN_S", "1: expected a number"},
      {"login\n LOGIN_S { area: \"}\"\n", "2: this { is never closed"},
      {"fields f {status: 1\n\n}\nlogin LOGIN_S { &f\n nope: 1 }", "5: LOGIN_S: "},
      {"on ITEM_USE_C {nope: 1} none", "1: ITEM_USE_C: "},
      {"on ITEM_USE_C LOGIN_S {\nstatus: $nope}", "2: the request has no field nope"},
      {"login ASSEMBLE_FINISH_S {a: 1}", "1: ASSEMBLE_FINISH_S: it has no body"},
      {"login use gone", "1: there is no block gone"},
      {"block a use a\nlogin use a", "1: a uses itself"},
      {"fields f {&f}\nlogin LOGIN_S {&f}", "1: f uses itself"},
      {"block a none\nblock a none", "2: a is defined twice"},
  };
  for (const auto& [script, fault] : cases) {
    load(script);
    EXPECT_FALSE(server->checkAll()) << script;
    // Exactly one fault per script. Taking it here also leaves none for TearDown to find.
    EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(StartsWith(fmt::format("server/a/s.txt:{}", fault))));
  }
}

TEST_F(Sample, TheShippedFilesFitTheSchemasAndLogEveryAccountIn) {
  server.emplace(ContentFolder(RPG_CONTENT_DIR), clock, diagnostics);
  EXPECT_TRUE(server->checkAll());
  server->connect();
  for (const char* account : {"hero", "other"}) EXPECT_THAT(logIn(account), Contains("ASSEMBLE_FINISH_S"));
  // A new account gets nothing beyond the log-in answer until its hero is created.
  EXPECT_THAT(logIn("new"), ElementsAre(StartsWith("LOGIN_S")));
  EXPECT_THAT(ask(ROLE_CREATE_C, "roleItemId: 1 roleName: 'Ann'"), Contains("ASSEMBLE_FINISH_S"));
}

}  // namespace
