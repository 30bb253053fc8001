/*
 * Builds one line from the server's time in the clock's zone and the message, and hands that same
 * line to both outlets.
 */
#include "runtime/ScriptDebug.h"

#include "host/Log.h"
#include "host/services/Clock.h"
#include "host/services/GameMaths.h"
#include "host/services/libOS.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

void ScriptLog(Game& game, std::string_view message) {
  const Clock& clock = game.host().clock();
  const auto now = GameMaths::toDate(clock.serverTime(), clock.zone());
  // Month to second are padded to two digits, so March appears as 03.
  const std::string text = fmt::format("ScriptError in {}-{:02}-{:02}-{:02}-{:02}-{:02} {}", now.year, now.month,
                                       now.day, now.hour, now.minute, now.second, message);
  game.reportError(text);
  if (common::targetPlatform(game) == common::platform::PLATFORM_WIN32) {
    game.host().os().showMessagebox(text, "Debug info");
  }
}
