#include "host/net/PacketManager.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "host/Diagnostics.h"
#include "host/Log.h"
#include "host/frame/MessageManager.h"
#include "host/net/ServerDateManager.h"
#include "host/services/Clock.h"
#include "protobuf/Codec.h"
#include "protobuf/ZQ_pb.h"

namespace {

// What the server sends on its own schedule, never as the answer to a request that the player awaits. A server whose
// request handling is stuck goes on sending these, so they end no wait: only a reply, a sync or a refusal does.
bool endsWait(int opcode) {
  switch (opcode) {
    case ZQ_pb::HEARTBEAT_S:
    case ZQ_pb::PUSH_CHAT_S:
    case ZQ_pb::MESSAGE_PUSH_S:
    case ZQ_pb::NOTICE_PUSH:
    case ZQ_pb::NEW_MSG_SYNC_S:
    case ZQ_pb::CHAT_LUCK_PUSH_S:
    case ZQ_pb::BATTLE_INFO_SYNC_S:
    case ZQ_pb::WORLD_BOSS_ATTACK_PUSH_S:
      return false;
    default:
      return true;
  }
}

}  // namespace

PacketManager::PacketManager(Link& link, ServerDateManager& store, MessageManager& messages, const Clock& clock,
                             Diagnostics& diagnostics)
    : link_(link), store_(store), messages_(messages), clock_(clock), diagnostics_(diagnostics) {
  forgetTraffic();
}

void PacketManager::sendPakcet(int opcode, std::string_view bytes, bool needWaiting) {
  // The log-in holds the token, which must reach no dump.
  const bool isOwn = opcode == ZQ_pb::LOGIN_C || opcode == ZQ_pb::HEARTBEAT_C;
  if (recording_ && !isOwn) sent_.push_back({opcode, std::string(bytes), needWaiting});

  if (!link_.send(opcode, bytes, needWaiting)) {
    // A heartbeat is no request of the player's.
    sendFailed_ = sendFailed_ || opcode != ZQ_pb::HEARTBEAT_C;
  } else if (needWaiting) {
    waitingSince_ = clock_.elapsed();
  }
}

PacketScriptHandler& PacketManager::addHandler(int opcode, PacketScriptHandler::Function function) {
  return handlers_[opcode].emplace_back(std::move(function));
}

void PacketManager::update() {
  if (std::exchange(sendFailed_, false)) fail(PacketFailure::hostSendPacketFailed);

  // A handler may close the connection, which empties the inbox under this loop.
  std::vector<LinkEvent> events = link_.poll();
  watchTraffic(events);
  for (LinkEvent& event : events) inbox_.push_back(std::move(event));
  while (!inbox_.empty()) {
    const LinkEvent event = std::move(inbox_.front());
    inbox_.pop_front();
    handle(event);
  }

  if (waitingSince_ && clock_.elapsed() - *waitingSince_ >= kTimeoutSeconds) fail(PacketFailure::hostTimeout);
}

void PacketManager::handle(const LinkEvent& event) {
  if (event.kind == LinkEvent::Kind::Packet) return receive(event.opcode, event.bytes);

  if (event.kind == LinkEvent::Kind::Corrupt) {
    diagnostics_.error("the link to the server is closed: " + event.bytes);
    fail(PacketFailure::hostPacketError);
  } else {
    logWarning("the link to the server is lost: {}", event.bytes);
    fail(PacketFailure::hostConnectFailed);
  }
  if (onLinkLost) onLinkLost();
}

void PacketManager::receive(int opcode, std::string_view bytes) {
  // A packet that can't be read answers nothing that we know of: the wait goes on, to its answer or its time-out.
  const protocol::OpcodeInfo* info = protocol::findOpcode(opcode);
  if (!info) return logWarning("skipped a packet with the unknown opcode {}", opcode);
  const auto body = protocol::decode(*info, bytes);
  if (!body) return logWarning("skipped {}, whose body can't be read", info->name);

  if (endsWait(opcode)) waitingSince_.reset();

  store_.apply(opcode, *body);
  if (ServerDateManager::isAnnounced(opcode)) messages_.sendMessageForScript(MsgSeverInfoUpdate{opcode});
  deliver({opcode, info->bodyType.empty() ? nullptr : body.get()}, info->name);
}

void PacketManager::deliver(const Packet& packet, std::string_view name) {
  if (const auto found = handlers_.find(packet.opcode); found != handlers_.end()) {
    // By index and on a copy: a handler may add another, or replace its own function.
    for (size_t i = 0, count = found->second.size(); i < count; ++i) {
      const PacketScriptHandler::Function function = found->second[i].function_;
      diagnostics_.protect(name, [&] { function(packet); });
    }
  }
  if (onPacket) diagnostics_.protect(name, [&] { onPacket(packet); });
  if (afterPacket) afterPacket();
}

void PacketManager::fail(PacketFailure failure) {
  waitingSince_.reset();
  if (onFailure) diagnostics_.protect("a failed request", [&] { onFailure(failure); });
  if (afterPacket) afterPacket();
}

void PacketManager::connect() {
  forgetTraffic();
  link_.connect();
}

void PacketManager::disconnect() {
  forgetTraffic();
  link_.close();
}

void PacketManager::forgetTraffic() {
  inbox_.clear();
  waitingSince_.reset();
  sendFailed_ = false;
  traffic_ = {};
  polledAt_ = arrivedAt_ = stuckSince_ = clock_.elapsed();
  longPacketAt_.reset();
  arrivals_.restart(polledAt_);
  recentBytes_.restart(polledAt_);
  isLongPacket_ = false;
}

void PacketManager::watchTraffic(const std::vector<LinkEvent>& events) {
  const LinkTraffic last = std::exchange(traffic_, link_.traffic());
  const double lastPolledAt = std::exchange(polledAt_, clock_.elapsed());
  if (!events.empty() || traffic_.received != last.received) arrivedAt_ = polledAt_;
  recentBytes_.look(polledAt_, traffic_.received);
  // A stall counts from the first look that finds bytes waiting: a long frame in which they were sent, as after a
  // sleep, is no time that the server had them.
  if (last.waiting == 0 || traffic_.waiting == 0 || traffic_.taken != last.taken) stuckSince_ = polledAt_;
  const bool hasPacketCome =
      std::ranges::any_of(events, [](const LinkEvent& event) { return event.kind == LinkEvent::Kind::Packet; });
  watchArrivingPacket(hasPacketCome, lastPolledAt);
}

// Only the packet's own bytes count toward its pace: short packets hold nothing up, however the network tears them.
void PacketManager::watchArrivingPacket(bool hasPacketCome, double lastPolledAt) {
  if (hasPacketCome) {
    // A long packet is in whole, and what came behind it may not be in yet. What arrives now began since the last look.
    if (isLongPacket_) longPacketAt_ = polledAt_;
    isLongPacket_ = false;
    arrivals_.restart(lastPolledAt);
  }
  arrivals_.look(polledAt_, traffic_.arrivingBytes);
  isLongPacket_ = isLongPacket_ || isPacketArriving();
}

bool PacketManager::isPacketArriving() const {
  // A header that names no opcode we know is most likely a stream out of step, read from the middle of a body.
  if (!traffic_.arriving || !protocol::findOpcode(*traffic_.arriving)) return false;
  return arrivals_.gained() >= kPaceBytes;
}

std::optional<double> PacketManager::sinceLongPacket() const {
  if (!longPacketAt_) return std::nullopt;
  return polledAt_ - *longPacketAt_;
}

std::vector<SentPacket> PacketManager::takeSent() { return std::exchange(sent_, {}); }
