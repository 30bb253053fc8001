// The gift missions, under a banner that turns through the open activities.
#include "activity/ActivityConfig.h"
#include "activity/ActivityInfo.h"
#include "activity/ActivityPage.h"
#include "config/GameConfig.h"
#include "config/ShopTables.h"
#include "dialogs/HelpPage.h"
#include "host/services/GameMaths.h"
#include "mainscene/GiftList.h"
#include "mainscene/MainScenePages.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"

namespace {

using Mission = Mission_pb::ZQMissionInfo;

constexpr const char* activityTimeIntervalKey = "ActivityTimeIntervalKey";
constexpr int activityTimeInterval = 3;
constexpr int kActivityWithoutBanner = 19;
constexpr int kRewardLineWidth = 15;
constexpr int kGiftListType = 0;

bool countsDays(const GiftRow& gift) { return gift.type == 3 || gift.type == 4; }

// Joins two independent parts: a banner over the open activities, turned by a timer or the arrows,
// and the list from the shared GiftList, which onReceiveGiftPackage fills before it refreshes this
// page.
class GiftPage final : public Page {
 public:
  explicit GiftPage(Game& game) : Page(game, "GiftPage", {.layoutFile = "GiftPopUp"}) {
    on("onClose", &GiftPage::close);
    on("onCDKExchange", [&game] { PageManager::pushPage(game, "CDKeyPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_GIFT); });
    on("onActivities", &GiftPage::openBanner);
    on("onLeftActivityBtn", [this] { turnBanner(-1); });
    on("onRightActivityBtn", [this] { turnBanner(1); });
    onRefresh(&GiftPage::refreshPage);
  }

 private:
  void onEnter() override {
    activityShowIds_ = bannerIds();
    // The index survives from the last opening, and the list may have become shorter since. With
    // index 4 and only 3 activities left, it starts again at 0.
    if (nowActivityIndex_ >= std::ssize(activityShowIds_)) nowActivityIndex_ = 0;
    // A step of 0 draws the current banner and starts the timer without moving on.
    turnBanner(0);
    // The flag is also set by a list that arrived while the page was closed, and then no request
    // is needed.
    if (!gifts_.GiftListReceived) {
      Mission_pb::ZQMissionListC request;
      request.set_type(kGiftListType);
      send(ZQ_pb::MISSION_LIST_C, request);
    }
    refreshPage();
  }

  void onExecute() override {
    // Without a running timer the fallback of 1 counts as time left, so the banner stays.
    if (timeLeft(activityTimeIntervalKey).value_or(1) <= 0) turnBanner(1);
  }

  void onExit() override { gifts_.GiftListReceived = false; }

  std::vector<int> bannerIds() const {
    std::vector<int> ids = game().use<ActivityInfo>().ids();
    std::erase_if(ids, [](int id) { return id == ActivityInfo::closeId || id == kActivityWithoutBanner; });
    return ids;
  }

  void turnBanner(int step) {
    // Started again on each turn, by hand too, so a banner chosen with the arrows stays for a full
    // interval.
    startTimer(activityTimeIntervalKey, activityTimeInterval);
    const auto totalSize = std::ssize(activityShowIds_);
    setVisible("mActivityNode", totalSize > 0);
    // Adding totalSize keeps the remainder from going negative: from index 0 of 4, a step of -1
    // gives (0 - 1 + 4) % 4 = 3, and from 3 a step of 1 gives 0. With no activities the modulo is
    // skipped, as it would divide by zero.
    if (totalSize > 0) nowActivityIndex_ = (nowActivityIndex_ + step + totalSize) % totalSize;
    const int id = totalSize > 0 ? activityShowIds_[nowActivityIndex_] : ActivityInfo::closeId;
    const ActivityEntry* activity = ActivityConfig::find(id);
    // An activity that is unknown or has no image leaves the picture as it was.
    if (activity && *activity->image) setImage("mActivityPic", activity->image);
  }

  void openBanner() {
    // The index points at an entry only while the list is not empty.
    if (!activityShowIds_.empty()) PageManager::showActivity(game(), activityShowIds_[nowActivityIndex_]);
  }

  void refreshPage() {
    setText("mTitle", text("@GiftEverydayReward"));
    list("mContent").show("GiftContent", gifts_.entries, std::bind_front(&GiftPage::drawGift, this));
  }

  void drawGift(Row& row, const Mission& entry) {
    const GiftRow* found = ConfigManager::getGiftConfig(game()).lookup(entry.id());
    // A gift missing from the config is drawn from an empty row: no name, no rewards and the
    // default picture.
    const GiftRow gift = found ? *found : GiftRow{};
    // Only types 3 and 4 carry a day after the name, and day 0 adds nothing.
    const std::string day = countsDays(gift) && entry.day() != 0 ? text("@MissionDay", entry.day()) : "";
    const std::string rewards = giftRewardText(game(), gift, game().use<UserInfo>().prof());
    row.setText({{"mGiftName", gift.name + day},
                 {"mRewardTex", GameMaths::stringAutoReturnForScript(rewards, kRewardLineWidth)},
                 {"mNotReached", text("@MissionNotDone")}});
    row.setImage("mRewardPic", gift.icon.empty() ? GameConfig::Image::DefaultGift : gift.icon);
    // Exactly one of the two is shown: the button when the entry can be claimed, the note when it
    // cannot.
    row.setVisible({{"mRewardBtnNode", entry.tag()}, {"mNotReached", !entry.tag()}});
    row.on("onRewardBtn", [this, id = entry.id()] {
      Mission_pb::ZQMissionBonusC request;
      request.set_id(id);
      send(ZQ_pb::MISSION_BONUS_C, request, Wait::no);
    });
  }

  // Stays valid through ResetGiftPage, which assigns to the same object and does not replace it.
  GiftList& gifts_ = game().use<GiftList>();
  std::vector<int> activityShowIds_;
  // From 0. It is kept for the next opening.
  std::ptrdiff_t nowActivityIndex_ = 0;
};

}  // namespace

void addGiftPage(PageCatalogue& pages) { pages.add<GiftPage>("GiftPage"); }
