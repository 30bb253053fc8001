/*
 * Fills the scroll view from the bottom up: a label is measured once it is made, and its height
 * plus the gap gives the place of the next one above it. The scroll size follows from the total.
 */
#include "battle/report/BattleReportList.h"

#include "battle/playback/BattleLines.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "runtime/View.h"

namespace {

constexpr float kContentWidth = 640;
constexpr float kLineBoxHeight = 200;
constexpr float kFontSize = 20;

}  // namespace

float BattleReportList::show(View& popup, const BattleLines& report) const {
  auto& view = popup.node<ScrollView>("mContent");
  view.container().removeAllChildren();
  float height = bottom;
  // The last line is placed first. Stopping at 0 keeps the unsigned index number - 1 from
  // wrapping.
  for (size_t number = report.lines().size(); number > 0; --number) {
    const auto label =
        view.scene().make<HostHTMLLabel>(report.lines()[number - 1], Size{lineWidth, kLineBoxHeight}, kFontSize);
    label->setAnchorPoint({0, 0});
    label->setPosition({left, height});
    view.container().addChild(label, 0, static_cast<int>(number));
    height += label->contentSize().height + gap;
  }
  view.setScrollSize({kContentWidth, height});
  view.scrollToTop();
  return height;
}
