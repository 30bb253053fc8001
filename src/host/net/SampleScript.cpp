/*
 * Reads the sample server's text files into blocks of packets and named fields, then flattens a
 * block into the packets it stands for. The parser goes through each file once with a single
 * cursor and finds the end of a body by its braces, leaving the content to be parsed when it is
 * used. Blocks and fields hold views into the file texts, which the script stores for as long as
 * it lives. The names after `use` are looked up only when packets are asked for, so a block may
 * use one that comes later or from another file.
 */
#include "host/net/SampleScript.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "host/Diagnostics.h"
#include "host/net/SampleServer.h"
#include "host/services/ContentFolder.h"
#include "protobuf/Codec.h"

namespace {

constexpr double kDefaultLoginOrder = 50;

// Takes finite numbers from zero up, and only if they fill the word: "1.5" passes, "1.5s" and "-1"
// don't. from_chars also reads "inf" and "nan", hence the isfinite check.
std::optional<double> toNumber(std::string_view word) {
  double number = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number) || number < 0) return std::nullopt;
  return number;
}

}  // namespace

SampleError::SampleError(const SampleText& place, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, reason)) {}

// The size includes both quotes of a string but not the line break after a comment, so callers
// still count that line. `text` must not be empty. An unclosed string ends with its line.
size_t stringOrCommentSize(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const bool isString = *begin != '#';
  const char* at = begin + 1;
  for (; at < end && *at != '\n'; ++at) {
    if (isString && *at == *begin) return at + 1 - begin;
    // Skips the escaped character, so the quote in "a\"b" doesn't end the string and the size is
    // 6. A backslash before a line break skips nothing, or the break would be lost to the count.
    if (isString && *at == '\\' && at + 1 < end && at[1] != '\n') ++at;
  }
  return at - begin;
}

// Every start of the client reads every file, so this walks the bytes once and looks inside no body.
class SampleScript::Parser {
 public:
  // Both views must outlive the script's blocks, which keep pieces of them. The text must end in a
  // null character, as strcspn looks for one.
  Parser(SampleScript& script, std::string_view file, std::string_view text)
      : script_(script), file_(file), at_(text.data()), end_(text.data() + text.size()) {}

  void parse() {
    for (skipSpace(); at_ < end_; skipSpace()) {
      const SampleText place = here();
      const std::string_view word = takeWord();
      if (word == "fields") {
        parseFields(place);
      } else if (const auto kind = blockKind(word)) {
        parseBlock(*kind, place);
      } else {
        throw SampleError(place, "expected on, login, at, every, block or fields");
      }
    }
  }

 private:
  using Kind = SampleBlock::Kind;

  // These words also end the list of steps before them, through atDirectiveOrEnd, so a new kind
  // added here is known in both places.
  static std::optional<Kind> blockKind(std::string_view word) {
    if (word == "on") return Kind::On;
    if (word == "login") return Kind::Login;
    if (word == "at") return Kind::At;
    if (word == "every") return Kind::Every;
    if (word == "block") return Kind::Named;
    return std::nullopt;
  }

  void parseFields(const SampleText& place) {
    const std::string_view name = takeName();
    if (!atBrace()) throw SampleError(place, "expected { after the name");
    // Names are shared by all files, and emplace keeps the first definition when a second one is
    // refused.
    if (!script_.namedFields_.emplace(name, takeBraces()).second) throw definedTwice(place, name);
  }

