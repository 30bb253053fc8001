// The log, written to stderr. Warnings and errors show; SPDLOG_LEVEL=info or debug in the environment shows more.
#pragma once

#include <fmt/core.h>

enum class LogLevel { debug, info, warning, error };

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);
// From now on, lines of this level and above show, whatever the environment said.
void setLogLevel(LogLevel level);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::warning, format, fmt::make_format_args(arguments...));
}
