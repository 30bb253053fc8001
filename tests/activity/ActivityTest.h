// A client whose server has fallen silent, so that a test says which activities are open and what they reply.
#pragma once

#include <fmt/core.h>

#include "activity/ActivityInfo.h"
#include "activity/ActivityPage.h"
#include "mainscene/NoticePointState.h"
#include "support/ClientTest.h"

class ActivityTest : public ClientTest {
 protected:
  ActivityTest() { options.showKeys = true; }

  ActivityInfo& info() { return game().use<ActivityInfo>(); }
  bool bannerDot() { return game().use<NoticePointState>().ACTIVITY_POINT; }

  // Only these are open from now on.
  void openOnly(std::initializer_list<int> ids, int stage = 1) {
    play("server off");
    std::string list = "version: 1";
    for (const int id : ids) list += fmt::format(" activity {{ activityId: {} stageId: {} }}", id, stage);
    push(ZQ_pb::OPEN_ACTIVITY_SYNC_S, list);
  }

  // The same with none of them new, the main screen's dot out, and the list's requests taken.
  void openSeen(std::initializer_list<int> ids) {
    openOnly(ids);
    for (const int id : ids) info().saveVersion(id);
    info().checkReward();
    sent();
  }

  // Opens one from the list.
  void enter(int id) {
    play("change ActivityPage");
    ActivityPage_goActivity(game(), id);
    wait();
  }

  void openAndEnter(int id) {
    openSeen({id});
    enter(id);
  }
};
