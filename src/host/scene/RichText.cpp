#include "host/scene/RichText.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "host/scene/Words.h"

namespace {

constexpr float kLargestFontSize = 200;
constexpr float kLargestImageSide = 2048;

// A blank that doesn't break is a character of its own, which a line breaks at no more than at a letter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntities{
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", "\u00a0"}}};

struct Tag {
  std::string_view name;
  std::map<std::string_view, std::string_view> attributes;
  bool closes = false;
  bool isEmpty = false;

  std::string_view attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? "" : found->second;
  }

  float length(std::string_view key, float fallback, float largest) const {
    return std::clamp(parseFloat(attribute(key)).value_or(fallback), 1.f, largest);
  }
};

void skipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); }

std::string_view takeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

bool take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<std::string_view> takeValue(std::string_view& text) {
  for (const std::string_view quote : {"\"", "'"}) {
    if (!take(text, quote.front())) continue;
    const std::string_view value = takeUntil(text, quote);
    return take(text, quote.front()) ? std::optional(value) : std::nullopt;
  }
  return takeUntil(text, " ");
}

// The text is what stands between the angle brackets.
std::optional<Tag> parseTag(std::string_view text) {
  Tag tag;
  tag.closes = take(text, '/');
  tag.isEmpty = text.ends_with('/');
  if (tag.isEmpty) text.remove_suffix(1);
  tag.name = takeUntil(text, " ");
  for (skipBlanks(text); !text.empty(); skipBlanks(text)) {
    const std::string_view key = takeUntil(text, " =");
    skipBlanks(text);
    if (!take(text, '=')) return std::nullopt;
    skipBlanks(text);
    const auto value = takeValue(text);
    if (!value) return std::nullopt;
    tag.attributes[key] = *value;
  }
  return tag;
}

std::string decodeEntities(std::string_view text) {
  std::string decoded(takeUntil(text, "&"));
  while (!text.empty()) {
    const auto entity =
        std::ranges::find_if(kEntities, [&](const auto& known) { return text.starts_with(known.first); });
    const bool isKnown = entity != kEntities.end();
    decoded += isKnown ? entity->second : "&";
    text.remove_prefix(isKnown ? entity->first.size() : 1);
    decoded += takeUntil(text, "&");
  }
  return decoded;
}

class MarkupReader {
 public:
  MarkupReader(float fontSize, TextAlign alignment) : open_{{"", {fontSize}, alignment}} {}

  std::optional<std::vector<Paragraph>> read(std::string_view markup) {
    while (!markup.empty()) {
      if (take(markup, '\n')) {
        breakLine();
      } else if (take(markup, '<')) {
        const auto tag = parseTag(takeUntil(markup, ">"));
        if (!take(markup, '>') || !tag || !apply(*tag)) return std::nullopt;
      } else {
        spans_.push_back({decodeEntities(takeUntil(markup, "<\n")), open_.back().style});
      }
    }
    if (open_.size() > 1) return std::nullopt;
    endParagraph();
    return std::move(paragraphs_);
  }

 private:
  struct Scope {
    std::string_view tag;
    TextStyle style;
    TextAlign alignment;
  };

  bool apply(const Tag& tag) {
    if (tag.name == "br") {
      breakLine();
    } else if (tag.name == "img") {
      addImage(tag);
    } else if (tag.name == "font" || tag.name == "p") {
      if (tag.name == "p") endParagraph();
      if (tag.closes) return close(tag);
      if (!tag.isEmpty) open(tag);
    } else {
      return false;
    }
    return true;
  }

  void open(const Tag& tag) {
    Scope scope = open_.back();
    scope.tag = tag.name;
    scope.style.fontSize = tag.length("size", scope.style.fontSize, kLargestFontSize);
    if (const auto color = parseColor(tag.attribute("color"))) scope.style.color = color;
    const std::string_view alignment = tag.attribute("align");
    if (alignment == "left") scope.alignment = TextAlign::Left;
    if (alignment == "center") scope.alignment = TextAlign::Center;
    if (alignment == "right") scope.alignment = TextAlign::Right;
    open_.push_back(scope);
  }

  bool close(const Tag& tag) {
    if (open_.back().tag != tag.name) return false;
    open_.pop_back();
    return true;
  }

  void addImage(const Tag& tag) {
    if (tag.attribute("src").empty()) return;
    const TextStyle& style = open_.back().style;
    const float height = tag.length("height", style.fontSize, kLargestImageSide);
    const float width = tag.length("width", height, kLargestImageSide);
    spans_.push_back({"", style, std::string(tag.attribute("src")), {width, height}});
  }

  void breakLine() {
    if (spans_.empty()) spans_.push_back({"", open_.back().style});
    endParagraph();
  }

  void endParagraph() {
    if (!spans_.empty()) paragraphs_.push_back({std::exchange(spans_, {}), open_.back().alignment});
  }

  std::vector<Scope> open_;
  std::vector<TextSpan> spans_;
  std::vector<Paragraph> paragraphs_;
};

}  // namespace

std::vector<Paragraph> parseRichText(std::string_view markup, float fontSize, TextAlign alignment) {
  auto paragraphs = MarkupReader(fontSize, alignment).read(markup);
  return paragraphs ? std::move(*paragraphs) : plainParagraphs(markup, fontSize, alignment);
}
