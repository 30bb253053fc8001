// The client against a game server of the test's own, over TCP on loopback.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "host/Diagnostics.h"
#include "host/net/Framing.h"
#include "host/net/GamePrecedure.h"
#include "host/net/PacketManager.h"
#include "host/net/ServerDateManager.h"
#include "host/services/Clock.h"
#include "net/Wire.h"
#include "protobuf/Player.pb.h"
#include "protobuf/SysProtocol.pb.h"
#include "runtime/ProbeTest.h"

namespace {

using namespace ZQ_pb;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Logs the player in, answers heartbeats, then hears requests and says only what the test tells it to.
class QuietServer {
 public:
  QuietServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Small, so that a client whose requests go unread is held up soon.
    setReceiveBuffer(16 << 10);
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
    ::close(wake_);
  }

  // What a common network carries in one segment.
  static constexpr size_t kSegmentBytes = 1448;

  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  int heardCount(int opcode) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count(heard_, opcode));
  }
  bool hasHeard(int opcode) { return heardCount(opcode) > 0; }
  // The bodies of the heartbeats, in the order heard.
  std::vector<std::string> heartbeats() {
    std::lock_guard lock(mutex_);
    return heartbeats_;
  }
  // How each connection ended from the client's side: "closed", or the error that the server got, "reset".
  std::vector<std::string> endings() {
    std::lock_guard lock(mutex_);
    return endings_;
  }
  // What the server's kernel holds for it unread, and what it has read, on the current connection.
  int unread() const { return unread_; }
  size_t bytesRead() const { return bytesRead_; }

  void say(int opcode, const std::string& text = "") {
    std::string frame;
    appendFrame(frame, opcode, bytesOf(opcode, text));
    sayBytes(frame);
  }

  // Returns once the bytes are on their way; through a slow link, once they are queued for it.
  void sayBytes(std::string_view bytes) {
    std::unique_lock lock(mutex_);
    outgoing_ += bytes;
    wake();
    if (linkRate_ == 0) sent_.wait(lock, [&] { return outgoing_.empty() && !sending_; });
  }

  // A slow link from here: all that the server says, its answers included, leaves in turn at so many bytes a second of
  // the link's own clock, in writes of a segment at most; 0 is no link of the kind.
  void setLinkRate(size_t bytesPerSecond) {
    std::lock_guard lock(mutex_);
    linkRate_ = bytesPerSecond;
  }
  // Moves the slow link's clock on, and returns once what it lets through meanwhile has been written; false if that
  // took the server more than a moment.
  bool pass(double seconds) {
    std::unique_lock lock(mutex_);
    allowance_ += static_cast<size_t>(static_cast<double>(linkRate_) * seconds);
    wake();
    return sent_.wait_for(lock, std::chrono::seconds(1), [&] { return allowance_ == 0 && !sending_; });
  }

  // Each log-in is answered with this packet, and then with ASSEMBLE_FINISH_S unless told otherwise.
  void answerLogins(int opcode, std::string text, bool finish = true) {
    std::lock_guard lock(mutex_);
    loginAnswer_ = {opcode, std::move(text)};
    finishesLogins_ = finish;
  }

  void setAnswersHeartbeats(bool on) { answersHeartbeats_ = on; }
  // The time of its own clock, for the test to keep true; once it is set, the server answers each heartbeat with it
  // rather than with the echo.
  void setOwnTime(std::int64_t time) { ownTime_ = time; }
  // How far behind its own clock each heartbeat's stamp was when it heard it, since its own time was set.
  std::vector<std::int64_t> stampsBehind() {
    std::lock_guard lock(mutex_);
    return stampsBehind_;
  }
  // Its answers, and with them its kernel's acknowledgement of what it answers, come so long after it reads.
  void setAnswerDelay(std::chrono::milliseconds delay) { answerDelay_ = delay; }
  void setReading(bool on) { reading_ = on; }
  // For the connections that come after.
  void setReceiveBuffer(int bytes) { ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes); }

 private:
  static bool isReadable(int socket) {
    pollfd ready{.fd = socket, .events = POLLIN};
    return ::poll(&ready, 1, 0) == 1;
  }

  // A moment at most, for a new connection, for something to say or, while it reads, for bytes on the current one: a
  // reader that is back takes a backlog as fast as the kernels hand it over.
  void awaitEither(int peer) const {
    std::array<pollfd, 3> ready{
        {{.fd = wake_, .events = POLLIN}, {.fd = listener_, .events = POLLIN}, {.fd = peer, .events = POLLIN}}};
    ::poll(ready.data(), peer >= 0 && reading_ ? 3 : 2, 5);
    std::uint64_t count = 0;
    if (ready[0].revents != 0) ::read(wake_, &count, sizeof count);
  }

  // Brings the server out of its wait at once, to write.
  void wake() const {
    const std::uint64_t one = 1;
    ::write(wake_, &one, sizeof one);
  }

  // A new connection takes the place of the old.
  void serve(const std::stop_token& stop) {
    int peer = -1;
    FrameReader frames;
    std::string chunk(64 << 10, 0);
    bool writesApart = false;
    while (!stop.stop_requested()) {
      awaitEither(peer);
      if (isReadable(listener_)) {
        if (peer >= 0) ::close(peer);
        peer = ::accept(listener_, nullptr, nullptr);
        frames = FrameReader();
        bytesRead_ = 0;
        holdAcknowledgements(peer);
        writesApart = false;
      }
      if (peer < 0) continue;
      int unread = 0;
      ::ioctl(peer, FIONREAD, &unread);
      unread_ = unread;
      if (reading_ && isReadable(peer)) {
        holdAcknowledgements(peer);
        const ssize_t size = ::recv(peer, chunk.data(), chunk.size(), 0);
        if (size <= 0) {
          std::lock_guard lock(mutex_);
          endings_.push_back(size == 0 ? "closed" : errno == ECONNRESET ? "reset" : std::strerror(errno));
          ::close(std::exchange(peer, -1));
          continue;
        }
        bytesRead_ += static_cast<size_t>(size);
        std::vector<LinkEvent> events;
        frames.read({chunk.data(), static_cast<size_t>(size)}, events);
        for (const LinkEvent& event : events) hear(event);
      }
      if (!writesApart) writesApart = writeApart(peer);
      for (std::string bytes; !(bytes = nextWrite()).empty();) {
        ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::lock_guard lock(mutex_);
        sending_ = false;
        sent_.notify_all();
      }
    }
    if (peer >= 0) ::close(peer);
  }

  // What is due to go out in one write: all of it, or through a slow link a segment of what it lets through.
  std::string nextWrite() {
    std::lock_guard lock(mutex_);
    for (; !held_.empty() && held_.front().first <= SteadyClock::now(); held_.pop_front()) {
      outgoing_ += held_.front().second;
    }
    std::string bytes;
    if (linkRate_ == 0) {
      bytes.swap(outgoing_);
    } else {
      bytes = outgoing_.substr(0, std::min(allowance_, kSegmentBytes));
      outgoing_.erase(0, bytes.size());
      allowance_ -= bytes.size();
      // A link saves up no room that it had to spare.
      if (outgoing_.empty()) allowance_ = 0;
    }
    sending_ = !bytes.empty();
    if (!sending_) sent_.notify_all();
    return bytes;
  }

  void hear(const LinkEvent& event) {
    std::lock_guard lock(mutex_);
    heard_.push_back(event.opcode);
    const std::int64_t ownTime = ownTime_;
    if (event.opcode == HEARTBEAT_C) {
      heartbeats_.push_back(event.bytes);
      SysProtocol_pb::ZQHeartBeat beat;
      if (ownTime != 0 && beat.ParseFromString(event.bytes)) stampsBehind_.push_back(ownTime - beat.timestamp());
    }
    std::string answer;
    if (event.opcode == LOGIN_C) {
      appendFrame(answer, loginAnswer_.first, bytesOf(loginAnswer_.first, loginAnswer_.second));
      if (finishesLogins_) appendFrame(answer, ASSEMBLE_FINISH_S, "");
    }
    if (event.opcode == HEARTBEAT_C && answersHeartbeats_) {
      const std::string time = numbered("timeStamp: ", ownTime);
      appendFrame(answer, HEARTBEAT_S, ownTime == 0 ? event.bytes : bytesOf(HEARTBEAT_S, time));
    }
    if (!answer.empty()) held_.emplace_back(SteadyClock::now() + answerDelay_.load(), std::move(answer));
  }

  using SteadyClock = std::chrono::steady_clock;

  // An acknowledgement waits for the answer that carries it, as the kernel of a peer that answers at once does. The
  // kernel may give that up after a while, so it is asked again before each read.
  void holdAcknowledgements(int peer) const {
    constexpr int kOff = 0;
    if (answerDelay_.load() > std::chrono::milliseconds(0)) {
      ::setsockopt(peer, IPPROTO_TCP, TCP_QUICKACK, &kOff, sizeof kOff);
    }
  }

  // Each write through a slow link goes out at once, in a segment of its own, as the link would bring it. False while
  // there is no slow link.
  bool writeApart(int peer) {
    constexpr int kOn = 1;
    std::lock_guard lock(mutex_);
    return linkRate_ != 0 && ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn) == 0;
  }

  int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int wake_ = ::eventfd(0, EFD_NONBLOCK);
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable sent_;
  std::vector<int> heard_;
  std::vector<std::string> heartbeats_;
  std::vector<std::string> endings_;
  std::atomic<int> unread_ = 0;
  std::atomic<size_t> bytesRead_ = 0;
  std::string outgoing_;
  std::deque<std::pair<SteadyClock::time_point, std::string>> held_;
  std::atomic<std::chrono::milliseconds> answerDelay_{};
  std::atomic<std::int64_t> ownTime_ = 0;
  std::vector<std::int64_t> stampsBehind_;
  size_t linkRate_ = 0;
  size_t allowance_ = 0;  // of the slow link, in bytes
  bool sending_ = false;
  std::pair<int, std::string> loginAnswer_{LOGIN_S, "playerId: 1 roleItemId: 1 timeStamp: 1773201600"};
  bool finishesLogins_ = true;
  std::atomic<bool> answersHeartbeats_ = true;
  std::atomic<bool> reading_ = true;
  std::jthread thread_;
};

