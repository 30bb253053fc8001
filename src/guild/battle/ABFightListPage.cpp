// A tournament's matches round by round, each with the way to its bet or its report, and the own guild's inspire.
#include "dialogs/DecisionPage.h"
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPage.h"
#include "player/UserInfo.h"

using namespace AllianceBattle_pb;

namespace {

constexpr Color kUndecidedColor{255, 255, 255};

// One row of the list. The match is a copy, so the row does not depend on the store's list staying
// unchanged.
struct Entry {
  int round = 0;
  // None for the round's title.
  std::optional<AFUnit> match;
};

// With a guild given, a round yields its title and at most that guild's match. A guild that played
// in two of the five rounds gets 5 titles and 2 matches, so 7 entries.
std::vector<Entry> entriesOf(const AFFightList& list, std::optional<int64_t> guildId) {
  std::vector<Entry> entries;
  for (int round = 1; round <= ABMatches::kRounds; ++round) {
    entries.push_back({round});
    const ABMatches::Round& matches = ABMatches::ofRound(list, round);
    if (!guildId) {
      for (const AFUnit& match : matches) entries.push_back({round, match});
    } else if (const AFUnit* match = ABMatches::findByGuild(matches, *guildId)) {
      entries.push_back({round, *match});
    }
  }
  return entries;
}

// The three cases are the same as in the tap handler of drawMatch; change them together, or the
// button's text and its action drift apart.
const char* actionKey(const AFUnit& match) {
  if (match.state() == AF_NONE) return match.has_investedid() ? "@ABHasBet" : "@ABBet";
  return match.state() == AF_END ? "@ABReport" : "@ABInFignt";
}

// choose sets what to show, and the page reads it on entering. After that the list is drawn from
// the store again on each refresh, for example when a bet has been taken.
class ABFightListPage final : public ABPage {
 public:
  explicit ABFightListPage(Game& game)
      : ABPage(game, "ABFightListPage", "GuildAgainstPlanPopUp", {ZQ_pb::ALLIANCE_BATTLE_INSPIRE_S}) {}

  void choose(std::optional<int64_t> guildId, bool isLast) {
    guildId_ = guildId;
    isLast_ = isLast;
  }

 private:
  void onEnter() override { showMatches({}); }
  // Keeps the scroll position, so a reply does not throw the reader back to the first round.
  void refreshPage() override { showMatches({.keepOffset = true}); }

  void showMatches(ListOptions options) {
    const auto& matches = isLast_ ? store().lastFightList : store().fightList;
    if (!matches) return;
    list("mContent")
        .show(
            "GuildAgainstPlanContent", entriesOf(*matches, guildId_),
            [this](Row& row, const Entry& entry) { drawRow(row, entry); }, options);
  }

  void drawRow(Row& row, const Entry& entry) {
    const bool isMatch = entry.match.has_value();
    row.setVisible({{"mMatchTime", !isMatch},
                    {"mCamp", isMatch},
                    {"mMatchNode", isMatch},
                    {"mInspireNode", isMatch && offersInspire(*entry.match)}});
    if (isMatch) return drawMatch(row, *entry.match, entry.round);
    row.setText("mMatchTimeLab", text(numbered("@ABFightListTitleTime", entry.round)));
  }

  void drawMatch(Row& row, const AFUnit& match, int round) {
    row.setText(
        {{"mCamp1", match.leftname()}, {"mCamp2", match.rightname()}, {"mMatchInvestment", text(actionKey(match))}});
    // White comes first as the colour of an undecided match; a decided one is recoloured by the
    // next statement.
    row.setColor({{"mCamp1", kUndecidedColor}, {"mCamp2", kUndecidedColor}});
    if (ABMatches::isDecided(match)) colorABNames(row, "mCamp1", "mCamp2", ABMatches::leftWon(match));

    const bool isOpen = match.state() == AF_NONE;
    const bool isBetOn = isOpen && match.has_investedid();
    row.setVisible({{"mMatch1", !isBetOn}, {"mMatch2", isBetOn}});
    // Once a bet is open, the other open matches are locked, while the match that carries it stays
    // enabled. Matches that are fighting or over can be tapped regardless of hasBet.
    row.setEnabled("mMatchBtn", !isOpen || isBetOn || !store().hasBet);
    // Holds the id and state as drawn instead of a reference to the match, which belongs to the
    // row's data.
    row.on("onMatchInvestment", [this, id = match.id(), state = match.state(), round] {
      if (state == AF_NONE) return showBetPageByFightId(game(), id, round, isLast_);
      if (state == AF_END) return showABFightReportByFightId(game(), id, isLast_);
      notify("@ABFightNoFinish");
    });
    row.on("onInspire", [this] { offerInspire(); });
  }

  // Only a match of the own guild that has not begun qualifies, and a negative selfInspireNum
  // turns the offer off.
  bool offersInspire(const AFUnit& match) const {
    const auto own = ownGuildId();
    return match.state() == AF_NONE && own && ABMatches::playsIn(match, *own) && store().selfInspireNum >= 0;
  }

  // The question stays open for the next inspire, and the store renews its text with each reply.
  void offerInspire() {
    // At the limit the dialog is a mere notice and gets no callback.
    const bool onlyNotice = store().isFullyInspired();
    DecisionCallback answer;
    if (!onlyNotice) answer = [this](bool isSure) { inspire(isSure); };
    PageManager::showConfirmMoreLine(game(), text("@ABFightListInspireTitle"), store().inspireMessage(), answer,
                                     onlyNotice);
  }

  void inspire(bool isSure) {
    // Checked again because the dialog stays open between inspires: after the fifth, either answer
    // closes the pages and sends nothing.
    if (store().isFullyInspired()) return PageManager::popAllPage(game());
    if (isSure && game().use<UserInfo>().isGoldEnough(ABConfig::InspireCostDiamond))
      send(ZQ_pb::ALLIANCE_BATTLE_INSPIRE_C);
  }

  // Empty for the matches of all guilds.
  std::optional<int64_t> guildId_;
  bool isLast_ = false;
};

}  // namespace

void showABFightListPage(Game& game, std::optional<int64_t> allianceId, bool isLast) {
  // Must come before pushPage, since onEnter draws from these values.
  game.use<ABFightListPage>().choose(allianceId, isLast);
  PageManager::pushPage(game, "ABFightListPage");
}

void addABFightListPage(PageCatalogue& pages) { pages.add<ABFightListPage>("ABFightListPage"); }
