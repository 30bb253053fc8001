// A picture in memory, and anti-aliased painting on it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/window/art/Outline.h"

// Laid out as the four bytes of a texture's pixel; the alpha is not multiplied in.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  Rgba mixed(Rgba other, float share) const;
  Rgba lighter(float share) const { return mixed({255, 255, 255, a}, share); }
  Rgba darker(float share) const { return mixed({8, 10, 20, a}, share); }
  Rgba faded(float opacity) const { return mixed({r, g, b, 0}, 1 - opacity); }
  bool operator==(const Rgba&) const = default;
};

constexpr Rgba rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
          alpha};
}

class Canvas {
 public:
  // Shapes are given in the scene's units, of which each takes `density` pixels.
  Canvas(int pixelWidth, int pixelHeight, float density);

  Box bounds() const;
  void fill(const Outline& shape, Rgba color) { fill(shape, color, color); }
  // A gradient from the shape's top to its bottom.
  void fill(const Outline& shape, Rgba top, Rgba bottom);
  // Erases everything outside the shape.
  void keepOnly(const Outline& shape);
  void removeColor();

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  Rgba* pixels() { return pixels_.data(); }
  Rgba pixel(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }

 private:
  int width_;
  int height_;
  float density_;
  std::vector<Rgba> pixels_;
};
