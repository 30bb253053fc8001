#include "host/scene/LayoutParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "host/scene/Scene.h"
#include "host/scene/SkeletonNode.h"
#include "host/scene/Sprite.h"
#include "host/scene/TimelineParser.h"
#include "host/scene/Words.h"

namespace {

using Unit = Length::Unit;
using Corner = std::array<Align, 2>;

constexpr Length kFill{Unit::Fill};
constexpr Size kButtonSize{160, 56};
constexpr float kCaptionMargin = 8;
constexpr std::string_view kButtonImage = "UI/button.png";
constexpr Point kCenter{0.5f, 0.5f};
constexpr Point kTopLeft{0, 1};
constexpr Point kBottomLeft{0, 0};

// A node whose size isn't settled yet: that takes both its content and its parent.
struct Draft {
  NodeSpec spec;
  std::optional<Length> lengths[2];
  bool isGreedy[2] = {false, false};  // its content wants all the room there is
  bool isPlaced = false;              // by at, x or y
};

Length pixels(float value) { return {Unit::Pixels, value}; }

bool runsAlong(Arrangement arrangement, Axis axis) {
  return arrangement == (axis == kX ? Arrangement::Row : Arrangement::Column);
}

Point anchorAt(Align horizontal, Align vertical) { return {fractionOf(horizontal), 1 - fractionOf(vertical)}; }

std::optional<Length> takeLength(LayoutElement& element, std::string_view key) {
  const std::string text = element.takeText(key);
  if (text.empty()) return std::nullopt;
  if (text == "fill") return kFill;
  if (text == "auto") return Length{Unit::Auto};
  const bool isPercent = text.ends_with('%');
  const auto number = parseFloat(std::string_view(text).substr(0, text.size() - isPercent));
  if (!number || *number < 0) element.failValue(key, text, "pixels, a percentage, fill or auto");
  return Length{isPercent ? Unit::Percent : Unit::Pixels, *number};
}

std::optional<Corner> takeCorner(LayoutElement& element, std::string_view key) {
  using enum Align;
  return element.takeChoice<Corner>(key, {{"center", {Center, Center}},
                                          {"top", {Center, Start}},
                                          {"bottom", {Center, End}},
                                          {"left", {Start, Center}},
                                          {"right", {End, Center}},
                                          {"top-left", {Start, Start}},
                                          {"top-right", {End, Start}},
                                          {"bottom-left", {Start, End}},
                                          {"bottom-right", {End, End}}});
}

void readAlignment(LayoutElement& element, NodeSpec& spec, Corner usual) {
  using enum Align;
  spec.axes[kX].content =
      element.takeChoice<Align>("align", {{"left", Start}, {"center", Center}, {"right", End}, {"spread", Spread}})
          .value_or(usual[kX]);
  spec.axes[kY].content =
      element.takeChoice<Align>("valign", {{"top", Start}, {"center", Center}, {"bottom", End}, {"spread", Spread}})
          .value_or(usual[kY]);
}

void readPadding(LayoutElement& element, NodeSpec& spec) {
  const std::vector<float> pad = element.takeNumbers("pad");
  if (pad.empty()) return;
  if (pad.size() == 3 || pad.size() > 4) element.fail("pad takes one, two or four numbers");
  spec.axes[kY].padStart = pad[0];
  spec.axes[kX].padEnd = pad[1 % pad.size()];
  spec.axes[kY].padEnd = pad[2 % pad.size()];
  spec.axes[kX].padStart = pad[3 % pad.size()];
}

void readPlace(LayoutElement& element, Draft& draft, Arrangement parent) {
  auto at = takeCorner(element, "at");
  const auto x = element.takeNumber("x");
  const auto y = element.takeNumber("y");
  draft.isPlaced = at || x || y;
  if (!at && draft.isPlaced && parent == Arrangement::Stack) at = Corner{Align::Start, Align::Start};
  for (const Axis axis : {kX, kY}) {
    if (at) draft.spec.axes[axis].at = (*at)[axis];
    draft.spec.axes[axis].offset = (axis == kX ? x : y).value_or(0);
  }
}

void readLook(LayoutElement& element, NodeSpec& spec) {
  if (const auto anchor = takeCorner(element, "anchor")) spec.anchor = anchorAt((*anchor)[kX], (*anchor)[kY]);
  spec.color = element.takeColor("color").value_or(Color{});
  spec.opacity = element.takeNumber("opacity").value_or(1);
  if (spec.opacity < 0 || spec.opacity > 1) element.fail("opacity runs from 0 to 1");
  spec.scale = element.takeNumber("scale").value_or(1);
  spec.rotation = element.takeNumber("rotation").value_or(0);
  spec.tag = element.takeInt("tag").value_or(Node::kNoTag);
  spec.zOrder = element.takeInt("z").value_or(0);
  spec.isHidden = element.takeFlag("hidden");
}

void defaultSize(Draft& draft, Length width, Length height) {
  if (!draft.lengths[kX]) draft.lengths[kX] = width;
  if (!draft.lengths[kY]) draft.lengths[kY] = height;
}

// Whether a child of no given size takes its parent's whole width or height anyway.
bool stretches(const Draft& child, Arrangement parent, Axis axis) {
  if (child.spec.widget == Widget::Label) return axis == kX && parent != Arrangement::Row;
  if (child.spec.widget == Widget::Rich) return axis == kX;
  if (parent == Arrangement::Stack) return !child.isPlaced;
  return parent == Arrangement::Grid || (parent == Arrangement::Column && axis == kX);
}

// Settles the child's size, and passes its wish for room on to the parent.
void adopt(Draft& parent, Draft child) {
  const Arrangement arrangement = parent.spec.arrangement;
  for (const Axis axis : {kX, kY}) {
    AxisSpec& settled = child.spec.axes[axis];
    bool wantsRoom = child.isGreedy[axis];
    if (const auto& given = child.lengths[axis]) {
      settled.length = *given;
      wantsRoom =
          given->unit == Unit::Percent || (given->unit == Unit::Fill && (wantsRoom || runsAlong(arrangement, axis)));
    } else {
      settled.length.unit = wantsRoom || stretches(child, arrangement, axis) ? Unit::Fill : Unit::Auto;
      settled.shrinks = axis == kX;
    }
    parent.isGreedy[axis] = parent.isGreedy[axis] || wantsRoom;
  }
  parent.spec.children.push_back(std::move(child.spec));
}

std::string withLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

class Parser {
 public:
  Parser(const Scene& scene, const EmbedLayout& embed) : scene_(scene), embed_(embed) {}

