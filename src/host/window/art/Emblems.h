// The small drawings (a sword, a coin, an arrow) that generated pictures are made of, found by a word.
#pragma once

#include <string_view>

#include "host/window/art/Canvas.h"

struct Emblem {
  std::string_view words;  // separated by spaces
  Rgba color;
  std::string_view drawing;
};

const Emblem* findEmblem(std::string_view word);

// A drawing is a list of figures in a square of 100 by 100, each a letter and its numbers:
//   P x y x y ...      polygon         L width x y x y ...       line
//   C x y radius       circle          E x y radiusX radiusY     ellipse
//   R x y w h radius   box             A x y radius width from to  arc
//   S x y outer inner points  star
// Capitals make the body; small letters are details, painted darker on top of it.
void paintDrawing(Canvas& canvas, Box box, std::string_view drawing, Rgba color);
