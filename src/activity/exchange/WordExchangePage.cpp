// The festival words: four recipes, each of which trades words for a gift.
#include <fmt/core.h>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityRecords.h"
#include "activity/exchange/ExchangePages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "config/ResourceTables.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "item/ItemCell.h"
#include "item/UserItemManager.h"
#include "item/pages/ItemSelectPage.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "reward/ResourcePages.h"
#include "ui/NodeHelper.h"

namespace {

using ActivityConfig::wordRecipes;

// Serves as the page's name, its key in the catalogue and the target of the refresh in chooseWord,
// so all three have to stay the same.
constexpr const char* kPageName = "ExchangeActivity";
constexpr const char* kGrid = "mCollectionContentItem";
constexpr const char* kGridRow = "Act_Mid-autumnContentItem";
constexpr int kRecipes = wordRecipes.size();
// The recipe for which the player chooses the word to give.
constexpr int kPickOne = 4;

// By recipe, from 0.
struct WordExchangeRecord {
  // A recipe that the reply leaves out keeps its former count, and entries beyond kRecipes are
  // ignored.
  std::array<int64_t, kRecipes> leftExchangeTimes{};
  // Worked out in takeInfo from the counts and the recipe; refreshPage only reads it.
  std::array<bool, kRecipes> canExchange{};
};

// The panel as its layout has it, with room for one row of costs.
struct PanelMeasures {
  Size grid;
  Size background;
  Point title;
};

// onEnter builds the panel and asks for the counts, and takeInfo stores them and draws. Changing
// the recipe or the chosen word sends nothing: both redraw from the stored state. Only exchange
// sends a trade.
class ExchangeActivity final : public ActivityBasePage {
 public:
  explicit ExchangeActivity(Game& game)
      : ActivityBasePage(game, kPageName,
                         {.id = Const_pb::WORDS_EXCHANGE,
                          .layoutFile = "Act_Mid-autumnPage",
                          .helpKey = GameConfig::HelpKey::HELP_ACT_AUTUMN,
                          .countdown = ActivityCountdown{.timerLabel = "mCD"}}) {
    onNumbered("onGift", &ExchangeActivity::changeTab);
    on(ZQ_pb::WORDS_EXCHANGE_INFO_S, &ExchangeActivity::takeInfo);
  }

 private:
  void onEnter() override {
    createPanel();
    send(ZQ_pb::WORDS_EXCHANGE_INFO_C);
  }

  // The page's state is put back by hand, so the next visit starts at recipe 1 with no word chosen
  // and builds a new panel.
  void onExit() override {
    panel_.reset();
    exchangeId_ = 1;
    selectedId_.reset();
  }

  void createPanel() {
    auto& content = node<ScrollView>("mContent");
    const auto layout = content.scene().createLayout("Act_Mid-autumnContent");
    content.container().addChild(layout);
    panel_ = View::of(game(), *layout);
    panel_->on("onExchangeBtn", [this] { exchange(); });
    panel_->on("onRewardFrame", [this] { showDetail(gift()); });
    // Measured before the first growPanel, since later sizes are these plus the extra height.
    // Measured from a panel that has already grown, the growth would add up.
    first_ = {panel_->node(kGrid).contentSize(), panel_->node("mScale9Sprite02").contentSize(),
              panel_->node("mTitle").position()};
    growPanel(0);
  }

  void takeInfo(const Activity_pb::ZQWordsExchangeInfo& info) {
    for (int index = 0; index < std::min(kRecipes, info.leftexchangetimes_size()); ++index) {
      record_.leftExchangeTimes[index] = info.leftexchangetimes(index);
    }
    // An exchange may have used up the chosen word. With none left the choice is dropped, which
    // also disables the button for the pick-one recipe through lacksChoice.
    if (selectedId_ && owned(*selectedId_) == 0) selectedId_.reset();
    setRemainTime(info.activitylefttime());

    for (int index = 0; index < kRecipes; ++index) {
      // Needs the counts stored above, because canBeMade is given the times left along with the
      // game's state.
      record_.canExchange[index] = wordRecipes[index].canBeMade(game(), record_.leftExchangeTimes[index]);
      setVisible(numbered("mGiftPoint", index + 1, 2), record_.canExchange[index]);
    }
    refreshPage();
  }

