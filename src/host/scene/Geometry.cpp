/*
 * Does the arithmetic of rectangles and transforms, and reads colours from text. Bad input gives
 * an empty optional rather than a made-up value, except in parseColor3B, which falls back to the
 * default colour.
 */
#include "host/scene/Geometry.h"

#include <algorithm>
#include <array>

#include "host/scene/Words.h"

namespace {

std::optional<Color> colorFromChannels(const std::array<std::string_view, 3>& texts, int base) {
  std::array<std::uint8_t, 3> channels{};
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto value = parseInt(texts[i], base);
    // Checked before the narrowing, which would turn 256 into 0.
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(*value);
  }
  return Color{channels[0], channels[1], channels[2]};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Rectangles that lie apart give a size of 0, never a negative one: spans 0 to 10 and 20 to 30
  // would otherwise give -10.
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

std::optional<Color> parseColor(std::string_view text) {
  if (text.size() == 7 && text.front() == '#') {
    return colorFromChannels({text.substr(1, 2), text.substr(3, 2), text.substr(5, 2)}, 16);
  }
  const auto words = splitWords(text);
  if (words.size() != 3) return std::nullopt;
  return colorFromChannels({words[0], words[1], words[2]}, 10);
}

Color parseColor3B(std::string_view text) { return parseColor(text).value_or(Color{}); }

// Maps one corner and the two edges that leave it; an edge pointing left or down moves the origin.
// A quarter turn (a 0, b 1, c -1, d 0) takes a 4 by 2 rectangle at 0, 0 to a 2 by 4 one at -2, 0.
Rect Transform::apply(const Rect& rect) const {
  const Point corner = apply(rect.origin());
  const Point across{a * rect.width, b * rect.width};
  const Point up{c * rect.height, d * rect.height};
  return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
          corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner shift goes through this transform too: a scale of 2 over a shift of 3 shifts by 6.
  const Point shift = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          shift.x,
          shift.y};
}

std::optional<Transform> Transform::inverse() const {
  const float determinant = a * d - b * c;
  // An exact test, which guards the divisions below; a tiny determinant still gives an inverse,
  // with huge factors.
  if (determinant == 0) return std::nullopt;
  return Transform{d / determinant,
                   -b / determinant,
                   -c / determinant,
                   a / determinant,
                   (c * ty - d * tx) / determinant,
                   (b * tx - a * ty) / determinant};
}
