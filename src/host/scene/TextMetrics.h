// How large text is. Both fronts use the same implementation, so pages measure alike with and without a window.
#pragma once

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  virtual float advance(char32_t character, float fontSize) const = 0;
  virtual float lineHeight(float fontSize) const = 0;
};

inline constexpr float kDefaultFontSize = 22;
