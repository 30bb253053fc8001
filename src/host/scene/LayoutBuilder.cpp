#include "host/scene/LayoutBuilder.h"

#include <algorithm>

#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/LayoutArranger.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Scene.h"
#include "host/scene/SkeletonNode.h"
#include "host/scene/Sprite.h"
#include "host/scene/TouchLayer.h"

namespace {

TextAlign textAlignOf(const NodeSpec& spec) {
  const Align align = spec.axes[kX].content;
  return align == Align::Start ? TextAlign::Left : align == Align::End ? TextAlign::Right : TextAlign::Center;
}

// To a text, 0 means no limit.
Size textBoxOf(const NodeSpec& spec, Size size) {
  return {spec.axes[kX].isUnbounded ? 0 : std::max(size.width, 1.f),
          spec.axes[kY].isUnbounded ? 0 : std::max(size.height, 1.f)};
}

// An embedded layout has its own look already, of which its element changes only what it names.
void applyLook(Node& node, const NodeSpec& spec) {
  node.setAnchorPoint(spec.anchor);
  node.setColor(spec.color);
  if (spec.opacity != 1) node.setOpacity(spec.opacity);
  if (spec.scale != 1) node.setScale(spec.scale);
  if (spec.rotation != 0) node.setRotation(spec.rotation);
  if (spec.isHidden) node.setVisible(false);
  node.setTag(spec.tag);
  node.setZOrder(spec.zOrder);
}

class Builder {
 public:
  explicit Builder(Layout& layout) : layout_(layout), scene_(layout.scene()), arranger_(scene_.textMetrics()) {}

  // Gives a box its size, its background and its children.
  void fill(Node& box, const NodeSpec& spec, Size size) {
    box.setContentSize(size);
    if (spec.hasBackground && (spec.widget == Widget::Root || spec.widget == Widget::Touch)) addBackground(box, spec);
    if (spec.children.empty()) return;
    const std::vector<Rect> frames = arranger_.childFrames(spec, size);
    for (size_t i = 0; i < frames.size(); ++i) box.addChild(build(spec.children[i], frames[i]));
  }

 private:
  std::shared_ptr<Node> build(const NodeSpec& spec, const Rect& frame) {
    std::shared_ptr<Node> node = make(spec, frame.size());
    applyLook(*node, spec);
    node->setPosition(frame.origin() + Point{frame.width * spec.anchor.x, frame.height * spec.anchor.y});
    if (!spec.name.empty()) {
      node->setName(spec.name);
      layout_.addVar(*node);
    }
    return node;
  }

  std::shared_ptr<Node> make(const NodeSpec& spec, Size size) {
    switch (spec.widget) {
      case Widget::Label:
        return makeLabel(spec, size);
      case Widget::Rich:
        return makeRich(spec, size);
      case Widget::Scroll:
        return makeScroll(spec, size);
      case Widget::Embed:
        return buildLayout(scene_, spec.embedded, size);
      default:
        break;
    }
    std::shared_ptr<Node> box = makeBox(spec);
    fill(*box, spec, size);
    return box;
  }

  std::shared_ptr<Node> makeBox(const NodeSpec& spec) {
    switch (spec.widget) {
      case Widget::Sprite:
        return scene_.make<CoverSprite>(spec.image, spec.mask, Size{});
      case Widget::Button:
        return makeButton(spec);
      case Widget::Touch:
        return makeTouch(spec);
      case Widget::Skeleton:
        return makeSkeleton(spec);
      default:
        return spec.hasBackground ? scene_.make<Scale9Sprite>(spec.image) : scene_.make<Node>();
    }
  }

  std::shared_ptr<Node> makeLabel(const NodeSpec& spec, Size size) {
    auto label = scene_.make<Label>("", spec.fontSize);
    label->setAlignment(textAlignOf(spec));
    label->setBox(textBoxOf(spec, size), spec.wraps);
    label->setString(spec.text);
    return label;
  }

  std::shared_ptr<Node> makeRich(const NodeSpec& spec, Size size) {
    auto label = scene_.make<HostHTMLLabel>("", textBoxOf(spec, size), spec.fontSize);
    label->setAlignment(textAlignOf(spec));
    label->setString(spec.text);
    return label;
  }

  std::shared_ptr<Node> makeScroll(const NodeSpec& spec, Size size) {
    auto view = scene_.make<ScrollView>(size, spec.direction);
    fill(view->container(), spec.children.front(), arranger_.scrollSize(spec, size));
    view->scrollToTop();
    return view;
  }

  std::shared_ptr<Node> makeButton(const NodeSpec& spec) {
    auto button = scene_.make<MenuItemImage>(spec.event, spec.image);
    button->setSelectedImage(spec.selectedImage);
    button->setDisabledImage(spec.disabledImage);
    button->setSelected(spec.isSelected);
    button->setEnabled(!spec.isDisabled);
    return button;
  }

  std::shared_ptr<Node> makeTouch(const NodeSpec& spec) {
    auto layer = scene_.make<TouchLayer>(Size{}, spec.swallows);
    layer->setTouchPriority(spec.priority);
    return layer;
  }

  std::shared_ptr<Node> makeSkeleton(const NodeSpec& spec) {
    auto skeleton = scene_.make<SkeletonNode>(spec.skeleton);
    skeleton->runAnimation(spec.animation);
    return skeleton;
  }

  void addBackground(Node& box, const NodeSpec& spec) {
    auto background = scene_.make<Scale9Sprite>(spec.image, box.contentSize());
    background->setAnchorPoint({0, 0});
    background->setColor(spec.color);
    box.addChild(std::move(background));
  }

  Layout& layout_;
  Scene& scene_;
  LayoutArranger arranger_;
};

}  // namespace

std::shared_ptr<Layout> buildLayout(Scene& scene, const std::shared_ptr<const LayoutSpec>& spec, Size size) {
  auto layout = scene.make<Layout>(spec);
  Builder(*layout).fill(*layout, spec->root, size);
  applyLook(*layout, spec->root);
  for (const auto& [name, timeline] : spec->timelines) {
    if (timeline.autoplays) layout->runAnimation(name);
  }
  return layout;
}
