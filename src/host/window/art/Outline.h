// A shape to fill, made of closed polygons. Unlike the scene, pictures have y running downwards.
#pragma once

#include <vector>

struct Vertex {
  float x = 0;
  float y = 0;
};

struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Box inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  Box moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
  Vertex center() const { return {x + width / 2, y + height / 2}; }
  float shortSide() const { return width < height ? width : height; }
  // The centred square whose side is that share of the short side.
  Box square(float share = 1) const {
    const float side = shortSide() * share;
    return {center().x - side / 2, center().y - side / 2, side, side};
  }
};

class Outline {
 public:
  using Polygon = std::vector<Vertex>;

  // Each of these adds to the shape; angles are degrees, clockwise from three o'clock.
  Outline& polygon(Polygon corners);
  Outline& box(Box box, float radius = 0);
  Outline& border(Box box, float radius, float width);
  Outline& ellipse(Vertex center, float radiusX, float radiusY);
  Outline& circle(Vertex center, float radius) { return ellipse(center, radius, radius); }
  Outline& arc(Vertex center, float radius, float width, float from, float to);
  Outline& line(const Polygon& points, float width);
  Outline& star(Vertex center, float outerRadius, float innerRadius, int points);

  // This shape, drawn in a square of 100 by 100, stretched over the box.
  Outline fitted(Box box) const;
  const std::vector<Polygon>& polygons() const { return polygons_; }

 private:
  // Solid parts all wind one way and holes the other.
  std::vector<Polygon> polygons_;
};
