// What the two festival chests can hold, and the ways to where they are found and opened.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/draws/DrawPages.h"
#include "config/ActivityTables.h"
#include "item/bag/PackagePage.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

using ActivityConfig::holidayChests;

// Chest numbers start at 1 and are lowered by 1 to index holidayChests, so they must follow its
// order.
constexpr int kLuxuryChest = 1;
constexpr int kCelebrateChest = 2;
constexpr int kFramesPerChest = 5;
// With two chests this makes 10 frames: 1 to 5 belong to the first chest and 6 to 10 to the second
// until one is chosen.
constexpr int kFrames = kFramesPerChest * holidayChests.size();

// The page has two states, told apart by treasureId_. Without a choice, the first frame of each
// chest's group previews that chest; after a choice, all frames together list the options of the
// chosen chest. rewardOf holds this rule for both drawing and tips.
class HolidayTreasure final : public ActivityBasePage {
 public:
  explicit HolidayTreasure(Game& game)
      : ActivityBasePage(game, "HolidayTreasure",
                         {.id = Const_pb::HOLIDAY_TREASURE,
                          .layoutFile = "Act_HolidayTreasurePage",
                          .countdown = ActivityCountdown{.timerLabel = "mCD"}}) {
    on("onLuxuryChest", [this] { showOptions(kLuxuryChest); });
    on("onCelebrateChest", [this] { showOptions(kCelebrateChest); });
    onNumbered("onRewardFrame", &HolidayTreasure::describe);
    on("onViewBackpack", [&game] { PackagePage_showItems(game); });
    on("onGoBattle", [&game] { PageManager::showFightPage(game); });
    on("onGoShop", [&game] { PageManager::changePage(game, "MarketPage"); });
    on("onHelp", [] {});
    on(ZQ_pb::HOLIDAY_TREASURE_S,
       [this](const Activity_pb::ZQHolidayTreasureRet& info) { setRemainTime(info.lefttimes()); });
  }

 private:
  void onEnter() override {
    send(ZQ_pb::HOLIDAY_TREASURE_C, {});
    // Must precede the drawing, since rewardOf would otherwise still use the chest from the last
    // visit.
    treasureId_.reset();
    // Draws only the first frame of each group, which is 1 and 6 with two chests.
    for (int frame = 1; frame <= kFrames; frame += kFramesPerChest) drawFrame(frame);
  }

  void showOptions(int chest) {
    treasureId_ = chest;
    // Goes through every frame, so that those beyond the chosen chest's options are hidden.
    for (int frame = 1; frame <= kFrames; ++frame) drawFrame(frame);
    setSelected({{"mLuxuryChest", chest == kLuxuryChest}, {"mCelebrateChest", chest == kCelebrateChest}});
  }

  // One of the chosen chest's options; before a choice, the preview of the chest that the frame belongs to.
  std::optional<Reward> rewardOf(int frame) const {
    // Before a choice, frame 6 gives (6 - 1) / 5 = 1, the second chest, and shows its option 0.
    // Once the first chest is chosen, the same frame stands for that chest's option 5, or for
    // nothing if it has only five.
    const std::span<const int> options =
        holidayChests.at(treasureId_ ? *treasureId_ - 1 : (frame - 1) / kFramesPerChest);
    const int option = treasureId_ ? frame - 1 : 0;
    if (option >= std::ssize(options)) return std::nullopt;
    return ConfigManager::getFirstRewardById(game(), options[option]);
  }

  void drawFrame(int frame) {
    const auto reward = rewardOf(frame);
    // Visibility is set before the early return, so a frame without a reward is hidden and doesn't
    // keep the last picture.
    setVisible(numbered("mRewardPicNode", frame, 2), reward.has_value());
    if (!reward) return;
    NodeHelper::fillResource(*this, *reward, {numbered("mRewardPic", frame, 2), numbered("mRewardFrame", frame, 2)});
  }

  // Asks rewardOf again, so the tip follows the present choice, and a frame without a reward gives
  // no tip.
  void describe(int frame) {
    if (const auto reward = rewardOf(frame)) GameUtil::showTip(*this, numbered("mRewardFrame", frame, 2), *reward);
  }

  // The chest chosen in this visit, from 1.
  std::optional<int> treasureId_;
};

}  // namespace

void addHolidayTreasurePage(PageCatalogue& pages) { pages.add<HolidayTreasure>("HolidayTreasure"); }
