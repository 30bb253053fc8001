#include "host/window/Typefaces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array kFiles = {RPG_FONT_DIR "/DejaVuSans.ttf", RPG_FONT_DIR "/DejaVuSerif-Bold.ttf"};
constexpr float kSmallestDisplaySize = 28;
// The fonts' own grid: at this size no advance is rounded.
constexpr float kUnitsPerEm = 2048;
// Sizes are whole points, so a low resolution is what allows eighths of a pixel.
constexpr unsigned kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.F / kDotsPerInch;

// The scene adds up single advances, but the fonts kern and join letters even when told not to. A glyph that is blank
// and has no width in both of them keeps the letters apart.
std::string separated(const std::string& text) {
  std::string result;
  for (const char byte : text) {
    result += byte;
    if (byte > ' ' && byte <= '~') result += "\uFFFC";
  }
  return result;
}

}  // namespace

Typefaces::Face Typefaces::faceFor(float fontSize) { return fontSize >= kSmallestDisplaySize ? kDisplay : kBody; }

Typefaces::~Typefaces() {
  for (TTF_Font* font : fonts_) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

float Typefaces::advance(Face face, char32_t character) {
  int units = 0;
  TTF_GlyphMetrics32(font(face, kUnitsPerEm), character, nullptr, nullptr, nullptr, nullptr, &units);
  return static_cast<float>(units) / kUnitsPerEm;
}

SdlPtr<SDL_Surface> Typefaces::render(Face face, const std::string& text, float pixelSize) {
  return SdlPtr<SDL_Surface>(
      TTF_RenderUTF8_Blended(font(face, pixelSize), separated(text).c_str(), {255, 255, 255, 255}));
}

TTF_Font* Typefaces::font(Face face, float pixelSize) {
  if (!started_ && TTF_Init() != 0) throwSdlError("start the font library");
  started_ = true;
  TTF_Font*& font = fonts_[face];
  if (!font) {
    font = TTF_OpenFont(kFiles[face], 1);
    if (!font) throwSdlError(std::string("open the font ") + kFiles[face]);
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);  // the one mode that rounds no advance
  }
  if (sizes_[face] != pixelSize) {
    const int points = static_cast<int>(std::lround(std::max(pixelSize, 1.F) * kPointsPerPixel));
    TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch);
    sizes_[face] = pixelSize;
  }
  return font;
}
