// The run-time opcode table, and the one place where bodies are parsed and serialised.
#include "protobuf/Codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/empty.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <array>
#include <limits>

namespace protocol {
namespace {

// The table is built and sorted during compilation. Each OPCODE line of the list becomes one
// entry, its module and message joined by a dot; OPCODE_NO_BODY leaves the body type empty, which
// prototype() turns into null.
constexpr auto kOpcodes = [] {
  auto table = std::to_array<OpcodeInfo>({
#define OPCODE(name, number, module, message) {number, #name, #module "." #message},
#define OPCODE_NO_BODY(name, number) {number, #name, ""},
#include "protobuf/OpcodeList.h"
#undef OPCODE
#undef OPCODE_NO_BODY
  });
  // findOpcode(int) searches by halves and the check below compares neighbours only; both depend
  // on this order.
  std::ranges::sort(table, {}, &OpcodeInfo::number);
  return table;
}();

static_assert(std::ranges::adjacent_find(kOpcodes, {}, &OpcodeInfo::number) == kOpcodes.end(),
              "two opcodes have the same number");

// Parses into a new message of the prototype's type. Null means that the bytes are malformed or
// too many for the int length that the library takes.
std::unique_ptr<Message> parseAs(const Message& prototype, std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<int>::max()) return nullptr;
  // Text that isn't UTF-8 is legal in proto2, but the library would complain about it on stderr.
  const google::protobuf::LogSilencer silencer;
  std::unique_ptr<Message> message(prototype.New());
  // The partial parse accepts a body whose required fields are missing; the plain one would fail
  // on it.
  if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
  return message;
}

}  // namespace

// Finds the type by its name among the schemas linked into the program. The result belongs to the
// library's factory: callers must not delete it, and make their own message with New(). A body
// type that no linked schema declares throws instead of giving null, since null already means "no
// body".
const Message* OpcodeInfo::prototype() const {
  if (bodyType.empty()) return nullptr;
  const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(bodyType));
  if (!type) throw Error("no schema declares " + std::string(bodyType));
  return google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
}

std::span<const OpcodeInfo> opcodes() { return kOpcodes; }

const OpcodeInfo* findOpcode(int number) {
  // lower_bound gives the first entry that isn't below the number, which may be a larger one: in a
  // table of 3 and 7, a search for 5 lands on 7. Hence the comparison before the pointer is
  // returned.
  const auto found = std::ranges::lower_bound(kOpcodes, number, {}, &OpcodeInfo::number);
  return found != kOpcodes.end() && found->number == number ? &*found : nullptr;
}

const OpcodeInfo* findOpcode(std::string_view name) {
  // The table is ordered by number, not by name, so this has to look at the entries one after
  // another.
  const auto found = std::ranges::find(kOpcodes, name, &OpcodeInfo::name);
  return found != kOpcodes.end() ? &*found : nullptr;
}

std::unique_ptr<Message> decode(const OpcodeInfo& opcode, std::string_view bytes) {
  if (const Message* prototype = opcode.prototype()) return parseAs(*prototype, bytes);
  return std::make_unique<google::protobuf::Empty>();
}

bool decode(std::string_view bytes, Message& into) {
  // Parsing goes into a separate message, because a parse that fails halfway would already have
  // changed `into`.
  const auto parsed = parseAs(into, bytes);
  if (!parsed) return false;
  // Swap needs two messages of the same type, which holds because parseAs made this one from
  // `into`. The old contents are freed with `parsed`.
  into.GetReflection()->Swap(&into, parsed.get());
  return true;
}

std::string encode(const Message& message) {
  // The check has to be made here, because encodePartial writes an incomplete message without
  // complaint.
  if (!message.IsInitialized()) {
    throw Error(message.GetTypeName() + " lacks required fields: " + message.InitializationErrorString());
  }
  return encodePartial(message);
}

std::string encodePartial(const Message& message) {
  const google::protobuf::LogSilencer silencer;
  return message.SerializePartialAsString();
}

}  // namespace protocol
