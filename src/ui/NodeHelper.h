// Dressing for a layout's nodes beyond a view's own setters: quality frames and colours, added rich text, effects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/Quality.h"
#include "runtime/View.h"

class HostHTMLLabel;
class MenuItemImage;

namespace NodeHelper {

using common::getQuality;

// The frame of a quality; that of quality 1 for any that has none.
std::string getImageByQuality(int quality);
void setMenuItemQuality(View& view, std::string_view name, int quality);
void setQualityFrames(View& view, NodeValues<int> qualities);
// Colours labels by quality; white for any that has no colour.
void setQualityBMFontLabels(View& view, NodeValues<int> qualities);

// These take a node that may be null.

void setNodeVisible(Node* node, bool visible);
void setMenuEnabled(MenuItemImage* button, bool enabled);
// The frame of `getQuality(quality)`, pressed or not.
void setFrameQuality(MenuItemImage* button, int quality);
// Sizes a resource's icon. No kind of resource has a scale of its own.
void setScaleByResInfoType(Node* node, int type, float scale = 0.4f);

// Rich text put beside a node that marks its place. Where the layout has a <rich>, `View::setRichText` is enough.
// A label wraps at the width of its size and grows as high as it needs.

struct HtmlLabelOptions {
  // The label replaces the parent's child of this tag. Without one, each call adds another.
  std::optional<int> tag;
  // That of the node unless given.
  std::optional<Size> size;
  // That of the node unless given.
  Node* parent = nullptr;
};

// With the node's position, anchor and scale.
HostHTMLLabel& addHtmlLable(Node& node, std::string markup, const HtmlLabelOptions& options = {});
// At `position` in the node's parent. Each call adds another.
HostHTMLLabel& setHostHTMLLabel(Node& node, Size size, Point position, std::string markup);
// With the node's position and anchor, in place of the last label that this or the next function made there.
HostHTMLLabel& setHostHTMLLabelAutoFixPosition(Node& node, Size size, std::string markup);
// The same, but with its lower left corner at the node's position.
HostHTMLLabel& setHostHTMLLabelDefaultPos(Node& node, Size size, std::string markup);

// Empties the named node, if the layout has it, and plays an effect layout in its middle. "" hides the node instead.
void showEffect(View& view, std::string_view nodeName, std::string_view layoutName);
// The glow of a fine stone.
void addStoneAni(View& view, std::string_view nodeName, bool visible);

}  // namespace NodeHelper

namespace common {

using NodeHelper::setFrameQuality;
using NodeHelper::setScaleByResInfoType;

// The look of a quality as the host's settings give it.

void setQualityColor(Game& game, Node* node, int quality);
std::string getImageFileLargeQuality(Game& game, int quality);
std::string getMemBgImageFileQuality(Game& game, int quality);
std::string getQualityMaskImageFile(Game& game, int quality);

}  // namespace common
