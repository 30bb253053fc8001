/*
 * Stacks a rich text label above an optional footer and sizes the scroll area to fit both.
 */
#include "equip/pages/ScrollText.h"

#include "config/GameConfig.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"

namespace {

constexpr float kFontSize = 20;

}  // namespace

float showScrollText(ScrollView& view, std::string markup, float width, const std::shared_ptr<Node>& footer) {
  // Only the width is given; the height is read from the finished label.
  const auto label = view.scene().make<HostHTMLLabel>(std::move(markup), Size{width, 0}, kFontSize);
  const float footerHeight = footer ? footer->contentSize().height : 0;
  const float height = label->contentSize().height + footerHeight;
  // Anchored by its top left corner: with a label of 300 and a footer of 50 it hangs from 350 down
  // to 50, which leaves the lowest 50 for the footer.
  label->setAnchorPoint({0, 1});
  label->setPosition({0, height});

  Node& content = view.container();
  content.removeAllChildren();
  content.addChild(label, 0, GameConfig::Tag::HtmlLable + 1);
  if (footer) content.addChild(footer);
  view.setScrollSize({width, height});
  view.scrollToTop();
  return height;
}
