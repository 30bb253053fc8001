/*
 * Keeps each log line as text with a label that may be absent, and lays the labels out again
 * whenever a line is added. An append stores the text, drops the oldest line beyond the limit,
 * lets stackLabels make what is missing and move the rest, then scrolls if it may. As the text
 * outlives its label, the view can be emptied and filled again from wordList.
 * AddCotentIntoScrollView keeps its own height and index and shares only the scroll view.
 */
#include "battle/playback/BattleLogView.h"

#include "battle/BattleState.h"
#include "battle/playback/BattleActionLines.h"
#include "battle/playback/BattleLines.h"
#include "config/GameConfig.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "runtime/View.h"

namespace {

constexpr Size kLineBox{570, 64};
constexpr float kFontSize = 18;
constexpr float kContentWidth = 640;
constexpr int kEmptyLineTemplate = 22;
constexpr int maxContentSize = 100;

}  // namespace

BattleLogView::BattleLogView(View& page, std::string scrollViewName, Follow follow)
    : page_(page), scrollViewName_(std::move(scrollViewName)), follow_(follow) {}

void BattleLogView::AddCotentIntoSVByString(std::string text) {
  if (text.empty()) return;  // its template is missing
  wordList.push_back({std::move(text), {}});
  InsertWordContentInScrollView();
}

void BattleLogView::append(const BattleLines& lines) {
  for (const std::string& line : lines.lines()) AddCotentIntoSVByString(line);
}

void BattleLogView::appendAction(const BattleFighters& fighters, const BattleAction& action) {
  BattleLines lines(page_.game());
  AddActionIntoBattleLog(lines, fighters, action);
  append(lines);
}

void BattleLogView::AddEmptyLineCotentIntoSV() {
  AddCotentIntoSVByString(common::htmlTemplate(page_.game(), kEmptyLineTemplate));
}

void BattleLogView::RefreshOrInsertLastCotent(std::string text) {
  if (text.empty()) return;
  // After removeLabels the last line is only text, so there is nothing to rewrite and the new text
  // becomes a line of its own.
  if (wordList.empty() || !wordList.back().label) return AddCotentIntoSVByString(std::move(text));
  // The stored text follows the label, or labels made afresh later would show the old wording.
  wordList.back().text = text;
  wordList.back().label->setString(std::move(text));
}

void BattleLogView::RefreshWordContentInScrollView() {
  // The old labels have to go first, since stackLabels makes only those that are missing.
  removeLabels();
  stackLabels(1);
  showNewest();
}

void BattleLogView::removeLabels() {
  if (page_.has(scrollViewName_)) scrollView().container().removeAllChildren();
  for (Line& line : wordList) line.label.reset();
}

void BattleLogView::InitFightLogScrollView() {
  removeLabels();
  wordList.clear();
}

void BattleLogView::InsertWordContentInScrollView() {
  // Each append adds one line, so dropping one is enough: the 51st pushes out the first. Its label
  // must leave the container too, or it would stay in the view with no line to move it.
  if (wordList.size() > htmlLabelSize) {
    if (wordList.front().label) wordList.front().label->removeFromParent();
    wordList.pop_front();
  }
  // The first two lines keep a free band above them.
  stackLabels(wordList.size() <= 2 ? 2 : 1);
  const bool dragged = page_.game().use<BattleState>().chatPageInMove || scrollView().isDragging();
  if (follow_ == Follow::always || !dragged) showNewest();
}

void BattleLogView::stackLabels(float roomOfNew) {
  ScrollView& view = scrollView();
  float height = 0;
  // Goes from the newest line, at height 0, up to the oldest. With labels 20 high and a gap of 4,
  // two lines stand at 0 and 24 and the content is 48 high.
  for (size_t number = wordList.size(); number > 0; --number) {
    Line& line = wordList[number - 1];
    // Noted before the label is made, because the height below still has to know which lines were
    // new.
    const bool isNew = !line.label;
    if (isNew) {
      const auto label = makeLabel(line.text);
      view.container().addChild(label);
      line.label = label;
    }
    HostHTMLLabel& label = *line.label;
    label.setTag(static_cast<int>(number));
    label.setPosition({0, height});
    height += (label.contentSize().height + GameConfig::FightLogSlotWidth) * (isNew ? roomOfNew : 1);
  }
  view.setScrollSize({kContentWidth, height});
}

// A log that is still shorter than its view hangs from the top.
void BattleLogView::showNewest() const {
  ScrollView& view = scrollView();
  // Offset 0 shows the bottom, where the newest line is. Content of 120 in a view of 300 gives
  // 180, which lifts it to the top edge.
  view.setContentOffset({0, std::max(0.f, view.viewSize().height - view.scrollSize().height)});
}

void BattleLogView::AddCotentIntoScrollView(std::shared_ptr<HostHTMLLabel> label) {
  ScrollView& view = scrollView();
  // The label that held this index goes before the new one takes its tag. Indices run from 0 to 99
  // and start over, so the 101st label replaces the first.
  view.container().removeChildByTag(currentContentIndex);
  label->setPosition({0, currentSVPos});
  currentSVPos += label->contentSize().height;
  view.container().addChild(std::move(label), 0, currentContentIndex);
  view.setScrollSize({kContentWidth, currentSVPos});
  view.setContentOffset({0, view.viewSize().height - currentSVPos});
  currentContentIndex = (currentContentIndex + 1) % maxContentSize;
}

std::shared_ptr<HostHTMLLabel> BattleLogView::getOneHtmlContent(std::string text) {
  // Only true while the pool is still growing; once it holds 50 labels the index wraps first, and
  // the 51st call gets the first label with new text.
  if (poolIndex_ == pool_.size()) pool_.push_back(makeLabel(""));
  const auto label = pool_[poolIndex_];
  poolIndex_ = (poolIndex_ + 1) % htmlLabelSize;
  label->setString(std::move(text));
  return label;
}

std::shared_ptr<HostHTMLLabel> BattleLogView::makeLabel(std::string text) const {
  const auto label = page_.game().host().scene().make<HostHTMLLabel>(std::move(text), kLineBox, kFontSize);
  // A label's position is then its lower left corner, as stacking by height needs.
  label->setAnchorPoint({0, 0});
  return label;
}

ScrollView& BattleLogView::scrollView() const { return page_.node<ScrollView>(scrollViewName_); }
