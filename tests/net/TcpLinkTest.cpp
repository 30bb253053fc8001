// The TCP link against a real socket on loopback.
#include "host/net/TcpLink.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "host/net/Framing.h"

namespace {

using namespace testing;
using namespace std::literals;
using Kind = LinkEvent::Kind;

// Binds a listener to a port that the system picks, and gives that port to the link. The socket
// doesn't listen until connect() is called, so a connection tried before that is refused.
struct Tcp : Test {
  Tcp() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    link.emplace(ServerAddress{"127.0.0.1", ntohs(address.sin_port)});
  }

  ~Tcp() override {
    ::close(listener);
    if (peer >= 0) ::close(peer);
  }

  void poll() { std::ranges::move(link->poll(), std::back_inserter(events)); }

  // The link only moves when it is polled, so link and peer take turns on this one thread. Gives
  // up with false after 20 seconds, so a fault can't hang the run.
  bool pollUntil(const std::function<bool()>& done) {
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;) {
      poll();
      if (done()) return true;
      std::this_thread::sleep_for(200us);
    }
    return false;
  }

  void connect() {
    ::listen(listener, 1);
    link->connect();
  }

  bool accept() {
    // The listener doesn't block: accept gives -1 until the connection is there, and polling goes
    // on meanwhile.
    return pollUntil([&] { return (peer = ::accept(listener, nullptr, nullptr)) >= 0; });
  }

  void write(std::string_view bytes) {
    const int on = 1;
    ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  bool await(size_t count) {
    return pollUntil([&] { return events.size() >= count; });
  }

  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int peer = -1;
  std::optional<TcpLink> link;
  std::vector<LinkEvent> events;
};

TEST_F(Tcp, SendsFramesInOrderOnceConnected) {
  const std::string large(5 << 20, 'x');  // more than one write takes
  connect();
  // Not connected yet, but the frame is taken and kept. The one that is a byte too long is
  // refused, and none of it may reach the peer.
  EXPECT_TRUE(link->send(0x01020304, "abc", false));
  EXPECT_FALSE(link->send(1, std::string(kMaxFrameBody + 1, 'x'), false));
  ASSERT_TRUE(accept());
  link->send(1, large, false);
  // Lets the large frame start on its way, so that the next small one has to queue behind the rest
  // of it.
  poll();
  link->send(2, "", false);

  // A frame is the opcode and the body's length, four bytes each with the highest first, and then
  // the body. The large length is 5 << 20, or 0x00500000. The s suffix keeps the zero bytes in the
  // literals.
  const std::string expected = "\1\2\3\4\0\0\0\3abc\0\0\0\1\0\x50\0\0"s + large + "\0\0\0\2\0\0\0\0"s;
  std::string got, chunk(1 << 20, 0);
  pollUntil([&] {
    // recv gives -1 when nothing is there yet, which counts as 0 bytes.
    got.append(chunk, 0, std::max<ssize_t>(::recv(peer, chunk.data(), chunk.size(), MSG_DONTWAIT), 0));
    return got.size() >= expected.size();
  });
  EXPECT_TRUE(got == expected);
}

TEST_F(Tcp, ReadsSplitAndJoinedFramesBeforeTheLoss) {
  connect();
  ASSERT_TRUE(accept());
  // One frame sent byte by byte, with opcode 0x180, or 384. No event may appear before its last
  // byte.
  for (const char byte : "\0\0\1\x80\0\0\0\2hi"sv) {
    EXPECT_THAT(events, IsEmpty());
    write({&byte, 1});
    poll();
  }
  // Two whole frames and the start of a third in one write. The unfinished one gives no event,
  // only the loss.
  write("\0\0\0\7\0\0\0\0\0\0\0\x08\0\0\0\1z\0\0"sv);
  ::shutdown(peer, SHUT_WR);

  ASSERT_TRUE(await(4));
  EXPECT_THAT(events, ElementsAre(FieldsAre(Kind::Packet, 384, "hi"), FieldsAre(Kind::Packet, 7, ""),
                                  FieldsAre(Kind::Packet, 8, "z"), Field(&LinkEvent::kind, Kind::Lost)));
  EXPECT_FALSE(link->send(1, "", false));
}

TEST_F(Tcp, AFrameOverTheLimitResetsTheLink) {
  // A length of exactly 0x01000000 is still accepted. The frame below announces one byte more.
  EXPECT_TRUE(FrameReader().read("\0\0\0\1\1\0\0\0"sv, events));
  connect();
  ASSERT_TRUE(accept());
  write("\0\0\0\1\1\0\0\1"sv);
  ASSERT_TRUE(await(1));
  EXPECT_EQ(events[0].kind, Kind::Corrupt);
  // Reset, not closed, though nothing was waiting to go.
  char byte;
  // After an ordinary close recv would return 0 here.
  EXPECT_EQ(::recv(peer, &byte, 1, 0), -1);
  EXPECT_EQ(errno, ECONNRESET);
}

TEST_F(Tcp, ARefusedConnectionCanBeTriedAgain) {
  // Nothing listens yet, so this attempt fails. The same link must then connect once the listener
  // is ready.
  link->connect();
  ASSERT_TRUE(await(1));
  EXPECT_EQ(events[0].kind, Kind::Lost);
  connect();
  EXPECT_TRUE(accept());
}

TEST(ServerAddress, IsAHostAndAPort) {
  EXPECT_THAT(ServerAddress::parse("game.example:7000"), Optional(FieldsAre("game.example", 7000)));
  EXPECT_THAT(ServerAddress::parse("[::1]:1"), Optional(FieldsAre("::1", 1)));
  for (const char* bad : {"host", "host:", ":1", "host:0", "host:65536", "host:1x"}) {
    EXPECT_FALSE(ServerAddress::parse(bad)) << bad;
  }
}

}  // namespace
