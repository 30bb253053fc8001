// Bodies written as protobuf text, and read back as such.
#pragma once

#include <google/protobuf/text_format.h>

#include "protobuf/Codec.h"

inline std::unique_ptr<protocol::Message> bodyOf(int opcode, const std::string& text) {
  // Decoding no bytes at all gives an empty message of the opcode's own type. The opcode must be
  // in the table, as findOpcode returns null for an unknown number.
  auto body = protocol::decode(*protocol::findOpcode(opcode), "");
  google::protobuf::TextFormat::Parser parser;
  // Required fields may stay unset, so a test writes just the fields it cares about.
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(text, body.get())) throw std::runtime_error("bad body: " + text);
  return body;
}

inline std::string bytesOf(int opcode, const std::string& text) {
  return protocol::encodePartial(*bodyOf(opcode, text));
}

// "LOGIN_S playerId: 1"
inline std::string describe(int opcode, std::string_view bytes) {
  const protocol::OpcodeInfo& info = *protocol::findOpcode(opcode);
  const std::string fields = protocol::decode(info, bytes)->ShortDebugString();
  return std::string(info.name) + (fields.empty() ? "" : " " + fields);
}
