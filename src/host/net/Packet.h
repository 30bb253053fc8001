// A packet from the server, parsed once for everyone who hears it, and the ways in which a request can fail.
#pragma once

#include "protobuf/Opcode.h"

namespace google::protobuf {
class Message;
}

// Valid only while it is being delivered: whoever keeps anything of it keeps a copy.
struct Packet {
  int opcode = 0;
  // Of the type that the opcode table gives; null for an opcode without a body.
  const google::protobuf::Message* body = nullptr;

  template <class Body>
  const Body& as(protocol::Opcode<Body>) const {
    return static_cast<const Body&>(*body);
  }
};

enum class PacketFailure { hostSendPacketFailed, hostConnectFailed, hostTimeout, hostPacketError };
