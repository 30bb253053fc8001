// The rich-text lines that the descriptions of a catalogue row and of an owned piece have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Game;

// The short form fits a list row: smaller templates, two secondary attributes to a line, no gems or effects.
enum class EquipForm { full, brief };

class EquipLines {
 public:
  static constexpr std::string_view kBreak = "<br/>";

  EquipLines(Game& game, int equipId, EquipForm form) : game_(game), equipId_(equipId), form_(form) {}

  // Fills this form's variant of a template.
  std::string styled(std::string_view templateName, std::string_view text) const;
  std::string attributeLine(int grade, std::string_view text) const;

  void add(std::string line) { lines_.push_back(std::move(line)); }
  // These add nothing for a piece without a suit, or without a profession.
  void addSuitName(int wornCount);
  void addSuitBonuses(int wornCount);
  void addProfession(bool fitsHero = true);
  void addScore(int64_t score);

  std::string finish() const;

 private:
  std::string variantOf(std::string_view templateName) const;

  Game& game_;
  int equipId_;
  EquipForm form_;
  std::vector<std::string> lines_;
};
