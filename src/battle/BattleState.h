// What the battle page's parts, and the chat panel on it, share for the whole run: `game.use<BattleState>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protobuf/Const_pb.h"

// The two panels that take turns on the battle page.
enum class BattlePageEnum { PAGE_BATTLE = 1, PAGE_CHAT };

struct BattleState {
  bool inBattleOrChat() const { return currentPageIndex == BattlePageEnum::PAGE_BATTLE; }

  // Seconds between the fight in play and the next. Every fight sets it before it is first read.
  std::int64_t g_waitingFightTime = 10000;
  // The boss or arena opponent who has been announced and not yet met.
  std::optional<std::string> nextChanllengeName;
  bool nextFightIsBoss = true;

  BattlePageEnum currentPageIndex = BattlePageEnum::PAGE_BATTLE;
  int currentChanel = Const_pb::CHAT_WORLD;
  // A finger drags over the chat or the log, which then don't jump to their newest line.
  bool chatPageInMove = false;
  // The face picker is open.
  bool isSelectChat = false;

  // Whether the player is in a guild, and in which.
  bool AllianceOpen = false;
  std::int64_t AllianceId = 0;
};
