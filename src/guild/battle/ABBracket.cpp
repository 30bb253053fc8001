/*
 * Draws a tournament's knockout tree as a single list row and wires its taps to the match list.
 * showABBracket picks the running or the last tournament from the store and gathers the marks;
 * drawBracket then writes the names into the first round's slots and the winners' lines over all
 * rounds. Slot numbers tie both directions together: drawBracket turns match indices into slots,
 * and guildInSlot turns a tapped slot back into a guild. The last tournament's page reuses the
 * same drawing.
 */
#include "guild/battle/ABBracket.h"

#include <fmt/format.h>

#include "battle/BattleState.h"
#include "config/GameConfig.h"
#include "guild/battle/ABPage.h"
#include "ui/NodeHelper.h"

using namespace ABMatches;

namespace {

// The rounds after this one have lines only.
constexpr int kLastRoundWithResults = 3;

// The guilds whose slots stand out.
struct Marks {
  std::optional<int64_t> own;
  std::optional<int64_t> champion;
  std::optional<int64_t> betOn;
};

// The matches of a round that the tree has places for.
int placedMatches(const AFFightList& list, int round) {
  return std::min(ofRound(list, round).size(), guildsInRound(round) / 2);
}

// Only a bet of the latest round is marked.
std::optional<int64_t> guildBetOn(const ABManager& store) {
  // Needs a set fightList. Should several matches of the round carry a bet, the last one counts.
  std::optional<int64_t> guildId;
  for (const AFUnit& match : ofRound(*store.fightList, store.getCurrentRound())) {
    if (match.has_investedid()) guildId = match.investedid();
  }
  return guildId;
}

void drawSlot(View& item, int slot, int64_t guildId, std::string name, const Marks& marks) {
  // An empty mark equals no id, so a mark that was not set matches none of the slots here.
  if (guildId == marks.betOn) name += "(" + item.text("@ABBetWord") + ")";
  item.setText(numbered("mGuildName", slot), name);
  if (const std::string button = numbered("mBtnPic", slot); guildId == marks.own && item.has(button)) {
    item.setImage(button, GameConfig::ABGuildBackgroundImg::Mine);
  }
  NodeHelper::setNodeVisible(item.findNode(numbered("mChampionPic", slot)), guildId == marks.champion);
}

// For 32 guilds and place 1 the line's name starts with mWinLine321, and a final 1 or 2 picks the
// left or the right winner. An undecided match returns before its lines are touched.
void drawLines(View& item, int round, int place, const AFUnit& match) {
  const int guilds = guildsInRound(round);
  if (round <= kLastRoundWithResults) {
    const std::string results = numbered("mResult", guilds);
    if (isDecided(match)) item.setVisible(results, true);
    item.setVisible(numbered(results, place), isDecided(match));
  }
  if (!isDecided(match)) return;
  const std::string line = fmt::format("mWinLine{}{}", guilds, place);
  item.setVisible({{line + "1", leftWon(match)}, {line + "2", !leftWon(match)}});
}

void drawBracket(View& item, const AFFightList& list, Marks marks) {
  // Has to come before the slots, because drawSlot compares each guild with marks.champion. The
  // marks are a copy, so the caller's stay as they were.
  if (!list.round2_1().empty() && isDecided(list.round2_1(0))) {
    const AFUnit& final = list.round2_1(0);
    item.setText("mChampionName", leftWon(final) ? final.leftname() : final.rightname());
    marks.champion = final.winid();
  }
  for (int i = 0; i < placedMatches(list, 1); ++i) {
    const AFUnit& match = list.round32_16(i);
    drawSlot(item, 2 * i + 1, match.leftid(), match.leftname(), marks);
    drawSlot(item, 2 * i + 2, match.rightid(), match.rightname(), marks);
  }
  for (int round = 1; round <= kRounds; ++round) {
    for (int i = 0; i < placedMatches(list, round); ++i) drawLines(item, round, i + 1, ofRound(list, round)[i]);
  }
}

std::optional<int64_t> guildInSlot(const AFFightList& list, int slot) {
  // Undoes the numbering of drawBracket: slots 5 and 6 both give match index 2, the odd one its
  // left guild and the even one its right guild.
  if (slot < 1 || slot > 2 * placedMatches(list, 1)) return std::nullopt;
  const AFUnit& match = list.round32_16((slot - 1) / 2);
  return common::numberIsOdd(slot) ? match.leftid() : match.rightid();
}

class ABLastSessionPage final : public ABPage {
 public:
  explicit ABLastSessionPage(Game& game) : ABPage(game, "ABLastSessionPage", "GuildLastReportPopUp") {}

 private:
  void onEnter() override { showABBracket(list("mContent"), store(), true); }
};

}  // namespace

void showABBracket(ListView& list, const ABManager& store, bool isLast) {
  const auto& matches = isLast ? store.lastFightList : store.fightList;
  if (!matches) return list.clear();

  // The last tournament gets no bet mark. For the running one the check above has made sure of the
  // fightList that guildBetOn reads.
  const auto bind = [isLast, betOn = isLast ? std::nullopt : guildBetOn(store)](Row& item, const AFFightList& shown) {
    Game& game = item.game();
    // An id of 0 means no guild and must not become a mark.
    const int64_t ownId = game.use<BattleState>().AllianceId;
    drawBracket(item, shown, {.own = ownId != 0 ? std::optional(ownId) : std::nullopt, .betOn = betOn});
    item.on("onAgainstPlan", [&game, isLast] { showABFightListPage(game, std::nullopt, isLast); });
    // The handler keeps its own copy of the list, so a tap is resolved against what was drawn even
    // if the store has taken a newer list since.
    item.onNumbered("onGuildBtn", [&game, shown, isLast](int slot) {
      if (const auto guildId = guildInSlot(shown, slot)) showABFightListPage(game, guildId, isLast);
    });
  };
  // Built anew each time, so nothing of an earlier tournament stays marked.
  list.show("GuildTreeDiagramItem", std::vector{*matches}, bind, {.plain = true});
}

void addABLastSessionPage(PageCatalogue& pages) { pages.add<ABLastSessionPage>("ABLastSessionPage"); }
