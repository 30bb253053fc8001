// A client with a silent server, and the times of the sample's third edition.
#pragma once

#include "pvp/PvpTest.h"

class CrossServerTest : public PvpTest {
 protected:
  // The dates shown are the device's; these are those of the table's zone.
  CrossServerTest() { options.settings["timeZone"] = "UTC+8"; }

  static constexpr int64_t kHour = 3600;
  static constexpr int64_t kDay = 24 * kHour;
  static constexpr int64_t kBet = 12 * kHour;
  static constexpr int64_t kBattle = kHour / 2;

  // 08:00 in UTC+8 on a day of March 2026, when each stage begins.
  static constexpr int64_t march(int day) { return 1773187200 + (day - 11) * kDay; }
  static constexpr int64_t signUpEnd() { return march(8) + 12 * kHour; }

  void at(int64_t time) { driver().setTime(time); }
};
