// Faults that the client survives: each is logged, and kept for scripts and tests to see.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

class Diagnostics {
 public:
  void error(std::string text);

  // Runs `action`; an exception ends only that action and is reported under `what`. True when it ran through.
  template <class Action>
  bool protect(std::string_view what, Action&& action) {
    try {
      action();
      return true;
    } catch (const std::exception& failure) {
      report(what, failure);
      return false;
    }
  }

  // The errors since the last call, oldest first. A long run keeps only the first few hundred.
  std::vector<std::string> takeErrors();
  // How many there have been in the whole run.
  size_t errorCount() const { return errorCount_; }

 private:
  void report(std::string_view what, const std::exception& failure);

  std::vector<std::string> errors_;
  size_t errorCount_ = 0;
};
