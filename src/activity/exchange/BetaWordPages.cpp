// The words of the public test: which of them the player holds, and the gift that the days played have earned.
#include "activity/ActivityBasePage.h"
#include "activity/exchange/ExchangePages.h"
#include "config/GameConfig.h"
#include "config/ResManagerForScript.h"
#include "config/ResourceTables.h"
#include "config/Templates.h"
#include "dialogs/DecisionPage.h"
#include "item/ItemOprHelper.h"
#include "item/UserItemManager.h"
#include "item/bag/PackagePage.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Player.pb.h"

namespace {

using GameConfig::WordExchangeReward;

// The slot of `countText` takes the count held.
void drawOwnedWords(View& view, std::string_view countText) {
  // The slot number rises only in the last line of the body, because the three calls before it
  // need the same number.
  for (int slot = 1; const int itemId : GameConfig::WordExchangeConsume) {
    const auto word = ResManagerForScript::getResInfoByMainTypeAndId(view.game(), Const_pb::TOOL, itemId, 1);
    const int count = view.game().use<UserItemManager>().getCountByItemId(itemId);
    view.setImage(numbered("mTextPic", slot, 2), word ? word->icon : "");
    // The cover lies over a word of which the player holds none.
    view.setVisible(numbered("mTextPicBG", slot, 2), count < 1);
    // The placeholder takes the count. With 3 held, "#v1#/1" becomes "3/1" and "x#v1#" becomes
    // "x3".
    view.setText(numbered("mTextNum", slot++, 2), common::fill(countText, count));
  }
}

// Shows the words held and leads to the backpack and the code page; the exchange itself happens on
// WordExchangeRewardPage.
class ExchangeBetaWord final : public ActivityBasePage {
 public:
  explicit ExchangeBetaWord(Game& game)
      : ActivityBasePage(game, "ExchangeBetaWord",
                         {.id = Const_pb::BETA_TEST_WORDS, .layoutFile = "Act_NewWelfarePage"}) {
    on("onClose", &ExchangeBetaWord::dismiss);
    on("onViewBackpack", [&game] { PackagePage_showItems(game); });
    on("onCDKExchange", [&game] { PageManager::pushPage(game, "CDKeyPage"); });
    // The words are items, so any change to the player's items may change the counts.
    on(ZQ_pb::ITEM_INFO_SYNC_S, &ExchangeBetaWord::refreshPage);
  }

 private:
  void onEnter() override {
    setRichText("mCDKRewardTex", common::fillHtmlStr(game(), "ZEVO_CDK"));
    refreshPage();
  }

  void refreshPage() override { drawOwnedWords(*this, "#v1#/1"); }
};

// Lists the gifts by days played and lets the player trade in the word for the one reached. Using
// the item is the trade, and its reply redraws the page.
class WordExchangeRewardPage final : public Page {
 public:
  explicit WordExchangeRewardPage(Game& game)
      : Page(game, "WordExchangeRewardPage", {.layoutFile = "Act_TextExchangeRewardPopUp"}) {
    on("onClose", &WordExchangeRewardPage::close);
    on(ZQ_pb::ITEM_USE_S, &WordExchangeRewardPage::draw);
  }

  // The id stays until the next call; closing the page doesn't bring the default back.
  void setItemId(int itemId) { itemId_ = itemId; }

 private:
  static constexpr int kDefaultItemId = 10002;
  static constexpr size_t kTiers = WordExchangeReward.size();

  void onEnter() override { draw(); }

  void draw() {
    const int64_t days = game().use<UserInfo>().stateInfo().gongcecompletedays();
    // The last tier that fits wins, so the tiers have to be in rising order of days. With tiers at
    // 1, 3 and 5 days, 4 days played reach the second. Before the first finished day none is
    // reached.
    std::optional<size_t> reached;
    for (size_t tier = 0; tier < kTiers; ++tier) {
      if (days > 0 && WordExchangeReward[tier].d <= days) reached = tier;
    }
    drawOwnedWords(*this, "x#v1#");
    setText("mExplain", days > 0 ? text("@WordExchangeExplain", days) : text("@WordExchangeNotFin"));
    list("mContent").showRows("Act_TextExchangeRewardContent", kTiers, [this, reached](Row& row) {
      // An empty `reached` equals no index, so then every row is drawn as not current.
      drawTier(row, row.index() == reached);
    });
  }

  void drawTier(Row& row, bool isCurrent) {
    const size_t tier = row.index();
    // The last tier has no end, so its label counts from the tier before it: after tiers at 3 and
    // 5 days, it reads as the days after 5. A lone tier has none before it and is labelled in the
    // ordinary way.
    const bool isOpenEnded = tier > 0 && tier + 1 == kTiers;
    row.setText({{"mDay", isOpenEnded ? text("@DaysAfter", WordExchangeReward[tier - 1].d)
                                      : text("@OrderedDay", WordExchangeReward[tier].d)},
                 {"mExchangeReward", rewardText(tier)}});
    const Color color = isCurrent ? GameConfig::Color::Own : GameConfig::Color::Grey;
    row.setColor({{"mDay", color}, {"mExchangeReward", color}});
    // Only the tier reached offers the exchange; the others are there to look at.
    row.setVisible("mExchangeNode", isCurrent);
    row.on("onExchange", [this, tier] { offerExchange(tier); });
  }

  // Before the word is spent, the player is told how many days lie between this tier and the next,
  // such as 5 - 3 = 2. On the last tier there is nothing to wait for, and that part is left empty.
  void offerExchange(size_t tier) {
    const std::string later =
        tier + 1 < kTiers ? text("@ExchangeLater", WordExchangeReward[tier + 1].d - WordExchangeReward[tier].d) : "";
    PageManager::showConfirm(game(), text("@WordExchangeTitle"), text("@WordExchangeMsg", rewardText(tier), later),
                             onYes([this] { ItemOprHelper::useItem(game(), itemId_); }));
  }

  // The tier holds only the id of its reward, which is looked up and turned into text here.
  std::string rewardText(size_t tier) const {
    return ResManagerForScript::getResStr(game(), ConfigManager::getRewardById(game(), WordExchangeReward[tier].r));
  }

  int itemId_ = kDefaultItemId;
};

}  // namespace

// Sets the id on the page object itself, so it must come before the push for the first drawing to
// belong to the right word.
void WordExchangeRewardPage_setItemId(Game& game, int itemId) { game.use<WordExchangeRewardPage>().setItemId(itemId); }

void addBetaWordPages(PageCatalogue& pages) {
  pages.add<ExchangeBetaWord>("ExchangeBetaWord");
  pages.add<WordExchangeRewardPage>("WordExchangeRewardPage");
}
