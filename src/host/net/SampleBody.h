// Makes a message of a body in the sample server's files: protobuf text with `&fields`, `$field` and `$now` in it.
#pragma once

#include <cstdint>
#include <memory>

#include "host/net/SampleScript.h"
#include "protobuf/Codec.h"

struct SampleContext {
  const SampleScript& script;
  const protocol::Message* request;  // what `$field` reads; may be null
  std::int64_t now;
};

// Required fields may be missing, and a field given twice takes its last value. Throws SampleError.
std::unique_ptr<protocol::Message> parseSampleBody(const protocol::OpcodeInfo& opcode, const SampleText& body,
                                                   const SampleContext& context);
