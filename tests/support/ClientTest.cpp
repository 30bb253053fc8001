/*
 * Runs one client for a test and turns what it shows and sends into plain strings to compare.
 * Nothing starts until `driver()` is first called; `host()`, `game()` and the reading methods go
 * through it, so options and replaced tables must be set before any of them. `restart()` ends the
 * client and checks for errors nobody took, and `TearDown()` calls it, so each test ends with that
 * check. Replaced tables live in a temporary folder of links that lasts until the fixture is
 * destroyed.
 */
#include "support/ClientTest.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "app/Client.h"
#include "app/DefaultContent.h"
#include "host/Diagnostics.h"
#include "host/frame/MainFrame.h"
#include "host/scene/Layout.h"
#include "host/script/LayoutInstances.h"
#include "host/script/Script.h"
#include "host/services/CallLog.h"
#include "runtime/Common.h"

namespace {

Node& topRoot(Host& host) {
  const auto pages = host.mainFrame().pages();
  if (pages.empty()) throw std::runtime_error("no page is open");
  return pages.back()->root();
}

// Fills `to` with links to the entries of `from`.
void linkEntries(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    // A folder is linked as a whole, so writing through its link would change the sample content
    // itself.
    std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
  }
}

void appendShownText(const Node& node, std::string& text) {
  // A hidden node hides everything under it, so its children aren't visited.
  if (!node.isVisible()) return;
  if (node.kind() == NodeKind::Label || node.kind() == NodeKind::HTMLLabel) text += NodeState::of(node).text + '\n';
  for (const auto& child : node.children()) appendShownText(*child, text);
}

}  // namespace

ClientTest::ClientTest() : options{.content = defaultContentFolder()} {}

ClientTest::~ClientTest() {
  // `remove_all` deletes links without following them, so the sample content stays as it is.
  if (!overlay_.empty()) std::filesystem::remove_all(overlay_);
}

void ClientTest::TearDown() { restart(); }

void ClientTest::replaceTable(const std::string& file, std::string rows) {
  namespace fs = std::filesystem;
  ASSERT_FALSE(client_) << "a table is replaced before the client starts";
  const fs::path sample = defaultContentFolder();
  if (overlay_.empty()) {
    // `mkdtemp` writes the folder's name over the six X's in place, so it needs a string of its
    // own that can be changed.
    std::string name = testing::TempDir() + "contentXXXXXX";
    overlay_ = mkdtemp(name.data());
    linkEntries(sample, overlay_);
    options.content = overlay_;
  }
  // Each folder on the way becomes one of the overlay's own, so that the file can be replaced in it alone.
  const fs::path table = fs::path("tables") / file;
  fs::path folder;
  for (const fs::path& part : table.parent_path()) {
    folder /= part;
    // A folder that an earlier call has already made real is kept, along with the tables replaced
    // in it. For "reward/activity.txt" the loop handles `tables` and then `tables/reward`.
    if (!fs::is_symlink(overlay_ / folder)) continue;
    fs::remove(overlay_ / folder);
    fs::create_directory(overlay_ / folder);
    linkEntries(sample / folder, overlay_ / folder);
  }
  std::string header;
  std::getline(std::ifstream(sample / table), header);
  // The link has to go first, or the stream below would write through it into the sample table.
  fs::remove(overlay_ / table);
  std::ranges::replace(rows, '|', '\t');
  std::ofstream(overlay_ / table) << header << '\n' << rows;
}

void ClientTest::restart() {
  if (!client_) return;
  // The host stops before the errors are taken, so those reported while stopping count too. The
  // driver goes before the client because it works on the client's host.
  client_->host().stop();
  EXPECT_THAT(client_->host().diagnostics().takeErrors(), IsEmpty());
  driver_.reset();
  client_.reset();
}

ScriptDriver& ClientTest::driver() {
  if (!driver_) {
    client_ = std::make_unique<Client>(options);
    driver_ = std::make_unique<ScriptDriver>(client_->host(), client_->pageNames());
    // These three call `driver()` again, which returns at once only because `driver_` is already
    // set. Moved above that assignment, they would recurse without end.
    sent();
    floats();
    calls();
  }
  return *driver_;
}

Host& ClientTest::host() { return driver().host(); }

Game& ClientTest::game() {
  driver();
  return client_->game();
}

void ClientTest::play(std::string_view script) {
  for (const std::string& line : common::split(script, "\n")) {
    try {
      playCommand(driver(), line);
    } catch (const ScriptError& error) {
      // The failing line is put in front of the message, since a script may have many.
      throw ScriptError(fmt::format("{}: {}", common::trim(line), error.what()));
    }
  }
}

void ClientTest::pushHero(std::string_view fields) {
  push(ZQ_pb::ROLE_INFO_SYNC_S, fmt::format("roleInfos {{ roleId: 1 type: 1 {} }}", fields));
}

void ClientTest::pushBalance(std::string_view fields) {
  push(ZQ_pb::PLAYER_CONSUME_S, fmt::format("attrInfo {{ {} }}", fields));
}

std::string ClientTest::topPage() {
  const Strings open = pages();
  return open.empty() ? "" : open.back();
}

NodeState ClientTest::node(std::string_view name) {
  const auto open = host().mainFrame().pages();
  // Pages are searched from the topmost down, so a popup's node wins over one of the same name
  // beneath it.
  for (auto page = open.rbegin(); page != open.rend(); ++page) {
    for (const LayoutInstance& instance : layoutInstances((*page)->root())) {
      if (const Node* found = instance.view ? instance.view->getVarNode(name) : nullptr) return NodeState::of(*found);
    }
  }
  for (const LayoutInstance& instance : frameInstances(host().mainFrame())) {
    if (const Node* found = instance.view->getVarNode(name)) return NodeState::of(*found);
  }
  throw std::runtime_error(fmt::format("no open page has a node {}", name));
}

NodeState ClientTest::node(std::string_view name, std::string_view layout, int nth) {
  const Node* found = driver().findLayout(layout, nth).getVarNode(name);
  if (!found) throw std::runtime_error(fmt::format("{} has no node {}", layout, name));
  return NodeState::of(*found);
}

ClientTest::Strings ClientTest::column(std::string_view name, std::string_view layout) {
  Strings texts;
  for (int nth = 1, count = rowCount(layout); nth <= count; ++nth) texts.push_back(node(name, layout, nth).text);
  return texts;
}

int ClientTest::rowCount(std::string_view layout) {
  // The names must match in full: counting "MapContent" leaves out "MapContentWithBar".
  return static_cast<int>(std::ranges::count(layoutInstances(topRoot(host())), layout, &LayoutInstance::layoutName));
}

std::string ClientTest::shownText() {
  std::string text;
  appendShownText(topRoot(host()), text);
  return text;
}

std::string ClientTest::language(std::string_view key) { return common::getLanguageString(game(), key); }

ClientTest::Strings ClientTest::sent() {
  Strings lines;
  // The trim removes the space that is left after the opcode when the body is empty.
  for (const SentRequest& request : requests()) lines.push_back(common::trim(request.opcode + ' ' + request.body));
  return lines;
}

ClientTest::Strings ClientTest::floats() { return host().mainFrame().takeFloats(); }

ClientTest::Strings ClientTest::calls() {
  Strings lines;
  for (const PlatformCall& call : host().calls().take()) {
    lines.push_back(fmt::format("{}({})", call.name, fmt::join(call.arguments, ", ")));
  }
  return lines;
}

ClientTest::Strings ClientTest::errors() { return host().diagnostics().takeErrors(); }
