// The sample server's memory of pieces and of who wears them. A sync replaces whole records, so a prepared answer to
// one operation on a piece would undo the one before it. Prices and replies stay in the files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "host/net/Link.h"
#include "host/net/Packet.h"
#include "protobuf/Codec.h"
#include "protobuf/EquipOpr.pb.h"
#include "protobuf/Player.pb.h"

class SampleSmithy {
 public:
  // Takes note of a packet on its way out. A role that is sent again keeps what it wears by now.
  void review(int opcode, protocol::Message& body);
  // The syncs that go before the prepared answer; none for other requests, or for a piece that was never sent.
  std::vector<LinkEvent> work(const Packet& request);

 private:
  using Piece = Equip_pb::EquipInfo;
  using Change = std::function<void(Piece&)>;

  void change(std::int64_t id, const Change& apply);
  void passGodly(std::int64_t fromId, std::int64_t toId);
  void dress(const EquipOpr_pb::ZQEquipDress& request);
  void forge();
  void sendRole(const Player_pb::RoleInfo& role);
  void send(int opcode, const protocol::Message& body);

  std::map<std::int64_t, Piece> pieces_;
  std::map<std::int64_t, Player_pb::RoleInfo> roles_;
  EquipOpr_pb::ZQEquipSmeltInfoRet offer_;
  std::int64_t forgedCount_ = 0;
  std::vector<LinkEvent> syncs_;
};
