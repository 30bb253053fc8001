// Reads one table row from left to right, each cell in the format that its field's type implies.
// An empty cell is 0 or an empty list, but one group that holds no number in a list of groups, such as rewards. A cell
// that holds the wrong thing is reported with its file, line and column and read as far as it makes sense; only where
// nothing can stand in for it does it throw ConfigError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/NumberGroup.h"
#include "config/Reward.h"

class Game;
class TableReader;

// On Windows, where the tables are written, shows a message box naming `table` for a picture that can't be shown.
void checkFilePathValidate(Game& game, std::string_view path, std::string_view table);

// Marks a field as the path of a picture or a piece of music.
struct Path {
  std::string& field;
};

// Marks a field as written in the form of ConfigManager::parseItem.
struct Price {
  Rewards& field;
};

class Cells {
 public:
  Cells(Game& game, const TableReader& reader, int row) : game_(game), reader_(reader), row_(row) {}

  template <class... Fields>
  void read(Fields&&... fields) {
    (readOne(fields), ...);
  }

  // For columns with a format of their own. Each takes the next cell.
  std::vector<NumberGroup> groups();  // one a piece between commas, as NumberGroup::listOf
  std::vector<int> list();
  std::optional<int> numberIfAny();

 private:
  void readOne(std::string& field);
  void readOne(int& field);
  void readOne(std::int64_t& field);
  void readOne(double& field);
  void readOne(bool& field);
  void readOne(std::vector<int>& field);
  void readOne(Reward& field);
  void readOne(std::optional<Reward>& field);
  void readOne(Rewards& field);
  void readOne(Path path);
  void readOne(Price price);

  template <class Number>
  Number number(std::optional<Number> (*parse)(std::string_view));
  Reward reward(const std::string& text);
  void checkNumbers(const std::string& text);

  const std::string& next();
  // `problem`, with the place of the cell last taken.
  std::string located(std::string_view problem) const;

  Game& game_;
  const TableReader& reader_;
  int row_;
  int column_ = -1;
};
