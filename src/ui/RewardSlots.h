// Rewards shown as icons in quality frames, with their counts and names, and a tip for whoever taps one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/ResManagerForScript.h"
#include "ui/ItemTip.h"

// The nodes of one icon. A label that the layout lacks is left out.
struct ResourceCell {
  std::string picNode = "mPic";
  std::string frameNode = "mFrame";
  std::string countNode = "mNum";
  std::string nameNode = "mName";
};

// The nodes of a run of slots: each name is a stem followed by the slot's number.
struct RewardSlots {
  std::string mainNode = "mRewardNode";
  std::string countNode = "mNum";
  std::string nameNode = "mName";
  std::string frameNode = "mFrame";
  std::string picNode = "mPic";
  int startIndex = 1;
  // 2 for names such as "mPic01".
  int digits = 1;
  // The stem of the buttons that open tips, without digits: "onFeet" for "onFeet01". "" leaves them to the page.
  std::string tipEvent = "onFrame";
  // The stem of the nodes that tips open beside; the frames unless given.
  std::string tipNode;
  TipOptions tip;
};

namespace NodeHelper {

// Shows one resource and gives its record. An unknown one is reported and empties the cell; an empty entry, as an empty
// reward cell gives, empties it without a word.
std::optional<ResInfoScript> fillResource(View& view, const Reward& reward, const ResourceCell& cell = {});

// Shows the first `slotCount` rewards and hides the slots left over, and those that show nothing. The view answers the
// slots' taps from then on.
void fillRewardItemWithParams(View& view, const Rewards& rewards, int slotCount, const RewardSlots& slots);
void fillRewardItem(View& view, const Rewards& rewards, int slotCount = 4);

}  // namespace NodeHelper
