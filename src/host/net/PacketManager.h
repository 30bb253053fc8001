// Sends requests and delivers packets: to the data store, then to the opcode's handler objects, then to the pages.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/net/Link.h"
#include "host/net/Packet.h"
#include "host/net/RecentBytes.h"

class Clock;
class Diagnostics;
class MessageManager;
class ServerDateManager;

// Hears every packet of one opcode, whatever page is shown, for the whole run.
class PacketScriptHandler {
 public:
  using Function = std::function<void(const Packet&)>;

  explicit PacketScriptHandler(Function function) : function_(std::move(function)) {}

  // Replaces the function; it may do so from inside its own call.
  void registerFunctionHandler(Function function) { function_ = std::move(function); }

 private:
  friend class PacketManager;

  Function function_;
};

struct SentPacket {
  int opcode = 0;
  std::string bytes;
  bool wait = false;
};

class PacketManager {
 public:
  static constexpr double kTimeoutSeconds = 10;
  // A long packet is still coming in while at least so many of its own bytes arrived in so long.
  static constexpr std::uint64_t kPaceBytes = 1024;
  static constexpr double kPaceSeconds = 30;
  // A connection that brings so many bytes in so long, whole packets or not, is as busy as a poor mobile link that is
  // full, and no idle server's chatter comes near it.
  static constexpr std::uint64_t kBusyBytes = 4096;
  static constexpr double kBusySeconds = 4;

  PacketManager(Link& link, ServerDateManager& store, MessageManager& messages, const Clock& clock,
                Diagnostics& diagnostics);

  // A request that can't be sent fails on the next update, never inside this call.
  void sendPakcet(int opcode, std::string_view bytes, bool needWaiting = true);

  // Handlers of one opcode are called in the order they were added, each protected.
  PacketScriptHandler& addHandler(int opcode, PacketScriptHandler::Function function);

  // Once a frame: delivers what has arrived, and ends a wait that has lasted too long.
  void update();

  // Delivers a packet now, as if the server had sent it.
  void receive(int opcode, std::string_view bytes);
  // Ends the waiting state and tells onFailure.
  void fail(PacketFailure failure);

  // One wait for all requests, since the log-in burst awaits many at once and a server may leave one unanswered: any
  // reply, sync or refusal ends it, but none of the pushes that the server sends on its own schedule.
  bool isWaiting() const { return waitingSince_.has_value(); }

  // As the last update found the connection: how long nothing has arrived, whole packets or not, and how long it has
  // held bytes that the server doesn't take, since the first look that found them waiting. Both count from the
  // connection's start at most.
  double silence() const { return polledAt_ - arrivedAt_; }
  double stall() const { return polledAt_ - stuckSince_; }
  // When the last update looked at the connection.
  double polledAt() const { return polledAt_; }
  // Whether a packet of a known opcode that has begun to arrive goes on arriving at a real pace, as the last update
  // found it: a long packet.
  bool isPacketArriving() const;
  // Whether the connection brings bytes at a busy link's rate, as the last update found it: an answer may be behind
  // them, however short the packets.
  bool isBusy() const { return recentBytes_.gained() >= kBusyBytes; }
  // How long before the last update a long packet was found whole: for a moment after, what came behind it may still
  // be on its way. Empty while none has come in whole on this connection.
  std::optional<double> sinceLongPacket() const;

  // Both drop whatever was under way on the old connection.
  void connect();
  void disconnect();

  // The requests since the last take, without log-ins and heartbeats. They are kept only while recording is on.
  void setRecording(bool recording) { recording_ = recording; }
  std::vector<SentPacket> takeSent();

  std::function<void(const Packet&)> onPacket;  // for the pages
  std::function<void(PacketFailure)> onFailure;
  std::function<void()> afterPacket;  // after each packet and each failure, so that the bus can drain between them
  std::function<void()> onLinkLost;   // GamePrecedure's

 private:
  void handle(const LinkEvent& event);
  void deliver(const Packet& packet, std::string_view name);
  void forgetTraffic();
  void watchTraffic(const std::vector<LinkEvent>& events);
  void watchArrivingPacket(bool hasPacketCome, double lastPolledAt);

  Link& link_;
  ServerDateManager& store_;
  MessageManager& messages_;
  const Clock& clock_;
  Diagnostics& diagnostics_;

  std::map<int, std::deque<PacketScriptHandler>> handlers_;
  std::deque<LinkEvent> inbox_;
  std::optional<double> waitingSince_;
  LinkTraffic traffic_;
  // The arriving packet's own bytes within its pace's window, and whether it has been found arriving at pace.
  RecentBytes arrivals_{kPaceSeconds};
  // All that the connection brought lately.
  RecentBytes recentBytes_{kBusySeconds};
  bool isLongPacket_ = false;
  double polledAt_ = 0;
  double arrivedAt_ = 0;
  double stuckSince_ = 0;
  std::optional<double> longPacketAt_;
  bool sendFailed_ = false;
  bool recording_ = false;
  std::vector<SentPacket> sent_;
};
