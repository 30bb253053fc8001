// The files of content/server/, cut into blocks. Bodies stay text until they are needed.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ContentFolder;
class Diagnostics;

namespace protocol {
struct OpcodeInfo;
}

// A stretch of a file: what stands between two braces, or just a place.
struct SampleText {
  std::string_view text;
  std::string_view file;
  int line = 0;
};

class SampleError : public std::runtime_error {
 public:
  SampleError(const SampleText& place, std::string_view reason);
};

// A packet to send, or the use of a named block.
struct SampleStep {
  double delay = 0;
  const protocol::OpcodeInfo* opcode = nullptr;  // null for a use
  SampleText body;                               // for a use, the block's name
};

struct SampleBlock {
  enum class Kind { On, Login, At, Every, Named };

  Kind kind = Kind::Named;
  const protocol::OpcodeInfo* request = nullptr;  // of an `on`
  SampleText match;                               // the fields that an `on` asks for; the directive's place in any case
  double number = 0;                              // the order of a `login`, the seconds of an `at` or `every`
  std::string_view account;                       // empty for all
  std::vector<SampleStep> steps;

  bool isFor(std::string_view name) const { return account.empty() || account == name; }
};

class SampleScript {
 public:
  // A fault is reported and ends the reading of its file.
  SampleScript(const ContentFolder& content, Diagnostics& diagnostics);
  SampleScript(const SampleScript&) = delete;

  bool isSound() const { return sound_; }

  // By file name, then as written.
  const std::deque<SampleBlock>& blocks() const { return blocks_; }

  // A block's packets, with those of the blocks it uses. Throws SampleError.
  std::vector<SampleStep> packetsOf(const SampleBlock& block) const;

  // What `fields NAME { ... }` defined; null if nothing did.
  const SampleText* findFields(std::string_view name) const;

 private:
  class Parser;

  void collect(const SampleBlock& block, double delay, int depth, std::vector<SampleStep>& packets) const;

  std::deque<std::string> storage_;  // file names and contents, which every view points into
  std::deque<SampleBlock> blocks_;
  std::map<std::string_view, const SampleBlock*> namedBlocks_;
  std::map<std::string_view, SampleText> namedFields_;
  bool sound_ = true;
};

// How deep named blocks and named fields may nest. Beyond it, one is taken to use itself.
inline constexpr int kMaxSampleDepth = 8;

// The length of the quoted string or the "#" comment that `text` starts with; neither goes past its line.
size_t stringOrCommentSize(std::string_view text);
