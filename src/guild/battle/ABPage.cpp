/*
 * Gives the guild battle's pages their common ground. The replies a page names in its constructor
 * go to the shared `ABManager`, and the page reads the outcome back through `store()`. A stage
 * page also works each frame: it counts the manager's stage time down and then lets the manager
 * ask for the next stage. The other helpers look up matches, open the team popup, and draw buffs
 * and the colours of winner and loser.
 */
#include "guild/battle/ABPage.h"

#include <utility>

#include "battle/BattleState.h"
#include "config/GameConfig.h"
#include "guild/GuildDataManager.h"
#include "guild/battle/ABConfig.h"
#include "runtime/Narrow.h"
#include "ui/RewardSlots.h"

using AllianceBattle_pb::AFUnit;

namespace {

void showBuff(View& view, int side, int64_t buffId) {
  Rewards buff;
  // No buff is an ordinary case and stays silent. An id that doesn't fit an int or has no record
  // is reported, and the slot is then filled from an empty list as well.
  if (buffId > 0) {
    const auto key = asInt(buffId);
    const auto record = key ? GameConfig::ABGuildBufferInfo(*key) : std::nullopt;
    if (record) {
      buff.push_back(*record);
    } else {
      view.game().reportError(numbered("there is no guild buff ", buffId));
    }
  }
  // One slot is filled and the numbering starts at the side, so side 2 uses "mBuffNode2" and
  // "mBuffPic2".
  NodeHelper::fillRewardItemWithParams(view, buff, 1,
                                       {.mainNode = "mBuffNode",
                                        .countNode = "mBuffNum",
                                        .nameNode = "mBuffName",
                                        .frameNode = "mBuffFeet",
                                        .picNode = "mBuffPic",
                                        .startIndex = side,
                                        .tipEvent = "onBUffFeet",
                                        .tipNode = "mBuffNode"});
}

}  // namespace

ABPage::ABPage(Game& game, std::string name, std::string layoutFile, std::vector<int> replies)
    : BasePage(
          game, std::move(name),
          {.layoutFile = std::move(layoutFile), .DataHelper = &game.use<ABManager>(), .opcodes = std::move(replies)}) {}

const AFUnit* ABPage::findMatch(int64_t matchId, bool isLast) const {
  return isLast ? store().getLastAFUnitById(matchId) : store().getAFUnitById(matchId);
}

bool ABPage::isInGuild() const { return game().use<BattleState>().AllianceOpen; }

std::optional<int64_t> ABPage::ownGuildId() const { return game().use<GuildDataManager>().getGuildId(); }

void ABPage::showTeams(std::optional<int64_t> guildId, TeamView view) {
  // The setting outlasts a popup, so it is made anew on every call; otherwise a view-only popup
  // could keep the arranging rights of the one before.
  setABTeamInfoCtrlBtn(game(), view == TeamView::arrangeable);
  PageManager::viewAllianceTeamInfo(game(), guildId);
}

void ABPage::showBuffs(const AFUnit& match) {
  showBuff(*this, 1, match.leftbuffid());
  showBuff(*this, 2, match.rightbuffid());
}

ABStagePage::ABStagePage(Game& game, std::string name, std::string layoutFile, const char* backPage,
                         std::vector<int> replies)
    : ABPage(game, std::move(name), std::move(layoutFile), std::move(replies)) {
  // The pointer is captured, not the text, so `backPage` must outlive the page, as a string
  // literal does.
  on("onReturnButton", [&game, backPage] { PageManager::changePage(game, backPage); });
  on("onHelp", [&game] { showABHelpPageAtIndex(game); });
}

void ABStagePage::onExecute() {
  // The time is brought up to date first, so that `autoChangeState` decides on this frame's value.
  onTimer(ABManager::kStageTimer, store().stageLeftTime, "mFinishNum");
  store().autoChangeState();
}

void colorABNames(View& view, std::string_view leftLabel, std::string_view rightLabel, bool leftWon) {
  view.setColor({{leftWon ? leftLabel : rightLabel, ABConfig::WinColor},
                 {leftWon ? rightLabel : leftLabel, ABConfig::LoseColor}});
}
