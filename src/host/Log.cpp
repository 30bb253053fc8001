/*
 * Writes the client's log lines to stderr through a single spdlog logger.
 */
#include "host/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace {

std::shared_ptr<spdlog::logger> openLog() {
  auto log = spdlog::stderr_logger_st("client");
  log->set_pattern("%T.%e %l: %v");
  log->set_level(spdlog::level::warn);
  // Comes after set_level, so that the environment overrides the default.
  spdlog::cfg::load_env_levels();
  return log;
}

spdlog::logger& theLog() {
  static const auto log = openLog();
  return *log;
}

spdlog::level::level_enum severityOf(LogLevel level) {
  // Indexed by LogLevel, so both orders must match: `warning` is 2 and picks `warn`.
  static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                      spdlog::level::err};
  return kLevels.at(static_cast<size_t>(level));
}

}  // namespace

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  const auto severity = severityOf(level);
  // A hidden line is dropped before any formatting is done.
  if (theLog().should_log(severity)) theLog().log(severity, fmt::vformat(format, arguments));
}

void setLogLevel(LogLevel level) { theLog().set_level(severityOf(level)); }