// A frame whose header gives a length other than its body's.
std::string frameClaiming(int opcode, std::uint32_t length, std::string_view body) {
  std::string frame;
  appendFrame(frame, opcode, body);
  for (int byte = 0; byte < 4; ++byte) frame[4 + byte] = static_cast<char>(length >> (24 - 8 * byte));
  return frame;
}

// A push of one line of world chat, "line N" and as much padding as makes it so many bytes on the wire, or a byte less.
std::string chatPush(int number, size_t bytes) {
  const auto pushWith = [&](size_t padding) {
    std::string frame;
    const std::string chat = fmt::format("chatMsg {{ type: 0 playerId: 20102 name: 'Wrenna' chatMsg: 'line {} {}' }}",
                                         number, std::string(padding, 'o'));
    appendFrame(frame, PUSH_CHAT_S, bytesOf(PUSH_CHAT_S, chat));
    return frame;
  };
  size_t padding = bytes - std::min(bytes, pushWith(0).size());
  std::string push = pushWith(padding);
  while (push.size() > bytes && padding > 0) push = pushWith(--padding);
  return push;
}

// So many such pushes, one after the other.
std::string chatPushes(int count, size_t bytes) {
  std::string pushes;
  for (int number = 1; number <= count; ++number) pushes += chatPush(number, bytes);
  return pushes;
}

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

  // A long frame, after a moment of real time for the server to answer what the last one sent.
  void stepAfterAMoment(float seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    host().step(seconds);
  }

  // A moment of real time, for the server to hear and answer, and a frame to take what it said.
  void settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    wait();
  }

  // From here the server keeps a clock of its own, so far ahead of the client's reckoning now, and a second more: the
  // client lets that second be, and no answer of its time is taken for an echo.
  void startServerClock(std::int64_t ahead = 0) {
    serverClock_ = host().clock();
    serverClock_.setServerTime(serverClock_.serverTime() + ahead);
  }
  // A frame of so long, with the server's clock at its time.
  void stepKeepingServerTime(float seconds) {
    serverClock_.advance(seconds);
    server.setOwnTime(serverClock_.serverTime() + 1);
    host().step(seconds);
  }
  // How far the client's reckoning of the server's time has strayed.
  std::int64_t clockError() { return host().clock().serverTime() - serverClock_.serverTime(); }
  // The server's own time, as the test keeps it.
  std::int64_t serverTime() const { return serverClock_.serverTime(); }

  bool isLost() { return host().procedure().stage() == GamePrecedure::Stage::Disconnected; }
  bool showsLoss() { return topPage() == "ConnectFailedPage"; }
  bool isPlaying() { return host().procedure().stage() == GamePrecedure::Stage::Playing; }

  // Frames of 5 s until the link is lost, a push of world chat arriving with each; gives how long it took.
  double secondsUntilLost(double limit, const std::string& chat = kChatLine) {
    double seconds = 0;
    for (; seconds < limit && !isLost(); seconds += 5) {
      server.say(PUSH_CHAT_S, chat);
      stepAfterAMoment(5);
    }
    return seconds;
  }

  // The player is told once, and logs in again.
  void expectOneNoticeThatLogsInAgain() {
    wait();
    EXPECT_EQ(std::ranges::count(pages(), "ConnectFailedPage"), 1);
    ASSERT_TRUE(showsLoss());
    server.setReading(true);
    server.setAnswersHeartbeats(true);
    tap("onDetermine");
    EXPECT_TRUE(playUntil([&] { return isPlaying(); }));
  }

  // The server is busy for a moment: presses pile up in its kernel, then in the client's, then in the client's queue,
  // the last few in the very frame of the quit. Gives how many of them the server had heard before.
  int pressWhileTheServerIsBusy(size_t bytes = 4 << 10) {
    server.setReading(false);
    const std::string filler(bytes, 'x');
    for (int press = 1; press <= kPresses; ++press) {
      host().packets().sendPakcet(FETCH_GIFT_C, filler, false);
      if (press % 5 == 0 && press < kPresses) settle();
    }
    return server.heardCount(FETCH_GIFT_C);
  }

  // For a few seconds at most.
  void awaitEndings(size_t count) {
    for (int moments = 0; moments < 250 && server.endings().size() < count; ++moments) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  static constexpr int kPresses = 25;

  // About 70 bytes: a line every 5 s brings well under a kilobyte in 30 s.
  static constexpr const char* kChatLine =
      "chatMsg { type: 0 playerId: 20102 name: 'Wrenna' level: 30 roleItemId: 2 chatMsg: 'Count me in' }";

  QuietServer server;

 private:
  Clock serverClock_;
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

TEST_F(ServerTest, AHeartbeatThatCantBeReadEndsNoWait) {
  ASSERT_TRUE(isPlaying());
  open("A");
  PageManager::pushPage(game(), "MailPage");
  ASSERT_TRUE(playUntil([&] { return server.hasHeard(MAIL_INFO_C); }));
  heard();
  floats();

  // Its time stamp stops inside a number.
  std::string beat;
  appendFrame(beat, HEARTBEAT_S, "\x08\x9A");
  server.sayBytes(beat);
  settle();
  EXPECT_TRUE(isShown("mWaitingNode"));
  EXPECT_THAT(heard(), IsEmpty());
  host().step(PacketManager::kTimeoutSeconds);
  EXPECT_FALSE(isShown("mWaitingNode"));
  EXPECT_THAT(floats(), ElementsAre(language("@RequestTimedOut")));
  EXPECT_THAT(heard(), ElementsAre("A failure"));
  EXPECT_TRUE(isPlaying());
}

TEST_F(ServerTest, AnAwaitedPressWaitsForItsAnswerWhateverTheServerPushesMeanwhile) {
  // The server's broadcasts go on at a busy link's rate, 250-byte lines of chat at 1.5 kB a second, while its request
  // handling is stuck, or while it takes 2 s to answer.
  const std::string lines = chatPushes(3, 250);
  constexpr float kFrame = 0.5F;
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "answered after 2 s" : "never answered");
    restart();
    ASSERT_TRUE(isPlaying());
    play("tap onMainPageBtn\ntap onMail");
    ASSERT_TRUE(playUntil([&] { return server.hasHeard(MAIL_INFO_C); }));
    floats();

    double shownFor = 0;
    for (; shownFor < 2 * PacketManager::kTimeoutSeconds && isShown("mWaitingNode"); shownFor += kFrame) {
      if (answers && shownFor == 2) server.say(MAIL_INFO_S, "mails { id: 3 type: Reward mailId: 1 mailClassify: 1 }");
      server.sayBytes(lines);
      stepAfterAMoment(kFrame);
    }
    if (answers) {
      EXPECT_NEAR(shownFor, 2, kFrame);
      EXPECT_EQ(rowCount("MailContent"), 1);
      for (double seconds = 0; seconds < PacketManager::kTimeoutSeconds; seconds += kFrame) {
        server.sayBytes(lines);
        stepAfterAMoment(kFrame);
      }
      EXPECT_THAT(floats(), IsEmpty());
    } else {
      EXPECT_NEAR(shownFor, PacketManager::kTimeoutSeconds, kFrame);
      EXPECT_THAT(floats(), ElementsAre(language("@RequestTimedOut")));
    }
    EXPECT_TRUE(isPlaying());
  }
}

