// Packets on a byte stream: opcode and body length, each 4 bytes big-endian, then the body.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/net/Link.h"

inline constexpr size_t kMaxFrameBody = 16 << 20;

void appendFrame(std::string& stream, int opcode, std::string_view body);

class FrameReader {
 public:
  // Adds a packet for each frame that `bytes` completes. Gives false, with a Corrupt event, for a frame that is too
  // long; the stream can't be read further.
  bool read(std::string_view bytes, std::vector<LinkEvent>& events);
  // The opcode of a frame whose header has come and whose body hasn't yet.
  std::optional<int> arriving() const;
  // The bytes of the frame that hasn't come whole yet.
  size_t arrivingBytes() const { return pending_.size(); }

 private:
  std::string pending_;
};
