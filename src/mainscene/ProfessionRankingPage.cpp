// The strongest heroes of each profession, under the player's own standing.
#include <deque>
#include <set>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/VaribleManager.h"
#include "mainscene/MainScenePages.h"
#include "player/GuildLabel.h"
#include "player/RoleManager.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/ProfRank.pb.h"
#include "protobuf/SysProtocol.pb.h"
#include "runtime/Page.h"

namespace {

using RankItem = ProfRank_pb::RankItemInfo;
using Ranking = ProfRank_pb::ZQProfRankingListRet;

// These numbers are sent to the server as the request's profession type, so they must not be
// renumbered.
enum ProfessionType { WARRIOR = 1, HUNTER = 2, MASTER = 3 };

constexpr int kTrophies = 3;
constexpr const char* kRankUnknown = "--";

// Keeps one ranking per profession. Opening a tab shows the cached list at once and asks for a
// fresh one unless this visit has already brought it. Requests and replies are matched through the
// asked_ queue, so each request must add one entry and each reply or refusal must remove one.
class ProfessionRankingPage final : public Page {
 public:
  explicit ProfessionRankingPage(Game& game)
      : Page(game, "ProfessionRankingPage", {.layoutFile = "FightingRankingPage"}) {
    on("onWarrior", [this] { selectTab(WARRIOR); });
    on("onHunter", [this] { selectTab(HUNTER); });
    on("onMaster", [this] { selectTab(MASTER); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_FIGHT_NUM); });
    on(ZQ_pb::PROF_RANK_LIST_S, &ProfessionRankingPage::fileReply);
    on(ZQ_pb::ERROR_CODE, [this](const SysProtocol_pb::ZQErrorCode& refusal) {
      // A refused request gets no list, so its entry is dropped; otherwise the next reply would be
      // filed under the wrong profession.
      if (refusal.zqcode() == ZQ_pb::PROF_RANK_LIST_C && !asked_.empty()) asked_.pop_front();
    });
  }

  // The emptied cache is enough to force new requests, because openTab asks whenever the cached
  // list is empty, whatever answered_ says.
  void reset() {
    cache_.clear();
    selfRank_ = kRankUnknown;
  }

 private:
  void onEnter() override {
    // Lists from an earlier visit stay in the cache for display, but none counts as fresh any
    // more.
    answered_.clear();
    asked_.clear();
    user_.sync();
    openTab();
  }

  // No entry can be matched to a reply with certainty after a packet error, so the whole queue is
  // dropped.
  void onPacketError() override { asked_.clear(); }

  void selectTab(ProfessionType profession) {
    // A tap on the open tab only sets the marks again and sends nothing.
    if (std::exchange(curProType_, profession) == profession) return markTabs();
    openTab();
  }

  void markTabs() {
    setSelected(
        {{"mWarrior", curProType_ == WARRIOR}, {"mHunter", curProType_ == HUNTER}, {"mMaster", curProType_ == MASTER}});
  }

  void openTab() {
    markTabs();
    // The own rank is that of the tab's list; another tab's would mislead until it comes.
    const auto known = cache_.find(curProType_);
    selfRank_ = known == cache_.end() ? kRankUnknown : rankText(known->second);
    drawOwnRow();
    // The lookup adds an empty ranking for a tab seen for the first time. It has no own rank, so
    // rankText still gives "--" for it.
    const Ranking& cached = cache_[curProType_];
    if (cached.rankinfo().empty()) {
      list("mRankingContent").clear();
    } else {
      showList(cached);
      // A list from an earlier visit is shown but still asked for again. An empty list never gets
      // this far, so its tab asks each time it is opened.
      if (answered_.contains(curProType_)) return;
    }
    ProfRank_pb::ZQProfRankingList request;
    request.set_proftype(curProType_);
    send(ZQ_pb::PROF_RANK_LIST_C, request);
    // Must stay paired with the send above, in the same order.
    asked_.push_back(curProType_);
  }

  // Files a reply under the oldest open request. If Warrior and then Hunter were asked for, the
  // first reply is cached as Warrior's but not drawn while Hunter is open, and the second is
  // drawn. With nothing in the queue, the open tab is assumed.
  void fileReply(const Ranking& reply) {
    const ProfessionType profession = asked_.empty() ? curProType_ : asked_.front();
    if (!asked_.empty()) asked_.pop_front();
    cache_[profession] = reply;
    answered_.insert(profession);
    if (profession == curProType_) showList(reply);
  }

