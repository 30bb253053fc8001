// The pause between two messages, counted in frame time on the input line.
#pragma once

#include <string_view>

#include "config/GameConfig.h"
#include "runtime/View.h"

class SendCooldown {
 public:
  struct InputLine {
    std::string_view label;
    std::string_view button;
    std::string_view promptKey;
  };

  explicit SendCooldown(InputLine line) : line_(line) {}

  void start() {
    mSurplusSecTime = GameConfig::Default::ChatCoolTime;
    mDurationTime = 0;
  }

  // The line is redrawn only as a second ends, so the button stays enabled through the first.
  void advance(View& view, double seconds) {
    if (mSurplusSecTime == 0) return;
    mDurationTime += seconds;
    if (mDurationTime <= 1) return;
    mDurationTime -= 1;
    --mSurplusSecTime;
    refreshSendBtnStatus(view);
  }

 private:
  void refreshSendBtnStatus(View& view) const {
    const bool isOver = mSurplusSecTime == 0;
    view.setText(line_.label, isOver ? view.text(line_.promptKey) : std::to_string(mSurplusSecTime) + "s");
    view.setEnabled(line_.button, isOver);
  }

  InputLine line_;
  int mSurplusSecTime = 0;
  double mDurationTime = 0;
};
