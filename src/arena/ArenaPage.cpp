/*
 * Runs the arena page and its three tabs: opponents, ranking and honour shop. The defender list
 * and the ranking are drawn from the shared `ArenaData` store, and each brings the player's own
 * entry, which `takeOwnEntry` copies into `selfInfo_`. That entry decides how many challenges are
 * left and who may be challenged. With none left, the challenge is put aside, a purchase is
 * offered, and the purchase reply tries it again. Once a challenge is sent, a flag makes the next
 * `onExecute` open the fight page.
 */
#include "arena/ArenaPage.h"

#include <algorithm>
#include <utility>

#include "arena/ArenaData.h"
#include "arena/ArenaHonorShop.h"
#include "arena/ArenaRows.h"
#include "chat/LeaveMessageDetailPage.h"
#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "dialogs/HelpPage.h"
#include "mainscene/NoticePointState.h"
#include "player/RoleManager.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"

namespace {

using namespace Arena_pb;

enum class PageType { Arena, Ranking, Exchange };

struct Tab {
  PageType type;
  const char* button;
  const char* scrollView;
  const char* node;
};

// `selecetTab` walks this table to light one button and show one list with its node. Nodes that
// don't fit the pattern, such as the refresh node, are switched there by hand.
constexpr Tab kTabs[] = {
    {PageType::Arena, "mArena", "mArenaContent", "mArenaContentNode"},
    {PageType::Ranking, "mRanking", "mRankingContent", "mRankingContentNode"},
    {PageType::Exchange, "mHonorExchange", "mExchangeContent", "mExchangeContentNode"},
};

class ArenaPage final : public Page {
 public:
  // `shop_` is built before `selfInfo_`, which its callback reads. That works because the shop's
  // constructor only stores the callback and first calls it when goods are shown.
  explicit ArenaPage(Game& game)
      : Page(game, "ArenaPage", {.layoutFile = "ArenaPage"}),
        arena_(game.use<ArenaData>()),
        shop_(*this, [this] { showPlayerInfo(); }) {
    on("onArena", &ArenaPage::showArena);
    on("onRanking", &ArenaPage::showRank);
    on("onHonorExchange", &ArenaPage::showExchange);
    on("onPurchaseTimes", [this] { offerChallenges("@ArenaPurchaseTimesMsg"); });
    on("onReplacement", [this] { sendOwnId(ZQ_pb::REPLACE_DEFENDER_LIST_C); });
    on("onPrestigeCreateBtn", [&game] { PageManager::pushPage(game, "GodlyEquipBuildPage"); });
    on("onMyMessageChat", [&game] { PageManager::pushPage(game, "LeaveMessagePage"); });
    on("onArenaRecord", [&game] { PageManager::pushPage(game, "ArenaRecordPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_PVP); });
    on(ZQ_pb::REPLACE_DEFENDER_LIST_S, &ArenaPage::onReplaceDefenders);
    on(ZQ_pb::BUY_CHALLENGE_TIMES_S, &ArenaPage::buyTimesRet);
    on(ZQ_pb::ARENA_RANKING_LIST_S, [this](const ZQArenaRankingListRet& reply) {
      // The reply is stored before it is drawn, so that `showRank` can show it at once on a later
      // visit.
      arena_.ArenaRankCacheInfo = reply;
      showCachedRanking();
    });
    // A defender list comes this way too: the store refreshes the page.
    onRefresh(&ArenaPage::showCachedDefenders);
    onRefresh("ArenaRecordPageRedPoint", &ArenaPage::refreshArenaRecordPoint);
  }

  // Drops the page's own copies of player data, which clearing the store wouldn't reach. Nothing
  // is redrawn here.
  void reset() {
    selfInfo_.Clear();
    shop_.reset();
  }

 private:
  UserInfo& user() const { return game().use<UserInfo>(); }

  // The user is synced first because the steps after it read from it. `initPage` follows `getInfo`
  // so that the live level and power overwrite those of a cached entry.
  void onEnter() override {
    user().sync();
    selecetTab(PageType::Arena);
    getInfo();
    initPage();
    refreshArenaRecordPoint();
  }

  void onExecute() override {
    // Reads and clears the flag in one step, so one challenge opens the fight page once.
    if (std::exchange(isGotoBattle_, false)) PageManager::showFightPage(game());
  }

  void onExit() override {
    // A purchase reply that comes after the player has left must not start the old challenge.
    pendingChallenge_.reset();
    isGotoBattle_ = false;
  }

  // The request type is deduced from the opcode, so a caller names only the opcode. The request
  // must have a `playerid` field.
  template <class Request>
  void sendOwnId(protocol::Opcode<Request> opcode) {
    Request request;
    request.set_playerid(user().playerId());
    send(opcode, request);
  }

  // Tabs

  void selecetTab(PageType type) {
    pageType_ = type;
    for (const Tab& tab : kTabs) {
      setSelected(tab.button, tab.type == type);
      setVisible({{tab.scrollView, tab.type == type}, {tab.node, tab.type == type}});
    }
    setVisible({{"mArenaBtnNode", type == PageType::Arena},
                {"mExchangeRefreshNode", type == PageType::Exchange},
                {"mPrestigeCreateNode", type == PageType::Exchange}});
  }

  // False when that tab was shown already.
  bool switchTo(PageType type) {
    // The comparison has to come before `selecetTab`, which overwrites `pageType_`.
    const bool isNew = pageType_ != type;
    selecetTab(type);
    return isNew;
  }

  void showArena() {
    if (switchTo(PageType::Arena)) getInfo();
  }

  // Unlike the other two tabs, this one asks the server on every tap. The cached ranking fills the
  // list until the reply arrives.
  void showRank() {
    showCachedRanking();
    selecetTab(PageType::Ranking);
    send(ZQ_pb::ARENA_RANKING_LIST_C);
  }

  // Tapping the open tab again sends nothing, while coming back from another tab asks for the
  // goods afresh.
  void showExchange() {
    if (switchTo(PageType::Exchange)) send(ZQ_pb::HONOR_SHOP_LIST_C);
  }

  // The player's own entry

  void takeOwnEntry(const ArenaItemInfo& entry) {
    selfInfo_ = entry;
    // Keeping the price in the store is what allows `offerChallenges` to ask its question.
    arena_.ArenaBuyTimesInitCost = entry.nextbuyprice();
    showPlayerInfo();
  }

  void drawHero(int level, int64_t fightValue, int roleItemId) {
    setText({{"mArenaName", numbered("Lv.", level) + " " + user().name()}, {"mFightingNum", fightValue}});
    setImage("mArenaPic", RoleManager::getIconById(game(), roleItemId));
    ArenaRows::drawTitle(*this, game().use<TitleManager>().myNowTitleId(), "arenaMyTittleSize", false);
  }

  // The hero as it is now, which may be ahead of its entry in the ladder.
  void initPage() {
    drawHero(user().level(), user().fight(), user().roleItemId());
    // Before any entry has arrived the field is unset, and the label is left alone instead of
    // showing 0.
    if (selfInfo_.has_surpluschallengetimes()) setText("mRemainingChallengesNum", selfInfo_.surpluschallengetimes());
  }

  void showPlayerInfo() {
    // Level, power and picture come from the ladder entry here, while honour and reputation come
    // from the live user. The shop's callback ends up here too, which renews the honour shown
    // after a purchase.
    drawHero(selfInfo_.level(), selfInfo_.fightvalue(), selfInfo_.cfgitemid());
    setText({{"mRankingNum", selfInfo_.rank()},
             {"mNowHonorNum", user().honorValue()},
             {"mNowPrestigeNum", user().reputationValue()},
             {"mRemainingChallengesNum", selfInfo_.surpluschallengetimes()}});
    ArenaRows::setRankReward(*this, selfInfo_.rankawardsstr());
  }

  void refreshArenaRecordPoint() { setVisible("mRecordRedPoint", game().use<NoticePointState>().ARENARECORD_POINT); }

  // Opponents

  void getInfo() {
    // A cached list counts only if it also holds the player's own entry, since drawing it replaces
    // `selfInfo_`. Otherwise the list is requested.
    if (arena_.ArenaDataPageInfo && arena_.ArenaDataPageInfo->has_self()) return showCachedDefenders();
    sendOwnId(ZQ_pb::ARENA_DEFENDER_LIST_C);
  }

  void showCachedDefenders() {
    if (!arena_.ArenaDataPageInfo) return;
    takeOwnEntry(arena_.ArenaDataPageInfo->self());
    auto defenders = copyOf(arena_.ArenaDataPageInfo->defender());
    // Sorts the copy by ascending rank and leaves the store's order as it was. Equal ranks keep
    // the order in which the server sent them.
    std::ranges::stable_sort(defenders, {}, &ArenaItemInfo::rank);
    showDefenders(std::move(defenders));
  }

  void onReplaceDefenders(const ZQReplaceDefenderListRet& reply) {
    if (reply.defender().empty()) return;
    // Writes the new opponents into the store as well, so that returning to the tab shows them and
    // not the replaced ones. The player's own entry there stays untouched.
    if (arena_.ArenaDataPageInfo) *arena_.ArenaDataPageInfo->mutable_defender() = reply.defender();
    showDefenders(copyOf(reply.defender()));
  }

  void showDefenders(std::vector<ArenaItemInfo> defenders) {
    // A new list may no longer hold the opponent whose challenge waits for a purchase, so that
    // challenge is dropped.
    pendingChallenge_.reset();
    list("mArenaContent").show("ArenaContent", std::move(defenders), [this](Row& row, const ArenaItemInfo& defender) {
      ArenaRows::drawFighter(row, defender);
      ArenaRows::drawDetails(row, defender, "arenaItemTittleSize");
      ArenaRows::setRankReward(row, defender.rankawardsstr());
      // The button keeps its own copy of the defender, because the list passed to `show` is moved
      // away.
      row.on("mDekaron", [this, defender] { doChanllenge(defender); });
      row.on("onLeaveMessage", [this, id = defender.playerid(), name = defender.name()] {
        LeaveMsgDetail_setPlayId(game(), id, name);
        PageManager::pushPage(game(), "LeaveMessageDetailPage");
      });
    });
  }

  // Checks the attempts first, then the rank. A player at rank 50 may challenge rank 40, but rank
  // 60 only brings a notice, because a larger number is a lower place.
  void doChanllenge(const ArenaItemInfo& defender) {
    if (selfInfo_.surpluschallengetimes() <= 0) {
      pendingChallenge_ = defender;
      return offerChallenges("@DoChanllengeArenaPurchaseTimesMsg");
    }
    if (defender.rank() > selfInfo_.rank()) return notify("@ArenaLowPlayer");
    ZQChallengeDefender request;
    request.set_defenderank(defender.rank());
    // For an NPC the configuration id travels as the monster id; for a real player the field is 0.
    request.set_monsterid(isArenaNpc(defender) ? defender.cfgitemid() : 0);
    send(ZQ_pb::CHALLENGE_DEFENDER_C, request, Wait::no);
    // The fight is pushed to the battle page, so there is no reply to wait for.
    isGotoBattle_ = true;
  }

  // Offers nothing until the server has named a price.
  void offerChallenges(std::string_view messageKey) {
    const std::optional<int64_t> price = arena_.ArenaBuyTimesInitCost;
    if (!price) return;
    // The price is captured by value, so the gold check uses the figure that the player was shown
    // even if the store's price changes while the dialog is open.
    PageManager::showConfirm(game(), text("@ArenaPurchaseTimesTitle"), text(messageKey, *price), onYes([this, price] {
                               if (user().isGoldEnough(*price)) send(ZQ_pb::BUY_CHALLENGE_TIMES_C);
                             }));
  }

  void buyTimesRet(const ZQBuyChallengeTimesRet& purchase) {
    // Both the store and `selfInfo_` must take the purchase before the retry below, because
    // `doChanllenge` reads the attempts from `selfInfo_`.
    arena_.takePurchase(purchase);
    selfInfo_.set_surpluschallengetimes(purchase.surpluschallengetimes());
    selfInfo_.set_nextbuyprice(purchase.nextbuyprice());
    setText("mRemainingChallengesNum", purchase.surpluschallengetimes());
    // It is retried once, even if the retry has to ask for another purchase.
    if (const auto defender = pendingChallenge_) doChanllenge(*defender);
    // If the retry found no attempts, it has stored the defender again. Clearing it afterwards is
    // what stops a second retry.
    pendingChallenge_.reset();
  }

  // Ranking

  void showCachedRanking() {
    const ZQArenaRankingListRet& ranking = arena_.ArenaRankCacheInfo;
    // An empty ranking leaves the list and the player's entry as they are.
    if (ranking.rankinfo().empty()) return;
    takeOwnEntry(ranking.self());
    const auto bind = [](Row& row, const ArenaItemInfo& entry) {
      ArenaRows::drawFighter(row, entry);
      ArenaRows::drawDetails(row, entry, "arenaRankTittleSize");
      ArenaRows::drawStanding(row, entry);
    };
    list("mRankingContent").show("ArenaRankingContent", copyOf(ranking.rankinfo()), bind);
  }

  ArenaData& arena_;
  ArenaHonorShop shop_;
  PageType pageType_ = PageType::Arena;
  // From the defender list or the ranking, whichever was shown last.
  ArenaItemInfo selfInfo_;
  // The defender whose challenge has asked for a purchase.
  std::optional<ArenaItemInfo> pendingChallenge_;
  bool isGotoBattle_ = false;
};

}  // namespace

void ArenaPage_Reset(Game& game) {
  // The store and the page hold separate copies, so both are reset. The page is reset only if
  // `find` returns one.
  game.use<ArenaData>().reset();
  if (auto* page = game.find<ArenaPage>()) page->reset();
}

void addArenaPage(PageCatalogue& pages) { pages.add<ArenaPage>("ArenaPage"); }
