// Floating lines above every page: a batch that replaces the last one, or a series that stacks up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Reward.h"
#include "host/scene/Geometry.h"

class Game;
class Page;

struct FloatingLine {
  std::string text;
  Color color;
};

// Shows the lines one under the other, in place of all that floated before. No lines change nothing.
void insertMessageFlow(Game& game, const std::vector<FloatingLine>& lines);

// Adds lines to a stack of the last 12, where each lifts the older ones. A batch of more than 12 is ignored.
// With `htmlFlag` the texts are markup and bring their own colours.
void insertMessageFlowSeries(Game& game, const std::vector<FloatingLine>& lines, bool htmlFlag = false);
// Makes the series float in the band of the page's node for this showing: a new line comes up at its bottom, and a
// line lifted past its top goes. The lines floated there are the page's: they hide while a popup is opened over it, and
// go when it exits. Outside a band, lines come up under the title bar and rise freely. A line lifts only the older
// lines of its own band, or those outside any.
void floatMessageFlowSeriesIn(Page& page, std::string_view bandName);

namespace common {

// One floating line of finished text, in a colour of `GameConfig::ColorMap`.
void popString(Game& game, std::string text, Color color);
// One floating line for each reward with a count above 0.
void popRewardString(Game& game, const Rewards& rewards);
// The line that announces a reward; nothing for an unknown one.
std::optional<FloatingLine> rewardLine(Game& game, const Reward& reward, bool isGodly = false);

}  // namespace common