TEST_F(ServerTest, ALogInGoesOnWhileItsBytesArriveAndGivesUpWhenTheyStop) {
  ASSERT_EQ(host().procedure().stage(), GamePrecedure::Stage::Playing);
  server.answerLogins(LOGIN_S, "playerId: 1 roleItemId: 1 timeStamp: 1773201600", false);
  std::string burst;
  appendFrame(burst, PLAYER_INFO_SYNC_S, bytesOf(PLAYER_INFO_SYNC_S, "playerInfos { playerId: 1 gold: 70 }"));
  appendFrame(burst, ROLE_INFO_SYNC_S, bytesOf(ROLE_INFO_SYNC_S, "roleInfos { roleId: 1 type: 1 name: 'Ann' }"));
  appendFrame(burst, ASSEMBLE_FINISH_S, "");

  // A slow link: a few bytes every 5 s, for far longer than the log-in may be silent.
  host().procedure().reEnterLoading();
  ASSERT_TRUE(playUntil([&] { return server.heardCount(LOGIN_C) == 2; }));
  const size_t chunk = burst.size() / 12 + 1;
  for (size_t sent = 0; sent < burst.size(); sent += chunk) {
    server.sayBytes(std::string_view(burst).substr(sent, chunk));
    stepAfterAMoment(5);
    ASSERT_FALSE(isLost()) << sent << " of " << burst.size() << " bytes";
  }
  wait();
  EXPECT_EQ(host().procedure().stage(), GamePrecedure::Stage::Playing);
  EXPECT_EQ(host().serverData().getUserBasicInfoForScript().gold(), 70);

  // The same burst stalls inside its second packet.
  host().procedure().reEnterLoading();
  ASSERT_TRUE(playUntil([&] { return server.heardCount(LOGIN_C) == 3; }));
  server.sayBytes(std::string_view(burst).substr(0, burst.size() - 12));
  settle();
  stepAfterAMoment(GamePrecedure::kLoginTimeoutSeconds - 1);
  EXPECT_FALSE(isLost());
  stepAfterAMoment(2);
  wait();
  EXPECT_TRUE(isLost());
  EXPECT_TRUE(showsLoss());
}

