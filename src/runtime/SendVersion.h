// The requests whose body says nothing but the protocol's version.
#pragma once

#include "runtime/Send.h"

namespace common {

template <class Body>
void sendVersion(Game& game, protocol::Opcode<Body> opcode, Wait wait = Wait::yes) {
  Body request;
  request.set_version(1);
  sendPacket(game, opcode, request, wait);
}

}  // namespace common
