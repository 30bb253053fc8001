/*
 * Fills the open war's view on the main page with the stages going on, the next stage, the
 * progress bar and the match button. setWarOpenControllersInfo clears the old texts and countdowns
 * first and then draws from one CSTools, so all parts speak of the same second. Nothing is
 * remembered between calls; the main page calls again after the big stage changes.
 */
#include "pvp/crossserver/CrossServerWarOpenView.h"

#include "config/GameConfig.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSPollTimer.h"
#include "pvp/crossserver/CSTools.h"
#include "runtime/Page.h"
#include "ui/Countdown.h"

namespace CrossServerWarOpenView {
namespace {

struct OngoingLine {
  const char* name;
  const char* date;
  const char* time;
  const char* timerStem;
};

// getOngoingStages gives at most the stage going on and one announced bet window, so two lines are
// enough; a third stage would make .at() throw in drawStages.
constexpr std::array kOngoingLines{OngoingLine{"mNowTex01", "mNowDay1", "mNowTime1", "OngoingOneTimer_"},
                                   OngoingLine{"mNowTex02", "mNowDay2", "mNowTime2", "OngoingTwoTimer_"}};

struct RoundMark {
  const char* nameKey;
  double barScale;
};

constexpr std::array kRounds{RoundMark{"@CSTimeStage16To8Time", 0}, RoundMark{"@CSTimeStage8To4Time", 0.3},
                             RoundMark{"@CSTimeStage4To2Time", 0.68}, RoundMark{"@CSTimeStage2To1Time", 1}};

namespace ProgressNodePic {
constexpr const char* closePic = "UI/CrossServerWar/u_CrossServerWarEventsExp1B.png";
constexpr const char* openPic = "UI/CrossServerWar/u_CrossServerWarEventsExp1.png";
}  // namespace ProgressNodePic

void clearStages(Page& page) {
  for (const OngoingLine& line : kOngoingLines) {
    // The countdown is stopped before its label is blanked, or it could write into the cleared
    // label.
    countdown(page, line.time).stop();
    page.setText({{line.name, ""}, {line.date, ""}, {line.time, ""}});
  }
  page.setText({{"mNextTex01", ""}, {"mNextDay", ""}});
}

void drawOngoing(Page& page, const CSTools& clock, const OngoingLine& line, int detailStage) {
  page.setText(
      {{line.name, page.text(numbered("@CSTimeStage", detailStage))}, {line.date, clock.getStartDateStr(detailStage)}});
  const int64_t seconds = clock.getStageRemainTime(detailStage);
  // With 0 seconds left there is nothing to wait for, so the name and date stand without a
  // countdown.
  if (seconds == 0) return;
  const std::string timerName = crossServerTimerName(line.timerStem);
  page.startTimer(timerName, seconds);
  countdown(page, line.time).follow(timerName, {.textKey = "@CSTimeLeft", .onEnd = [&page, label = line.time] {
                                                  page.setText(label, "");
                                                }});
}

void drawStages(Page& page, const CSTools& clock) {
  const std::vector<int> ongoing = clock.getOngoingStages();
  if (!ongoing.empty()) page.setImage("mEventSchedulePic", GameConfig::CSAnimalPic(ongoing.front()));
  for (size_t i = 0; i < ongoing.size(); ++i) drawOngoing(page, clock, kOngoingLines.at(i), ongoing[i]);
  if (const auto next = clock.getNextStage()) {
    page.setText({{"mNextTex01", page.text(numbered("@CSNextStage", *next))},
                  {"mNextDay", clock.getBigStageStartDateStr(*next)}});
  }
}

// Rounds count from 0 and the layout's points from 1. Round 2 sets the bar to 0.68 and opens
// points 1 to 3; without a round the bar is at 0 and all four points are closed.
void setProgressBarState(Page& page, std::optional<int> round) {
  page.setProgress("mExp", round ? kRounds.at(*round).barScale : 0);
  for (int i = 0; i < std::ssize(kRounds); ++i) {
    page.setText(numbered("mTime", i + 1), page.text(kRounds[i].nameKey));
    page.setImage(numbered("mExpPoint", i + 1),
                  round && i <= *round ? ProgressNodePic::openPic : ProgressNodePic::closePic);
  }
}

void showViewMatchButton(Page& page, std::string_view captionKey) {
  page.setVisible("mViewMatchNode", true);
  page.setText("mViewMatchTex", page.text(captionKey));
}

}  // namespace

void setWarOpenControllersInfo(Page& page, int64_t battleId) {
  clearStages(page);
  page.runAnimation("StarAni");
  // An edition below 1 has no schedule to draw, so the view stays with its stage texts cleared.
  if (battleId < 1) return;

  const CSTools clock(page.game(), battleId);
  const auto round = CSSchedule::roundOf(clock.getCurrentStage());
  const bool inFinalReview = clock.getCurrentStage() == CS_Battle_Stage::FINAL_REVIEW;
  drawStages(page, clock);
  CSDrawing::drawEditionNumber(page, CSDrawing::Heading::war, battleId);
  setProgressBarState(page, round);
  page.setVisible("mExpNode", !inFinalReview);
  // The final review is no round, so it is named apart to keep the button for the board. Stages
  // that have no matches to show hide the button.
  if (round || inFinalReview) {
    showViewMatchButton(page, "@ViewMatch");
  } else if (clock.isKnockOutEnd()) {
    showMyGameBtn(page);
  } else {
    page.setVisible("mViewMatchNode", false);
  }
}

void showMyGameBtn(Page& page) { showViewMatchButton(page, "@MyGame"); }

}  // namespace CrossServerWarOpenView
