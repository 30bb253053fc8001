// Requests to the server. An opcode carries its body's type, so the wrong message doesn't compile.
#pragma once

#include <type_traits>

#include "protobuf/Opcode.h"

class Game;
namespace google::protobuf {
class Message;
}

// Whether the host shows its waiting state until the server answers.
enum class Wait : bool { no, yes };

namespace common {

// A request with a required field unset is reported and not sent.
void sendMessage(Game& game, int opcode, const google::protobuf::Message* body, Wait wait);

template <class Body>
void sendPacket(Game& game, protocol::Opcode<Body> opcode, const std::type_identity_t<Body>& body,
                Wait wait = Wait::yes) {
  sendMessage(game, opcode, &body, wait);
}

template <class Body>
void sendEmptyPacket(Game& game, protocol::Opcode<Body> opcode, Wait wait = Wait::yes) {
  sendMessage(game, opcode, nullptr, wait);
}

}  // namespace common
