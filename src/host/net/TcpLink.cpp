#include "host/net/TcpLink.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <thread>
#include <utility>

#include "host/net/Framing.h"

using asio::ip::tcp;

std::optional<ServerAddress> ServerAddress::parse(std::string_view text) {
  const size_t colon = text.rfind(':');
  if (colon == text.npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  std::uint16_t port = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
  if (host.empty() || error != std::errc() || stop != end || port == 0) return std::nullopt;
  return ServerAddress{std::string(host), port};
}

// One attempt to connect, and its traffic. It has a context of its own, so no handler of it can run after it is gone.
class TcpLink::Connection {
 public:
  explicit Connection(const ServerAddress& address) {
    const std::string port = std::to_string(address.port);
    resolver_.async_resolve(address.host, port, [this](std::error_code error, tcp::resolver::results_type found) {
      if (survives(error)) connect(found);
    });
  }

  bool hasEnded() const { return ended_; }

  // Nothing that the connection still holds may reach the server late, once the player has been told that the link
  // is lost: it is reset, which drops what lies in the kernel's queue too. The close must be the program's own,
  // because the socket's destructor turns a linger that the program set off again, so that it never blocks.
  ~Connection() {
    if (!socket_.is_open()) return;
    std::error_code ignored;
    socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    socket_.close(ignored);
  }

  // The player quits. TCP loses nothing that the server has acknowledged, but a kernel that closes with bytes unread,
  // or that receives any after the close, resets the connection and drops what it still had to send. So the quit hands
  // over its queue, shuts its sending side and reads away whatever arrives, until the server has acknowledged every
  // byte and closed its side too: a round trip or two on a healthy link, and a second at most against a stuck one.
  void finish() {
    const auto deadline = SteadyClock::now() + kQuitWait;
    if (!settle(deadline)) return;  // given up, and so reset
    while (SteadyClock::now() < deadline) {
      if (!handOver() || !readAway()) return;  // the server has reset the connection
      if (unwritten() == 0 && !shut_) {
        if (::shutdown(native_, SHUT_WR) != 0) return;
        shut_ = true;  // a FIN follows the last byte
      }
      if (shut_ && peerClosed_ && inKernel() == 0) break;
      awaitSocket(deadline);
    }
    std::error_code ignored;
    socket_.close(ignored);
  }

  void send(int opcode, std::string_view bytes) {
    appendFrame(queued_, opcode, bytes);
    write();
  }

  // The server has taken only what it has acknowledged: what the kernel holds, sent or not, is still the client's.
  LinkTraffic traffic() const {
    const std::uint64_t unacknowledged = std::min(inKernel(), handed_);
    return {.received = received_,
            .taken = handed_ - unacknowledged,
            .waiting = unwritten() + unacknowledged,
            .arriving = frames_.arriving(),
            .arrivingBytes = frames_.arrivingBytes()};
  }

  std::vector<LinkEvent> poll() {
    runReady([] { return true; });
    return std::exchange(events_, {});
  }

 private:
  using SteadyClock = std::chrono::steady_clock;

  // Bounded, so that a server that never stops talking can't hold up the frame.
  static constexpr int kMaxSteps = 64;
  // The quit's, in real time.
  static constexpr std::chrono::seconds kQuitWait{1};
  // Nothing signals the server's acknowledgements, so once it has closed its side they are looked for this often.
  static constexpr std::chrono::milliseconds kAckCheck{5};

  // Runs the handlers that are ready, without waiting for any, while there is reason to. False if it stopped with some
  // still ready: past its bound, or with the connection ended.
  template <typename GoOn>
  bool runReady(GoOn goOn) {
    context_.restart();
    for (int step = 0; step < kMaxSteps; ++step) {
      if (ended_) return false;
      if (!goOn() || context_.poll_one() == 0) return true;
    }
    return false;
  }

  // Asio writes only inside its poll calls, and counts a write in its handler. Once no handler is ready, the queue says
  // to the byte what the kernel was handed, and the quit can go on writing it natively. What the handlers bring on the
  // way is dropped: after a quit nothing takes it. False if the connection has ended or never began.
  bool settle(SteadyClock::time_point deadline) {
    while (!runReady([this] { return unwritten() != 0; })) {
      events_.clear();
      if (ended_ || SteadyClock::now() >= deadline) return false;
    }
    return connected_;
  }

  // As much of the queue as the kernel takes at once. False if the connection is gone.
  bool handOver() {
    while (unwritten() != 0) {
      if (written_ == writing_.size()) {
        writing_.clear();
        writing_.swap(queued_);
        written_ = 0;
      }
      const ssize_t size =
          ::send(native_, writing_.data() + written_, writing_.size() - written_, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (size < 0) return isMomentary(errno);
      handed_ += static_cast<size_t>(size);
      written_ += static_cast<size_t>(size);
    }
    return true;
  }

  // One read of what has arrived, so that none is left unread at the close. False if the server has reset.
  bool readAway() {
    if (peerClosed_) return true;
    const ssize_t size = ::recv(native_, chunk_.data(), chunk_.size(), MSG_DONTWAIT);
    peerClosed_ = size == 0;
    return size >= 0 || isMomentary(errno);
  }

  // Until the socket has more to read or room to write. Once the server has closed its side, the socket is readable
  // for good, so only its acknowledgements are left to wait for.
  void awaitSocket(SteadyClock::time_point deadline) {
    using std::chrono::milliseconds;
    const milliseconds left = std::max(std::chrono::ceil<milliseconds>(deadline - SteadyClock::now()), milliseconds(0));
    pollfd socket{.fd = native_, .events = 0};
    if (!peerClosed_) socket.events |= POLLIN;
    if (unwritten() != 0) socket.events |= POLLOUT;
    if (socket.events == 0) return std::this_thread::sleep_for(std::min(left, kAckCheck));
    ::poll(&socket, 1, static_cast<int>(left.count()));
  }

  static bool isMomentary(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

  size_t unwritten() const { return queued_.size() + writing_.size() - written_; }

  // The bytes handed to the kernel that the other side hasn't acknowledged.
  std::uint64_t inKernel() const {
    int bytes = 0;
    if (!connected_ || ::ioctl(native_, SIOCOUTQ, &bytes) != 0) return 0;
    return static_cast<std::uint64_t>(std::max(bytes, 0));
  }

  void connect(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(socket_, endpoints, [this](std::error_code error, const tcp::endpoint&) {
      if (!survives(error)) return;
      connected_ = true;
      native_ = socket_.native_handle();
      socket_.set_option(tcp::no_delay(true), error);
      read();
      write();
    });
  }

  void read() {
    socket_.async_read_some(asio::buffer(chunk_), [this](std::error_code error, size_t size) {
      if (!survives(error)) return;
      received_ += size;
      ended_ = !frames_.read({chunk_.data(), size}, events_);
      if (!ended_) read();
    });
  }

  void write() {
    if (!connected_ || !writing_.empty() || queued_.empty()) return;
    writing_.swap(queued_);
    written_ = 0;
    writeRest();
  }

  // A piece at a time, so that what the other side takes is counted as it goes.
  void writeRest() {
    const asio::const_buffer rest = asio::buffer(writing_) + written_;
    socket_.async_write_some(rest, [this](std::error_code error, size_t size) {
      if (!survives(error)) return;
      handed_ += size;
      written_ += size;
      if (written_ < writing_.size()) return writeRest();
      writing_.clear();
      written_ = 0;
      write();
    });
  }

  bool survives(std::error_code error) {
    if (!error) return true;
    events_.push_back({LinkEvent::Kind::Lost, 0, error.message()});
    ended_ = true;
    return false;
  }

  std::array<char, 64 * 1024> chunk_;
  FrameReader frames_;
  std::string queued_;
  std::string writing_;
  size_t written_ = 0;  // of writing_
  std::uint64_t received_ = 0;
  std::uint64_t handed_ = 0;  // to the kernel
  std::vector<LinkEvent> events_;
  bool connected_ = false;
  bool ended_ = false;
  int native_ = -1;          // the socket's, once connected
  bool shut_ = false;        // its sending side, by a quit
  bool peerClosed_ = false;  // as a quit has read

  asio::io_context context_;
  tcp::resolver resolver_{context_};
  tcp::socket socket_{context_};
};

TcpLink::TcpLink(ServerAddress address) : address_(std::move(address)) {}

TcpLink::~TcpLink() {
  if (connection_) connection_->finish();
}

void TcpLink::connect() { connection_ = std::make_unique<Connection>(address_); }

void TcpLink::close() { connection_.reset(); }

bool TcpLink::send(int opcode, std::string_view bytes, bool /*awaited*/) {
  // While the server takes nothing, requests mustn't pile up without end: past the longest frame, more are refused.
  if (!connection_ || bytes.size() > kMaxFrameBody || connection_->traffic().waiting > kMaxFrameBody) return false;
  connection_->send(opcode, bytes);
  return true;
}

LinkTraffic TcpLink::traffic() const { return connection_ ? connection_->traffic() : LinkTraffic(); }

std::vector<LinkEvent> TcpLink::poll() {
  if (!connection_) return {};
  std::vector<LinkEvent> events = connection_->poll();
  if (connection_->hasEnded()) close();
  return events;
}
