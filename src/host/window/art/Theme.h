// The panels, buttons and bars of the one dark theme: the pictures under "theme/".
#pragma once

#include <string_view>

#include "host/window/art/Canvas.h"

inline constexpr Rgba kBackdropColor = rgb(0x0d111c);

// Paints the surface of that name ("panel", "button-primary") over the whole canvas; false when there is none.
bool paintSurface(Canvas& canvas, std::string_view name);

// A coloured ground for a short text, such as a title.
void paintPlate(Canvas& canvas, Rgba color);

// A hollow frame in the colour of a quality from 1 to 5, so that the icon under it shows.
void paintQualityFrame(Canvas& canvas, int quality);
