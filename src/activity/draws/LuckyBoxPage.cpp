// Three boxes, of which the server lets the player claim at most one.
#include <fmt/core.h>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityInfo.h"
#include "activity/draws/DrawPages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

constexpr int kBoxes = 3;
// The last box shows this row, whichever the server names.
constexpr int64_t kLastBoxRow = 3;
// Boxes are numbered from 1, so 0 matches none of them and leaves all the buttons disabled.
constexpr int64_t kNoBox = 0;

// The info reply fills the boxes and names the one that may be claimed. A claim sends that box's
// number, and the exchange reply then closes all the buttons.
class LuckyBoxPage final : public ActivityBasePage {
 public:
  explicit LuckyBoxPage(Game& game)
      : ActivityBasePage(game, "LuckyBoxPage",
                         {.id = Const_pb::LUCK_BOX,
                          .layoutFile = "Act_LuckyTreasurePage",
                          .helpKey = GameConfig::HelpKey::HELP_LUCKYBOX,
                          .countdown = ActivityCountdown{.timerLabel = "mCD"}.orClosed()}) {
    onNumbered("onGiftReceive", &LuckyBoxPage::claim);
    // The list is refreshed as the page closes, so its cell shows the count as it stands after a
    // claim.
    on("onClose", [this, &game] {
      PageManager::refreshPage(game, kActivityListPage);
      dismiss();
    });
    on(ZQ_pb::LUCKBOX_INFO_S, &LuckyBoxPage::takeInfo);
    // The reply to a claim leaves nothing more to take, so it goes the same way as an info reply
    // that names no box.
    on(ZQ_pb::LUCKBOX_EXCHANGE_S, [this](const Activity_pb::ZQLuckBoxExchangeRet& reply) {
      setRemainTime(reply.lefttime());
      allowClaim(kNoBox);
    });
  }

 private:
  void getPageInfo() override { send(ZQ_pb::LUCKBOX_INFO_C); }

  void takeInfo(const Activity_pb::ZQLuckyBoxRet& info) {
    setRemainTime(info.lefttime());
    // A reply with fewer rows than boxes draws only those it has, and any beyond the third are
    // ignored. If the third entry names row 7, the third box still shows row 3.
    for (int box = 1; box <= std::min(info.itemcfgid_size(), kBoxes); ++box) {
      drawBox(box, box == kBoxes ? kLastBoxRow : info.itemcfgid(box - 1));
    }
    allowClaim(info.cfgid());
  }

  void drawBox(int box, int64_t rowId) {
    const PrizeRow* row = ConfigManager::getLuckyBoxCfg(game()).find(static_cast<int>(rowId));
    // A missing row is reported and the box is filled from an empty reward list, so the null row
    // is never dereferenced and the other boxes are still drawn.
    if (!row) game().reportError(fmt::format("LuckyBoxPage.setShowCfg itemsCfg {} is nil", rowId));
    NodeHelper::fillRewardItemWithParams(*this, row ? Rewards{row->items} : Rewards(), 1,
                                         {.mainNode = "mGiftNode",
                                          .countNode = "mGiftNum",
                                          .frameNode = "mGiftFrame",
                                          .picNode = "mGiftPic",
                                          .startIndex = box,
                                          .tipEvent = "onGiftFrame"});
  }

  // `claimable` is a box number: 2 enables "mRewardBtn2" and disables the other two. With kNoBox
  // the activity's reward count is lowered as well, so its dot can go out.
  void allowClaim(int64_t claimable) {
    if (claimable == kNoBox) decreaseReward();
    for (int box = 1; box <= kBoxes; ++box) setEnabled(numbered("mRewardBtn", box), box == claimable);
  }

  // The buttons stay as they are until the server's reply comes back through allowClaim.
  void claim(int box) {
    Activity_pb::ZQLuckBoxExchange request;
    request.set_cfgid(box);
    send(ZQ_pb::LUCKBOX_EXCHANGE_C, request);
  }
};

}  // namespace

void addLuckyBoxPage(PageCatalogue& pages) { pages.add<LuckyBoxPage>("LuckyBoxPage"); }
