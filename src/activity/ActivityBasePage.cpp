#include "activity/ActivityBasePage.h"

#include "activity/ActivityInfo.h"
#include "activity/ActivityRecords.h"
#include "dialogs/HelpPage.h"
#include "host/scene/ScrollView.h"
#include "ui/Countdown.h"

namespace {

constexpr std::string_view kListPage = "ActivityPage";

struct RemainTimes {
  std::map<std::string, int64_t> byTimerName;
};

std::map<std::string, int64_t>& remainTimes(Game& game) { return activityRecord<RemainTimes>(game).byTimerName; }

}  // namespace

ActivityBasePage::ActivityBasePage(Game& game, std::string name, ActivityPageOptions options)
    : BasePage(game, std::move(name), {.layoutFile = options.layoutFile}),
      options_(std::move(options)),
      countdown_(options_.countdown.value_or(ActivityCountdown())) {
  if (countdown_.timerName.empty()) countdown_.timerName = numbered("Activity_", options_.id);
  on("onReturnButton", &ActivityBasePage::onBack);
  if (!options_.helpKey.empty()) on("onHelp", &ActivityBasePage::onHelp);
}

void ActivityBasePage::onBack() {
  if (options_.back == ActivityBack::toList) return PageManager::changePage(game(), kListPage);
  if (options_.back == ActivityBack::refreshListAndPop) PageManager::refreshPage(game(), kListPage);
  close();
}

void ActivityBasePage::onHelp() { PageManager::showHelp(game(), options_.helpKey); }

void ActivityBasePage::onRecharge() { PageManager::pushPage(game(), "RechargePage"); }

void ActivityBasePage::decreaseReward() { game().use<ActivityInfo>().decreaseReward(options_.id); }

void ActivityBasePage::scrollPastRows(int rows) {
  ListView& content = list("mContent");
  const double share = common::ratio(rows, static_cast<double>(content.size()));
  Point offset = content.offset();
  offset.y += content.scrollView().scrollSize().height * static_cast<float>(share);
  content.setOffset(offset);
}

void ActivityBasePage::onLoad() {
  BasePage::onLoad();
  if (!options_.countdown) return;
  clearPage();
  if (remainTime().value_or(0) <= 0) {
    if (countdown_.endedUntilTold) setText(countdown_.timerLabel, text(countdown_.endKey));
  } else if (countdown_.outlivesPage) {
    showTimer();
  }
}

void ActivityBasePage::setRemainTime(int64_t seconds) {
  const std::string& timerName = countdown_.timerName;
  remainTimes(game())[timerName] = seconds;
  if (seconds > 0) {
    if (!countdown_.restarts && timeLeft(timerName)) return;
    if (countdown_.outlivesPage) {
      game().host().timers().createTimeCalcultor(timerName, seconds);
    } else {
      startTimer(timerName, seconds);
    }
    showTimer();
  } else if (!countdown_.endKey.empty()) {
    stopTimer(timerName);
    clearPage();
    // Less than nothing is the server's way of not knowing.
    if (seconds == 0 || countdown_.endedUntilTold) setText(countdown_.timerLabel, text(countdown_.endKey));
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

void ActivityBasePage::showTimer() {
  const auto keep = [this](int64_t secondsLeft) {
    int64_t& kept = remainTimes(game())[countdown_.timerName];
    kept = std::min(kept, secondsLeft);
  };
  const auto end = [this] {
    if (countdown_.closesPage) close();
  };
  countdown(*this, countdown_.timerLabel)
      .follow(countdown_.timerName,
              {.format = TimeFormat::toMinutes, .endKey = countdown_.endKey, .onTick = keep, .onEnd = end});
}
