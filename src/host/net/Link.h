// The line to a game server. Nothing blocks and nothing calls back: whatever happened is collected with poll.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LinkEvent {
  enum class Kind {
    Packet,
    Lost,     // couldn't connect, or the other side is gone
    Corrupt,  // the other side broke the framing
  };

  Kind kind = Kind::Packet;
  int opcode = 0;
  std::string bytes;  // the body; for the other kinds, which close the link, the reason
};

// What has moved on the current connection, to tell a slow link from a stuck one.
struct LinkTraffic {
  std::uint64_t received = 0;       // bytes that arrived, whole packets or not
  std::uint64_t taken = 0;          // bytes that the other side has acknowledged
  std::uint64_t waiting = 0;        // bytes sent that it hasn't acknowledged yet, in the client's queue or the kernel's
  std::optional<int> arriving;      // the opcode of a packet whose header has come and whose body isn't whole yet
  std::uint64_t arrivingBytes = 0;  // of that packet, its header included
};

class Link {
 public:
  // A quit: what was sent still goes out, waiting a moment at most for the server to take it.
  virtual ~Link() = default;

  // Starts a new connection in place of any old one. What is sent meanwhile waits for it.
  virtual void connect() = 0;
  // Gives the connection up: it drops whatever is under way, without an event.
  virtual void close() = 0;

  // False if the link is closed or cannot carry the packet. `awaited` says that the player waits for an answer.
  virtual bool send(int opcode, std::string_view bytes, bool awaited) = 0;
  virtual std::vector<LinkEvent> poll() = 0;
  // A link that hands over whole packets at once, with nothing left waiting, need not count.
  virtual LinkTraffic traffic() const { return {}; }
};
