// First-time hints. Each shows once for a player and server on this device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Game;

struct NewbieGuideInfo {
  std::string title;
  // Rich text.
  std::string content;
};

namespace NewbieGuideManager {

// Shows the hint of a `GameConfig::NewbieGuide` key, unless it has been shown before.
void guide(Game& game, std::string_view guideKey);
// Nothing for a key that has no hint.
std::optional<NewbieGuideInfo> getPopUpInfo(Game& game, std::string_view guideKey);

}  // namespace NewbieGuideManager
