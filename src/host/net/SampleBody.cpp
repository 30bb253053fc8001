/*
 * A sample body becomes a message in two passes: the Expander first replaces each `&name` and
 * `$path` outside strings and comments with plain protobuf text, then protobuf's own text parser
 * merges the result into an empty message of the opcode's type. Request values are found by
 * reflection and printed as protobuf text, so they can be pasted in as they are. Errors of both
 * passes leave as a SampleError with a file and a line, which works only while the expansion keeps
 * the body's line breaks and adds none.
 */
#include "host/net/SampleBody.h"

#include <fmt/core.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::TextFormat;
using protocol::Message;

// The whole text must be the number: "12a", an empty text and a value too large for 64 bits all
// give nothing.
std::optional<std::int64_t> toInteger(std::string_view text) {
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Cuts off and gives the start of `text` that is all letters, digits and `others`.
std::string_view takeName(std::string_view& text, std::string_view others) {
  // isalnum is undefined for a negative char, hence the cast for bytes above 127.
  const auto end = std::ranges::find_if_not(
      text, [&](char c) { return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != others.npos; });
  const std::string_view name(text.begin(), end);
  text.remove_prefix(name.size());
  return name;
}

// Takes the part before the first dot and drops the dot too: "shop.id" gives "shop" and leaves
// "id". The last part has no dot behind it, so the cut is held to the path's size.
std::string_view takeSegment(std::string_view& path) {
  const std::string_view segment = path.substr(0, path.find('.'));
  path.remove_prefix(std::min(segment.size() + 1, path.size()));
  return segment;
}

// `index` is -1 for a field that isn't repeated.
std::string printValue(const Message& message, const FieldDescriptor& field, int index) {
  // Single-line mode keeps line breaks out of the value, which the line count of errors relies on.
  // The printer gives a message's fields without braces, so they are added here.
  TextFormat::Printer printer;
  printer.SetSingleLineMode(true);
  std::string text;
  printer.PrintFieldValueToString(message, &field, index, &text);
  return field.message_type() ? "{" + text + "}" : text;
}

// Gives the short list form of protobuf text, such as "[1, 2]", or "[]" for an empty field.
std::string printList(const Message& message, const FieldDescriptor& field) {
  std::string text = "[";
  for (int i = 0; i < message.GetReflection()->FieldSize(message, &field); ++i) {
    text += (i > 0 ? ", " : "") + printValue(message, field, i);
  }
  return text + "]";
}

// The value at a path such as "shop.id" or "ids.0", as protobuf text; nothing if the message has no such path.
std::optional<std::string> printPath(const Message& message, std::string_view path) {
  const FieldDescriptor* field = message.GetDescriptor()->FindFieldByName(std::string(takeSegment(path)));
  if (!field) return std::nullopt;
  const auto* reflection = message.GetReflection();

  int index = -1;
  if (field->is_repeated()) {
    if (path.empty()) return printList(message, *field);
    constexpr int kMaxIndex = 999;
    const auto place = toInteger(takeSegment(path));
    // The limit also keeps the cast to int in range; a larger index counts as a path that doesn't
    // exist.
    if (!place || *place > kMaxIndex) return std::nullopt;
    index = static_cast<int>(*place);
    if (index >= reflection->FieldSize(message, field)) {
      // Past the end, like an absent field, an entry reads as empty.
      if (!field->message_type()) return field->cpp_type() == FieldDescriptor::CPPTYPE_STRING ? "\"\"" : "0";
      // The prototype is an empty message of the entry's type, so the rest of the path is still
      // checked and reads defaults: with two shops, "shops.5.id" gives the default id, but an
      // unknown field still gives nothing.
      return path.empty() ? "{}"
                          : printPath(*reflection->GetMessageFactory()->GetPrototype(field->message_type()), path);
    }
  }
  if (path.empty()) return printValue(message, *field, index);
  if (!field->message_type()) return std::nullopt;
  // For a message field that isn't set, GetMessage gives the default instance, so the path goes on
  // through it.
  return printPath(
      index < 0 ? reflection->GetMessage(message, field) : reflection->GetRepeatedMessage(message, field, index), path);
}

// Writes out plain protobuf text. What it puts in has no line breaks, so the lines are still those of the file.
class Expander {
 public:
  explicit Expander(const SampleContext& context) : context_(context) {}

  // `rest` is a copy: its text and line advance here while the stored fields stay whole for their
  // next use. Errors thrown inside named fields thus carry the place of those fields, not of their
  // user.
  std::string expand(SampleText rest, int depth = 0) const {
    std::string out;
    out.reserve(rest.text.size());
    std::string_view& text = rest.text;
    while (!text.empty()) {
      const char mark = text.front();
      // Strings and comments are taken in one piece, so a `&` or `$` inside them means nothing.
      const size_t size = mark == '"' || mark == '\'' || mark == '#' ? stringOrCommentSize(text) : 1;
      const std::string_view piece = text.substr(0, size);
      text.remove_prefix(size);
      if (mark == '&') {
        out += expandFields(rest, depth);
      } else if (mark == '$') {
        out += expandValue(rest);
      } else if (mark == '\n') {
        ++rest.line;
        // Only the body's own line breaks are kept; those of inserted fields become spaces.
        out += depth == 0 ? '\n' : ' ';
      } else if (mark != '#') {
        out += piece;
      }
    }
    return out;
  }

 private:
  std::string expandFields(SampleText& rest, int depth) const {
    const std::string_view name = takeName(rest.text, "_");
    const SampleText* fields = context_.script.findFields(name);
    if (!fields) throw SampleError(rest, fmt::format("there are no fields named {}", name));
    // Without this limit, fields that name themselves, directly or through others, would recurse
    // without end.
    if (depth == kMaxSampleDepth) throw SampleError(rest, fmt::format("{} uses itself", name));
    // The space keeps neighbours apart: `&a&b` with "id: 1" and "count: 2" would otherwise give
    // "id: 1count: 2".
    return expand(*fields, depth + 1) + ' ';
  }

  // A sign right after the path makes a sum: with a level of 7, `$level+5` gives 12. A printed
  // string has its quotes, so it can't be part of one.
  std::string expandValue(SampleText& rest) const {
    const std::string_view path = takeName(rest.text, "_.");
    const auto value = valueOf(path);
    if (!value) throw SampleError(rest, fmt::format("the request has no field {}", path));
    if (!rest.text.starts_with('+') && !rest.text.starts_with('-')) return *value;

    const bool subtracts = rest.text.front() == '-';
    rest.text.remove_prefix(1);
    const auto base = toInteger(*value);
    const auto offset = toInteger(takeName(rest.text, ""));
    std::int64_t sum = 0;
    // The offset is read from letters and digits alone, so it is never negative and its negation
    // can't overflow; the sum itself can.
    if (!base || !offset || __builtin_add_overflow(*base, subtracts ? -*offset : *offset, &sum)) {
      throw SampleError(rest, fmt::format("expected whole numbers in the sum with ${}", path));
    }
    return std::to_string(sum);
  }

  std::optional<std::string> valueOf(std::string_view path) const {
    // These names are looked at first, so they hide request fields of the same name. They also
    // work without a request.
    if (path == "now") return std::to_string(context_.now);
    if (path == "nowms") return std::to_string(context_.now * 1000);
    return context_.request ? printPath(*context_.request, path) : std::nullopt;
  }

  const SampleContext& context_;
};

struct FirstError final : google::protobuf::io::ErrorCollector {
  void AddError(int errorLine, int /*column*/, const std::string& message) override {
    // Keeps the first error, since later ones may just follow from it. The parser gives a negative
    // line when it has no place to name, which becomes the first line.
    if (!reason.empty()) return;
    line = std::max(errorLine, 0);
    reason = message;
  }

  int line = 0;  // from 0
  std::string reason;
};

}  // namespace

std::unique_ptr<Message> parseSampleBody(const protocol::OpcodeInfo& opcode, const SampleText& body,
                                         const SampleContext& context) {
  auto message = protocol::decode(opcode, "");
  FirstError error;
  TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  parser.RecordErrorsTo(&error);
  // Merging, unlike parsing, lets a later value replace an earlier one, so a body can take
  // `&fields` and then override some of them.
  if (!parser.MergeFromString(Expander(context).expand(body), message.get())) {
    const std::string reason = opcode.bodyType.empty() ? "it has no body" : error.reason;
    throw SampleError({{}, body.file, body.line + error.line}, fmt::format("{}: {}", opcode.name, reason));
  }
  return message;
}
