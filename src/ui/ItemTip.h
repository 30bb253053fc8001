// The tip that describes a resource beside its icon. There is one at a time, above every page.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/Reward.h"

class Game;
class Node;
class View;

// The lines that a tip adds for equipment that is still to be rolled.
struct TipOptions {
  bool buyTip = false;
  // With `buyTip`: leaves out how many random attributes the piece will have.
  bool hideBuyNum = false;
  // With `buyTip`: says that the piece has a star.
  bool starEquip = false;
};

// For a prize.
inline constexpr TipOptions kPrizeTip{.buyTip = true, .hideBuyNum = true};

struct TipText {
  std::string markup;
  bool isEquip = false;
  std::string firstLine;
};

namespace GameUtil {

// For something that a shop sells.
TipOptions offerTip(Game& game, const Reward& offer);

// Nothing for a role, an unknown resource or an empty entry.
std::optional<TipText> getTipStr(Game& game, const Reward& reward, TipOptions options = {});

// Opens the tip beside the node, which may be null. The next touch closes it and then calls `onHide`.
void showTip(Game& game, Node* node, const Reward& reward, TipOptions options = {}, std::function<void()> onHide = {});
// The same beside a view's node: `showTip(row, "mHand", reward)`.
void showTip(View& view, std::string_view nodeName, const Reward& reward, TipOptions options = {},
             std::function<void()> onHide = {});
void hideTip(Game& game);

}  // namespace GameUtil
