/*
 * Reads a command line word by word and calls the matching ScriptDriver method. Words holds the
 * unread part of the line and its methods take arguments off the left, so the order of calls is
 * the order of the arguments. playCommand handles dump and catalogue itself and finds the others
 * in kCommands; playScript feeds it lines and turns thrown errors into messages and an exit code.
 */
#include "host/script/Script.h"

#include <charconv>
#include <iostream>

#include "host/Diagnostics.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/script/Dump.h"
#include "host/script/ScriptDriver.h"
#include "protobuf/Codec.h"

namespace {

// In seconds: 366 days.
constexpr double kLongestWait = 366 * 24 * 3600;
constexpr double kFurthestPoint = 100'000;
constexpr double kLatestTime = 1e11;

// The words of a command line, taken from the left.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {
    // getline leaves the carriage return of a Windows line ending in place.
    if (rest_.ends_with('\r')) rest_.remove_suffix(1);
    skipBlanks();
  }

  bool empty() const { return rest_.empty(); }
  std::string_view rest() { return std::exchange(rest_, {}); }

  // The view points into the line given to the constructor, which must outlive it.
  std::string_view word() {
    if (empty()) throw ScriptError("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    skipBlanks();
    return word;
  }

  double number(double least, double most) {
    const std::string_view text = word();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // Written as a negation so that "nan", which from_chars accepts, fails the comparisons and is
    // refused.
    if (error != std::errc() || stop != text.end() || !(number >= least && number <= most)) {
      throw ScriptError(fmt::format("{} is not a number from {} to {}", text, least, most));
    }
    return number;
  }

  Point point() {
    const auto x = static_cast<float>(number(-kFurthestPoint, kFurthestPoint));
    return {x, static_cast<float>(number(-kFurthestPoint, kFurthestPoint))};
  }

  template <class Value>
  Value choice(std::initializer_list<std::pair<std::string_view, Value>> choices) {
    const std::string_view chosen = word();
    for (const auto& [name, value] : choices) {
      if (name == chosen) return value;
    }
    throw ScriptError(fmt::format("{} is not one of this command's choices", chosen));
  }

  // By name or by number.
  int opcode() {
    // A first digit makes it a number, and the opcode table isn't asked here whether it exists.
    if (!empty() && rest_.front() >= '0' && rest_.front() <= '9') return static_cast<int>(number(0, INT32_MAX));
    const std::string_view name = word();
    const auto* opcode = protocol::findOpcode(name);
    if (!opcode) throw ScriptError(fmt::format("there is no opcode {}", name));
    return opcode->number;
  }

  // "0a ff" becomes the bytes 10 and 255. Spaces between digits don't matter, but a tab or an odd
  // count of digits is refused.
  std::string hexBytes() {
    std::string digits(rest());
    std::erase(digits, ' ');
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
      uint8_t byte = 0;
      const char* end = digits.data() + i + 2;
      // The length is tested first, so that from_chars never reads past the digits.
      if (i + 2 > digits.size() || std::from_chars(digits.data() + i, end, byte, 16).ptr != end) {
        throw ScriptError("the bytes are not pairs of hexadecimal digits");
      }
      bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
  }

 private:
  static constexpr std::string_view kBlanks = " \t";

  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

void tap(ScriptDriver& driver, Words& words) {
  // The layout and its number may be left out: "tap buy Row 3" means the third Row, "tap buy Row"
  // the first, and "tap buy" names no layout.
  const std::string_view event = words.word();
  const std::string_view layout = words.empty() ? "" : words.word();
  driver.tap(event, layout, words.empty() ? 1 : static_cast<int>(words.number(1, INT32_MAX)));
}

void drag(ScriptDriver& driver, Words& words) {
  // Taken in a statement of its own, because C++ doesn't fix the order in which call arguments are
  // evaluated.
  const Point from = words.point();
  driver.drag(from, words.point());
}

void push(ScriptDriver& driver, Words& words) {
  const int opcode = words.opcode();
  driver.push(opcode, words.rest());
}

void pushRaw(ScriptDriver& driver, Words& words) {
  const int opcode = words.opcode();
  driver.pushRaw(opcode, words.hexBytes());
}

void fail(ScriptDriver& driver, Words& words) {
  driver.fail(words.choice<PacketFailure>({{"send", PacketFailure::hostSendPacketFailed},
                                           {"connect", PacketFailure::hostConnectFailed},
                                           {"timeout", PacketFailure::hostTimeout},
                                           {"packet", PacketFailure::hostPacketError}}));
}

// The lambdas in the table capture nothing, so they convert to this function pointer. Those that
// use choice spell out Words, since on an auto parameter that call would need the template
// keyword.
struct Command {
  std::string_view name;
  void (*play)(ScriptDriver& driver, Words& words);
};

// clang-format off
constexpr Command kCommands[] = {
    {"tap", tap},
    {"open", [](auto& driver, auto& words) { driver.open(words.word()); }},
    {"change", [](auto& driver, auto& words) { driver.change(words.word()); }},
    {"close", [](auto& driver, auto& words) { driver.close(words.word()); }},
    {"back", [](auto& driver, auto&) { driver.back(); }},
    {"type", [](auto& driver, auto& words) { driver.type(words.rest()); }},
    {"drag", drag},
    {"push", push},
    {"push-raw", pushRaw},
    {"server", [](auto& driver, Words& words) { driver.setServerOn(words.choice<bool>({{"on", true}, {"off", false}})); }},
    {"fail", fail},
    {"wait", [](auto& driver, auto& words) { driver.wait(words.number(0, kLongestWait)); }},
    {"time", [](auto& driver, auto& words) { driver.setTime(static_cast<int64_t>(words.number(0, kLatestTime))); }},
    {"relogin", [](auto& driver, Words& words) { driver.relogin(words.choice<bool>({{"same", true}, {"other", false}})); }},
    {"shot", [](auto& driver, auto& words) { driver.shot(std::string(words.rest())); }},
};
// clang-format on

}  // namespace

std::string playCommand(ScriptDriver& driver, std::string_view line) {
  Words words(line);
  const std::string_view name = words.empty() ? "#" : words.word();
  if (name.starts_with('#')) return {};

  if (name == "dump" || name == "catalogue") {
    // Taken before the frame runs, so the output shows the state that the last command left.
    std::string json = name == "dump" ? dumpJson(driver.host()) : catalogueJson(driver.pageNames());
    driver.frame();
    return json;
  }
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw ScriptError(fmt::format("there is no command {}", name));
  command->play(driver, words);
  return {};
}

int playScript(ScriptDriver& driver, std::istream& script, std::string_view scriptName, std::ostream& output,
               bool keepGoing) {
  bool refused = false;
  std::string line;
  // The refusal is tested before getline, so nothing more is read from the stream after it unless
  // keepGoing is set.
  for (int number = 1; (keepGoing || !refused) && std::getline(script, line); ++number) {
    try {
      // std::endl flushes, so a program reading the output through a pipe gets each answer at
      // once.
      if (const std::string printed = playCommand(driver, line); !printed.empty()) output << printed << std::endl;
    } catch (const std::exception& error) {
      std::cerr << scriptName << ':' << number << ": " << error.what() << '\n';
      refused = true;
    }
  }
  // A refused command outweighs errors the client reported.
  if (refused) return 2;
  return driver.host().diagnostics().errorCount() > 0 ? 1 : 0;
}
