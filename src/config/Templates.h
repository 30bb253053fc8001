// The two tables of rich-text templates, and the calls that fill a template's "#v1#", "#v2#" ... slots.
// A template that is missing is reported and gives "".
#pragma once

#include <string>
#include <string_view>

#include "config/Table.h"
#include "runtime/Common.h"

struct FreeTypeRow {
  int id = 0;
  std::string content;
};

struct FightLogRow {
  std::string id;
  std::string content;
};

// In both, the first row of an id wins.
const Table<FreeTypeRow>& FreeTypeConfig(Game& game);
const Table<FightLogRow, std::string>& FightLogConfig(Game& game);

namespace common {

// A template of FreeTypeConfig as it stands, by id or by its name in GameConfig::FreeTypeId.
std::string htmlTemplate(Game& game, int id);
std::string htmlTemplate(Game& game, std::string_view name);
std::string fightLogTemplate(Game& game, std::string_view key);

template <class... Values>
std::string fillHtmlStr(Game& game, std::string_view name, const Values&... values) {
  return common::fill(htmlTemplate(game, name), values...);
}

template <class... Values>
std::string fillHtmlStr(Game& game, int id, const Values&... values) {
  return common::fill(htmlTemplate(game, id), values...);
}

template <class... Values>
std::string fillFightLog(Game& game, std::string_view key, const Values&... values) {
  return common::fill(fightLogTemplate(game, key), values...);
}

}  // namespace common
