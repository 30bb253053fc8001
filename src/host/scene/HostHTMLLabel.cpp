/*
 * Turns markup into placed text runs, a plain text and a content size. Whatever changes the
 * markup, box, font size or alignment ends in layOut, which rebuilds all three from scratch, so
 * they always belong to the same state.
 */
#include "host/scene/HostHTMLLabel.h"

#include <algorithm>

#include "host/scene/RichText.h"
#include "host/scene/Scene.h"

namespace {

std::string joinTexts(const std::vector<Paragraph>& paragraphs) {
  std::string text;
  for (const Paragraph& paragraph : paragraphs) {
    if (&paragraph != &paragraphs.front()) text += '\n';
    for (const TextSpan& span : paragraph.spans) text += span.text;
  }
  return text;
}

}  // namespace

HostHTMLLabel::HostHTMLLabel(Scene& scene, std::string markup, Size box, float fontSize)
    : Node(scene), markup_(std::move(markup)), box_(box), fontSize_(fontSize) {
  layOut();
}

void HostHTMLLabel::setString(std::string markup) {
  if (markup == markup_) return;
  markup_ = std::move(markup);
  layOut();
}

void HostHTMLLabel::setBox(Size box) {
  box_ = box;
  layOut();
}

// A height of 0 sets no limit, and the margin forgives tiny excesses.
bool HostHTMLLabel::overflows() const { return box_.height > 0 && contentSize().height > box_.height + kFitMargin; }

void HostHTMLLabel::setFontSize(float fontSize) {
  fontSize_ = fontSize;
  layOut();
}

void HostHTMLLabel::setAlignment(TextAlign alignment) {
  alignment_ = alignment;
  layOut();
}

void HostHTMLLabel::layOut() {
  const std::vector<Paragraph> paragraphs = parseRichText(markup_, fontSize_, alignment_);
  const bool spansBox = std::ranges::any_of(paragraphs, [](const auto& p) { return p.alignment != TextAlign::Left; });
  FlowedText flowed = flowText(paragraphs, scene().textMetrics(), box_.width, spansBox ? box_.width : 0);
  // Joined from the paragraphs, not the flowed runs, so wrapping at the box's width adds no line
  // breaks.
  plainText_ = joinTexts(paragraphs);
  runs_ = std::move(flowed.runs);
  setContentSize(flowed.size);
}
