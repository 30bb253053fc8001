// The battlefield's feed. It takes the store's queued reports one at a time, so that a burst can be read.
#pragma once

#include "pvp/campwar/CampWarManager.h"

class View;

class CampReportFeed {
 public:
  explicit CampReportFeed(View& page);

  // Begins a visit: the feed is empty, and what was queued before is dropped.
  void start();
  // Once a frame, with the frame's seconds.
  void getMsgDataAndInsert(double frameTime);
  // Lays the lines out again, as after a change of the filter.
  void refreshReportPanel();

 private:
  View& page_;
  CampWarManager& war_;
  CampWarManager::Reports reportList_;
  double reportGapTime_ = 0;  // milliseconds
  // The player is dragging the feed, which therefore must hold still.
  bool m_chatPageInMove = false;
};
