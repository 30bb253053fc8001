// A fight's log in a scroll view: the newest 50 lines of rich text, the newest at the bottom.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/playback/BattleFighters.h"
#include "host/scene/Node.h"

class BattleLines;
class HostHTMLLabel;
class ScrollView;
class View;

class BattleLogView {
 public:
  static constexpr size_t htmlLabelSize = 50;

  // Whether a new line scrolls the view to itself while the player is dragging it.
  enum class Follow { always, unlessDragged };

  BattleLogView(View& page, std::string scrollViewName, Follow follow);

  // Makes one label, for the new line; the others only move.
  void AddCotentIntoSVByString(std::string text);
  void append(const BattleLines& lines);
  void appendAction(const BattleFighters& fighters, const BattleAction& action);
  void AddEmptyLineCotentIntoSV();
  // Rewrites the last line where it stands, as a countdown does; appends to an empty log.
  void RefreshOrInsertLastCotent(std::string text);
  // Makes every label afresh.
  void RefreshWordContentInScrollView();

  // The lines stay, and the next append shows them again.
  void removeLabels();
  // Starts an empty log.
  void InitFightLogScrollView();

  // A second way to fill the view, which leaves the lines alone: ready labels in a ring of 100, the newest on top.
  void AddCotentIntoScrollView(std::shared_ptr<HostHTMLLabel> label);
  // The next of a pool of 50 labels, with this text.
  std::shared_ptr<HostHTMLLabel> getOneHtmlContent(std::string text);

 private:
  struct Line {
    std::string text;
    NodeRef<HostHTMLLabel> label;
  };

  void InsertWordContentInScrollView();
  // Stacks the labels from the newest up and makes those that are missing, which take `roomOfNew` times their room.
  void stackLabels(float roomOfNew);
  void showNewest() const;
  std::shared_ptr<HostHTMLLabel> makeLabel(std::string text) const;
  ScrollView& scrollView() const;

  View& page_;
  std::string scrollViewName_;
  Follow follow_;
  std::deque<Line> wordList;

  float currentSVPos = 0;
  int currentContentIndex = 0;
  std::vector<std::shared_ptr<HostHTMLLabel>> pool_;
  size_t poolIndex_ = 0;
};
