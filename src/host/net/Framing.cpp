/*
 * Writes frames onto a byte string and cuts them back out of a stream that arrives in pieces of
 * any size. Bytes of an unfinished frame wait in `pending_` for the next read.
 */
#include "host/net/Framing.h"

#include <fmt/core.h>

#include <cstdint>

namespace {

constexpr size_t kWordSize = 4;
constexpr size_t kHeaderSize = 2 * kWordSize;

void appendWord(std::string& stream, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>(word >> shift);
}

std::uint32_t wordAt(std::string_view stream, size_t offset) {
  std::uint32_t word = 0;
  // Without the cast, a signed byte of 0x80 or more would fill the higher bytes with ones.
  for (const char byte : stream.substr(offset, kWordSize)) word = word << 8 | static_cast<unsigned char>(byte);
  return word;
}

}  // namespace

void appendFrame(std::string& stream, int opcode, std::string_view body) {
  appendWord(stream, static_cast<std::uint32_t>(opcode));
  appendWord(stream, static_cast<std::uint32_t>(body.size()));
  stream += body;
}

bool FrameReader::read(std::string_view bytes, std::vector<LinkEvent>& events) {
  pending_ += bytes;
  std::string_view rest = pending_;
  while (rest.size() >= kHeaderSize) {
    const auto opcode = static_cast<int>(wordAt(rest, 0));
    const size_t size = wordAt(rest, kWordSize);
    // Checked before waiting for the body, so that a huge length can't keep `pending_` growing.
    if (size > kMaxFrameBody) {
      events.push_back({LinkEvent::Kind::Corrupt, opcode, fmt::format("a frame of {} bytes is too long", size)});
      pending_.clear();
      return false;
    }
    if (rest.size() < kHeaderSize + size) break;
    events.push_back({LinkEvent::Kind::Packet, opcode, std::string(rest.substr(kHeaderSize, size))});
    rest.remove_prefix(kHeaderSize + size);
  }
  // Only now, as `rest` points into `pending_`: with 30 bytes held and 5 left over, the first 25
  // go.
  pending_.erase(0, pending_.size() - rest.size());
  return true;
}

std::optional<int> FrameReader::arriving() const {
  // What is left after a read starts at a frame; it holds no whole frame.
  if (pending_.size() < kHeaderSize) return std::nullopt;
  return static_cast<int>(wordAt(pending_, 0));
}