  LayoutSpec parse(LayoutElement& root) {
    LayoutSpec layout{root.takeText("name")};
    Draft draft{.lengths = {takeLength(root, "w"), takeLength(root, "h")}};
    draft.spec.widget = Widget::Root;
    readBox(root, draft, Arrangement::Stack);
    draft.spec.anchor = kBottomLeft;
    readLook(root, draft.spec);
    root.refuseOtherAttributes();
    for (const Axis axis : {kX, kY}) draft.spec.axes[axis].length = draft.lengths[axis].value_or(kFill);
    layout.root = std::move(draft.spec);

    for (LayoutElement* element : timelines_) {
      Timeline timeline = parseTimeline(*element, names_);
      if (layout.timelines.contains(timeline.name))
        element->fail(fmt::format("two timelines are named \"{}\"", timeline.name));
      layout.timelines.emplace(timeline.name, timeline);
    }
    return layout;
  }

 private:
  Draft readNode(LayoutElement& element, const NodeSpec& parent) {
    Draft draft{.lengths = {takeLength(element, "w"), takeLength(element, "h")}};
    draft.spec.name = element.takeText("name");
    readPlace(element, draft, parent.arrangement);
    readKind(element, draft, parent);
    readLook(element, draft.spec);
    element.refuseOtherAttributes();
    claimName(element, draft.spec);
    return draft;
  }

  void claimName(const LayoutElement& element, const NodeSpec& spec) {
    if (!spec.name.empty() && !names_.emplace(spec.name, spec.opacity).second) {
      element.fail(fmt::format("two nodes are named \"{}\"", spec.name));
    }
  }