  void changeTab(int recipeId) {
    if (recipeId < 1 || recipeId > kRecipes) return;
    exchangeId_ = recipeId;
    refreshPage();
  }

  void refreshPage() override {
    for (int id = 1; id <= kRecipes; ++id) setSelected(numbered("mGift", id, 2), id == exchangeId_);
    drawCost();

    const int limit = recipe().times;
    const int64_t timesLeft = record_.leftExchangeTimes[exchangeId_ - 1];
    // With 3 times left of a limit of 5 this reads "3/5". A negative limit means the recipe has
    // none, and the count is not shown.
    panel_->setText("mExchangeNum", limit < 0 ? text("@NoLimit") : fmt::format("{}/{}", timesLeft, limit));
    panel_->setEnabled("mExchangeBtn", record_.canExchange[exchangeId_ - 1] && !lacksChoice());
    drawGift();
  }

  // The cell for choosing is drawn by the cost's type, while lacksChoice, exchange and candidates
  // go by kPickOne. The configuration therefore has to give the kAnyOne cost to recipe 4 and to no
  // other.
  void drawCost() {
    const Consume cost = ConfigManager::getConsumeById(game(), recipe().consumeId);
    ListView& grid = panel_->list(kGrid);
    if (cost.type == Consume::kAnyOne) {
      grid.showRows(kGridRow, 1, [this](Row& row) { drawChoice(row.embed("mPositionNode03", "GoodsItem")); },
                    {.plain = true});
    } else {
      // The words are copied into the lambda, so drawing a cell does not depend on the local cost.
      const auto drawCell = [this, words = cost.items](View& cell, size_t index) {
        drawWord(cell, words[index]);
        cell.on("onHand", [this, word = words[index]] { showDetail(word); });
      };
      ItemCell::showGrid(grid, cost.items.size(), drawCell,
                         {.rowLayout = kGridRow, .digits = 2, .list = {.plain = true}});
    }
    // If the layout's grid is 100 high and the rows take 220, the panel grows by 120. If they take
    // 80, the difference of -20 becomes 0 and the panel keeps its first size.
    growPanel(std::max(grid.scrollView().scrollSize().height - first_.grid.height, 0.0F));
  }

  void drawWord(View& cell, const Reward& word) {
    ItemCell::show(cell, word);
    const int count = owned(word.itemId);
    cell.setText({{"mNumber", ""}, {"mName", fmt::format("{}/{}", count, word.count)}});
    // Owning 2 of 3 needed words shows "2/3" in the colour for a lack; 3 of 3 shows the other
    // colour.
    cell.setColor("mName", word.count > count ? GameConfig::Color::LackRed : GameConfig::Color::Own);
  }

  void drawChoice(View& cell) {
    cell.on("onHand", [this] { chooseWord(); });
    for (const Reward& word : candidates()) {
      // An empty selectedId_ equals no item id, so without a choice the loop ends and the cell
      // gets its picture for choosing. The same happens when the chosen word is no longer among
      // the candidates.
      if (word.itemId == selectedId_) return drawWord(cell, word);
    }
    cell.setImage("mPic", GameConfig::Image::ClickToSelect);
    NodeHelper::setMenuItemQuality(cell, "mHand", GameConfig::Default::Quality);
    cell.setText({{"mNumber", ""}, {"mName", ""}});
  }