  void drawOwnRow() {
    setText({{"mName", numbered("Lv.", user_.level()) + " " + user_.name()},
             {"mRankingNum", selfRank_},
             {"mFightingNum", user_.fight()}});
    setImage("mPic", RoleManager::getIconById(game(), user_.roleItemId()));
    titles_.setBMFontLabelTittle(findNode("mName"), titles_.myNowTitleId(), fontSize("proRankMyTittleSize"));
  }

  // Tells three cases apart: no own rank in the reply gives "--", 0 gives the text for not being
  // ranked, and 12 gives "12".
  std::string rankText(const Ranking& ranking) const {
    if (!ranking.has_selfrank()) return kRankUnknown;
    return ranking.selfrank() == 0 ? text("@NotInRanking") : std::to_string(ranking.selfrank());
  }

  void showList(const Ranking& ranking) {
    selfRank_ = rankText(ranking);
    setText("mRankingNum", selfRank_);
    // The sort works on a copy, so the cached reply keeps the server's order. Players with equal
    // ranks also keep that order.
    auto rankInfos = copyOf(ranking.rankinfo());
    std::ranges::stable_sort(rankInfos, {}, &RankItem::rank);
    list("mRankingContent")
        .show("FightingRankingContent", std::move(rankInfos), std::bind_front(&ProfessionRankingPage::drawRow, this));
  }

  void drawRow(Row& row, const RankItem& player) {
    // Sets all three trophies on every row, on or off, so that none remains from the player the
    // row showed before. Rank 2 lights only mTrophy02 and its background.
    for (int place = 1; place <= kTrophies; ++place) {
      row.setVisible({{numbered("mTrophy0", place), player.rank() == place},
                      {numbered("mTrophyBG0", place), player.rank() == place}});
    }
    // The plain background serves every rank outside 1 to 3, including 0 and below.
    row.setVisible("mTrophyBG04", player.rank() < 1 || player.rank() > kTrophies);

    row.setText({{"mLv", numbered("Lv.", player.level())},
                 {"mName", player.name()},
                 {"mRankingNum", player.rank()},
                 {"mFightingNum", player.fightvalue()},
                 {"mPersonalSignature", player.signature()}});
    GuildLabel::of(player).show(row, "mGuildName", GameConfig::ColorMap::COLOR_TITLE_BLUE);
    row.setImage({{"mPic", RoleManager::getIconById(game(), player.cfgitemid())},
                  {"mMerPic", RoleManager::getIconById(game(), player.roleitemid())},
                  {"mProfession", RoleManager::getAttrById(game(), player.cfgitemid(), &RoleRow::proIcon)}});

    // An unknown title would leave that of the row's last player standing.
    const int titleId = titles_.getTitleById(player.title()) ? player.title() : 0;
    titles_.setBMFontLabelTittle(row.findNode("mName"), titleId, fontSize("proRankTittleSize"), true);
    // The id is captured by value, since the handler runs long after this player record is out of
    // reach.
    row.on("onHand", [this, id = player.playerid()] { PageManager::viewPlayerInfo(game(), id, true); });
  }

  float fontSize(std::string_view setting) const {
    return static_cast<float>(game().host().settings().getInt(setting));
  }

  UserInfo& user_ = game().use<UserInfo>();
  TitleManager& titles_ = game().use<TitleManager>();
  ProfessionType curProType_ = WARRIOR;
  std::string selfRank_ = kRankUnknown;
  std::map<ProfessionType, Ranking> cache_;
  // The tabs whose list has come during this visit.
  std::set<ProfessionType> answered_;
  // A reply doesn't name its profession, but replies come in the order of their requests.
  std::deque<ProfessionType> asked_;
};

}  // namespace

void ProfessionRankingPage_reset(Game& game) {
  // A page that was never created holds no lists, so there is nothing to reset.
  if (auto* page = game.find<ProfessionRankingPage>()) page->reset();
}

void addProfessionRankingPage(PageCatalogue& pages) { pages.add<ProfessionRankingPage>("ProfessionRankingPage"); }
