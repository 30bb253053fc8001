// The guild of another player, as rankings and rooms show it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/GameConfig.h"

class View;

struct GuildLabel {
  bool inGuild = false;
  std::string name;
  // Written behind the name, if given.
  std::optional<std::int64_t> id;

  // From a ranking's entry, which names a guild only if it has both `allianceName` and `allianceId`.
  static GuildLabel of(const auto& entry) {
    return {entry.has_alliancename() && entry.has_allianceid(), entry.alliancename(), entry.allianceid()};
  }

  // Without a guild the label says so, in red.
  void show(View& view, std::string_view label, Color color = GameConfig::ColorMap::COLOR_DESCRIPTION_BLUE) const;
};
