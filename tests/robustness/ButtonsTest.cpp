// Every button of every page is pressed: with sample answers, with a silent server, refused, and timed out.
#include <fmt/format.h>

#include "host/net/GamePrecedure.h"
#include "host/net/PacketManager.h"
#include "host/scene/Scene.h"
#include "host/services/libOS.h"
#include "robustness/Explorer.h"
#include "robustness/Isolated.h"

namespace {

enum class Server { answers, silent, refuses, timesOut };

constexpr std::string_view kSentNothing = "sent nothing";
// Longer than any prize animation, and than the wait for a silent server.
constexpr int kPatienceSeconds = 20;
// Requests in as many frames, all at one moment, mean that each answer causes the next.
constexpr int kLoopRounds = 12;

class ButtonsTest : public Explorer {
 protected:
  void pressNewButtons() {
    for (const Button& button : buttons()) {
      if (!pressed_.insert(topPage() + button.layout + button.event).second) continue;
      for (const Server server : {Server::answers, Server::silent, Server::refuses, Server::timesOut}) {
        const std::string complaint = isolated([&] { return press(button, server); });
        if (complaint == kSentNothing) break;
        EXPECT_EQ(complaint, "") << topPage() << ": " << button.command() << ", server " << static_cast<int>(server);
        if (!complaint.empty()) break;
      }
    }
  }

 private:
  std::string press(const Button& button, Server server) {
    if (server != Server::answers) driver().setServerOn(false);
    sent();
    floats();
    // Whether the press's own requests get their sample answers: a tour may have silenced the server or left a wait on.
    const bool isAnswered =
        server == Server::answers && !options.noSample && driver().isServerOn() && !host().packets().isWaiting();
    const bool wasAsking = topPage() == "DecisionPage";
    play(button.command());
    if (host().os().inputBox()) play("type 12");
    if (!wasAsking && topPage() == "DecisionPage") tap("onConfirmation");

    requests_ = 0;
    for (int second = 0; second == 0 || (isBusy() && second < kPatienceSeconds); ++second) {
      if (!answerRequests(server)) return "the requests never end";
      idle(1);
    }
    // A server that has gone silent in the middle of a log-in is the connection's business.
    if (host().procedure().stage() != GamePrecedure::Stage::Playing) errors();
    if (const Strings reported = errors(); !reported.empty()) return reported.front();
    if (host().scene().isTouchBlocked()) return "touches stay blocked";
    if (server == Server::answers && host().packets().isWaiting()) return "the waiting state stays on";
    if (isAnswered && std::ranges::count(floats(), language("@RequestTimedOut")) > 0) {
      return "the answer ends no wait";
    }
    return requests_ == 0 ? std::string(kSentNothing) : "";
  }

  bool isBusy() { return host().scene().isTouchBlocked() || host().packets().isWaiting(); }

  bool answerRequests(Server server) {
    for (int round = 0; round < kLoopRounds; ++round) {
      if (sent().empty()) return true;
      ++requests_;
      if (server == Server::refuses) push(ZQ_pb::ERROR_CODE, "zqCode: 0 errCode: 1 errFlag: 2");
      if (server == Server::timesOut) driver().fail(PacketFailure::hostTimeout);
      wait();
    }
    return false;
  }

  std::set<std::string> pressed_;
  int requests_ = 0;
};

TEST_P(ButtonsTest, WhereTheToursFindThem) {
  followTours([this] { pressNewButtons(); });
}

TEST_P(ButtonsTest, OnAPageThatHasNoDataYet) {
  options.noSample = true;
  openEachPage([this] { pressNewButtons(); });
}

INSTANTIATE_SLICES(ButtonsTest);

}  // namespace
