// Text measured with the game's real font. Needs no display, so layouts are the same on both fronts.
#pragma once

#include <memory>

class TextMetrics;

// Cheap to call: a font is opened on first use, which throws if it is not installed.
std::unique_ptr<TextMetrics> loadFontMetrics();
