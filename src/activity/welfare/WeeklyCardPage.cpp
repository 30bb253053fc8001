// Two cards for sale, and the daily reward of the one that the player holds.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/Goods.h"
#include "activity/welfare/WelfarePages.h"
#include "config/GameConfig.h"
#include "config/ResourceTables.h"
#include "config/Templates.h"
#include "host/services/Clock.h"
#include "host/services/GameMaths.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "runtime/SendVersion.h"
#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"

namespace {

using ActivityConfig::weekCards;

// Reward slots per group: card 1, card 2 and today's reward have three each, and showTip divides
// by this to find the group.
constexpr int kSlots = 3;
// Also the length that DailyRewardItem needs for each card, as todaysRewardId picks one entry per
// day.
constexpr int kCardDays = 7;
constexpr int kDaysLeftTemplate = 100;
constexpr Size kDaysLeftSize{180, 32};

struct WeekCardRecord {
  // From 1; 0 without a card.
  int64_t activeWeekCardId = 0;
  // True means that today's reward is already taken. As the default it keeps the receive buttons
  // disabled until the server says otherwise.
  bool isReward = true;
  int64_t leftDays = kCardDays;
  // The goods that buy card 1 and card 2.
  std::vector<int64_t> productIds;
  // Above 0 it names the goods that upgrade the held card; otherwise no upgrade is offered.
  int64_t levelUpProductId = -1;

  // Finds which card the upgrade goods belong to, searching from the last. With products 11 and 12
  // and an upgrade of 12 it returns 2; without a match it also returns 2.
  int upgradeCard() const {
    for (int card = static_cast<int>(productIds.size()); card > 0; --card) {
      if (productIds[card - 1] == levelUpProductId) return card;
    }
    return 2;
  }

  // Turns days left into an index from the start of the card: 7 left gives entry 0, 5 gives entry
  // 2 and 1 gives entry 6. More than 7 is capped to 7, so the index can't go negative.
  std::optional<int> todaysRewardId() const {
    // Rules out having no card, an id beyond the table and a card that has run out, before either
    // lookup by position.
    if (activeWeekCardId < 1 || activeWeekCardId > std::ssize(weekCards) || leftDays < 1) return std::nullopt;
    return weekCards.at(activeWeekCardId - 1).DailyRewardItem.at(kCardDays - std::min<int64_t>(leftDays, kCardDays));
  }
};

// The two cards share one run of numbered nodes: index 0 starts at 1 and index 1 at 4.
RewardSlots purchaseSlots(int cardIndex) {
  return {.mainNode = "mRechargeNode",
          .countNode = "mNum0",
          .frameNode = "mFeet0",
          .picNode = "mTextPic0",
          .startIndex = 1 + cardIndex * kSlots,
          .tipEvent = ""};
}

RewardSlots todaysSlots() {
  return {.mainNode = "mReceiveNode",
          .countNode = "mReceiveNum0",
          .frameNode = "mReceiveFeet0",
          .picNode = "mReceivePic0",
          .tipEvent = ""};
}

class WeeklyCardPage final : public ActivityBasePage {
 public:
  explicit WeeklyCardPage(Game& game)
      : ActivityBasePage(game, "WeeklyCardPage",
                         {.id = Const_pb::WEEK_CARD,
                          .layoutFile = "Act_WeekCardPage",
                          .helpKey = GameConfig::HelpKey::HELP_WEEKLYCARD,
                          .countdown = ActivityCountdown()}) {
    on("onRecharge", [this] { buy(1); });
    on("onRecharge2", [this] { buy(2); });
    // The card is worked out at the press, since the product ids arrive only with the info reply.
    on("onUpdateCard", [this] { buy(record_.upgradeCard()); });
    on("onReceive", [this] { send(ZQ_pb::WEEK_CARD_REWARD_C, Wait::no); });
    onNumbered("onFeet", &WeeklyCardPage::showTip);
    on(ZQ_pb::WEEK_CARD_INFO_S, &WeeklyCardPage::takeInfo);
    hearRecharges();
  }

 private:
  void onEnter() override {
    // Goods are looked up in this list when buying, and a product missing from it makes
    // buyActivityGoods do nothing. The list is asked for only while empty.
    if (g_RechargeItemList(game()).empty()) GameUtil::getRechargeList(game());
    getPageInfo();
  }

