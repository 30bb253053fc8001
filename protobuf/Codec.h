// Looks opcodes up at run time and turns bodies into messages and back. Failures are reported; the caller logs them.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace protocol {

using Message = google::protobuf::Message;

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OpcodeInfo {
  int number;
  std::string_view name;
  std::string_view bodyType;  // "Shop_pb.OPShopInfo"; empty without a body

  // The empty message of the body's type, or null without a body.
  const Message* prototype() const;
};

// All opcodes, by ascending number.
std::span<const OpcodeInfo> opcodes();
const OpcodeInfo* findOpcode(int number);
const OpcodeInfo* findOpcode(std::string_view name);

// Null only for bytes that aren't protobuf. Required fields may be missing, because the server does leave some out
// (TitleInfo.titleId). An opcode without a body accepts any bytes and gives a message without fields.
std::unique_ptr<Message> decode(const OpcodeInfo& opcode, std::string_view bytes);

// Replaces `into`, as leniently. For bytes that aren't protobuf it gives false and leaves `into` as it was.
[[nodiscard]] bool decode(std::string_view bytes, Message& into);

// Throws Error, naming the fields, if a required one is unset.
std::string encode(const Message& message);

// Encodes whatever is set, as the server may.
std::string encodePartial(const Message& message);

}  // namespace protocol
