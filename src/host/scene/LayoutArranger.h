// Works out how large the nodes of a layout are and where they go.
#pragma once

#include <vector>

#include "host/scene/LayoutSpec.h"

// Widths are settled before heights, since a text that wraps is as high as its width makes it.
class LayoutArranger {
 public:
  explicit LayoutArranger(const TextMetrics& metrics) : metrics_(metrics) {}

  Size sizeIn(const NodeSpec& spec, Size room) const;
  // One for each child of a box of this size, in the box's own space (y upwards).
  std::vector<Rect> childFrames(const NodeSpec& box, Size size) const;
  // The size of what scrolls in a view of this size.
  Size scrollSize(const NodeSpec& scroll, Size view) const;

 private:
  // A stretch of one axis, from the left or from the top.
  struct Extent {
    float start = 0;
    float length = 0;
  };
  using Extents = std::vector<Extent>;

  float naturalWidth(const NodeSpec& spec) const;
  float naturalHeight(const NodeSpec& spec, float width) const;
  Size textSize(const NodeSpec& spec, float wrapWidth) const;
  float wantedLength(const NodeSpec& spec, Axis axis, float room, float width) const;
  Extent placeWithin(const NodeSpec& spec, Axis axis, Extent room, Align usual, float width) const;
  Extents placeAlong(const NodeSpec& box, Axis axis, Extent inside, const Extents& across) const;
  Extents placeAcross(const NodeSpec& box, float width) const;
  Extents placeDown(const NodeSpec& box, float height, const Extents& across) const;
  std::vector<float> lineHeights(const NodeSpec& box, const Extents& across, float room) const;

  const TextMetrics& metrics_;
};