TEST_F(ServerTest, AnIdleLinkLivesOnHeartbeatsAndOneThatFallsSilentIsLost) {
  std::string partial;
  appendFrame(partial, NOTICE_PUSH, std::string(40, '\0'));
  partial.resize(20);
  // How the server falls silent: it stops answering, or it stops inside a packet.
  for (const bool stopsInsideAPacket : {false, true}) {
    SCOPED_TRACE(stopsInsideAPacket);
    server.setAnswersHeartbeats(true);
    restart();
    ASSERT_EQ(host().procedure().stage(), GamePrecedure::Stage::Playing);
    for (double seconds = 0; seconds < 300; seconds += 5) stepAfterAMoment(5);
    EXPECT_FALSE(isLost());

    server.setAnswersHeartbeats(false);
    if (stopsInsideAPacket) server.sayBytes(partial);
    double silence = 0;
    for (; silence < 2 * GamePrecedure::kLinkTimeoutSeconds && !isLost(); silence += 5) stepAfterAMoment(5);
    EXPECT_TRUE(isLost());
    EXPECT_LE(silence, GamePrecedure::kHeartbeatSeconds + GamePrecedure::kLinkTimeoutSeconds + 5);
    wait();
    ASSERT_TRUE(showsLoss());

    server.setAnswersHeartbeats(true);
    tap("onDetermine");
    EXPECT_TRUE(playUntil([&] { return isPlaying(); }));
  }
}

TEST_F(ServerTest, ASleepIsNoStallUnlessBytesWereAlreadyWaiting) {
  // The server answers a moment after it reads, and its kernel acknowledges what it read with the answer.
  server.setAnswerDelay(std::chrono::milliseconds(20));
  restart();
  ASSERT_TRUE(isPlaying());
  for (double seconds = 0; seconds < 60; seconds += 5) stepAfterAMoment(5);

  // The client sleeps with nothing waiting. The frame after sends the heartbeat that is due, and looks at the link
  // before the server has acknowledged it.
  const int beats = server.heardCount(HEARTBEAT_C);
  stepAfterAMoment(90);
  for (int moments = 0; moments < 10; ++moments) settle();
  EXPECT_EQ(server.heardCount(HEARTBEAT_C), beats + 1);
  ASSERT_FALSE(isLost());
  for (double seconds = 0; seconds < 120; seconds += 5) stepAfterAMoment(5);
  ASSERT_FALSE(isLost());
  EXPECT_FALSE(showsLoss());

  // It sleeps again just after a heartbeat and a request went out, and the server answers both during the sleep: what
  // arrived is read before anything is judged overdue.
  floats();
  host().step(GamePrecedure::kHeartbeatSeconds);
  host().packets().sendPakcet(MAIL_INFO_C, "", true);
  for (int moments = 0; moments < 100 && !server.hasHeard(MAIL_INFO_C); ++moments) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  server.say(MAIL_INFO_S, "mails { id: 3 type: Reward mailId: 1 mailClassify: 1 }");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  host().step(90);
  settle();
  EXPECT_FALSE(host().packets().isWaiting());
  EXPECT_THAT(floats(), Not(Contains(language("@RequestTimedOut"))));
  EXPECT_FALSE(isLost());

  // The same sleep with bytes already waiting at a server that has stopped reading: its kernel had all that time.
  server.setReading(false);
  host().packets().sendPakcet(FETCH_GIFT_C, std::string(128 << 10, 'x'), false);
  for (int moments = 0; moments < 5; ++moments) settle();
  ASSERT_FALSE(isLost());
  stepAfterAMoment(90);
  settle();
  EXPECT_TRUE(isLost());
  expectOneNoticeThatLogsInAgain();
}

TEST_F(ServerTest, NothingThatTheClientStillHeldReachesTheServerAfterTheLinkIsLost) {
  // The server falls silent and reads nothing, so that what the client sends piles up. Its own small buffer fills with
  // the start of the first large press; what follows stays with the client, in its queue or in the kernel's.
  const std::string large(128 << 10, 'x');
  for (const bool untilRefused : {true, false}) {
    SCOPED_TRACE(untilRefused);
    restart();
    ASSERT_TRUE(isPlaying());
    server.setReading(false);
    server.setAnswersHeartbeats(false);
    floats();
    if (untilRefused) {
      Strings told;
      for (int presses = 0; presses < 400 && told.empty(); ++presses) {
        host().packets().sendPakcet(FETCH_GIFT_C, large, false);
        wait();
        told = floats();
      }
      EXPECT_THAT(told, ElementsAre(language("@RequestNotSent")));
    } else {
      // Small presses that the kernel takes at once, and holds.
      host().packets().sendPakcet(FETCH_GIFT_C, large, false);
      for (int press = 1; press <= 29; ++press) {
        host().packets().sendPakcet(FETCH_GIFT_C, bytesOf(FETCH_GIFT_C, numbered("giftId: ", press)), false);
        wait();
      }
    }

    double seconds = 0;
    for (; seconds < 2 * GamePrecedure::kLinkTimeoutSeconds && !isLost(); seconds += 5) stepAfterAMoment(5);
    EXPECT_TRUE(isLost());
    EXPECT_LE(seconds, GamePrecedure::kHeartbeatSeconds + GamePrecedure::kLinkTimeoutSeconds + 5);

    // The server reads its old connection again.
    server.setReading(true);
    for (int moments = 0; moments < 10; ++moments) settle();
    EXPECT_EQ(server.heardCount(FETCH_GIFT_C), 0);
    expectOneNoticeThatLogsInAgain();
  }
}

