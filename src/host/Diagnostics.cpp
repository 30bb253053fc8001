/*
 * Logs and counts every error, keeping at most 256 until they are taken.
 */
#include "host/Diagnostics.h"

#include <utility>

#include "host/Log.h"

namespace {
constexpr size_t kMostKept = 256;
}

void Diagnostics::error(std::string text) {
  // The log line comes first, as the push below moves the text away.
  writeLog(LogLevel::error, "{}", fmt::make_format_args(text));
  ++errorCount_;
  if (errors_.size() < kMostKept) errors_.push_back(std::move(text));
}

std::vector<std::string> Diagnostics::takeErrors() { return std::exchange(errors_, {}); }

void Diagnostics::report(std::string_view what, const std::exception& failure) {
  error(fmt::format("{}: {}", what, failure.what()));
}
