// The battlefield's feed. It takes the store's queued reports one at a time, so that a burst can be read.
#pragma once

#include "pvp/campwar/CampWarManager.h"
#include "runtime/View.h"

class CampReportFeed final : public Attachment {
 public:
  /// The feed of that page, made on first use.
  static CampReportFeed& of(View& page) { return page.attach<CampReportFeed>(kKey); }

  /// Starts empty, and drops what was queued before.
  explicit CampReportFeed(View& page);

  void update() override;
  /// Lays the lines out again, as after a change of the filter.
  void refreshReportPanel();

 private:
  static constexpr const char* kKey = "reportFeed";

  View& page_;
  CampWarManager& war_;
  CampWarManager::Reports reportList_;
  double reportGapTime_ = 0;  // milliseconds
  /// The player is dragging the feed, which therefore must hold still.
  bool m_chatPageInMove = false;
};