TEST_F(ServerTest, AHeartbeatLeftUnansweredLosesTheLinkWhateverElseArrives) {
  // A heartbeat's body: its time stamp, in 6 bytes.
  const std::string beat = bytesOf(HEARTBEAT_S, "timeStamp: 1773201600");
  ASSERT_EQ(beat.size(), 6u);
  // Eight lines every 5 s: kilobytes in 30 s, enough to count as a packet coming in at a real pace.
  std::string busy;
  for (int line = 0; line < 8; ++line) busy += kChatLine;
  const std::tuple<const char*, std::function<void()>, std::string> faults[] = {
      {"it reads nothing", [&] { server.setReading(false); }, busy},
      {"it answers no heartbeat", [&] { server.setAnswersHeartbeats(false); }, busy},
      // Out of step, the reader takes bytes from the middle of bodies for headers.
      {"an answer claims 1000 bytes", [&] { server.sayBytes(frameClaiming(HEARTBEAT_S, 1000, beat)); }, busy},
      {"an answer claims 2 bytes", [&] { server.sayBytes(frameClaiming(HEARTBEAT_S, 2, beat)); }, busy},
      // Nothing but the answers to the heartbeats and a line of chat now and then come behind it.
      {"a packet stops short", [&] { server.sayBytes(frameClaiming(PUSH_CHAT_S, 1 << 20, "\x0A\x02")); }, kChatLine},
  };
  for (const auto& [fault, begin, chat] : faults) {
    SCOPED_TRACE(fault);
    restart();
    ASSERT_TRUE(isPlaying());
    for (double seconds = 0; seconds < 60; seconds += 5) stepAfterAMoment(5);
    begin();
    const double seconds = secondsUntilLost(3 * GamePrecedure::kLinkTimeoutSeconds, chat);
    EXPECT_TRUE(isLost());
    EXPECT_LE(seconds, GamePrecedure::kHeartbeatSeconds + GamePrecedure::kLinkTimeoutSeconds + 5);
    expectOneNoticeThatLogsInAgain();
    // Out of step, the reader may take a later packet's bytes for a header too long to be one.
    EXPECT_THAT(host().diagnostics().takeErrors(), Each(HasSubstr("is too long")));
  }
}

TEST_F(ServerTest, NeitherShortLinesNorADripHoldAnAnswerUpHoweverTheNetworkTearsThem) {
  // Lines of world chat of 590 and 750 bytes on the wire, and a body of 1 MB that never ends.
  const std::string line = chatPush(1, 590);
  ASSERT_EQ(line.size(), 590u);
  const std::string steady = chatPush(2, 750);
  const size_t half = steady.size() / 2;
  const std::string endless = frameClaiming(PUSH_CHAT_S, 1 << 20, std::string(16 << 10, '\x01'));

  // What the server writes in each half second; it answers no heartbeat.
  struct Talk {
    const char* how;
    std::function<std::string(int)> writes;
    double lostBy;
  };
  constexpr double kOverdue = GamePrecedure::kHeartbeatSeconds + GamePrecedure::kLinkTimeoutSeconds;
  constexpr int kDripTicks = 66;
  const Talk talks[] = {
      {"a line every 4 s, in two halves 0.5 s apart",
       [&](int tick) { return tick % 8 < 2 ? line.substr(tick % 8 * 295, 295) : ""; }, kOverdue + 5},
      // Some 3 kB in the last 4 s at every look, short of a busy link's rate.
      {"a line every second, in two halves 0.5 s apart",
       [&](int tick) { return tick % 2 == 0 ? steady.substr(0, half) : steady.substr(half); }, kOverdue + 5},
      // 1,000 bytes in 30 s at each piece: a kilobyte, then a few seconds under it.
      {"1,100 bytes every 33 s of a body that never ends",
       [&](int tick) { return tick % kDripTicks == 0 ? endless.substr(tick / kDripTicks * 1100, 1100) : ""; },
       kOverdue + kDripTicks / 2 + 5},
  };
  for (const auto& [how, writes, lostBy] : talks) {
    SCOPED_TRACE(how);
    restart();
    ASSERT_TRUE(isPlaying());
    server.setAnswersHeartbeats(false);
    double seconds = 0;
    for (int tick = 0; seconds < 200 && !isLost(); ++tick, seconds += 0.5) {
      if (const std::string bytes = writes(tick); !bytes.empty()) {
        server.sayBytes(bytes);
        stepAfterAMoment(0.5);
      } else {
        host().step(0.5);
      }
    }
    EXPECT_TRUE(isLost());
    EXPECT_LE(seconds, lostBy);
    expectOneNoticeThatLogsInAgain();
  }
}

TEST_F(ServerTest, ALongPacketStillArrivingOrALateAnswerKeepsTheLink) {
  // 4 MB of chat at 40 kB a second, far longer than a heartbeat may go unanswered.
  std::string lines;
  while (lines.size() < (4 << 20)) lines += bytesOf(PUSH_CHAT_S, kChatLine);
  std::string push;
  appendFrame(push, PUSH_CHAT_S, lines);
  constexpr size_t kPerSecond = 40 << 10;
  ASSERT_GT(push.size() / kPerSecond, GamePrecedure::kHeartbeatSeconds + GamePrecedure::kLinkTimeoutSeconds);

  // A server of one thread hears the heartbeats meanwhile, and answers them in a write of its own once the push is
  // written, a moment later; or it never answers.
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers);
    restart();
    ASSERT_TRUE(isPlaying());
    server.setAnswersHeartbeats(false);
    const size_t answered = server.heartbeats().size();
    for (size_t sent = 0; sent < push.size(); sent += kPerSecond) {
      server.sayBytes(std::string_view(push).substr(sent, kPerSecond));
      stepAfterAMoment(1);
      ASSERT_FALSE(isLost()) << sent << " of " << push.size() << " bytes";
    }

    // In real time from here, so that the moment is one.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point pushed = Clock::now();
    bool hasAnswered = false;
    double seconds = 0;
    for (; seconds < 3 * GamePrecedure::kAnswerGraceSeconds && !isLost(); seconds += 0.1) {
      if (answers && !hasAnswered && Clock::now() - pushed >= std::chrono::milliseconds(1500)) {
        std::string beats;
        for (size_t beat = answered; beat < server.heartbeats().size(); ++beat) appendFrame(beats, HEARTBEAT_S, "");
        ASSERT_FALSE(beats.empty());
        server.sayBytes(beats);
        hasAnswered = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      host().step(0.1F);
    }
    EXPECT_EQ(isLost(), !answers);
    // Without the answers, the link goes when the moment is over.
    if (!answers) {
      EXPECT_NEAR(seconds, GamePrecedure::kAnswerGraceSeconds, 0.5);
    }
  }
  expectOneNoticeThatLogsInAgain();
  server.setAnswersHeartbeats(false);

  // A server that answers each heartbeat 50 s late.
  std::deque<double> heardAt;
  int heard = server.heardCount(HEARTBEAT_C);
  for (double now = 0; now < 300; now += 5) {
    for (; heard < server.heardCount(HEARTBEAT_C); ++heard) heardAt.push_back(now);
    for (; !heardAt.empty() && now - heardAt.front() >= 50; heardAt.pop_front()) server.say(HEARTBEAT_S);
    stepAfterAMoment(5);
    ASSERT_FALSE(isLost()) << now;
  }
}

