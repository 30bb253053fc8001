// Bodies that no sound server sends.
#pragma once

#include <string>
#include <vector>

#include "protobuf/Codec.h"

// An empty body, a cut-off one, random bytes, and well-formed nonsense: unknown ids, negative and huge numbers, long
// lists, bad UTF-8 and markup. The same opcode always gives the same bodies.
std::vector<std::string> hostileBodies(const protocol::OpcodeInfo& opcode);

// Replies and pushes.
bool isIncoming(const protocol::OpcodeInfo& opcode);
