/*
 * Does the shared work of the report popups: a derived page builds its lines in showReport and
 * hands them to showLines, which stacks them and returns the height reached. onEnter empties the
 * list first, so a report that adds nothing leaves no old lines behind.
 */
#include "battle/report/BattleReportPage.h"

#include "battle/playback/BattleLines.h"
#include "host/frame/Messages.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"

namespace {

constexpr float kLineBoxHeight = 200;
constexpr float kFontSize = 20;

}  // namespace

BattleReportPage::BattleReportPage(Game& game, std::string name, std::string layoutFile, Spacing spacing)
    : Page(game, std::move(name), {.layoutFile = std::move(layoutFile)}), spacing_(spacing) {
  // The name check keeps pushes of other pages from redrawing this one.
  onMessage<MsgMainFramePushPage>([this](const MsgMainFramePushPage& push) {
    if (push.pageName == this->name()) onEnter();
  });
}

void BattleReportPage::onEnter() {
  node<ScrollView>("mContent").container().removeAllChildren();
  showReport();
}

float BattleReportPage::showLines(const BattleLines& report) {
  auto& view = node<ScrollView>("mContent");
  const Size lineBox{spacing_.lineWidth, kLineBoxHeight};
  float height = spacing_.bottom;
  for (size_t number = report.lines().size(); number > 0; --number) {
    const auto label = view.scene().make<HostHTMLLabel>(report.lines()[number - 1], lineBox, kFontSize);
    label->setAnchorPoint({0, 0});
    label->setPosition({spacing_.left, height});
    view.container().addChild(label, 0, static_cast<int>(number));
    // With bottom 10, gap 5 and labels 30 and 20 high, the lines stand at 10 and 45, and 70 is
    // returned.
    height += label->contentSize().height + spacing_.gap;
  }
  view.setScrollSize({kContentWidth, height});
  view.scrollToTop();
  return height;
}
