// What every activity's page has: a countdown to the activity's end, a way back to the list, help and recharge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/BasePage.h"

/// How a page counts down. The label shows days, hours and minutes, and is empty until a reply gives the time.
struct ActivityCountdown {
  /// The host timer; "Activity_" and the activity's id unless given.
  std::string timerName;
  std::string timerLabel = "mActivityDaysNum";
  /// Each reply starts it again. Otherwise the visit's first reply with some time left holds.
  bool restarts = false;
  /// The language text for when no time is left. Without one it stops at 0 seconds.
  std::string endKey;
  /// Shows the end text, too, before any reply has said that there is time left.
  bool endedUntilTold = false;
  /// The page pops itself when the time runs out.
  bool closesPage = false;
  /// The timer runs on between visits. Only for one that `restarts`: a spent timer would otherwise never be replaced.
  bool outlivesPage = false;
};

enum class ActivityBack { toList, pop, refreshListAndPop };

struct ActivityPageOptions {
  int id = 0;
  std::string layoutFile;
  /// What "onReturnButton" does.
  ActivityBack back = ActivityBack::toList;
  /// The topic of "onHelp".
  std::string helpKey;
  std::optional<ActivityCountdown> countdown;
};

/// A page asks for its data in `getPageInfo`, keeps it in an `activityRecord`, and draws in `refreshPage`.
class ActivityBasePage : public BasePage {
 public:
  ActivityBasePage(Game& game, std::string name, ActivityPageOptions options);

  void onBack();
  void onHelp();
  /// For the page to bind, since its event differs among the layouts.
  void onRecharge();

 protected:
  /// The seconds left, as a reply gives them.
  void setRemainTime(int64_t seconds);
  /// What is left of that, on a later visit too; nothing before the first reply.
  std::optional<int64_t> remainTime() const;
  /// Lowers this activity's red-dot count by one, if it has any.
  void decreaseReward();
  /// Brings the row after those to the top of the list, as far as the list reaches.
  void scrollPastRows(int rows);

  void onLoad() override;

 private:
  void clearPage();
  void showTimer();

  ActivityPageOptions options_;
  /// Of a page without a countdown, the defaults.
  ActivityCountdown countdown_;
};