TEST_F(ServerTest, AHeartbeatUnansweredForFiveMinutesLosesTheLinkHoweverTheServerPushes) {
  // A stuck server whose broadcasts go on, through a link that meters them: 250-byte lines of chat at 1.5 kB a second,
  // a busy link's rate; or a fight's 2 kB push every 4.5 s, which the link tears at a segment, so that each comes in as
  // a long packet and its moment after bridges the gap to the next. On the client's own clock.
  const std::string lines = chatPushes(3, 250);
  const std::string push = chatPush(1, 2000);
  constexpr float kFrame = 0.5F;
  struct Talk {
    const char* how;
    size_t bytesPerSecond;
    std::function<std::string(int)> says;  // in each frame
  };
  const Talk talks[] = {
      {"chat at a busy link's rate", 1500, [&](int) { return lines; }},
      {"a 2 kB push every 4.5 s, torn", 2 * QuietServer::kSegmentBytes,
       [&](int frame) { return frame % 9 == 0 ? push : ""; }},
  };
  for (const auto& [how, bytesPerSecond, says] : talks) {
    SCOPED_TRACE(how);
    server.setLinkRate(0);
    restart();
    ASSERT_TRUE(isPlaying());
    server.setLinkRate(bytesPerSecond);
    server.setAnswersHeartbeats(false);
    const size_t heard = server.heartbeats().size();
    for (int frame = 0; frame < 1000 && !isLost(); ++frame) {
      server.sayBytes(says(frame));
      ASSERT_TRUE(server.pass(kFrame));
      host().step(kFrame);
    }
    ASSERT_TRUE(isLost());
    // The first heartbeat left unanswered bears the client's reckoning of the server's time when it went out.
    ASSERT_GT(server.heartbeats().size(), heard);
    SysProtocol_pb::ZQHeartBeat first;
    ASSERT_TRUE(first.ParseFromString(server.heartbeats()[heard]));
    EXPECT_NEAR(host().clock().serverTime() - first.timestamp(), GamePrecedure::kLongestHeldUpSeconds, 1.5);
    server.setLinkRate(0);
    expectOneNoticeThatLogsInAgain();
  }
}

TEST_F(ServerTest, ABurstOfShortPacketsThroughASlowLinkKeepsItAndTheAnswersBehindItLeaveTheClockTrue) {
  // A long list or a backlog of chat, written at once and brought by the link for far longer than a heartbeat may go
  // unanswered. The server answers each heartbeat with its own time as it reads it, behind what it has written; or it
  // answers none, and the link holds while the bytes come and goes soon after.
  struct Burst {
    size_t packetBytes;
    size_t bytesPerSecond;
    size_t bytes;
    bool answers;
  };
  const Burst bursts[] = {
      {1000, 20 << 10, 2 << 20, true}, {500, 5 << 10, 512 << 10, true}, {500, 5 << 10, 1 << 20, false}};
  constexpr float kFrame = 0.25F;
  for (const auto& [packetBytes, bytesPerSecond, bytes, answers] : bursts) {
    SCOPED_TRACE(fmt::format("{} bytes a packet, {} a second, answered: {}", packetBytes, bytesPerSecond, answers));
    server.setLinkRate(0);
    server.setAnswersHeartbeats(true);
    restart();
    ASSERT_TRUE(isPlaying());
    server.setLinkRate(bytesPerSecond);
    server.setAnswersHeartbeats(answers);
    startServerClock();
    std::string burst;
    int lines = 0;
    while (burst.size() < bytes) burst += chatPush(++lines, packetBytes);
    server.sayBytes(burst);

    // Until it is through, and a heartbeat's round after.
    const double through = static_cast<double>(burst.size()) / static_cast<double>(bytesPerSecond);
    ASSERT_GT(through, GamePrecedure::kHeartbeatSeconds + GamePrecedure::kLinkTimeoutSeconds);
    std::int64_t clockStrayed = 0;
    double seconds = 0;
    for (; seconds < through + GamePrecedure::kHeartbeatSeconds && !isLost(); seconds += kFrame) {
      ASSERT_TRUE(server.pass(kFrame));
      stepKeepingServerTime(kFrame);
      clockStrayed = std::max(clockStrayed, std::abs(clockError()));
    }
    EXPECT_LE(clockStrayed, 1);
    if (!answers) {
      EXPECT_TRUE(isLost());
      EXPECT_GT(seconds, through);
      EXPECT_LE(seconds, through + GamePrecedure::kAnswerGraceSeconds);
      continue;
    }
    ASSERT_FALSE(isLost()) << "at " << seconds << " s";
    play("tap onChat\nwait 0.1");
    EXPECT_THAT(column("mLine", "ChatLine"), Contains(StartsWith(numbered("Wrenna: line ", lines) + " ")));
  }
  // The answers came in late, and the heartbeats went on stamped true.
  EXPECT_THAT(server.stampsBehind(), AllOf(SizeIs(Ge(6)), Each(AllOf(Ge(1), Le(2)))));
}

TEST_F(ServerTest, AnEchoLeavesTheClockWhicheverHeartbeatItAnswersAndTheServersOwnTimeSetsIt) {
  struct EchoingServer {
    const char* how;
    bool skipsTheFirst;
    std::vector<double> echoesAfter;  // seconds after each heartbeat
  };
  const EchoingServer servers[] = {
      {"each echoed 20 s late", false, {20}},
      {"the first unanswered, then each echoed 3 s late", true, {3}},
      {"each echoed twice", false, {0.5, 5.5}},
  };
  for (const auto& [how, skipsTheFirst, echoesAfter] : servers) {
    SCOPED_TRACE(how);
    restart();
    ASSERT_TRUE(isPlaying());
    const Clock& clock = host().clock();
    const auto serverTimeAhead = [&] { return clock.serverTime() - static_cast<std::int64_t>(clock.elapsed()); };
    const std::int64_t ahead = serverTimeAhead();
    server.setAnswersHeartbeats(false);

    size_t heard = server.heartbeats().size();
    bool skips = skipsTheFirst;
    std::multimap<double, std::string> echoes;  // by when they are due
    int echoed = 0;
    for (const double end = clock.elapsed() + 300; clock.elapsed() < end;) {
      // The heartbeat went out in the frame before; the moment after it lets the server hear it.
      const std::vector<std::string> beats = server.heartbeats();
      for (; heard < beats.size(); ++heard) {
        if (std::exchange(skips, false)) continue;
        for (const double after : echoesAfter) echoes.emplace(clock.elapsed() + after, beats[heard]);
      }
      if (!echoes.empty() && echoes.begin()->first <= clock.elapsed()) {
        std::string frame;
        appendFrame(frame, HEARTBEAT_S, echoes.begin()->second);
        echoes.erase(echoes.begin());
        server.sayBytes(frame);
        settle();
        ++echoed;
        EXPECT_NEAR(serverTimeAhead(), ahead, 1) << "at " << clock.elapsed() << " s, echo " << echoed;
        continue;
      }
      const double dueIn = echoes.empty() ? 5 : echoes.begin()->first - clock.elapsed();
      host().step(static_cast<float>(std::min(5.0, dueIn)));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GE(echoed, 8);
    EXPECT_TRUE(isPlaying());
  }

  // An answer with a time of the server's own sets the clock, when it comes back promptly.
  restart();
  ASSERT_TRUE(isPlaying());
  startServerClock(600);
  server.setAnswersHeartbeats(true);
  for (double seconds = 0; seconds < 3 * GamePrecedure::kHeartbeatSeconds && clockError() < -1; seconds += 1) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stepKeepingServerTime(1);
  }
  EXPECT_LE(std::abs(clockError()), 1);
}

