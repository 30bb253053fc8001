/*
 * Answers the pages' questions about one edition of the war as of one moment. A calendar shared
 * through `game.use` holds the parsed schedules; the constructor looks the edition up there, reads
 * the server's clock once and works out the current stage. The members then build on that stage
 * and time, and turn them into detail stages, remaining seconds or display text. With an unknown
 * edition there is no schedule, and the lists, times and texts that need one come back empty.
 */
#include "pvp/crossserver/CSTools.h"

#include <algorithm>
#include <set>
#include <utility>

#include "config/CrossServerTables.h"
#include "host/services/Clock.h"
#include "host/services/GameMaths.h"
#include "host/services/VaribleManager.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/Narrow.h"
#include "runtime/PageManager.h"

using namespace CS_Battle_Stage;

namespace {

// Every edition's schedule, parsed once: the red dots ask in each frame.
class CSCalendar {
 public:
  struct Edition {
    // Points into the config table, so the table's rows must stay where they are for as long as
    // the calendar is used.
    const CSTimeRow* row;
    CSSchedule schedule;
  };

  explicit CSCalendar(Game& game) : game_(game) {
    const VaribleManager& settings = game.host().settings();
    const CSBattle_Duration durations{.Period = settings.getInt("CSBattleDuration_Period"),
                                      .Knockout = settings.getInt("CSBattleDuration_KNOCKOUT_Period"),
                                      .Bet = settings.getInt("CSBattleDuration_Bet"),
                                      .Battle = settings.getInt("CSBattleDuration_Battle"),
                                      .Playback = settings.getInt("CSBattleDuration_Playback")};
    for (const CSTimeRow& row : ConfigManager::getCSTimeListCfg(game)) {
      if (const auto schedule = CSSchedule::parse(row, durations)) {
        editions_.emplace(row.battleId, Edition{&row, *schedule});
      } else {
        // A bad row is reported and left out, and the other editions still load.
        game.reportError(numbered("CSTimeList.txt: a time can't be read in row ", row.battleId));
      }
    }
  }

  const Edition* find(int64_t battleId) const {
    const auto found = editions_.find(battleId);
    return found == editions_.end() ? nullptr : &found->second;
  }

  // Unlike `find`, this tells the player about a missing edition, once for each id: `insert`
  // reports true just the first time, so repeated lookups don't stack up message boxes.
  const Edition* lookup(int64_t battleId) {
    const Edition* edition = find(battleId);
    if (!edition && missed_.insert(battleId).second) {
      MessageBoxPage::Msg_Box(game_, numbered("Error: no cs time item of related battleId ", battleId));
    }
    return edition;
  }

 private:
  Game& game_;
  std::map<int64_t, Edition> editions_;
  std::set<int64_t> missed_;
};

}  // namespace

// The time and stage are fixed here, so the answers of one object agree with each other. Make a
// new one to see time move on.
CSTools::CSTools(Game& game, int64_t battleId)
    : game_(game), battleId_(battleId), now_(game.host().clock().serverTime()) {
  if (const auto* edition = game.use<CSCalendar>().lookup(battleId)) {
    row_ = edition->row;
    schedule_ = &edition->schedule;
    stage_ = schedule_->stageAt(now_);
  }
}

bool CSTools::isWarPeriod(Game& game) {
  const auto& calendar = game.use<CSCalendar>();
  const int64_t now = game.host().clock().serverTime();
  // Ids are tried from 1 up to the first one missing, so an edition behind a gap isn't seen.
  // `find` is used because the search normally ends on a miss, which `lookup` would show to the
  // player.
  for (int64_t battleId = 1; const auto* edition = calendar.find(battleId); ++battleId) {
    const CSSchedule& schedule = edition->schedule;
    if (schedule.isPeriodStart(SIGNUP, now) && !schedule.isPeriodStart(FINAL_REVIEW, now)) return true;
  }
  return false;
}

int CSTools::stageToRank(int64_t stage, bool isLocal) {
  constexpr std::pair<int, int> kRankByStagesPastKnockout[] = {{2, 16}, {4, 8}, {6, 4}, {8, 2}, {9, 1}};
  // Local stage 10 is 6 past the knockout's 4, which gives rank 4. The winner's numbers, 13 and
  // 23, are both 9 past their knockouts and give rank 1.
  for (const auto& [past, rank] : kRankByStagesPastKnockout) {
    if (stage == (isLocal ? LS_KNOCKOUT : CS_KNOCKOUT) + past) return rank;
  }
  return 0;
}

std::string CSTools::getKnockoutBattleName(Game& game, bool isCross) {
  return common::getLanguageString(game, numbered("@CSBattleName_", isCross ? CS_KNOCKOUT : LS_KNOCKOUT));
}

std::map<int64_t, CSBetTerms> CSTools::getBetConfig(Game& game, int64_t battleId) {
  // An id too large for the table's int key counts as having no row.
  const auto key = asInt(battleId);
  const CSBetRow* row = key ? ConfigManager::getBetCfg(game).find(*key) : nullptr;
  if (!row) return {};
  return {{LS_16TO8, {row->per16To8BetCost, row->per16To8BetReward}},
          {LS_8TO4, {row->per8To4BetCost, row->per8To4BetReward}},
          {LS_4TO2, {row->per4To2BetCost, row->per4To2BetReward}},
          {LS_2TO1, {row->per2To1BetCost, row->per2To1BetReward}},
          {CS_16TO8, {row->cro16To8BetCost, row->cro16To8BetReward}},
          {CS_8TO4, {row->cro8To4BetCost, row->cro8To4BetReward}},
          {CS_4TO2, {row->cro4To2BetCost, row->cro4To2BetReward}},
          {CS_2TO1, {row->cro2To1BetCost, row->cro2To1BetReward}}};
}

