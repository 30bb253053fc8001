/*
 * Turns paragraphs into positioned runs. glyphsOf() cuts a paragraph into measured glyphs,
 * breakLines() takes as many per line as fittingCount() allows, and makeLine() joins neighbours of
 * one span into a run. flowText() places the runs only after all lines are made, since alignment
 * needs the widest line and stacking needs the total height.
 */
#include "host/scene/TextFlow.h"

#include <algorithm>
#include <span>

#include "host/Utf8.h"

namespace {

constexpr char32_t kFirstIdeograph = 0x2e80;

// One character or image.
struct Glyph {
  // Points into the paragraph, as the bytes do, so a glyph must not outlive it.
  const TextSpan* span;
  std::string_view bytes;
  float width;
  bool isBlank;
  // Lines may break before and after it without a blank.
  bool standsAlone;
};

struct Line {
  std::vector<TextRun> runs;
  Size size;
  TextAlign alignment;
};

std::vector<Glyph> glyphsOf(const Paragraph& paragraph, const TextMetrics& metrics) {
  std::vector<Glyph> glyphs;
  for (const TextSpan& span : paragraph.spans) {
    if (!span.image.empty()) glyphs.push_back({&span, {}, span.imageSize.width, false, true});
    for (std::string_view rest = span.text; !rest.empty();) {
      const auto [code, length] = firstCharacter(rest);
      glyphs.push_back({&span, rest.substr(0, length), metrics.advance(code, span.style.fontSize), code == ' ',
                        code >= kFirstIdeograph});
      rest.remove_prefix(length);
    }
  }
  return glyphs;
}

// How many glyphs go on the next line: at least one. Blanks may hang over its end. A line that ends inside a word
// marks the text.
size_t fittingCount(std::span<const Glyph> glyphs, float wrapWidth, bool& splitsAWord) {
  if (wrapWidth <= 0) return glyphs.size();
  // Index of the glyph that would start the next line; 0 while there is no place to break.
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    width += glyphs[i].width;
    // The first glyph is taken at any width, or breakLines() would never get on.
    if (i == 0 || glyphs[i].isBlank) continue;
    // With glyphs 10 wide and a wrap width of 50, "ab cdefg" notes a break at "c" and overflows at
    // "e", so 3 glyphs are taken and "cdefg" fits the next line.
    if (glyphs[i - 1].isBlank || glyphs[i - 1].standsAlone || glyphs[i].standsAlone) lastBreak = i;
    if (width <= wrapWidth + kFitMargin) continue;
    if (lastBreak > 0) return lastBreak;
    splitsAWord = true;
    return i;
  }
  return glyphs.size();
}

Line makeLine(std::span<const Glyph> glyphs, const Paragraph& paragraph, const TextMetrics& metrics) {
  Line line{.alignment = paragraph.alignment};
  const TextSpan* span = nullptr;
  for (const Glyph& glyph : glyphs) {
    if (glyph.span != span) {
      span = glyph.span;
      const float height = span->image.empty() ? metrics.lineHeight(span->style.fontSize) : span->imageSize.height;
      line.runs.push_back({"", span->image, {line.size.width, 0, 0, height}, span->style.fontSize, span->style.color});
      line.size.height = std::max(line.size.height, height);
    }
    line.runs.back().text += glyph.bytes;
    line.runs.back().frame.width += glyph.width;
    line.size.width += glyph.width;
  }
  // Also used when a line held nothing but blanks that were trimmed.
  if (glyphs.empty()) line.size.height = metrics.lineHeight(paragraph.spans.front().style.fontSize);
  return line;
}

void breakLines(const Paragraph& paragraph, const TextMetrics& metrics, float wrapWidth, std::vector<Line>& lines,
                bool& splitsAWord) {
  const std::vector<Glyph> glyphs = glyphsOf(paragraph, metrics);
  std::span<const Glyph> rest = glyphs;
  // Runs once even without glyphs, so an empty paragraph still makes a line.
  do {
    auto taken = rest.first(fittingCount(rest, wrapWidth, splitsAWord));
    // Cut off before the trimming, so hanging blanks are dropped and don't open the next line. The
    // paragraph's last line keeps its blanks.
    rest = rest.subspan(taken.size());
    while (!rest.empty() && !taken.empty() && taken.back().isBlank) taken = taken.first(taken.size() - 1);
    lines.push_back(makeLine(taken, paragraph, metrics));
  } while (!rest.empty());
}

float indent(TextAlign alignment, float spare) {
  if (alignment == TextAlign::Left) return 0;
  return alignment == TextAlign::Center ? spare / 2 : spare;
}

}  // namespace

std::vector<Paragraph> plainParagraphs(std::string_view text, float fontSize, TextAlign alignment) {
  std::vector<Paragraph> paragraphs;
  // With "<=", an empty text gives one paragraph and "a\n" gives two, the second empty.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    paragraphs.push_back({{TextSpan{std::string(text.substr(start, end - start)), {fontSize}}}, alignment});
    start = end + 1;
  }
  return paragraphs;
}

FlowedText flowText(const std::vector<Paragraph>& paragraphs, const TextMetrics& metrics, float wrapWidth,
                    float leastWidth) {
  std::vector<Line> lines;
  FlowedText flowed{.size = {leastWidth, 0}};
  for (const Paragraph& paragraph : paragraphs) breakLines(paragraph, metrics, wrapWidth, lines, flowed.splitsAWord);

  for (const Line& line : lines) {
    flowed.size.width = std::max(flowed.size.width, line.size.width);
    flowed.size.height += line.size.height;
  }
  float bottom = flowed.size.height;
  for (Line& line : lines) {
    // y grows upwards, so the first line gets the highest place.
    bottom -= line.size.height;
    for (TextRun& run : line.runs) {
      run.frame.x += indent(line.alignment, flowed.size.width - line.size.width);
      // Centred in the line's height: text 20 high beside an image of 40 sits 10 above the bottom.
      run.frame.y = bottom + (line.size.height - run.frame.height) / 2;
      flowed.runs.push_back(std::move(run));
    }
  }
  return flowed;
}
