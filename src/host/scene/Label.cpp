#include "host/scene/Label.h"

#include <algorithm>
#include <optional>

#include "host/Utf8.h"
#include "host/scene/Scene.h"
#include "host/scene/TextFlow.h"

namespace {

constexpr float kSmallestFontSize = 11;
// A word too long for its line is kept whole by drawing the text at no less than this share of the size at which it
// fits otherwise: a name a little wider than its badge shrinks, a word longer than that breaks at the text's size.
// A share, not a number of pixels, so that the same words are kept whole at every size.
constexpr float kWholeWordShrink = 0.85f;
constexpr std::string_view kEllipsis = "...";

// Lays texts out for one box.
struct Fitter {
  const TextMetrics& metrics;
  Size box;
  bool wraps;
  TextAlign alignment;

  FlowedText flow(std::string_view text, float fontSize) const {
    return flowText(plainParagraphs(text, fontSize, alignment), metrics, wraps ? box.width : 0);
  }

  bool fits(const FlowedText& flowed) const {
    return (box.width <= 0 || flowed.size.width <= box.width + kFitMargin) &&
           (box.height <= 0 || flowed.size.height <= box.height + kFitMargin);
  }

  // Flows the text at the largest size that `fitting` takes, from `fontSize` a pixel at a time down to `floor`;
  // nothing if it takes none. `fontSize` itself is always tried.
  std::optional<FlowedText> shrinkUntil(std::string_view text, float& fontSize, float floor, auto&& fitting) const {
    for (;; --fontSize) {
      FlowedText flowed = flow(text, fontSize);
      if (fitting(flowed)) return flowed;
      if (fontSize - 1 < floor) return std::nullopt;
    }
  }

  // The longest beginning of the text that fits with an ellipsis; the whole text if the box holds nothing at all.
  FlowedText cutShort(std::string_view text, float fontSize) const {
    std::vector<size_t> cuts;
    for (size_t at = 0; at < text.size(); at += firstCharacter(text.substr(at)).size) cuts.push_back(at);
    const auto flowUpTo = [&](size_t cut) {
      return flow(std::string(text.substr(0, cut)).append(kEllipsis), fontSize);
    };
    const auto tooLong = std::ranges::partition_point(cuts, [&](size_t cut) { return fits(flowUpTo(cut)); });
    return tooLong == cuts.begin() ? flow(text, fontSize) : flowUpTo(*std::prev(tooLong));
  }
};

}  // namespace

Label::Label(Scene& scene, std::string text, float fontSize)
    : Node(scene), text_(std::move(text)), fontSize_(fontSize), drawnFontSize_(fontSize) {
  setAnchorPoint({0.5f, 0.5f});
  layOut();
}

void Label::setString(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setFontSize(float fontSize) {
  fontSize_ = fontSize;
  layOut();
}

void Label::setBox(Size box, bool wraps) {
  box_ = box;
  wraps_ = wraps;
  layOut();
}

Size Label::boxSize() const {
  return {box_.width > 0 ? box_.width : contentSize().width, box_.height > 0 ? box_.height : contentSize().height};
}

void Label::setAlignment(TextAlign alignment) {
  alignment_ = alignment;
  layOut();
}

void Label::layOut() {
  lines_.clear();
  drawnFontSize_ = fontSize_;
  if (text_.empty()) return setContentSize({0, scene().textMetrics().lineHeight(fontSize_)});

  // The largest size that fits; if a word breaks there, a size a little smaller that keeps every word whole.
  const Fitter fitter{scene().textMetrics(), box_, wraps_, alignment_};
  const auto fits = [&](const FlowedText& each) { return fitter.fits(each); };
  const auto fitsWhole = [&](const FlowedText& each) { return fitter.fits(each) && !each.splitsAWord; };
  auto flowed = fitter.shrinkUntil(text_, drawnFontSize_, kSmallestFontSize, fits);
  if (flowed && flowed->splitsAWord) {
    float wholeSize = drawnFontSize_;
    const float floor = std::max(kSmallestFontSize, drawnFontSize_ * kWholeWordShrink);
    if (auto whole = fitter.shrinkUntil(text_, wholeSize, floor, fitsWhole)) {
      flowed = std::move(whole);
      drawnFontSize_ = wholeSize;
    }
  }
  if (!flowed) flowed = fitter.cutShort(text_, drawnFontSize_);

  for (TextRun& run : flowed->runs) lines_.push_back({std::move(run.text), run.frame});
  setContentSize(flowed->size);
}
