// The link to a real server over TCP, polled on the game's thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/net/Link.h"

struct ServerAddress {
  std::string host;
  int port = 0;

  // "HOST:PORT", or "[::1]:PORT".
  static std::optional<ServerAddress> parse(std::string_view text);
};

class TcpLink final : public Link {
 public:
  explicit TcpLink(ServerAddress address);
  ~TcpLink() override;

  void connect() override;
  void close() override;
  bool send(int opcode, std::string_view bytes, bool awaited) override;
  std::vector<LinkEvent> poll() override;
  LinkTraffic traffic() const override;

 private:
  class Connection;

  ServerAddress address_;
  std::unique_ptr<Connection> connection_;
};
