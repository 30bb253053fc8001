// The player's gift missions: `game.use<GiftList>()`.
#pragma once

#include <string>
#include <vector>

#include "protobuf/Mission.pb.h"

class Game;
struct GiftRow;

struct GiftList {
  // Those that can be claimed first, then by their type.
  std::vector<Mission_pb::ZQMissionInfo> entries;
  // Cleared when the gift page closes, so that its next opening asks again.
  bool GiftListReceived = false;
};

bool hasUngetReward(Game& game);
void ResetGiftPage(Game& game);
// Heard on any page.
void onReceiveGiftPackage(Game& game, const Mission_pb::ZQMissionListS& list);

// "Coins*500 Potion*2 ": what the gift holds for a hero of that profession.
std::string giftRewardText(Game& game, const GiftRow& gift, int profession);