  void readKind(LayoutElement& element, Draft& draft, const NodeSpec& parent) {
    const std::string_view tag = element.tag;
    if (tag == "column") return readBox(element, draft, Arrangement::Column);
    if (tag == "row") return readBox(element, draft, Arrangement::Row);
    if (tag == "stack" || tag == "panel") return readBox(element, draft, Arrangement::Stack);
    if (tag == "grid") return readGrid(element, draft);
    if (tag == "node") return readPlainNode(element, draft);
    if (tag == "space") return readSpace(element, draft, parent.arrangement);
    if (tag == "label" || tag == "rich") return readText(element, draft, parent);
    if (tag == "sprite") return readSprite(element, draft);
    if (tag == "button") return readButton(element, draft);
    if (tag == "scroll") return readScroll(element, draft);
    if (tag == "touch") return readTouch(element, draft);
    if (tag == "skeleton") return readSkeleton(element, draft);
    if (tag == "layout") return readEmbed(element, draft);
    element.fail(fmt::format("there is no element or template <{}>", tag));
  }

  void readBox(LayoutElement& element, Draft& draft, Arrangement arrangement) {
    NodeSpec& spec = draft.spec;
    spec.arrangement = arrangement;
    spec.anchor = kCenter;
    spec.image = element.takeText("image");
    spec.gap = element.takeNumber("gap").value_or(0);
    const bool startsAtTop = arrangement == Arrangement::Column || arrangement == Arrangement::Grid;
    readAlignment(element, spec, {Align::Center, startsAtTop ? Align::Start : Align::Center});
    readPadding(element, spec);
    for (LayoutElement& child : element.children) {
      if (child.tag == "timeline") {
        timelines_.push_back(&child);
      } else {
        adopt(draft, readNode(child, spec));
      }
    }
    if (element.tag == "panel" || !spec.image.empty()) spec.hasBackground = true;
  }

  void readGrid(LayoutElement& element, Draft& draft) {
    const int columns = element.takeInt("cols").value_or(0);
    if (columns < 1) element.fail("<grid> needs \"cols\" of 1 or more");
    draft.spec.columns = static_cast<size_t>(columns);
    readBox(element, draft, Arrangement::Grid);
    draft.isGreedy[kX] = true;
  }

  void readPlainNode(LayoutElement& element, Draft& draft) {
    readBox(element, draft, Arrangement::Stack);
    draft.spec.anchor = kTopLeft;
    if (draft.spec.children.empty()) defaultSize(draft, pixels(0), pixels(0));
  }

  static void readSpace(const LayoutElement& element, Draft& draft, Arrangement parent) {
    element.refuseChildren();
    defaultSize(draft, runsAlong(parent, kX) ? kFill : pixels(0), runsAlong(parent, kY) ? kFill : pixels(0));
  }

  void readTextAndSize(LayoutElement& element, NodeSpec& spec) const {
    spec.text = scene_.translate(withLineBreaks(element.takeText("text")));
    spec.fontSize = element.takeNumber("size").value_or(kDefaultFontSize);
    if (spec.fontSize < 1) element.fail("size must be 1 or more");
  }

  void readText(LayoutElement& element, Draft& draft, const NodeSpec& parent) const {
    element.refuseChildren();
    NodeSpec& spec = draft.spec;
    const bool isRich = element.tag == "rich";
    spec.widget = isRich ? Widget::Rich : Widget::Label;
    readTextAndSize(element, spec);
    spec.lines = element.takeInt("lines").value_or(1);
    spec.wraps = element.takeFlag("wrap") || isRich || spec.lines > 1;
    for (const Axis axis : {kX, kY}) {
      spec.axes[axis].isUnbounded = draft.lengths[axis] && draft.lengths[axis]->unit == Unit::Auto;
    }
    const bool followsPlace = !isRich && parent.arrangement == Arrangement::Stack;
    const bool flowsDown = spec.wraps || spec.axes[kY].isUnbounded;
    readAlignment(element, spec,
                  {followsPlace ? spec.axes[kX].at.value_or(parent.axes[kX].content) : Align::Start,
                   flowsDown ? Align::Start : Align::Center});
    spec.anchor = anchorAt(isRich ? Align::Start : spec.axes[kX].content, spec.axes[kY].content);
    draft.isGreedy[kX] = spec.wraps || !spec.name.empty();
  }

