// The fixture of every test that plays the client: a fresh one, logged in on first use, driven as a script drives it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/Dump.h"
#include "host/script/ScriptDriver.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Game.h"

class Client;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A test fails if the client has reported an error that the test didn't take with `errors()`.
class ClientTest : public testing::Test {
 protected:
  using Strings = std::vector<std::string>;

  ClientTest();
  ~ClientTest() override;
  void TearDown() override;

  // Read when the client starts: `options.settings["account"] = "new"`, `options.showKeys`, `options.noSample`.
  HostOptions options;

  // Each starts the client if need be. What the log-in itself sent and floated is left out of the records below.
  ScriptDriver& driver();
  Game& game();
  Host& host();
  // Ends the client; its next use starts a fresh one.
  void restart();
  // Before the client starts: the sample content, but with these rows under the header of one of its tables, which may
  // be a file of a table's folder ("reward/activity.txt"). Cells are separated by "|".
  void replaceTable(const std::string& file, std::string rows);

  // Script commands, one a line.
  void play(std::string_view script);
  void tap(std::string_view event, std::string_view layout = {}, int nth = 1) { driver().tap(event, layout, nth); }
  void push(int opcode, std::string_view text = {}) { driver().push(opcode, text); }
  // A packet without a frame: several make a burst, which the next `wait()` finds together.
  void receive(int opcode, std::string_view text = {}) { driver().receive(opcode, text); }
  // Syncs those fields of the hero's record: "level: 30".
  void pushHero(std::string_view fields);
  // Sets those of the player's balances: "gold: 20".
  void pushBalance(std::string_view fields);
  void wait(double seconds = 0) { driver().wait(seconds); }

  Strings pages() { return openPages(host()); }
  // Empty when no page is open.
  std::string topPage();

  // A node of the topmost page that has one of that name, or else of the main frame; throws without one.
  NodeState node(std::string_view name);
  // A node in the nth instance of a layout on the top page, scrolled into view.
  NodeState node(std::string_view name, std::string_view layout, int nth = 1);
  std::string textOf(std::string_view name) { return node(name).text; }
  bool isShown(std::string_view name) { return node(name).visible; }
  // That node's text in each instance of a layout on the top page, from the top left.
  Strings column(std::string_view name, std::string_view layout);
  // How many instances of a layout the top page has, in sight or not.
  int rowCount(std::string_view layout);
  // The texts of all shown labels, rich text included, of the top page, one a line.
  std::string shownText();
  // The text of a language key as this client shows it.
  std::string language(std::string_view key);

  // Each gives what has happened since it was last called.

  // "OPCODE_C field: 1 other: 2", or the opcode alone for an empty body.
  Strings sent();
  // The same with each request's waiting flag.
  std::vector<SentRequest> requests() { return takeSentRequests(host()); }
  Strings floats();
  // "name(first, second)"
  Strings calls();
  Strings errors();

 private:
  std::unique_ptr<Client> client_;
  std::unique_ptr<ScriptDriver> driver_;
  // Links to the sample content, and the tables that replace some of it.
  std::filesystem::path overlay_;
};