  // A page left open over midnight asks once for the new day's reward, at five past.
  void onExecute() override {
    // Takes the server's time and zone, so the device's own clock settings don't move the moment
    // of the refresh.
    const Clock& clock = game().host().clock();
    const GameMaths::Date now = GameMaths::toDate(clock.serverTime(), clock.zone());
    const bool isRefreshTime = now.hour == 0 && now.minute == 5 && now.second == 0;
    // The matching second spans many frames. The exchange stores the new state and returns the
    // old, so only the first of those frames asks; the flag falls again a second later.
    if (!std::exchange(wasRefreshTime_, isRefreshTime) && isRefreshTime) getPageInfo();
  }

  void getPageInfo() override { common::sendVersion(game(), ZQ_pb::WEEK_CARD_INFO_C); }

  void takeInfo(const Activity_pb::ZQWeekCardInfoRet& info) {
    // Replaces the whole record, so no product or card from an earlier reply remains.
    record_ = {.activeWeekCardId = info.activeweekcardid(),
               .isReward = info.istodayreward() != 0,
               .leftDays = info.leftdays(),
               .productIds = copyOf(info.productid()),
               .levelUpProductId = info.levelupproductid()};
    setRemainTime(info.leftsenconds());
    refreshPage();
  }

  void refreshPage() override {
    const bool holdsCard = record_.activeWeekCardId != 0;
    setVisible({{"mWeekCardRecharge", !holdsCard}, {"mWeekCardReceive", holdsCard}});
    // Both faces share these labels, so hiding a slot doesn't hide its name.
    for (int slot = 1; slot <= kSlots; ++slot) setText(numbered("mName", slot), "");
    // With a card held, the purchase side is hidden and its slots need no filling.
    if (holdsCard) return drawHeldCard();
    for (int index = 0; index < std::ssize(weekCards); ++index) {
      NodeHelper::fillRewardItemWithParams(*this, purchaseRewards(index), kSlots, purchaseSlots(index));
    }
  }

  void drawHeldCard() {
    const bool canUpgrade = record_.levelUpProductId > 0;
    // An upgrade offer decides which of the two receive nodes is shown; exactly one of them is
    // visible.
    setVisible({{"mSurplusDays", false}, {"mReceiveNode", canUpgrade}, {"mReceive", !canUpgrade}});
    NodeHelper::fillRewardItemWithParams(*this, todaysRewards(), kSlots, todaysSlots());
    NodeHelper::setHostHTMLLabelAutoFixPosition(node("mSurplusDays"), kDaysLeftSize,
                                                common::fillHtmlStr(game(), kDaysLeftTemplate, record_.leftDays));
    // Sets both buttons alike, so the state is right on whichever node is visible.
    setEnabled({{"mReceiveBtn1", !record_.isReward}, {"mReceiveBtn2", !record_.isReward}});
  }

  Rewards purchaseRewards(int cardIndex) const {
    return ConfigManager::getRewardById(game(), weekCards.at(cardIndex).BuyRewardItem);
  }

  // Gives an empty list when there is no reward for today, so drawing and showTip need no case of
  // their own.
  Rewards todaysRewards() const {
    const auto rewardId = record_.todaysRewardId();
    return rewardId ? ConfigManager::getRewardById(game(), *rewardId) : Rewards();
  }

  // The buttons count through card 1's slots, card 2's and today's.
  void showTip(int button) {
    // Button 5 gives group 1 and index 1, the second slot of card 2; button 7 gives group 2 and
    // index 0, the first of today's.
    const int group = (button - 1) / kSlots;
    const int index = (button - 1) % kSlots;
    const bool isToday = group >= std::ssize(weekCards);
    const Rewards rewards = isToday ? todaysRewards() : purchaseRewards(group);
    const RewardSlots slots = isToday ? todaysSlots() : purchaseSlots(group);
    // A card may have fewer rewards than slots, and a press on an unused slot shows nothing.
    if (index >= std::ssize(rewards)) return;
    // Adds the index to the group's start to find the pressed frame: for button 5 that is 4 + 1,
    // so frame 5.
    GameUtil::showTip(*this, numbered(slots.frameNode, slots.startIndex + index), rewards.at(index), kPrizeTip);
  }

  void buy(int card) {
    // Refuses only when the time left is known and used up; while it is still unknown the purchase
    // goes on.
    if (const auto left = remainTime(); left && *left <= 0) return notify("@ActivityCloseTex");
    // Cards count from 1. The check keeps the index inside the list, which is empty until the
    // first info reply, and then the press does nothing.
    if (card <= std::ssize(record_.productIds)) buyActivityGoods(game(), record_.productIds[card - 1]);
  }

  WeekCardRecord& record_ = activityRecord<WeekCardRecord>(game());
  bool wasRefreshTime_ = false;
};

}  // namespace

void addWeeklyCardPage(PageCatalogue& pages) { pages.add<WeeklyCardPage>("WeeklyCardPage"); }
