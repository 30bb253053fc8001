/*
 * Runs what activity pages share: the countdown, the ways out, help and recharge. The seconds from
 * a reply go through setRemainTime into a record held with the game, not the page, under the
 * timer's name, so a later visit finds them and pages with the same timer name share them. Loading
 * reads that record to choose what the label shows before a reply. Once the timer runs, its ticks
 * write the falling time back to the record.
 */
#include "activity/ActivityBasePage.h"

#include "activity/ActivityInfo.h"
#include "activity/ActivityRecords.h"
#include "dialogs/HelpPage.h"
#include "host/scene/ScrollView.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Player.pb.h"
#include "ui/Countdown.h"

namespace {

struct RemainTimes {
  std::map<std::string, int64_t> byTimerName;
};

std::map<std::string, int64_t>& remainTimes(Game& game) { return activityRecord<RemainTimes>(game).byTimerName; }

}  // namespace

ActivityCountdown ActivityCountdown::orClosed() const {
  ActivityCountdown closing = *this;
  closing.endKey = "@ActivityRebateClose";
  closing.endedAtFirst = EndedAtFirst::unlessSeenRunning;
  closing.followsTimer = true;
  return closing;
}

ActivityBasePage::ActivityBasePage(Game& game, std::string name, ActivityPageOptions options)
    : BasePage(game, std::move(name), {.layoutFile = options.layoutFile}),
      options_(std::move(options)),
      countdown_(options_.countdown.value_or(ActivityCountdown())) {
  if (countdown_.timerName.empty()) countdown_.timerName = numbered("Activity_", options_.id);
  on("onReturnButton", &ActivityBasePage::onBack);
  if (!options_.helpKey.empty()) on("onHelp", &ActivityBasePage::onHelp);
}

void ActivityBasePage::onBack() {
  if (options_.back == ActivityBack::toList) return PageManager::changePage(game(), kActivityListPage);
  // Goes on to close() below, so the list is asked to refresh before this page leaves.
  if (options_.back == ActivityBack::refreshListAndPop) PageManager::refreshPage(game(), kActivityListPage);
  close();
}

void ActivityBasePage::onHelp() { PageManager::showHelp(game(), options_.helpKey); }

void ActivityBasePage::onRecharge() { PageManager::pushPage(game(), "RechargePage"); }

void ActivityBasePage::dismiss() {
  if (PageManager::getCurShowPageName(game()) == name()) return PageManager::changePage(game(), kActivityListPage);
  close();
}

void ActivityBasePage::hearRecharges() {
  on(ZQ_pb::DATA_NOTIFY_S, [this](const Player_pb::ZQDataNotify& notice) {
    if (notice.type() == Const_pb::NOTIFY_RECHARGE) getPageInfo();
  });
}

const UserInfo& ActivityBasePage::player() const {
  auto& user = game().use<UserInfo>();
  user.syncPlayerInfo();
  return user;
}

void ActivityBasePage::decreaseReward() { game().use<ActivityInfo>().decreaseReward(options_.id); }

void ActivityBasePage::scrollPastRows(int rows) {
  ListView& content = list("mContent");
  // Rows count as equally tall: 3 of 12 rows make a share of 0.25, which moves a scroll height of
  // 1200 by 300. The shift adds to the present offset, so a second call goes on from there.
  const double share = common::ratio(rows, static_cast<double>(content.size()));
  Point offset = content.offset();
  offset.y += content.scrollView().scrollSize().height * static_cast<float>(share);
  content.setOffset(offset);
}

void ActivityBasePage::onLoad() {
  BasePage::onLoad();
  if (!options_.countdown) return;
  clearPage();
  if (startsEnded()) {
    showEnded();
  } else if (countdown_.outlivesPage && remainTime() > 0) {
    // An empty optional compares as less than any number, so before the first reply the condition
    // is false and no label starts.
    showTimer();
  }
}

bool ActivityBasePage::startsEnded() const {
  const std::optional<int64_t> left = remainTime();
  // Nothing kept is not "over". With -5 kept it is over, unless negative means unknown; then
  // unlessSeenRunning shows no end text either, as a value is there.
  const bool isOver = left && (*left == 0 || (*left < 0 && !countdown_.negativeIsUnknown));
  switch (countdown_.endedAtFirst) {
    case EndedAtFirst::never:
      return false;
    case EndedAtFirst::ifSeenOver:
      return isOver;
    case EndedAtFirst::unlessSeenRunning:
      return isOver || !left;
    case EndedAtFirst::always:
      break;
  }
  return true;
}

void ActivityBasePage::setRemainTime(int64_t seconds) {
  const std::string& timerName = countdown_.timerName;
  // Stored before anything else, because showTimer reads it back through remainTime().
  remainTimes(game())[timerName] = seconds;
  if (seconds > 0) {
    if (countdown_.restarts || !timeLeft(timerName)) {
      if (countdown_.outlivesPage) {
        game().host().timers().createTimeCalcultor(timerName, seconds);
      } else {
        startTimer(timerName, seconds);
      }
    } else if (countdown_.followsTimer) {
      return;
    }
    // A running timer goes on, and a label that waits for it to fall below the kept time now waits on this one.
    showTimer();
  } else if (!countdown_.endKey.empty()) {
    // Without an end key this branch is skipped, and a reply of 0 changes only the kept time. The
    // timer has to stop first, or it would run on behind the end text.
    stopTimer(timerName);
    clearPage();
    if (seconds == 0 || !countdown_.negativeIsUnknown) showEnded();
  }
}

std::optional<int64_t> ActivityBasePage::remainTime() const {
  const auto& times = remainTimes(game());
  const auto found = times.find(countdown_.timerName);
  return found == times.end() ? std::nullopt : std::optional(found->second);
}

void ActivityBasePage::clearPage() {
  countdown(*this, countdown_.timerLabel).stop();
  setText(countdown_.timerLabel, "");
}

void ActivityBasePage::showEnded() { setText(countdown_.timerLabel, text(countdown_.endKey)); }

void ActivityBasePage::showTimer() {
  const auto keep = [this](int64_t secondsLeft) {
    int64_t& kept = remainTimes(game())[countdown_.timerName];
    // Ticks can only lower the kept time: with 100 kept, a tick of 99 stores 99, while a tick of
    // 120 from a timer that an earlier reply started leaves 100.
    kept = std::min(kept, secondsLeft);
  };
  const auto end = [this] {
    if (countdown_.closesPage) close();
  };
  countdown(*this, countdown_.timerLabel)
      .follow(countdown_.timerName, {.format = TimeFormat::toMinutes,
                                     .endKey = countdown_.endKey,
                                     .onTick = keep,
                                     .onEnd = end,
                                     .shownSeconds = countdown_.followsTimer ? std::nullopt : remainTime()});
}
