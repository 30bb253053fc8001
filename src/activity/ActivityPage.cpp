/*
 * Shows the open activities as a list of cells and opens the one that is tapped. The cells come
 * from ActivityInfo::ids and are drawn on entry and again at each refresh, which ActivityInfo asks
 * for when a new list arrives or an activity stops being new. Taps and PageManager::showActivity
 * both end in ActivityPage_goActivity, which checks the activity, opens it and then records it as
 * seen.
 */
#include "activity/ActivityPage.h"

#include "activity/ActivityConfig.h"
#include "activity/ActivityInfo.h"
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/VaribleManager.h"
#include "host/services/libOS.h"
#include "player/GlobalData.h"
#include "protobuf/Const_pb.h"
#include "runtime/Page.h"

namespace {

void openMessagingApp(Game& game) {
  libOS& os = game.host().os();
  os.WeChatInit(game.host().settings().getSetting("messagingAppId"));
  if (os.WeChatIsInstalled()) {
    os.WeChatOpen();
  } else {
    os.WeChatInstall();
  }
}

// What an activity without a page does.
void ActivityFunction(Game& game, int activityId) {
  if (activityId == Const_pb::WECHAT) openMessagingApp(game);
}

// The page's name must equal kActivityListPage, by which ActivityInfo refreshes it; the layout
// file is named differently.
class ActivityPage final : public Page {
 public:
  explicit ActivityPage(Game& game) : Page(game, "ActivityPage", {.layoutFile = "ActivitiesPage"}) {
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_ACTIVE); });
    onRefresh(&ActivityPage::showCells);
  }

 private:
  void onEnter() override { showCells(); }

  void showCells() {
    list("mContent")
        .show("ActivitiesContent", game().use<ActivityInfo>().ids(), std::bind_front(&ActivityPage::drawCell, this));
  }

  // The store lists only what the catalogue has.
  void drawCell(Row& row, int id) {
    const ActivityInfo& info = game().use<ActivityInfo>();
    const char* image = ActivityConfig::find(id)->image;
    row.setImage({{"mActivities", image}, {"mIcon", image}});
    row.setText({{"mName", text(numbered("@ActivityName_", id))}, {"mBlurb", text(numbered("@ActivityBlurb_", id))}});
    // A filler cell with `closeId` is never open, so it gets no arrow and never counts as new.
    row.setVisible({{"mActivitiesPoint", info.isNew(id) || info.rewardCount(id) > 0}, {"mArrow", info.isOpen(id)}});
    row.on("onActivities", [this, id] { ActivityPage_goActivity(game(), id); });
  }
};

}  // namespace

void ActivityPage_goActivity(Game& game, int activityId) {
  const ActivityEntry* entry = ActivityConfig::find(activityId);
  // An entry that opens nothing returns silently, before the test that would report it as not
  // open.
  if (entry && entry->openWay == OpenWay::none) return;
  auto& info = game.use<ActivityInfo>();
  if (!entry || !info.isOpen(activityId)) return MessageBoxPage::Msg_Box_Lan(game, "@ActivityNotOpen");

  // Set before the page opens: leaveEndedPages reads it to tell which activity a shared page is
  // serving.
  game.use<GlobalData>().nowActivityId = activityId;
  if (entry->openWay == OpenWay::push) {
    PageManager::pushPage(game, entry->page);
  } else if (entry->openWay == OpenWay::click) {
    ActivityFunction(game, activityId);
  } else {
    PageManager::changePage(game, entry->page);
  }
  // The dot is checked after the save, because newCount still includes this activity until then.
  info.saveVersion(activityId);
  info.checkReward();
}

void addActivityPage(PageCatalogue& pages) { pages.add<ActivityPage>("ActivityPage"); }