TEST_F(ServerTest, AnAnswerReadOnlyAfterASleepLeavesTheClockTrue) {
  ASSERT_TRUE(isPlaying());
  startServerClock();
  // The client stops just after a heartbeat, and the server answers it with its own time meanwhile.
  const size_t heard = server.heartbeats().size();
  while (server.heartbeats().size() == heard) {
    stepKeepingServerTime(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // On waking it sends the heartbeat that is due, stamped true, then reads the answer of a time long past.
  stepKeepingServerTime(90);
  EXPECT_EQ(clockError(), 0);

  // The answers after it come back promptly.
  for (double seconds = 0; seconds < 2 * GamePrecedure::kHeartbeatSeconds; seconds += 1) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stepKeepingServerTime(1);
    ASSERT_LE(std::abs(clockError()), 1) << seconds << " s after the sleep";
  }
  EXPECT_THAT(server.stampsBehind(), AllOf(SizeIs(Ge(3)), Each(AllOf(Ge(1), Le(2)))));
  EXPECT_TRUE(isPlaying());
}

TEST_F(ServerTest, AnAnswerThatPutsTheClockForwardSetsItHoweverLateItComes) {
  // A server that answers each heartbeat in its own time, but never promptly by the client's count: it left one answer
  // out, so each answers the heartbeat before its own, or its link's round trip is long. Then its clock steps forward.
  struct LateServer {
    const char* how;
    bool skipsTheFirst;
    double answersAfter;  // seconds after each heartbeat
    std::int64_t step;
  };
  const LateServer servers[] = {{"one answer left out, then each 1.5 s after its heartbeat", true, 1.5, 60},
                                {"each answer 6 s after its heartbeat", false, 6, 120}};
  constexpr double kSteppedAt = 2.5 * GamePrecedure::kHeartbeatSeconds;
  for (const auto& [how, skipsTheFirst, answersAfter, step] : servers) {
    SCOPED_TRACE(how);
    restart();
    ASSERT_TRUE(isPlaying());
    server.setAnswersHeartbeats(false);
    startServerClock();
    size_t heard = server.heartbeats().size();
    bool skips = skipsTheFirst;
    std::deque<double> due;
    std::optional<double> followedAt;  // when the first answer after the step went out
    int answersAfterTheStep = 0;
    for (double seconds = 1; seconds <= kSteppedAt + 3 * GamePrecedure::kHeartbeatSeconds; seconds += 1) {
      if (seconds == kSteppedAt) startServerClock(step);
      stepKeepingServerTime(1);
      // A moment for the server to hear a heartbeat that went out.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Wrong by the step until an answer has come since it, and true from the frame that reads it.
      if (!followedAt || seconds <= *followedAt) {
        EXPECT_NEAR(clockError(), seconds < kSteppedAt ? 0 : -step, 1) << seconds << " s";
      } else {
        EXPECT_LE(std::abs(clockError()), 1) << seconds << " s";
      }
      for (; heard < server.heartbeats().size(); ++heard) {
        if (!std::exchange(skips, false)) due.push_back(seconds + answersAfter);
      }
      for (; !due.empty() && due.front() <= seconds; due.pop_front()) {
        server.say(HEARTBEAT_S, numbered("timeStamp: ", serverTime()));
        if (seconds > kSteppedAt && ++answersAfterTheStep == 1) followedAt = seconds;
      }
    }
    EXPECT_GE(answersAfterTheStep, 3);
    EXPECT_TRUE(isPlaying());
  }
}

TEST_F(ServerTest, AServerThatStopsReadingIsLostThoughItsTimerGoesOnTalking) {
  // So small that the client's kernel, not the server's, comes to hold what the player presses.
  server.setReceiveBuffer(4 << 10);
  restart();
  ASSERT_TRUE(isPlaying());
  // Its reader is stuck; its timer answers for it.
  server.setReading(false);
  server.setAnswersHeartbeats(false);
  floats();

  // A press of a few hundred bytes every 5 s; the server's timer sends its time every 20 s and a line of chat every 10.
  const std::string press(300, 'x');
  int unread = 0;
  double now = 0;
  double filledAt = 0;
  for (; now < 300 && !isLost(); now += 5) {
    host().packets().sendPakcet(FETCH_GIFT_C, press, false);
    if (static_cast<int>(now) % 20 == 0) server.say(HEARTBEAT_S, numbered("timeStamp: ", host().clock().serverTime()));
    if (static_cast<int>(now) % 10 == 0) server.say(PUSH_CHAT_S, kChatLine);
    stepAfterAMoment(5);
    if (server.unread() > std::exchange(unread, server.unread())) filledAt = now;
  }
  ASSERT_TRUE(isLost());
  EXPECT_GT(filledAt, 0);
  EXPECT_LE(now - filledAt, 75);

  // What the server reads then was all in its own buffer when the client gave up.
  unread = server.unread();
  const size_t read = server.bytesRead();
  server.setReading(true);
  for (int moments = 0; moments < 10; ++moments) settle();
  EXPECT_EQ(server.bytesRead() - read, static_cast<size_t>(unread));
  EXPECT_EQ(server.endings().back(), "reset");
  EXPECT_THAT(floats(), Not(Contains(language("@RequestNotSent"))));
  expectOneNoticeThatLogsInAgain();
}

TEST_F(ServerTest, AQuitDeliversWhatWasPressedAndClosesTheConnection) {
  ASSERT_TRUE(isPlaying());
  const int before = pressWhileTheServerIsBusy();
  // A line of chat that the client never reads: left unread, the kernel would reset the connection and drop the rest.
  server.say(PUSH_CHAT_S, kChatLine);
  restart();

  // The client is gone when the server reads again.
  server.setReading(true);
  awaitEndings(1);
  EXPECT_EQ(server.heardCount(FETCH_GIFT_C) - before, kPresses);
  EXPECT_THAT(server.endings(), ElementsAre("closed"));

  // Nor does a server that won't read hold the quit up for long: it gives up after its second, and the process ends.
  ASSERT_TRUE(isPlaying());
  server.setReading(false);
  for (int press = 0; press < 16; ++press) host().packets().sendPakcet(FETCH_GIFT_C, std::string(1 << 20, 'x'), false);
  settle();
  const auto quitting = std::chrono::steady_clock::now();
  restart();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::milliseconds(1500));
}