  void readSprite(LayoutElement& element, Draft& draft) {
    draft.spec.widget = Widget::Sprite;
    draft.spec.mask = element.takeText("mask");
    readBox(element, draft, Arrangement::Stack);
    // One side in pixels makes a square.
    const auto given = draft.lengths[kX] ? draft.lengths[kX] : draft.lengths[kY];
    const Length side = given && given->unit == Unit::Pixels ? *given : pixels(Sprite::kDefaultSize.width);
    defaultSize(draft, side, side);
  }

  void readButton(LayoutElement& element, Draft& draft) {
    NodeSpec& spec = draft.spec;
    spec.widget = Widget::Button;
    spec.event = element.takeText("event");
    spec.selectedImage = element.takeText("selectedImage");
    spec.disabledImage = element.takeText("disabledImage");
    spec.isSelected = element.takeFlag("selected");
    spec.isDisabled = element.takeFlag("disabled");
    readBox(element, draft, Arrangement::Stack);
    if (spec.children.empty()) {
      spec.axes[kX].shrinks = !draft.lengths[kX];
      defaultSize(draft, pixels(kButtonSize.width), pixels(kButtonSize.height));
    }
    readCaption(element, draft);
  }

  void readCaption(LayoutElement& element, Draft& button) {
    Draft caption;
    NodeSpec& spec = caption.spec;
    spec.widget = Widget::Label;
    spec.anchor = kCenter;
    spec.name = element.takeText("label");
    readTextAndSize(element, spec);
    if (spec.text.empty() && spec.name.empty()) return;

    spec.color = element.takeColor("color").value_or(Color{});
    claimName(element, spec);
    AxisSpec& across = button.spec.axes[kX];
    if (button.spec.children.empty() && across.padding() == 0) across.padStart = across.padEnd = kCaptionMargin;
    if (button.spec.image.empty()) button.spec.image = kButtonImage;
    adopt(button, std::move(caption));
  }

  // Its one child is the box that scrolls.
  void readScroll(LayoutElement& element, Draft& draft) {
    using enum ScrollDirection;
    NodeSpec& spec = draft.spec;
    spec.widget = Widget::Scroll;
    spec.anchor = kBottomLeft;
    spec.direction = element
                         .takeChoice<ScrollDirection>(
                             "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}})
                         .value_or(Vertical);
    Draft content;
    readBox(element, content, spec.direction == Horizontal ? Arrangement::Row : Arrangement::Column);
    if (content.spec.hasBackground) element.fail("<scroll> has no image: put it in a <panel>");
    spec.children.push_back(std::move(content.spec));
    draft.isGreedy[kX] = draft.isGreedy[kY] = true;
  }

  void readTouch(LayoutElement& element, Draft& draft) {
    draft.spec.widget = Widget::Touch;
    draft.spec.swallows = element.takeFlag("swallow");
    draft.spec.priority = element.takeInt("priority").value_or(0);
    readBox(element, draft, Arrangement::Stack);
    draft.spec.anchor = kBottomLeft;
    defaultSize(draft, kFill, kFill);
  }

  static void readSkeleton(LayoutElement& element, Draft& draft) {
    element.refuseChildren();
    draft.spec.widget = Widget::Skeleton;
    draft.spec.anchor = kCenter;
    draft.spec.skeleton = element.takeText("skeleton");
    draft.spec.animation = element.takeText("animation");
    defaultSize(draft, pixels(SkeletonNode::kDefaultSize.width), pixels(SkeletonNode::kDefaultSize.height));
  }

  void readEmbed(LayoutElement& element, Draft& draft) const {
    element.refuseChildren();
    draft.spec.widget = Widget::Embed;
    draft.spec.embedded = embed_(element, element.takeRequired("use"));
    const NodeSpec& root = draft.spec.embedded->root;
    draft.spec.anchor = root.anchor;
    defaultSize(draft, root.axes[kX].length, root.axes[kY].length);
  }

  const Scene& scene_;
  const EmbedLayout& embed_;
  NodeOpacities names_;
  std::vector<LayoutElement*> timelines_;
};

}  // namespace

LayoutSpec parseLayout(LayoutElement root, const Scene& scene, const EmbedLayout& embed) {
  return Parser(scene, embed).parse(root);
}
