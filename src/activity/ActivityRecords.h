// What the activity pages remember from one visit to the next, and forget when another player logs in.
#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "runtime/Game.h"

class ActivityRecords {
 public:
  template <class Record>
  void enrol(Record& record) {
    resets_.try_emplace(typeid(Record), [&record] { record = Record(); });
  }

  void reset() {
    for (const auto& [type, toStartValues] : resets_) toStartValues();
  }

 private:
  std::map<std::type_index, std::function<void()>> resets_;
};

// The game's one `Record`. A reset gives it its start values in place, so a page may keep the reference.
template <class Record>
Record& activityRecord(Game& game) {
  Record& record = game.use<Record>();
  game.use<ActivityRecords>().enrol(record);
  return record;
}
