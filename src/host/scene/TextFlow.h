// Breaks styled text into lines and places them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/TextMetrics.h"
#include "host/scene/TextRun.h"

// Sums of advances differ in their last bits; a text that is this much too large still fits.
inline constexpr float kFitMargin = 0.01f;

struct TextStyle {
  float fontSize = kDefaultFontSize;
  std::optional<Color> color;
};

struct TextSpan {
  std::string text;
  TextStyle style;
  std::string image;  // set instead of the text
  Size imageSize;
};

// It has at least one span, which gives an empty paragraph its height.
struct Paragraph {
  std::vector<TextSpan> spans;
  TextAlign alignment = TextAlign::Left;
};

struct FlowedText {
  std::vector<TextRun> runs;
  Size size;
  bool splitsAWord = false;  // a word too long for a line of its own goes on over the next ones
};

// One paragraph for each line of the text.
std::vector<Paragraph> plainParagraphs(std::string_view text, float fontSize, TextAlign alignment);

// Lines break at blanks, around images and ideographs, and inside a word only if it fills a line alone. A wrap width of
// 0 is none. Lines are aligned within the widest of them, or within `leastWidth` if that is more.
FlowedText flowText(const std::vector<Paragraph>& paragraphs, const TextMetrics& metrics, float wrapWidth,
                    float leastWidth = 0);
