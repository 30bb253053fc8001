// The three careers as the elite pages' layouts name them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stage/elite/EliteMapManager.h"

class View;

struct EliteCareer {
  int prof = 0;
  std::string_view name;

  // ("m", "CareerBG01") is "mWarriorCareerBG01".
  std::string between(std::string_view before, std::string_view after) const {
    return std::string(before).append(name).append(after);
  }
};

inline constexpr std::array<EliteCareer, 3> kEliteCareers{{{EliteMapManager::WarriorCareer, "Warrior"},
                                                           {EliteMapManager::HunterCareer, "Hunter"},
                                                           {EliteMapManager::MasterCareer, "Master"}}};

// Of three nodes that differ in the career's name, shows only that of the hero's career.
void showOwnCareer(View& view, std::string_view before = "m", std::string_view after = "CareerBG01");