  void parseBlock(Kind kind, const SampleText& place) {
    // `match` starts as just the block's place with no text, so errors about the steps have a line
    // even when no braces follow.
    SampleBlock block{.kind = kind, .match = place};
    std::string_view name;
    if (kind == Kind::On) {
      // Only the ending "_S" is refused here and only "_C" in a step, so an opcode with neither
      // ending passes in both places.
      block.request = takeOpcode("_S", "isn't a request");
      if (atBrace()) block.match = takeBraces();
    } else if (kind == Kind::Login) {
      // A word that isn't a number is left in place, to be read as the account or the first step.
      block.number = takeNumber().value_or(kDefaultLoginOrder);
      if (atBrace()) block.match = takeBraces();
    } else if (kind == Kind::Named) {
      name = takeName();
    } else {
      const auto seconds = takeNumber();
      // `at 0` is allowed, but `every 0` would repeat with no time between.
      if (!seconds || (kind == Kind::Every && *seconds == 0)) throw SampleError(place, "expected a number of seconds");
      block.number = *seconds;
    }
    if (kind != Kind::Named) block.account = takeAccount();
    parseSteps(block);

    const SampleBlock& stored = script_.blocks_.emplace_back(std::move(block));
    // The map points to the stored block, so `blocks_` must be a container that doesn't move its
    // elements as it grows.
    if (kind == Kind::Named && !script_.namedBlocks_.emplace(name, &stored).second) throw definedTwice(place, name);
  }

  void parseSteps(SampleBlock& block) {
    // An empty block has to be written as `none`; simply leaving the packets out is an error.
    if (takeIf("none")) return;
    while (!atDirectiveOrEnd()) block.steps.push_back(takeStep());
    if (block.steps.empty()) throw SampleError(block.match, "expected packets, or none");
  }

  // A step is an optional delay, then either `use` with a block's name or an opcode with an
  // optional body. The caller has already skipped the space and checked for the end, so there is a
  // character to look at.
  SampleStep takeStep() {
    SampleStep step{.body = here()};
    if (*at_ == '+') {
      // The delay must touch its sign: `+1.5` is read, `+ 1.5` leaves an empty number and fails.
      const auto delay = toNumber(takeWord().substr(1));
      if (!delay) throw SampleError(step.body, "expected a number of seconds after +");
      step.delay = *delay;
    }
    if (takeIf("use")) {
      // The opcode stays null, by which collect tells a use from a packet; the body's text holds
      // the block's name instead.
      step.body.text = takeName();
    } else {
      step.opcode = takeOpcode("_C", "is a request");
      if (atBrace()) step.body = takeBraces();
    }
    return step;
  }

  const protocol::OpcodeInfo* takeOpcode(std::string_view wrongEnding, std::string_view complaint) {
    const std::string_view name = takeName();
    const protocol::OpcodeInfo* opcode = protocol::findOpcode(name);
    if (!opcode) throw SampleError(here(), fmt::format("there is no opcode {}", name));
    if (name.ends_with(wrongEnding)) throw SampleError(here(), fmt::format("{} {}", name, complaint));
    return opcode;
  }

  // Gives back the constant, not the word from the file; empty if the block names no account.
  std::string_view takeAccount() {
    for (const char* account : {SampleServer::kHeroAccount, SampleServer::kOtherAccount, SampleServer::kNewAccount}) {
      if (takeIf(account)) return account;
    }
    return {};
  }

  std::optional<double> takeNumber() {
    const auto number = toNumber(peekWord());
    if (number) takeWord();
    return number;
  }

  std::string_view takeName() {
    const std::string_view name = takeWord();
    // The word is empty at a brace or at the end of the file.
    if (name.empty()) throw SampleError(here(), "expected a name");
    return name;
  }

  // The cursor must be on the opening brace, which atBrace checks. The result is the text between
  // the outer braces, with the opening brace's line: `{ a { b } }` gives " a { b } ".
  SampleText takeBraces() {
    SampleText inside = here();
    const char* const begin = ++at_;
    // The text is a std::string's, so the search stops at its end.
    for (int depth = 1; (at_ += std::strcspn(at_, "{}\"'#\n")) < end_;) {
      const char mark = *at_;
      // Strings and comments are jumped over whole, so braces in them don't count toward the
      // depth.
      at_ += mark == '"' || mark == '\'' || mark == '#' ? stringOrCommentSize({at_, end_}) : 1;
      if (mark == '\n') ++line_;
      if (mark == '{') ++depth;
      if (mark == '}' && --depth == 0) {
        inside.text = {begin, at_ - 1};
        return inside;
      }
    }
    // Points to the opening brace, since the search has run on to the end of the file.
    throw SampleError(inside, "this { is never closed");
  }