bool CSTools::openWarState() const {
  // Begins when the sign-up closes, whereas `isWarPeriod` already holds from its opening.
  return schedule_ && schedule_->isPeriodStart(SIGNUP_END, now_) && !schedule_->isPeriodStart(FINAL_REVIEW, now_);
}

// Lists the detail stages under way. Betting on a round opens while the stage before it is being
// fought or replayed, so there can be two: the local knockout gives 2 and 3, and the battle of
// `LS_8TO4` gives 7 and 9. The local final's battle gives 13 alone, since a knockout without bets
// follows it.
std::vector<int> CSTools::getOngoingStages() const {
  if (!schedule_) return {};
  if (checkBetStage()) return {CSSchedule::detailStage(stage_, CSWindow::bet)};

  std::vector<int> stages;
  if (!CSSchedule::roundOf(stage_)) {
    stages.push_back(CSSchedule::detailStage(stage_));
  } else if (checkBattleStage()) {
    stages.push_back(CSSchedule::detailStage(stage_, CSWindow::battle));
  } else if (checkReviewStage()) {
    stages.push_back(CSSchedule::detailStage(stage_, CSWindow::playback));
  } else {
    // A match stage can outlast its three windows; in that remainder nothing is under way.
    return {};
  }
  const int next = CSSchedule::getNextBigStage(stage_);
  if (CSSchedule::roundOf(next)) stages.push_back(CSSchedule::detailStage(next, CSWindow::bet));
  return stages;
}

std::optional<int> CSTools::getNextStage() const {
  // While bets are still taken the stage's own battle lies ahead, so the stage counts as its own
  // next one.
  if (checkBetStage()) return stage_;
  if (stage_ >= FINAL_REVIEW) return {};
  return CSSchedule::getNextBigStage(stage_);
}

std::optional<int64_t> CSTools::getStageStartTime(int detailStage) const {
  return schedule_ ? schedule_->getStageStartTime(detailStage) : std::nullopt;
}

int64_t CSTools::getStageRemainTime(int detailStage) const {
  // An unknown start is replaced by the present, so it gives 0, as does a start that has passed.
  return std::max<int64_t>(getStageStartTime(detailStage).value_or(now_) - now_, 0);
}

// The knockout stays the current stage until the round of 16 begins, so its fight can be over
// before the stage is.
bool CSTools::isKnockOutEnd() const { return (stage_ == LS_KNOCKOUT || stage_ == CS_KNOCKOUT) && isPeriodEnd(stage_); }

// These two stages follow the local and the cross-server finals once their time is over.
bool CSTools::battleReviewEnded() const { return stage_ == CS_KNOCKOUT || stage_ == FINISHED; }

bool CSTools::isBeforeTheFinal(bool isCross) const {
  const int finalStage = isCross ? CS_2TO1 : LS_2TO1;
  // The final's betting window still counts as before it; its battle doesn't.
  return stage_ == finalStage ? checkBetStage() : stage_ < finalStage;
}

// A stage without bets isn't in the map, so `[]` adds default terms for it to this temporary copy.
int64_t CSTools::getCurrentBetCost() const { return getBetConfig(game_, battleId_)[stage_].bet.count; }

std::string CSTools::getWarStartTime() const {
  if (!row_) return "";
  // As the table writes them, leading zeros and all.
  const auto fields = common::split(common::trim(row_->signUpStartTime), "-#:");
  // `row_` is set just for an edition whose times were parsed, so the sign-up time has its six
  // fields and `at` finds the year, month and day.
  return common::getLanguageString(game_, "@CSBeginTime", fields.at(0), fields.at(1), fields.at(2));
}

std::string CSTools::timeToDateStr(int64_t time) const {
  // Uses the zone of the host's clock, which may give another day than the table's UTC+8.
  const GameMaths::Date date = GameMaths::toDate(time, game_.host().clock().zone());
  return common::getLanguageString(game_, "@MonthDay", date.month, date.day);
}

std::string CSTools::getStartDateStr(int detailStage) const {
  const auto start = getStageStartTime(detailStage);
  return start ? timeToDateStr(*start) : "";
}

std::string CSTools::getBigStageStartDateStr(int bigStage) const {
  // This stage's column is its end, so the start has to come by way of its detail stage.
  if (bigStage == FINAL_REVIEW) return getStartDateStr(CSSchedule::detailStage(FINAL_REVIEW));
  const int64_t start = schedule_ ? schedule_->getPeriodStartTime(bigStage) : 0;
  return start != 0 ? timeToDateStr(start) : "";
}

std::optional<std::string> CSTools::getCurrentStageBattleTime() const {
  if (!CSSchedule::roundOf(stage_)) return {};
  const TimeZone& zone = game_.host().clock().zone();
  const std::string start = GameMaths::formatTimeToDate(schedule_->windowStart(stage_, CSWindow::battle), zone);
  const std::string end = GameMaths::formatTimeToDate(schedule_->windowStart(stage_, CSWindow::playback), zone);
  // Cuts the date off the end time, leaving what follows the first space. Without a space `find`
  // gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
  return common::getLanguageString(game_, "@CSBattleFightDuration", start, end.substr(end.find(' ') + 1));
}
