// The picture that stands in for an image whose file is missing, derived from nothing but its path.
// docs/STYLE.md lists the words that it knows.
#pragma once

#include <string>
#include <string_view>

class Canvas;

// Paints over the whole canvas, and returns the text (initials, "VIP 3") to write in its middle, if any.
std::string paintTile(Canvas& canvas, std::string_view path);
