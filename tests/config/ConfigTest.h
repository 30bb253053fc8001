// A game that has nothing but its tables.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "config/Reward.h"
#include "host/Diagnostics.h"
#include "host/scene/TextMetrics.h"
#include "runtime/Game.h"

// GoogleTest finds this overload through the argument's type, so a failed comparison prints a
// reward as 10000_1002_5 instead of raw bytes.
inline void PrintTo(const Reward& reward, std::ostream* out) {
  *out << reward.type << '_' << reward.itemId << '_' << reward.count;
}

class ConfigTest : public testing::Test {
 protected:
  // Taking the errors here drops whatever start-up reported, so a test sees only its own.
  explicit ConfigTest(const HostOptions& options) : host(options, std::make_unique<NoMetrics>()) { errors(); }

  std::vector<std::string> errors() { return host.diagnostics().takeErrors(); }

  // Must stay above game, which is built from it.
  Host host;
  Game game{host};

 private:
  struct NoMetrics final : TextMetrics {
    float advance(char32_t, float) const override { return 1; }
    float lineHeight(float) const override { return 1; }
  };
};
