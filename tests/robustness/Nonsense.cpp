/*
 * Makes wrong packet bodies for one opcode out of its protobuf descriptor, without knowing any
 * message by name. hostileBodies seeds everything with the opcode's number; for each kind of
 * Numbers a Filler walks the message type by reflection, draws a count and then values for each
 * field, and goes down into nested messages. The draws follow one another in sequence, so an added
 * or moved draw changes the values after it.
 */
#include "robustness/Nonsense.h"

#include <google/protobuf/message.h>

#include "host/services/Random.h"

namespace {

using google::protobuf::FieldDescriptor;
using protocol::Message;

// What the numbers of one body are like. Small ones get past the lookups, to the arithmetic behind them.
enum class Numbers { small, mixed, least, most };

// Messages nested this deep get no message fields, which brings types that contain themselves to
// an end.
constexpr int kDeepest = 4;
constexpr int kLongList = 60;
// 1 stands twice, so it is drawn twice as often.
constexpr int64_t kOddNumbers[] = {0, 1, 1, 2, 3, -1, -7, 100, 987'654, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
constexpr std::string_view kOddTexts[] = {"",
                                          "0",
                                          "-1",
                                          "1_2_3,x__",
                                          "10000_1001_99999999999999999999",
                                          "../../etc/passwd",
                                          "@x",
                                          "%s%n{}#v1#",
                                          "\xff\xfe\xc3",
                                          "<font color=\"#ff0000\" size=\"99999\">&<img src=\"x\"/>"};

class Filler {
 public:
  Filler(int seed, Numbers numbers) : random_(seed), numbers_(numbers) {}

  void fill(Message& message, int depth = 0) {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
      for (int count = howMany(*type.field(i), depth); count > 0; --count) add(message, type.field(i), depth);
    }
  }

 private:
  template <class Value, size_t size>
  Value pick(const Value (&values)[size]) {
    return values[random_.between(0, size - 1)];
  }

  int howMany(const FieldDescriptor& field, int depth) {
    if (field.message_type() && depth == kDeepest) return 0;
    // A single field is left out about once in ten, a required one too.
    if (!field.is_repeated()) return random_.between(0, 9) > 0;
    // Long lists come only at the top level, since nested ones would multiply: two levels of 60
    // make 3600 entries.
    return depth == 0 && numbers_ == Numbers::mixed && random_.between(0, 1) ? kLongList : random_.between(1, 3);
  }

  template <class Number>
  Number number() {
    // Even among extremes some stay small: ids and states decide whether the others are looked at.
    if (numbers_ == Numbers::small || random_.between(0, 2) == 0) return static_cast<Number>(random_.between(0, 4));
    // For integers the cast keeps the low bits: as int32_t, INT64_MAX becomes -1 and INT64_MIN
    // becomes 0.
    if (numbers_ == Numbers::mixed) return static_cast<Number>(pick(kOddNumbers));
    // lowest(), as min() of a floating type is its smallest positive number; for unsigned types it
    // is 0.
    return numbers_ == Numbers::least ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
  }

  void add(Message& message, const FieldDescriptor* field, int depth) {
    using Reflection = google::protobuf::Reflection;
    const Reflection& reflection = *message.GetReflection();
    // Setter and adder of one type have the same signature, so a single call serves both kinds of
    // field.
    const auto put = [&](auto setter, auto adder, auto value) {
      (reflection.*(field->is_repeated() ? adder : setter))(&message, field, value);
    };
    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return put(&Reflection::SetInt32, &Reflection::AddInt32, number<int32_t>());
      case FieldDescriptor::CPPTYPE_INT64:
        return put(&Reflection::SetInt64, &Reflection::AddInt64, number<int64_t>());
      case FieldDescriptor::CPPTYPE_UINT32:
        return put(&Reflection::SetUInt32, &Reflection::AddUInt32, number<uint32_t>());
      case FieldDescriptor::CPPTYPE_UINT64:
        return put(&Reflection::SetUInt64, &Reflection::AddUInt64, number<uint64_t>());
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return put(&Reflection::SetDouble, &Reflection::AddDouble, number<double>());
      case FieldDescriptor::CPPTYPE_FLOAT:
        return put(&Reflection::SetFloat, &Reflection::AddFloat, number<float>());
      case FieldDescriptor::CPPTYPE_BOOL:
        return put(&Reflection::SetBool, &Reflection::AddBool, random_.between(0, 1) == 1);
      case FieldDescriptor::CPPTYPE_ENUM:
        // Drawn by position, as the declared numbers may have gaps.
        return put(&Reflection::SetEnum, &Reflection::AddEnum,
                   field->enum_type()->value(random_.between(0, field->enum_type()->value_count() - 1)));
      case FieldDescriptor::CPPTYPE_STRING:
        return put(&Reflection::SetString, &Reflection::AddString, std::string(pick(kOddTexts)));
      case FieldDescriptor::CPPTYPE_MESSAGE:
        return fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                         : *reflection.MutableMessage(&message, field),
                    depth + 1);
    }
  }

  Random random_;
  Numbers numbers_;
};

}  // namespace

std::vector<std::string> hostileBodies(const protocol::OpcodeInfo& opcode) {
  Random random(opcode.number);
  std::string noise(40, '\0');
  for (char& byte : noise) byte = static_cast<char>(random.between(0, 255));
  std::vector<std::string> bodies{"", noise};
  // Without a message type there are just the empty body and the noise; with one there are seven
  // bodies.
  if (!opcode.prototype()) return bodies;

  const google::protobuf::LogSilencer aboutBadUtf8;
  for (const Numbers numbers : {Numbers::small, Numbers::mixed, Numbers::least, Numbers::most}) {
    const std::unique_ptr<Message> body(opcode.prototype()->New());
    Filler(random.between(1, INT32_MAX - 1), numbers).fill(*body);
    // Partial, because a required field may be missing.
    bodies.push_back(protocol::encodePartial(*body));
  }
  // Two thirds of the last body, the one with the largest numbers: 90 bytes become 60.
  bodies.push_back(bodies.back().substr(0, bodies.back().size() * 2 / 3));
  return bodies;
}

// Judged by the ending alone, so ERROR_CODE and WORLD_BOSS_STATE_PUSH count as incoming without an
// _S.
bool isIncoming(const protocol::OpcodeInfo& opcode) { return !opcode.name.ends_with("_C"); }
