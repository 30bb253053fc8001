// What every activity's page has: a countdown to the activity's end, a way back to the list, help and recharge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/BasePage.h"

class UserInfo;

// When a countdown's label shows its end text before the visit's first reply. Otherwise it is empty until then.
enum class EndedAtFirst {
  never,
  // An earlier visit saw the time run out.
  ifSeenOver,
  // The same, and before any reply at all.
  unlessSeenRunning,
  always,
};

// How a page counts down. The label shows days, hours and minutes.
struct ActivityCountdown {
  // The host timer; "Activity_" and the activity's id unless given.
  std::string timerName;
  std::string timerLabel = "mActivityDaysNum";
  // Each reply starts it again. Otherwise the visit's first reply with some time left holds.
  bool restarts = false;
  // The text, or language key, for when no time is left. Without one it stops at 0 seconds.
  std::string endKey;
  EndedAtFirst endedAtFirst = EndedAtFirst::never;
  // A negative time is the server's way of not knowing, and empties the label.
  bool negativeIsUnknown = false;
  // The page pops itself when the time runs out.
  bool closesPage = false;
  // The timer runs on between visits. Only for one that `restarts`: a spent timer would otherwise never be replaced.
  bool outlivesPage = false;
  // The label follows the timer from the first frame. Otherwise it is first written once the time left has fallen a
  // second below the time that the page keeps.
  bool followsTimer = false;

  // The same countdown, reading "closed" whenever it knows of no time left, and from the first frame on.
  ActivityCountdown orClosed() const;
};

enum class ActivityBack { toList, pop, refreshListAndPop };

struct ActivityPageOptions {
  int id = 0;
  std::string layoutFile;
  // What "onReturnButton" does.
  ActivityBack back = ActivityBack::toList;
  // The topic of "onHelp".
  std::string helpKey;
  std::optional<ActivityCountdown> countdown;
};

// A page asks for its data in `getPageInfo`, keeps it in an `activityRecord`, and draws in `refreshPage`.
class ActivityBasePage : public BasePage {
 public:
  ActivityBasePage(Game& game, std::string name, ActivityPageOptions options);

  void onBack();
  void onHelp();
  // For the page to bind, since its event differs among the layouts.
  void onRecharge();
  // The close button of a page that serves both as a popup and in the main area, where it can't be popped.
  void dismiss();

 protected:
  // The seconds left, as a reply gives them.
  void setRemainTime(int64_t seconds);
  // What is left of that, on a later visit too; nothing before the first reply.
  std::optional<int64_t> remainTime() const;
  // For the constructor: each credited purchase makes the page ask for its data again.
  void hearRecharges();
  // The player's record, read afresh.
  const UserInfo& player() const;
  // Lowers this activity's red-dot count by one, if it has any.
  void decreaseReward();
  // Brings the row after those to the top of the list, as far as the list reaches.
  void scrollPastRows(int rows);

  void onLoad() override;

 private:
  bool startsEnded() const;
  void clearPage();
  void showEnded();
  void showTimer();

  ActivityPageOptions options_;
  // Of a page without a countdown, the defaults.
  ActivityCountdown countdown_;
};
