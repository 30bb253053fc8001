/*
 * Shows the arena and level rankings, each place with its prize and its holder, and counts down
 * the time left. One reply brings both boards, so changing tabs only redraws from the stored
 * record and asks for nothing. The rows follow the prize table, and holders are matched to them by
 * position. The countdown runs from onExecute, but only once the page has been drawn in this
 * visit.
 */
#include "activity/rankgift/RankGiftPage.h"

#include <utility>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Activity2.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/GameUtil.h"
#include "ui/RewardSlots.h"

namespace {

using Activity2_pb::ZQRankGiftInfo;
using Activity2_pb::ZQRankGiftItem;

constexpr const char* kTimerName = "RankGiftLeftTimes";
constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kUnranked = -1;
constexpr int kRewardSlots = 3;

enum class PageTabDefine { ArenaRank, LevelRank };

// Kept as an activity record outside the page, which leaves the last reply and the chosen tab for
// the next visit to draw from.
struct RankGiftManager {
  // Seconds, both.
  std::optional<int64_t> RankGiftLeftTimes = 0;
  // Empty until the first reply, which is how refreshPage knows that there is no board to draw
  // yet.
  std::optional<int64_t> totalTime;
  ZQRankGiftInfo arenaRankInfo;
  ZQRankGiftInfo levelRankInfo;
  PageTabDefine pageTabIndex = PageTabDefine::ArenaRank;

  void onReceivePacket(const Activity2_pb::ZQRankGiftRet& reply) {
    // Whole seconds, with the rest cut off: 90500 milliseconds become 90.
    RankGiftLeftTimes = reply.lefttimes() / kMillisPerSecond;
    totalTime = reply.totaltime() / kMillisPerSecond;
    arenaRankInfo = reply.arenarankinfo();
    levelRankInfo = reply.exprankinfo();
  }

  bool showsArena() const { return pageTabIndex == PageTabDefine::ArenaRank; }
  const ZQRankGiftInfo& board() const { return showsArena() ? arenaRankInfo : levelRankInfo; }

  // Places count from 0. Null for one that nobody holds.
  const ZQRankGiftItem* holderOf(size_t place) const {
    // The place is unsigned and the list's size is a signed int; cmp_less compares their true
    // values without a conversion. An empty list gives null for every place.
    return std::cmp_less(place, board().ranklist_size()) ? &board().ranklist(static_cast<int>(place)) : nullptr;
  }
};

int64_t totalExpOf(Game& game, const ZQRankGiftItem& hero) {
  // The level is brought into the range of int before the cast, so a larger value cannot wrap.
  // Experience is capped at half of the 64-bit maximum, which leaves room for a sum with other
  // experience.
  const int level = static_cast<int>(std::clamp<int64_t>(hero.level(), 0, INT32_MAX));
  return GameUtil::getTotalExpByLevelAndExp(game, level, std::min(hero.exp(), INT64_MAX / 2));
}

class RankGiftPage final : public ActivityBasePage {
 public:
  explicit RankGiftPage(Game& game)
      : ActivityBasePage(game, "RankGiftPage",
                         {.id = Const_pb::RANK_GIFT,
                          .layoutFile = "Act_RankingGiftPage",
                          .helpKey = GameConfig::HelpKey::HELP_RANKGIFT}) {
    on("onArenaRanking", [this] { choose(PageTabDefine::ArenaRank); });
    on("onLevelRanking", [this] { choose(PageTabDefine::LevelRank); });
    on(ZQ_pb::RANK_GIFT_INFO_S, [this](const Activity2_pb::ZQRankGiftRet& reply) {
      store_.onReceivePacket(reply);
      // A tab chosen before the reply has started it from the last visit's time.
      stopTimer(kTimerName);
      refreshPage();
    });
  }

 private:
  void onEnter() override {
    hasReceivePacket_ = false;
    drawTabs();
    send(ZQ_pb::RANK_GIFT_INFO_C, {});
  }

  void onExecute() override {
    if (hasReceivePacket_) onTimer(kTimerName, store_.RankGiftLeftTimes, "mActivityDaysNum");
  }

  void choose(PageTabDefine tab) {
    // exchange stores the new tab and returns the old one, so tapping the tab already shown
    // redraws nothing.
    if (std::exchange(store_.pageTabIndex, tab) != tab) refreshPage();
  }

  void drawTabs() { setSelected({{"mArenaRanking", store_.showsArena()}, {"mLevelRanking", !store_.showsArena()}}); }

  void refreshPage() override {
    hasReceivePacket_ = true;
    drawTabs();
    // On a first visit, a tab tapped before the reply gets no further than the tabs themselves.
    // Later visits draw the previous reply until the new one comes.
    if (!store_.totalTime) return;

    const int64_t selfRank = store_.board().selfrank();
    setText({{"mArenaRankingLab", text(store_.showsArena() ? "@RankGiftTitle1" : "@RankGiftTitle2")},
             {"mTexLab2", common::second2DateString2(game(), *store_.totalTime, false)},
             {"mCurrentRankNum", selfRank == kUnranked ? text("@RankGiftNotInList") : std::to_string(selfRank)}});
    const RankGiftTable& prizes = ConfigManager::getRankGiftCfg(game());
    list("mContent")
        .show("Act_RankingGiftContent", store_.showsArena() ? prizes.arena : prizes.level,
              std::bind_front(&RankGiftPage::drawPlace, this));
  }

  void drawPlace(Row& row, const RankGiftRow* prize) {
    // There can be more prizes than ranked players. A place without a holder hides both name nodes
    // but still shows its rank and prize.
    const ZQRankGiftItem* holder = store_.holderOf(row.index());
    row.setVisible({{"mNameNode1", holder && store_.showsArena()}, {"mNameNode2", holder && !store_.showsArena()}});
    if (holder) {
      row.setText({{"mPlayerName1", holder->name()},
                   {"mPlayerName2", holder->name()},
                   {"mExpNum", totalExpOf(game(), *holder)}});
    }
    row.setText("mRankNum", prize->rank);
    NodeHelper::fillRewardItem(row, prize->rewards, kRewardSlots);
    // Keeps the place and not the holder's pointer, because a new reply replaces the lists.
    // viewHolder looks the place up again at the tap, and does nothing if nobody holds it.
    row.on("onPlayerBtn", [this, place = row.index()] { viewHolder(place); });
  }

  void viewHolder(size_t place) {
    const ZQRankGiftItem* holder = store_.holderOf(place);
    if (!holder) return;
    if (holder->isnpc() != 0) return notify("@CheckNPCErro");
    PageManager::viewPlayerInfo(game(), holder->playerid());
  }

  RankGiftManager& store_ = activityRecord<RankGiftManager>(game());
  // The page has been drawn in this visit; the countdown waits for that.
  bool hasReceivePacket_ = false;
};

}  // namespace

void addRankGiftPage(PageCatalogue& pages) { pages.add<RankGiftPage>("RankGiftPage"); }
