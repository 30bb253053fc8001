/*
 * Moves reports from the manager's queue into a list of its own and draws that list as rich text.
 * The frame call takes at most one report per gap, and each one taken lays out all the lines
 * again. The filter is applied in drawing, so hidden reports stay in the list and come back when
 * it changes.
 */
#include "pvp/campwar/CampReportFeed.h"

#include <ranges>

#include "config/GameConfig.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "host/scene/TouchLayer.h"
#include "runtime/View.h"

namespace {

constexpr Size kLineBox{570, 200};

bool isPersonal(const CampWar_pb::CampReportInfo& report) {
  return report.reporttype() == CampWar_pb::PERSONAL_WIN_TYPE || report.reporttype() == CampWar_pb::PERSONAL_LOSE_TYPE;
}

}  // namespace

CampReportFeed::CampReportFeed(View& page) : page_(page), war_(page.game().use<CampWarManager>()) {}

void CampReportFeed::start() {
  reportList_.clear();
  war_.campReportList.clear();
  m_chatPageInMove = false;
  page_.node<TouchLayer>("mFeedTouch").setTouchHandler([this](const Touch& touch) {
    // A touch that merely begins changes nothing. Moving holds the feed, and any later phase lets
    // it go.
    if (touch.phase != TouchPhase::Began) m_chatPageInMove = touch.phase == TouchPhase::Moved;
  });
}

void CampReportFeed::getMsgDataAndInsert(double frameTime) {
  reportGapTime_ += frameTime * 1000;
  // The limit is compared in milliseconds, whatever its name says.
  if (reportGapTime_ <= GameConfig::CampWar::GapSecond) return;
  reportGapTime_ = 0;
  if (war_.campReportList.empty()) return;
  CampWarManager::appendReport(reportList_, std::move(war_.campReportList.front()));
  war_.campReportList.pop_front();
  refreshReportPanel();
}

void CampReportFeed::refreshReportPanel() {
  auto& feed = page_.node<ScrollView>("mContent");
  feed.container().removeAllChildren();
  float height = 0;
  // The newest line is laid at height 0 and older ones are stacked on it.
  for (const auto& report : reportList_ | std::views::reverse) {
    if (!war_.m_showAllReport && !isPersonal(report)) continue;
    const auto markup = war_.generateHtmlReport(report);
    if (!markup) continue;
    const auto line = feed.scene().make<HostHTMLLabel>(*markup, kLineBox);
    line->setAnchorPoint({0, 0});
    line->setPosition({0, height});
    feed.container().addChild(line);
    height += line->contentSize().height;
  }
  if (m_chatPageInMove) return;
  feed.setScrollSize({feed.viewSize().width, height});
  // Lines of 300 in a view of 400 are shifted by 100; longer feeds stay at 0, where the newest
  // line is.
  feed.setContentOffset({0, std::max(feed.viewSize().height - height, 0.0f)});
}
