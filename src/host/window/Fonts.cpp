/*
 * Measures text from the real typefaces and remembers each character's width, so layouts that
 * measure the same text again needn't ask the font.
 */
#include "host/window/Fonts.h"

#include <cmath>
#include <unordered_map>

#include "host/scene/TextMetrics.h"
#include "host/window/Typefaces.h"

namespace {

constexpr float kLineSpacing = 1.2F;

class FontMetrics final : public TextMetrics {
 public:
  float advance(char32_t character, float fontSize) const override {
    const Typefaces::Face face = Typefaces::faceFor(fontSize);
    // Widths are kept per face, since the font size decides the face.
    auto& known = advances_[face];
    auto found = known.find(character);
    if (found == known.end()) found = known.emplace(character, typefaces_.advance(face, character)).first;
    // Cached widths are for size 1: 0.5 at size 20 gives 10.
    return found->second * fontSize;
  }

  float lineHeight(float fontSize) const override { return std::round(fontSize * kLineSpacing); }

 private:
  mutable Typefaces typefaces_;
  mutable std::array<std::unordered_map<char32_t, float>, Typefaces::kFaceCount> advances_;
};

}  // namespace

std::unique_ptr<TextMetrics> loadFontMetrics() { return std::make_unique<FontMetrics>(); }
