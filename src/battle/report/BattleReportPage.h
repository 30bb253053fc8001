// The base of the popups that stack a report's lines in the scroll view "mContent", the first on top.
#pragma once

#include <string>

#include "runtime/Page.h"

class BattleLines;

class BattleReportPage : public Page {
 protected:
  // The lines stand in a view as wide as the screen.
  static constexpr float kContentWidth = 640;

  struct Spacing {
    float lineWidth = 0;
    float gap = 0;
    float left = 0;
    float bottom = 0;
  };

  BattleReportPage(Game& game, std::string name, std::string layoutFile, Spacing spacing);

  // On enter, and again when the next report comes while the popup is still open. The list is empty by then.
  virtual void showReport() = 0;
  // Gives the height that the lines take.
  float showLines(const BattleLines& report);

 private:
  void onEnter() final;

  Spacing spacing_;
};
