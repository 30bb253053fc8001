// The client against a game server of the test's own, over TCP on loopback.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/net/Framing.h"
#include "host/net/GamePrecedure.h"
#include "host/net/PacketManager.h"
#include "net/Wire.h"
#include "runtime/ProbeTest.h"

namespace {

using namespace ZQ_pb;

// Logs the player in, then hears requests and says only what the test tells it to.
class QuietServer {
 public:
  QuietServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    ::listen(listener_, 1);
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
  }

  ~QuietServer() {
    thread_.request_stop();
    thread_.join();
    ::close(listener_);
  }

  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  bool hasHeard(int opcode) {
    std::lock_guard lock(mutex_);
    return std::ranges::count(heard_, opcode) > 0;
  }

  void say(int opcode, const std::string& text = "") {
    std::lock_guard lock(mutex_);
    appendFrame(outgoing_, opcode, bytesOf(opcode, text));
  }

 private:
  static bool isReadable(int socket) {
    pollfd ready{.fd = socket, .events = POLLIN};
    return ::poll(&ready, 1, 5) == 1;
  }

  void serve(const std::stop_token& stop) {
    int peer = -1;
    while (!stop.stop_requested() && peer < 0) {
      if (isReadable(listener_)) peer = ::accept(listener_, nullptr, nullptr);
    }
    FrameReader frames;
    std::string chunk(4096, 0);
    while (!stop.stop_requested()) {
      if (isReadable(peer)) {
        const ssize_t size = ::recv(peer, chunk.data(), chunk.size(), 0);
        if (size <= 0) break;
        std::vector<LinkEvent> events;
        frames.read({chunk.data(), static_cast<size_t>(size)}, events);
        for (const LinkEvent& event : events) hear(event.opcode);
      }
      std::string bytes;
      {
        std::lock_guard lock(mutex_);
        bytes.swap(outgoing_);
      }
      if (!bytes.empty()) ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    if (peer >= 0) ::close(peer);
  }

  void hear(int opcode) {
    if (opcode == LOGIN_C) {
      say(LOGIN_S, "playerId: 1 roleItemId: 1 timeStamp: 1773201600");
      say(ASSEMBLE_FINISH_S);
    }
    std::lock_guard lock(mutex_);
    heard_.push_back(opcode);
  }

  int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
  std::mutex mutex_;
  std::vector<int> heard_;
  std::string outgoing_;
  std::jthread thread_;
};

class ServerTest : public ProbeTest {
 protected:
  ServerTest() { options.server = server.address(); }

  // Plays frames in real time until the condition holds, for a few seconds at most.
  bool playUntil(const std::function<bool()>& condition) {
    for (int frames = 0; frames < 5 * ScriptDriver::kFramesPerSecond; ++frames) {
      if (condition()) return true;
      wait();
    }
    return condition();
  }

  QuietServer server;
};

TEST_F(ServerTest, ARequestLeftUnansweredIsToldOnceAndItsLateAnswerStillTaken) {
  ASSERT_EQ(host().procedure().stage(), GamePrecedure::Stage::Playing);
  open("A");
  PageManager::pushPage(game(), "MailPage");
  ASSERT_TRUE(playUntil([&] { return server.hasHeard(MAIL_INFO_C); }));
  heard();
  floats();

  host().step(PacketManager::kTimeoutSeconds - 1);
  EXPECT_TRUE(isShown("mWaitingNode"));
  EXPECT_THAT(floats(), IsEmpty());
  host().step(1);
  EXPECT_FALSE(isShown("mWaitingNode"));
  EXPECT_THAT(floats(), ElementsAre(language("@RequestTimedOut")));
  EXPECT_THAT(heard(), ElementsAre("A failure"));
  for (int frame = 0; frame < 3; ++frame) host().step(PacketManager::kTimeoutSeconds);
  EXPECT_THAT(floats(), IsEmpty());
  EXPECT_THAT(heard(), IsEmpty());

  server.say(MAIL_INFO_S, "mails { id: 3 type: Reward mailId: 1 mailClassify: 1 }");
  EXPECT_TRUE(playUntil([&] { return rowCount("MailContent") == 1; }));
  EXPECT_NE(textOf("mMailPromptTex"), language("@MailNoticeNo"));
  EXPECT_THAT(floats(), IsEmpty());
}

}  // namespace
