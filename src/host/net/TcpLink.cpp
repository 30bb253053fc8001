#include "host/net/TcpLink.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <charconv>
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

  // The player quits: what was sent goes out after the program has gone, as far as the kernel takes it at once, and
  // nothing waits for the server.
  void finish() {
    runReady([this] { return unwritten() != 0; });
    // Bytes left unread would make the kernel reset the connection, and drop what it still has to send.
    std::array<char, 4096> unread;
    for (int step = 0; step < kMaxSteps; ++step) {
      if (!connected_ || ::recv(native_, unread.data(), unread.size(), MSG_DONTWAIT) <= 0) break;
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
            .packets = frames_.completed(),
            .arriving = frames_.arriving(),
            .arrivingBytes = frames_.arrivingBytes()};
  }

  std::vector<LinkEvent> poll() {
    runReady([] { return true; });
    return std::exchange(events_, {});
  }

 private:
  // Bounded, so that a server that never stops talking can't hold up the frame.
  static constexpr int kMaxSteps = 64;

  // Runs the handlers that are ready, without waiting for any, while there is reason to.
  template <typename GoOn>
  void runReady(GoOn goOn) {
    context_.restart();
    for (int step = 0; step < kMaxSteps && !ended_ && goOn() && context_.poll_one() != 0; ++step) {
    }
  }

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
  int native_ = -1;  // the socket's, once connected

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
