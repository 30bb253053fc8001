// A stretch of one line in one style, or an inline image, ready to be drawn.
#pragma once

#include <optional>
#include <string>

#include "host/scene/Geometry.h"

struct TextRun {
  std::string text;
  std::string image;  // set instead of the text
  Rect frame;         // in the label's space; for text, one line height high
  float fontSize = 0;
  std::optional<Color> color;  // none: the label's own colour
};
