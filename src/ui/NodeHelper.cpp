/*
 * Dresses nodes by quality and adds rich-text labels and effect layouts to them. The frame setters
 * go through `getImageByQuality`, so a quality without a frame falls back to the default in one
 * place. The label functions all end in `addLabel`, which replaces or adds depending on whether a
 * tag is given, and then adjust the label it returns. The functions in `common` read their looks
 * from the host's settings instead.
 */
#include "ui/NodeHelper.h"

#include <stdexcept>

#include "config/GameConfig.h"
#include "host/Log.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Layout.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Scene.h"
#include "runtime/HostValues.h"

namespace {

// Shared by `setHostHTMLLabelDefaultPos` and the function built on it, so two marker nodes under
// the same parent replace each other's label.
constexpr int kTitleLabelTag = 1000;
constexpr int kTitleLabelOrder = 1;
constexpr std::string_view kStoneGlowLayout = "EquipAni02";

// A label is added beside its marker node and not inside it, so a node without a parent is an
// error that throws here.
Node& parentOf(const Node& node) {
  if (!node.parent()) throw std::logic_error("a rich-text label needs a place in a layout");
  return *node.parent();
}

HostHTMLLabel& addLabel(Node& parent, std::string markup, Size size, Point position, std::optional<int> tag) {
  auto label = parent.scene().make<HostHTMLLabel>(std::move(markup), size);
  label->setPosition(position);
  if (tag) {
    // The old child goes before the new one is added; with both in place, a removal by tag could
    // hit the wrong one.
    parent.removeChildByTag(*tag);
    label->setTag(*tag);
  }
  parent.addChild(label);
  return *label;
}

}  // namespace

namespace NodeHelper {

std::string getImageByQuality(int quality) {
  return GameConfig::QualityImage(QualityInfo::isValid(quality) ? quality : GameConfig::Default::Quality);
}

void setMenuItemQuality(View& view, std::string_view name, int quality) {
  view.setImage(name, getImageByQuality(quality));
}

void setQualityFrames(View& view, NodeValues<int> qualities) {
  for (const auto& [name, quality] : qualities) setMenuItemQuality(view, name, quality);
}

void setQualityBMFontLabels(View& view, NodeValues<int> qualities) {
  for (const auto& [name, quality] : qualities) {
    view.setColor(name, GameConfig::QualityColor(quality).value_or(GameConfig::ColorMap::COLOR_WHITE));
  }
}

void setNodeVisible(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setMenuEnabled(MenuItemImage* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

void setFrameQuality(MenuItemImage* button, int quality) {
  if (!button) return logWarning("Error in NodeHelper:setFrameQuality==> node is nil");
  // `getQuality` maps the number first, and the fallback to the default quality applies to its
  // result.
  const std::string frame = getImageByQuality(getQuality(quality));
  button->setNormalImage(frame);
  button->setSelectedImage(frame);
}

void setScaleByResInfoType(Node* node, int /*type*/, float scale) {
  if (!node) return logWarning("node is Null for set scale");
  node->setScale(scale);
}

HostHTMLLabel& addHtmlLable(Node& node, std::string markup, const HtmlLabelOptions& options) {
  // The node needs a parent of its own only when the options give none. The position is taken over
  // as it stands, without conversion, so another parent should share the coordinates of the node's
  // parent.
  Node& parent = options.parent ? *options.parent : parentOf(node);
  auto& label =
      addLabel(parent, std::move(markup), options.size.value_or(node.boxSize()), node.position(), options.tag);
  label.setAnchorPoint(node.anchorPoint());
  label.setScaleX(node.scaleX());
  label.setScaleY(node.scaleY());
  return label;
}

HostHTMLLabel& setHostHTMLLabel(Node& node, Size size, Point position, std::string markup) {
  return addLabel(parentOf(node), std::move(markup), size, position, std::nullopt);
}

HostHTMLLabel& setHostHTMLLabelAutoFixPosition(Node& node, Size size, std::string markup) {
  // Sets the node's anchor over the lower left one that the inner call has just given; tag and
  // order stay.
  auto& label = setHostHTMLLabelDefaultPos(node, size, std::move(markup));
  label.setAnchorPoint(node.anchorPoint());
  return label;
}

HostHTMLLabel& setHostHTMLLabelDefaultPos(Node& node, Size size, std::string markup) {
  auto& label = addLabel(parentOf(node), std::move(markup), size, node.position(), kTitleLabelTag);
  label.setAnchorPoint({0, 0});
  label.setZOrder(kTitleLabelOrder);
  return label;
}

void showEffect(View& view, std::string_view nodeName, std::string_view layoutName) {
  Node* holder = view.findNode(nodeName);
  if (!holder) return;
  // Runs for an empty layout name as well, so hiding the node also removes the effect that was in
  // it.
  holder->removeAllChildren();
  holder->setVisible(!layoutName.empty());
  if (layoutName.empty()) return;

  auto effect = holder->scene().createLayout(layoutName);
  // Centre on centre: in a holder of 100 by 60, the effect's middle lies at 50, 30.
  effect->setAnchorPoint({0.5f, 0.5f});
  effect->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
  holder->addChild(effect);
}

void addStoneAni(View& view, std::string_view nodeName, bool visible) {
  showEffect(view, nodeName, visible ? kStoneGlowLayout : "");
}

}  // namespace NodeHelper

namespace common {

void setQualityColor(Game& game, Node* node, int quality) {
  if (!node) return logWarning("Error in common:setQualityColor==> node is nil");
  // Maps the quality through `getQuality` before it goes into the setting's name.
  node->setColor(getColorFromSetting(game, numbered("FrameColor_Quality", getQuality(quality))));
}

// The number goes into the setting's name unmapped, unlike in `setQualityColor`, so the caller
// must pass one that the settings know. The two functions below do the same.
std::string getImageFileLargeQuality(Game& game, int quality) {
  return getSettingVar(game, numbered("ImageFileLargeQuality", quality));
}

std::string getMemBgImageFileQuality(Game& game, int quality) {
  return getSettingVar(game, numbered("MemBgImageFileQuality", quality));
}

std::string getQualityMaskImageFile(Game& game, int quality) {
  return getSettingVar(game, numbered("ImageFileQualityMask", quality));
}

}  // namespace common
