// What every list of skills shows of one: its icon, name, cost and description.
#pragma once

#include <string>
#include <string_view>

class View;

// Empty for a skill whose table row is missing.
struct SkillCard {
  // From a row of skill.txt or of skillEnhance.txt.
  template <class TableRow>
  static SkillCard of(const TableRow& row) {
    if (row.id == 0) return {};
    return {.icon = row.icon, .name = row.name, .cost = std::to_string(row.costMP), .description = row.describe};
  }

  std::string icon;
  std::string name;
  std::string cost;
  std::string description;
};

struct SkillCardLook {
  std::string_view iconNode = "mChestPic";
  std::string_view nameNode = "mSkillName";
  int lineWidth = 17;
};

void showSkillCard(View& view, const SkillCard& skill, const SkillCardLook& look = {});
