// The sample hero's equipment, and a way to hand the client more of it.
#pragma once

#include "equip/UserEquipManager.h"
#include "support/ClientTest.h"

class EquipTest : public ClientTest {
 protected:
  UserEquipManager& equips() { return game().use<UserEquipManager>(); }

  void sync(const std::string& fields) { push(ZQ_pb::EQUIP_INFO_SYNC_S, "equipInfos { " + fields + " }"); }
  void consume(int id) { push(ZQ_pb::PLAYER_CONSUME_S, "consumeItem { type: 9 id: " + std::to_string(id) + " }"); }

  static PieceIds ids(std::initializer_list<int> numbers) {
    PieceIds pieces;
    for (const int number : numbers) pieces.push_back(PieceId{number});
    return pieces;
  }
};
