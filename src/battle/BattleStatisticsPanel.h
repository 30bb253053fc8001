// The battle page's statistics panel: what the idle map yields, against the last figures, and the time to level up.
#pragma once

#include <optional>

#include "protobuf/Battle.pb.h"

class View;

class BattleStatisticsPanel {
 public:
  explicit BattleStatisticsPanel(View& page) : page_(page) {}

  // Opens or closes the panel.
  void onBattleStatistics();
  void refreshMapStatics(const Battle_pb::ZQMapStatisticsSync& figures);
  // Suggests a harder map.
  void showNotice();
  // Forgets the figures; the panel stays open or closed.
  void resetData();

 private:
  void showFigures(const Battle_pb::ZQMapStatisticsSync& figures);
  void showTrends(const Battle_pb::ZQMapStatisticsSync& before, const Battle_pb::ZQMapStatisticsSync& now);

  View& page_;
  std::optional<Battle_pb::ZQMapStatisticsSync> lastBattleStatic;
  bool accountFlag = false;
};
