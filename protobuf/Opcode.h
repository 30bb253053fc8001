// An opcode that knows the type of its body, so that sending or reading the wrong message doesn't compile.
#pragma once

namespace protocol {

// The body of a request that has none, and of a reply of which only the arrival counts.
struct NoBody {};

template <class BodyType>
struct Opcode {
  using Body = BodyType;

  int number;

  constexpr operator int() const { return number; }
};

}  // namespace protocol
