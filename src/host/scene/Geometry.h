// Points, sizes, rectangles, colours and transforms. The y axis points upwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Point {
  float x = 0;
  float y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

// (x, y) is the lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float top() const { return y + height; }
  Point origin() const { return {x, y}; }
  Size size() const { return {width, height}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(Point point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
  Rect intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  bool operator==(const Color&) const = default;
};

// Reads "255 0 0" or "#ff0000".
std::optional<Color> parseColor(std::string_view text);
// The same, with white for a bad text.
Color parseColor3B(std::string_view text);

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  // The upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;
  // `inner` first, then this one.
  Transform operator*(const Transform& inner) const;
  // None when a scale is 0.
  std::optional<Transform> inverse() const;
};

enum class TextAlign { Left, Center, Right };