TEST_F(ServerTest, AQuitWaitsAMomentForABusyServerToTakeWhatWasPressed) {
  using namespace std::chrono_literals;
  std::string line;
  appendFrame(line, PUSH_CHAT_S, bytesOf(PUSH_CHAT_S, kChatLine));
  std::string chat;  // more than the client's kernel takes in while nobody reads
  while (chat.size() < (2 << 20)) chat += line;

  // What the server writes, and when, from the quit's start; it reads again half a second into the quit.
  struct Busy {
    const char* what;
    std::chrono::milliseconds at;
    const std::string& says;
    size_t pressBytes = 4 << 10;
  };
  for (const Busy& busy : {Busy{"2 MB left unread before the quit", -50ms, chat}, Busy{"a line 0.1 s in", 100ms, line},
                           Busy{"2 MB from the quit's start", 0ms, chat},
                           // More than the kernels hold: the rest is still the client's own at the quit.
                           Busy{"a line 0.1 s in, after presses the kernels can't hold", 100ms, line, 256 << 10}}) {
    SCOPED_TRACE(busy.what);
    ASSERT_TRUE(isPlaying());
    const int before = pressWhileTheServerIsBusy(busy.pressBytes);
    const size_t ended = server.endings().size();

    // The quit holds this thread up, so the server's doings keep time on one of their own.
    const auto quitting = std::chrono::steady_clock::now() + 100ms;
    std::jthread serverSide([&] {
      std::this_thread::sleep_until(quitting + busy.at);
      server.sayBytes(busy.says);
      std::this_thread::sleep_until(quitting + 500ms);
      server.setReading(true);
    });
    std::this_thread::sleep_until(quitting);
    restart();
    const auto quitTook = std::chrono::steady_clock::now() - quitting;
    serverSide.join();

    awaitEndings(ended + 1);
    EXPECT_EQ(server.heardCount(FETCH_GIFT_C) - before, kPresses);
    const std::vector<std::string> endings = server.endings();
    ASSERT_EQ(endings.size(), ended + 1);
    EXPECT_EQ(endings.back(), "closed");
    // It ended on the server's close, and didn't give up.
    EXPECT_LT(quitTook, 1s) << std::chrono::duration<double>(quitTook).count() << " s";
  }
}

TEST_F(ServerTest, ARefusedLogInSaysSo) {
  for (const auto& [opcode, text] : {std::pair<int, const char*>{LOGIN_S, "playerId: 1 timeStamp: 1 status: 3"},
                                     {ERROR_CODE, "zqCode: 1 errCode: 3"}}) {
    SCOPED_TRACE(text);
    restart();
    server.answerLogins(opcode, text, false);
    ASSERT_TRUE(isLost());
    wait();
    ASSERT_TRUE(showsLoss());
    EXPECT_EQ(textOf("mPromptTex"), language("@LoginRefused"));

    // Asked again, a server that takes the log-in now lets the player in.
    server.answerLogins(LOGIN_S, "playerId: 1 roleItemId: 1 timeStamp: 1773201600");
    tap("onDetermine");
    EXPECT_TRUE(playUntil([&] { return isPlaying(); }));
  }
}

TEST_F(ServerTest, TheStoreTakesOnlyTheRecordOfThePlayerLoggedIn) {
  ASSERT_EQ(host().procedure().stage(), GamePrecedure::Stage::Playing);
  const auto& player = host().serverData().getUserBasicInfoForScript();
  const std::pair<const char*, int> syncs[] = {
      {"playerInfos { playerId: 1 gold: 7 coin: 9 }", 7},
      {"playerInfos { playerId: 2 gold: 500 coin: 600 }", 7},
      {"playerInfos { playerId: 2 gold: 500 } playerInfos { playerId: 1 gold: 8 coin: 9 } playerInfos { playerId: 3 }",
       8},
  };
  for (const auto& [sync, gold] : syncs) {
    server.say(PLAYER_INFO_SYNC_S, sync);
    settle();
    EXPECT_EQ(player.gold(), gold) << sync;
    EXPECT_EQ(player.coin(), 9) << sync;
  }
  PageManager::pushPage(game(), "MainScenePage");
  wait();
  EXPECT_EQ(textOf("mGold"), "8");
}

TEST_F(ServerTest, ANewPlayerIsTheOneThatTheLogInAfterItsCreationNames) {
  server.answerLogins(LOGIN_S, "playerId: 0 timeStamp: 1773201600", false);
  restart();
  ASSERT_TRUE(playUntil([&] { return topPage() == "ChooseRolePage"; }));
  play("tap onUserNameBtn\ntype Ysolde\ntap onCreateRole");
  ASSERT_TRUE(playUntil([&] { return server.hasHeard(ROLE_CREATE_C); }));

  server.say(LOGIN_S, "playerId: 6001 roleItemId: 3 timeStamp: 1773201600");
  server.say(PLAYER_INFO_SYNC_S, "playerInfos { playerId: 6001 gold: 4321 coin: 8765 }");
  server.say(ASSEMBLE_FINISH_S);
  ASSERT_TRUE(playUntil([&] { return isPlaying(); }));
  PageManager::pushPage(game(), "MainScenePage");
  wait();
  EXPECT_EQ(textOf("mGold"), "4321");
  EXPECT_EQ(textOf("mCoin"), "8765");

  // Later records are the new player's too, and another log-in as that player is a return.
  server.say(PLAYER_INFO_SYNC_S, "playerInfos { playerId: 6001 gold: 4000 coin: 8765 }");
  settle();
  EXPECT_EQ(host().serverData().getUserBasicInfoForScript().gold(), 4000);
  EXPECT_EQ(host().procedure().playerId(), 6001);
}

}  // namespace