  bool atDirectiveOrEnd() {
    // Peeking skips space and comments first; only then does comparing with the end tell whether
    // anything is left.
    const std::string_view word = peekWord();
    return at_ == end_ || word == "fields" || blockKind(word);
  }

  bool atBrace() {
    skipSpace();
    return at_ < end_ && *at_ == '{';
  }

  bool takeIf(std::string_view word) {
    // Compares the whole word, so `used` is not taken for `use`.
    if (peekWord() != word) return false;
    at_ += word.size();
    return true;
  }

  std::string_view takeWord() {
    const std::string_view word = peekWord();
    at_ += word.size();
    return word;
  }

  // Moves past space and comments but not past the word. At the end of the text strcspn meets the
  // closing null and the word is empty.
  std::string_view peekWord() {
    skipSpace();
    return {at_, std::strcspn(at_, " \t\r\n{}#")};
  }

  void skipSpace() {
    while (at_ < end_) {
      if (*at_ == '#') {
        // Stops before the line break, which the next turn of the loop counts.
        at_ += stringOrCommentSize({at_, end_});
      } else if (*at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n') {
        if (*at_++ == '\n') ++line_;
      } else {
        return;
      }
    }
  }

  SampleText here() const { return {{}, file_, line_}; }

  static SampleError definedTwice(const SampleText& place, std::string_view name) {
    return {place, fmt::format("{} is defined twice", name)};
  }

  SampleScript& script_;
  std::string_view file_;
  const char* at_;
  const char* end_;
  int line_ = 1;
};

SampleScript::SampleScript(const ContentFolder& content, Diagnostics& diagnostics) {
  for (std::string& name : content.list("server", ".txt")) {
    // Views are kept into these strings, and a short string holds its characters within itself, so
    // `storage_` must not move its elements as it grows.
    const std::string& file = storage_.emplace_back(std::move(name));
    try {
      auto text = content.read(file);
      if (!text) throw SampleError({{}, file, 1}, "the file can't be read");
      Parser(*this, file, storage_.emplace_back(std::move(*text))).parse();
    } catch (const SampleError& error) {
      // An error ends only its own file: what was read before it stays, and the remaining files
      // are still read.
      diagnostics.error(error.what());
      sound_ = false;
    }
  }
}

// The packets come in the order written, not sorted by delay. Throws SampleError for a missing
// block or for uses nested too deep.
std::vector<SampleStep> SampleScript::packetsOf(const SampleBlock& block) const {
  std::vector<SampleStep> packets;
  collect(block, 0, 0, packets);
  return packets;
}

void SampleScript::collect(const SampleBlock& block, double delay, int depth, std::vector<SampleStep>& packets) const {
  for (const SampleStep& step : block.steps) {
    if (step.opcode) {
      // Delays add up along nested uses but not from step to step: `+2 use a`, where a holds a
      // packet at `+1`, puts it at 3, while a `+1` step after a `+2` step stays at 1.
      packets.push_back({delay + step.delay, step.opcode, step.body});
      continue;
    }
    const auto used = namedBlocks_.find(step.body.text);
    if (used == namedBlocks_.end()) throw SampleError(step.body, fmt::format("there is no block {}", step.body.text));
    // Ends blocks that use each other in a circle, which would recurse forever.
    if (depth == kMaxSampleDepth) throw SampleError(step.body, fmt::format("{} uses itself", step.body.text));
    collect(*used->second, delay + step.delay, depth + 1, packets);
  }
}

// Null if no file defines the name, which the expansion of a body turns into an error at the place
// of use.
const SampleText* SampleScript::findFields(std::string_view name) const {
  const auto found = namedFields_.find(name);
  return found != namedFields_.end() ? &found->second : nullptr;
}
