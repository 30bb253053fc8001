// A client with pages of the test's own, which note what they hear.
#pragma once

#include <unistd.h>

#include "host/frame/MainFrame.h"
#include "runtime/Page.h"
#include "support/ClientTest.h"

// A page that writes what happens to it, with its name in front, into a list owned by the test.
// Pages share that list, so it shows the order of events between them, and it outlives a page that
// is made again.
class ProbePage final : public Page {
 public:
  ProbePage(Game& game, const std::string& name, std::vector<std::string>& heard)
      : Page(game, name, {.layoutFile = "Probe"}), heard_(heard) {
    on("onClose", &ProbePage::close);
    on("onThrow", [] { throw std::runtime_error("out of order"); });
    onNumbered("onFeet", [this](int number) { note(numbered("feet ", number)); });
    on(ZQ_pb::NEW_MSG_SYNC_S, [this] { note("packet"); });
    onRefresh([this](const std::string& command) { note("refresh " + command); });
  }

  void note(const std::string& event) { heard_.push_back(name() + " " + event); }

 private:
  void onEnter() override { note("enter"); }
  void onExit() override { note("exit"); }
  void onPacketError() override { note("failure"); }

  std::vector<std::string>& heard_;
};

class ProbeTest : public ClientTest {
 protected:
  // The sample content, with the probes' layouts added to it.
  void SetUp() override {
    namespace fs = std::filesystem;
    // Kept before options.content is pointed at the copy, since the probes' layouts are found
    // relative to the sample.
    const fs::path sample = options.content;
    options.content = fs::path(testing::TempDir()) / numbered("probe-content-", getpid());
    // fs::copy() throws on files that exist, so a folder left by an earlier process of the same
    // number has to go first.
    fs::remove_all(options.content);
    fs::copy(sample, options.content, fs::copy_options::recursive);
    fs::copy(sample / "../tests/runtime/layouts", options.content / "layouts");
    // A server of the test's own is logged in to; else nothing answers.
    options.noSample = options.server.empty();

    for (const std::string name : {"A", "B"}) {
      // The catalogue keeps this function and may call it again to remake a page, so the name is
      // captured by value rather than by reference to the loop's variable.
      game().use<PageCatalogue>().add(
          name, [=, this](Game& game) { return std::make_shared<ProbePage>(game, name, heard_); });
    }
  }

  void TearDown() override {
    // The client goes first, as it runs on the content that is deleted next.
    ClientTest::TearDown();
    std::filesystem::remove_all(options.content);
  }

  ProbePage& probe(std::string_view name) { return game().use<PageCatalogue>().page<ProbePage>(name); }

  ProbePage& open(std::string_view name) {
    PageManager::pushPage(game(), name);
    // A push is carried out at the frame's end, so without this the page would not have entered
    // yet.
    wait();
    return probe(name);
  }

  // Hands the notes over and leaves the list empty, so a check sees only what came since the last
  // call.
  Strings heard() { return std::exchange(heard_, {}); }

 private:
  Strings heard_;
};
