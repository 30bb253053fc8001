/*
 * Reads and writes named host values: blackboard variables, and colours parsed from settings.
 */
#include "runtime/HostValues.h"

#include "host/services/BlackBoard.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace common {

void setBlackBoardVariable(Game& game, std::string_view key, const Text& value) {
  BlackBoard& board = game.host().blackBoard();
  // A set that returns false is taken to mean that the key is missing.
  if (!board.setVarible(key, value.str())) board.addVarible(key, value.str());
}

std::optional<std::string> getBlackBoardVariable(Game& game, std::string_view key) {
  const BlackBoard& board = game.host().blackBoard();
  // A missing key gives no value, which a caller can tell from an empty one.
  return board.hasVarible(key) ? std::optional(board.getVarible(key)) : std::nullopt;
}

Color getColorFromSetting(Game& game, std::string_view name) { return parseColor3B(getSettingVar(game, name)); }

}  // namespace common
