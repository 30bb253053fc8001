// Stacks a report's lines in a popup's scroll view "mContent", the first on top.
#pragma once

class BattleLines;
class View;

struct BattleReportList {
  float lineWidth = 0;
  float gap = 0;
  float left = 0;
  float bottom = 0;

  // Gives the height that the lines take.
  float show(View& popup, const BattleLines& report) const;
};
