#include "host/scene/LayoutArranger.h"

#include <algorithm>
#include <numeric>

#include "host/scene/RichText.h"

namespace {

using Unit = Length::Unit;

bool isText(const NodeSpec& spec) { return spec.widget == Widget::Label || spec.widget == Widget::Rich; }

bool fills(const NodeSpec& spec, Axis axis) { return spec.axes[axis].length.unit == Unit::Fill; }

float gapsBetween(size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// The room that x or y keeps a child of a stack from using.
float marginOf(const AxisSpec& axis) {
  if (!axis.at) return 0;
  return *axis.at == Align::Center ? 2 * std::abs(axis.offset) : std::max(0.f, axis.offset);
}

// How many children stand side by side.
size_t childrenPerLine(const NodeSpec& box) {
  if (box.arrangement == Arrangement::Grid) return box.columns;
  return box.arrangement == Arrangement::Column ? 1 : std::max<size_t>(box.children.size(), 1);
}

}  // namespace

Size LayoutArranger::sizeIn(const NodeSpec& spec, Size room) const {
  const float width = placeWithin(spec, kX, {0, room.width}, Align::Start, 0).length;
  return {width, placeWithin(spec, kY, {0, room.height}, Align::Start, width).length};
}

std::vector<Rect> LayoutArranger::childFrames(const NodeSpec& box, Size size) const {
  const Extents across = placeAcross(box, size.width);
  const Extents down = placeDown(box, size.height, across);
  std::vector<Rect> frames;
  for (size_t i = 0; i < across.size(); ++i) {
    frames.push_back({across[i].start, size.height - down[i].start - down[i].length, across[i].length, down[i].length});
  }
  return frames;
}

Size LayoutArranger::scrollSize(const NodeSpec& scroll, Size view) const {
  const NodeSpec& content = scroll.children.front();
  Size size = view;
  if (scroll.direction != ScrollDirection::Vertical) size.width = std::max(view.width, naturalWidth(content));
  if (scroll.direction != ScrollDirection::Horizontal)
    size.height = std::max(view.height, naturalHeight(content, size.width));
  return size;
}

Size LayoutArranger::textSize(const NodeSpec& spec, float wrapWidth) const {
  if (spec.text.empty()) return {};
  const auto read = spec.widget == Widget::Rich ? parseRichText : plainParagraphs;
  return flowText(read(spec.text, spec.fontSize, TextAlign::Left), metrics_, wrapWidth).size;
}

float LayoutArranger::naturalWidth(const NodeSpec& spec) const {
  if (isText(spec)) return textSize(spec, 0).width;
  if (spec.widget == Widget::Embed) return naturalWidth(spec.embedded->root);
  if (spec.widget == Widget::Scroll) return 0;
  float sum = 0;
  float widest = 0;
  for (const NodeSpec& child : spec.children) {
    const float width = wantedLength(child, kX, 0, 0) + marginOf(child.axes[kX]);
    sum += width;
    widest = std::max(widest, width);
  }
  const float padding = spec.axes[kX].padding();
  if (spec.arrangement == Arrangement::Row) return sum + gapsBetween(spec.children.size(), spec.gap) + padding;
  return widest * static_cast<float>(spec.columns) + gapsBetween(spec.columns, spec.gap) + padding;
}

float LayoutArranger::naturalHeight(const NodeSpec& spec, float width) const {
  if (isText(spec)) {
    const bool wraps = spec.wraps && !spec.axes[kX].isUnbounded;
    return std::max(metrics_.lineHeight(spec.fontSize) * static_cast<float>(spec.lines),
                    textSize(spec, wraps ? width : 0).height);
  }
  if (spec.widget == Widget::Embed) return naturalHeight(spec.embedded->root, width);
  if (spec.widget == Widget::Scroll) return 0;
  const std::vector<float> heights = lineHeights(spec, placeAcross(spec, width), 0);
  return std::accumulate(heights.begin(), heights.end(),
                         gapsBetween(heights.size(), spec.gap) + spec.axes[kY].padding());
}

// For a node that fills, what its content needs. The width counts only for heights.
float LayoutArranger::wantedLength(const NodeSpec& spec, Axis axis, float room, float width) const {
  const Length& length = spec.axes[axis].length;
  if (length.unit == Unit::Pixels) return length.value;
  if (length.unit == Unit::Percent) return room * length.value / 100;
  return axis == kX ? naturalWidth(spec) : naturalHeight(spec, width);
}

// Places a node that has this stretch to itself.
LayoutArranger::Extent LayoutArranger::placeWithin(const NodeSpec& spec, Axis axis, Extent room, Align usual,
                                                   float width) const {
  const AxisSpec& own = spec.axes[axis];
  const float most = std::max(0.f, room.length - marginOf(own));
  float length = fills(spec, axis) ? most : wantedLength(spec, axis, room.length, width);
  if (own.shrinks) length = std::min(length, most);
  const float inwards = own.at == Align::End ? -own.offset : own.offset;
  return {room.start + (room.length - length) * fractionOf(own.at.value_or(usual)) + inwards, length};
}

// Places the children of a row or column one after another.
LayoutArranger::Extents LayoutArranger::placeAlong(const NodeSpec& box, Axis axis, Extent inside,
                                                   const Extents& across) const {
  const size_t count = box.children.size();
  Extents extents(count);
  float spare = inside.length - gapsBetween(count, box.gap);
  float shrinkable = 0;
  float fillers = 0;
  for (size_t i = 0; i < count; ++i) {
    const NodeSpec& child = box.children[i];
    if (fills(child, axis)) {
      ++fillers;
      continue;
    }
    extents[i].length = wantedLength(child, axis, inside.length, axis == kY ? across[i].length : 0);
    spare -= extents[i].length;
    if (child.axes[axis].shrinks) shrinkable += extents[i].length;
  }

  const float share = fillers > 0 ? std::max(0.f, spare) / fillers : 0;
  const float squeeze = spare < 0 && shrinkable > 0 ? std::max(0.f, 1 + spare / shrinkable) : 1;
  spare = fillers > 0 ? 0 : std::max(0.f, spare);
  const Align align = box.axes[axis].content;
  const float extraGap = align == Align::Spread ? spare / static_cast<float>(count + 1) : 0;
  float cursor = inside.start + (align == Align::Spread ? extraGap : spare * fractionOf(align));
  for (size_t i = 0; i < count; ++i) {
    const AxisSpec& own = box.children[i].axes[axis];
    const float length = fills(box.children[i], axis) ? share : extents[i].length * (own.shrinks ? squeeze : 1);
    extents[i] = {cursor + own.offset, length};
    cursor += length + box.gap + extraGap;
  }
  return extents;
}

LayoutArranger::Extents LayoutArranger::placeAcross(const NodeSpec& box, float width) const {
  const AxisSpec& own = box.axes[kX];
  const Extent inside{own.padStart, std::max(0.f, width - own.padding())};
  if (box.arrangement == Arrangement::Row) return placeAlong(box, kX, inside, {});

  // A column and a stack are a grid of one column here.
  const float cell = (inside.length - gapsBetween(box.columns, box.gap)) / static_cast<float>(box.columns);
  Extents extents;
  for (const NodeSpec& child : box.children) {
    const auto column = static_cast<float>(extents.size() % box.columns);
    extents.push_back(placeWithin(child, kX, {inside.start + column * (cell + box.gap), cell}, own.content, 0));
  }
  return extents;
}

LayoutArranger::Extents LayoutArranger::placeDown(const NodeSpec& box, float height, const Extents& across) const {
  const AxisSpec& own = box.axes[kY];
  const Extent inside{own.padStart, std::max(0.f, height - own.padding())};
  if (box.arrangement == Arrangement::Column) return placeAlong(box, kY, inside, across);

  const bool isGrid = box.arrangement == Arrangement::Grid;
  const std::vector<float> heights = isGrid ? lineHeights(box, across, inside.length) : std::vector{inside.length};
  const float used = std::accumulate(heights.begin(), heights.end(), gapsBetween(heights.size(), box.gap));
  const size_t perLine = childrenPerLine(box);
  float top = inside.start + std::max(0.f, inside.length - used) * fractionOf(own.content);
  Extents extents;
  for (size_t i = 0; i < box.children.size(); ++i) {
    const Extent line{top, heights[i / perLine]};
    extents.push_back(placeWithin(box.children[i], kY, line, isGrid ? Align::Center : own.content, across[i].length));
    if ((i + 1) % perLine == 0) top += line.length + box.gap;
  }
  return extents;
}

// The height that each line of children needs.
std::vector<float> LayoutArranger::lineHeights(const NodeSpec& box, const Extents& across, float room) const {
  const size_t perLine = childrenPerLine(box);
  std::vector<float> heights;
  for (size_t i = 0; i < box.children.size(); ++i) {
    if (i % perLine == 0) heights.push_back(0);
    const NodeSpec& child = box.children[i];
    heights.back() =
        std::max(heights.back(), wantedLength(child, kY, room, across[i].length) + marginOf(child.axes[kY]));
  }
  return heights;
}
