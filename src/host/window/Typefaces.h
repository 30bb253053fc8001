// The game's two fonts: a plain one, and a bold one for text of a title's size.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>

#include "host/window/Sdl.h"

class Typefaces {
 public:
  enum Face { kBody, kDisplay, kFaceCount };

  static Face faceFor(float fontSize);

  Typefaces() = default;
  ~Typefaces();
  Typefaces(const Typefaces&) = delete;
  Typefaces& operator=(const Typefaces&) = delete;

  // As a share of the font size.
  float advance(Face face, char32_t character);
  // White on nothing, and as wide as its characters' advances. Null for a text without width.
  SdlPtr<SDL_Surface> render(Face face, const std::string& text, float pixelSize);

 private:
  TTF_Font* font(Face face, float pixelSize);

  std::array<TTF_Font*, kFaceCount> fonts_{};
  std::array<float, kFaceCount> sizes_{};
  bool started_ = false;
};
