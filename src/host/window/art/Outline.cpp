/*
 * Turns boxes, ellipses, arcs, lines and stars into closed polygons with short straight edges.
 * Nearly every figure goes through polygon(), which gives all solid parts the same winding; only a
 * border's hole is turned round afterwards.
 */
#include "host/window/art/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kDegreesPerSegment = 7.5F;

Vertex onCircle(Vertex center, float radius, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

// Adds both end points and follows the direction from from to to, which may run backwards. A
// quarter turn gives 12 segments and 13 corners.
void appendArc(Outline::Polygon& corners, Vertex center, float radius, float from, float to) {
  const float segments = std::max(1.F, std::ceil(std::abs(to - from) / kDegreesPerSegment));
  for (float i = 0; i <= segments; ++i) corners.push_back(onCircle(center, radius, std::lerp(from, to, i / segments)));
}

// Sums twice the signed area, which is positive for clockwise corners because y runs downwards.
// The corners must not be empty, since back() is read first.
bool isClockwise(const Outline::Polygon& corners) {
  float area = 0;
  Vertex previous = corners.back();
  for (const Vertex& corner : corners) {
    area += previous.x * corner.y - corner.x * previous.y;
    previous = corner;
  }
  return area >= 0;
}

}  // namespace

Outline& Outline::polygon(Polygon corners) {
  if (corners.size() < 3) return *this;
  if (!isClockwise(corners)) std::ranges::reverse(corners);
  polygons_.push_back(std::move(corners));
  return *this;
}

Outline& Outline::box(Box box, float radius) {
  if (box.shortSide() <= 0) return *this;
  // Limits the radius to half the short side, so 1000 on a box of 200 by 40 becomes 20 and gives a
  // pill.
  radius = std::clamp(radius, 0.F, box.shortSide() / 2);
  const Box core = box.inset(radius);
  Polygon corners;
  appendArc(corners, {core.x + core.width, core.y + core.height}, radius, 0, 90);
  appendArc(corners, {core.x, core.y + core.height}, radius, 90, 180);
  appendArc(corners, {core.x, core.y}, radius, 180, 270);
  appendArc(corners, {core.x + core.width, core.y}, radius, 270, 360);
  return polygon(std::move(corners));
}

Outline& Outline::border(Box outer, float radius, float width) {
  box(outer, radius);
  // A border too wide to leave a hole stays solid. Returning here also means that back() below is
  // the inner box just added.
  if (outer.inset(width).shortSide() <= 0) return *this;
  box(outer.inset(width), radius - width);
  std::ranges::reverse(polygons_.back());
  return *this;
}

Outline& Outline::ellipse(Vertex center, float radiusX, float radiusY) {
  Polygon corners;
  appendArc(corners, {}, 1, 0, 360);
  for (Vertex& corner : corners) corner = {center.x + corner.x * radiusX, center.y + corner.y * radiusY};
  return polygon(std::move(corners));
}

Outline& Outline::arc(Vertex center, float radius, float width, float from, float to) {
  Polygon corners;
  // Runs along the outer edge and back along the inner one, so even a full ring is a single
  // polygon with an open middle.
  appendArc(corners, center, radius + width / 2, from, to);
  appendArc(corners, center, radius - width / 2, to, from);
  return polygon(std::move(corners));
}

// Each stretch becomes its own polygon with a half circle at both ends. These overlap where
// stretches meet, which rounds the joints, and they reach half the width beyond the end points.
Outline& Outline::line(const Polygon& points, float width) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vertex from = points[i - 1];
    const Vertex to = points[i];
    const float heading = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    Polygon corners;
    appendArc(corners, to, width / 2, heading - 90, heading + 90);
    appendArc(corners, from, width / 2, heading + 90, heading + 270);
    polygon(std::move(corners));
  }
  return *this;
}

Outline& Outline::star(Vertex center, float outerRadius, float innerRadius, int points) {
  Polygon corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at -90 degrees, so the first tip points up; with five points the corners are 36
    // degrees apart.
    const float degrees = -90 + 180.F * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back(onCircle(center, i % 2 == 0 ? outerRadius : innerRadius, degrees));
  }
  return polygon(std::move(corners));
}

Outline Outline::fitted(Box box) const {
  Outline result = *this;
  for (Polygon& corners : result.polygons_) {
    // The point (50, 25) in a box at (10, 20) of 200 by 100 lands on (110, 45).
    for (Vertex& corner : corners) corner = {box.x + corner.x * box.width / 100, box.y + corner.y * box.height / 100};
  }
  return result;
}
