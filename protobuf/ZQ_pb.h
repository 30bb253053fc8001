// The typed opcode constants, ZQ_pb::SHOP_C and so on. Message classes are only declared here: include
// "protobuf/Shop.pb.h" to build or read one.
#pragma once

#include "protobuf/Opcode.h"

#define OPCODE(name, number, module, message)                      \
  namespace module {                                               \
  class message;                                                   \
  }                                                                \
  namespace ZQ_pb {                                                \
  inline constexpr protocol::Opcode<module::message> name{number}; \
  }
#define OPCODE_NO_BODY(name, number)                                \
  namespace ZQ_pb {                                                 \
  inline constexpr protocol::Opcode<protocol::NoBody> name{number}; \
  }
#include "protobuf/OpcodeList.h"
#undef OPCODE
#undef OPCODE_NO_BODY
