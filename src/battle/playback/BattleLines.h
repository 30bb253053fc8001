// Lines of rich text, made from the templates of FightLogConfig, on their way to a log or a report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/Templates.h"

class BattleLines {
 public:
  explicit BattleLines(Game& game) : game_(game) {}

  Game& game() const { return game_; }
  const std::vector<std::string>& lines() const { return lines_; }

  // A template that is missing adds no line.
  template <class... Values>
  void add(std::string_view key, const Values&... values) {
    addText(common::fillFightLog(game_, key, values...));
  }

  void addText(std::string markup) {
    if (!markup.empty()) lines_.push_back(std::move(markup));
  }

  // Puts every line so far in the middle.
  void centre() {
    const std::string before = common::fightLogTemplate(game_, "P_AlignCenterPre");
    const std::string after = common::fightLogTemplate(game_, "P_AlignCenterAfter");
    for (std::string& line : lines_) line = before + line + after;
  }

 private:
  Game& game_;
  std::vector<std::string> lines_;
};