  void drawGift() {
    const auto reward = gift();
    const auto resource = reward ? ResManagerForScript::getResInfoByTypeAndId(game(), *reward) : std::nullopt;
    panel_->setText("mRewardName", resource ? fmt::format("{}x{}", resource->name, resource->count) : "");
    panel_->setImage("mRewardPic", resource ? resource->icon : GameConfig::Image::DefaultGift);
    NodeHelper::setMenuItemQuality(*panel_, "mRewardFrame",
                                   resource ? resource->quality : GameConfig::Default::Quality);
  }

  // The grid is the panel's topmost part, so only the title has to make way.
  void growPanel(float extra) {
    const auto taller = [extra](Size size) { return Size{size.width, size.height + extra}; };
    auto& grid = panel_->node<ScrollView>(kGrid);
    grid.setViewSize(taller(first_.grid));
    // drawCost passes an extra that makes the grid as tall as its rows, so it has nothing to
    // scroll itself and the outer mContent does the scrolling.
    grid.setTouchEnabled(false);
    grid.scrollToTop();
    panel_->node("mScale9Sprite02").setContentSize(taller(first_.background));
    panel_->node("mTitle").setPosition({first_.title.x, first_.title.y + extra});

    auto& content = node<ScrollView>("mContent");
    content.setScrollSize(taller(panel_->layout().contentSize()));
    content.scrollToTop();
  }

  void chooseWord() {
    std::vector<int> optionIds;
    for (const Reward& word : candidates()) optionIds.push_back(word.itemId);
    if (optionIds.empty()) return notify("@NoItemToSelect");
    ItemSelectPage_setOptions(game(), std::move(optionIds), selectedId_, [this](std::optional<int> itemId) {
      // The answer comes from another page. If this one has been left meanwhile, onExit has
      // cleared the choice, and a late answer must not set it again.
      if (!isEntered()) return;
      selectedId_ = itemId;
      PageManager::refreshPage(game(), kPageName);
    });
    PageManager::pushPage(game(), "ItemSelectPage");
  }

  void exchange() {
    if (lacksChoice()) return;
    Activity_pb::ZQWordsExchange request;
    request.set_type(exchangeId_);
    // Only the pick-one recipe sends a word. The check of lacksChoice above has already returned
    // if selectedId_ is empty, so there is a value to read here.
    if (exchangeId_ == kPickOne) request.set_itemid(*selectedId_);
    send(ZQ_pb::WORDS_EXCHANGE_C, request, Wait::no);
  }

  void showDetail(const std::optional<Reward>& reward) {
    if (reward) PageManager::showResInfo(game(), reward->type, reward->itemId, reward->count);
  }

  // The words of the pick-one recipe that the player has enough of.
  Rewards candidates() const {
    Rewards words = ConfigManager::getConsumeById(game(), wordRecipes[kPickOne - 1].consumeId).items;
    // A word that needs 3 is removed if the player owns 2, and one that needs 2 stays.
    std::erase_if(words, [this](const Reward& word) { return owned(word.itemId) < word.count; });
    return words;
  }

  const ActivityConfig::WordRecipe& recipe() const { return wordRecipes[exchangeId_ - 1]; }
  std::optional<Reward> gift() const { return ConfigManager::getFirstRewardById(game(), recipe().rewardId); }
  bool lacksChoice() const { return exchangeId_ == kPickOne && !selectedId_; }
  int owned(int itemId) const { return game().use<UserItemManager>().getCountByItemId(itemId); }

  WordExchangeRecord& record_ = activityRecord<WordExchangeRecord>(game());
  // The recipe on show, from 1.
  int exchangeId_ = 1;
  std::optional<int> selectedId_;
  std::shared_ptr<View> panel_;
  PanelMeasures first_;
};

}  // namespace

// Assigns over the record in place, so the record_ reference in a page sees the cleared values. It
// does not redraw the page.
void ExchangeActivity_reset(Game& game) { activityRecord<WordExchangeRecord>(game) = {}; }

void addWordExchangePage(PageCatalogue& pages) { pages.add<ExchangeActivity>(kPageName); }
