// The guild's home: the guilds to join for a player without one, and the own guild for a member.
#include "config/GameConfig.h"
#include "dialogs/Dialogs.h"
#include "guild/GuildBossPanel.h"
#include "guild/GuildDataManager.h"
#include "guild/GuildPages.h"
#include "host/services/GameMaths.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"
#include "ui/ItemTip.h"

using namespace Alliance_pb;

namespace {

constexpr int kAutoFightVipLevel = 3;
constexpr int kAutoFightOn = 1;
constexpr int kAnnouncementPreview = 20;

std::string outOf(const Text& part, const Text& whole) { return part.str() + " / " + whole.str(); }

// Holds two embedded views, the own guild and the list of guilds to join, and shows one of them
// according to data_.inGuild(). Drawing reads the shared store only. Replies change the store and
// then call refreshPage, so a new kind of reply needs both steps.
class GuildPage final : public Page {
 public:
  explicit GuildPage(Game& game)
      : Page(game, "GuildPage", {.layoutFile = "GuildHome"}),
        data_(game.use<GuildData>()),
        manager_(game.use<GuildDataManager>()),
        user_(game.use<UserInfo>()) {
    registerPackets();
    registerMessages();
  }

 private:
  // The global handlers have stored the membership and the guild record by the time that the page hears them.
  void registerPackets() {
    using namespace ZQ_pb;
    on(ALLIANCE_ENTER_S, [this] {
      // A player without a guild needs the join list, which arrives as a reply of its own and
      // draws the page again.
      if (!data_.inGuild()) manager_.getGuildListPacket();
      refreshPage();
    });
    on(ALLIANCE_CREATE_S, [this](const ZQAllianceInfoS& guild) {
      // The panel takes the new record first, because refreshPage redraws the panel too.
      if (boss_) boss_->onReceiveGuild(guild);
      refreshPage();
    });
    on(ALLIANCE_JOIN_LIST_S, [this](const ZQAllianceJoinListS& reply) {
      manager_.onReceiveJoinList(reply);
      refreshPage();
    });
    on(ALLIANCE_BOSSHARM_S, [this](const ZQAllianceBossHarmS& hit) {
      if (boss_) boss_->onReceiveHit(hit.value());
    });
    onPrefetched(ALLIANCE_MEMBER_S, data_.memberInfoInited, &GuildDataManager::setGuildMemberList);
    onPrefetched(ALLIANCE_SHOP_S, data_.shopInfoInited, &GuildDataManager::setShopList);
    onPrefetched(ALLIANCE_RANKING_S, data_.rankInfoInited, &GuildDataManager::setRankInfo);
    onPrefetched(ALLIANCE_HARMSORT_S, data_.bossRankInited, &GuildDataManager::setHarmRank);
  }

  // Stores the first list of its kind in a visit; the later ones are its popup's.
  template <class Reply>
  void onPrefetched(protocol::Opcode<Reply> opcode, bool& inited, void (GuildDataManager::*store)(const Reply&)) {
    // The flag is a field of the GuildData store and is captured by reference, so setting it here
    // is seen by whoever reads the store. Once the handler is removed, a popup such as
    // GuildMembersPage stores the later replies itself.
    on(opcode, [this, opcode, &inited, store](const Reply& reply) {
      inited = true;
      removePacket(opcode);
      std::invoke(store, manager_, reply);
    });
  }

  void registerMessages() {
    onMessage<MsgMainFramePopPage>([this](const MsgMainFramePopPage& pop) { takeRepliesBackFrom(pop.pageName); });
    // The plain refresh asks the server for new data, while GuildPage_Refresh_Right_Now redraws
    // from what is already stored.
    onRefresh([this] { manager_.requestBasicInfo(); });
    onRefresh("GuildPage_Refresh_Right_Now", &GuildPage::refreshPage);
    onRefresh("GuildPage_Refresh_BossPage", [this] {
      if (boss_) boss_->refreshPage();
    });
  }

  // The counterpart of handOver. A popup opened through it needs a branch here with the same
  // opcode, or the page stays deaf to that reply after the popup is gone.
  void takeRepliesBackFrom(std::string_view popup) {
    if (popup == "GuildShopPage") {
      registerPacket(ZQ_pb::ALLIANCE_ENTER_S);
    } else if (popup == "GuildOpenBossConfirmPage") {
      registerPacket(ZQ_pb::ALLIANCE_CREATE_S);
    } else if (popup == "GuildManagePage") {
      registerPacket(ZQ_pb::ALLIANCE_CREATE_S);
      // The announcement may have changed while the popup was receiving the replies, so the
      // preview is drawn again from the store.
      refreshPage();
    }
  }

  View& allianceContainer() { return embed("mMemberNode", "GuildPartakePage"); }
  View& joinListContainer() { return embed("mJoinListNode", "GuildPage"); }

  void hearMemberButtons(View& view) {
    view.on("onSignIn", [this] { manager_.onSignIn(); });
    view.on("onIntrusion", [this] { onGuildBattle(); });
    view.on("onContributionExchange", [this] { handOver(ZQ_pb::ALLIANCE_ENTER_S, "GuildShopPage"); });
    view.on("onMembers", [this] { PageManager::pushPage(game(), "GuildMembersPage"); });
    view.on("onManage", [this] { handOver(ZQ_pb::ALLIANCE_CREATE_S, "GuildManagePage"); });
    view.on("onRank", [] {});
    view.on("onAutoFight", [this] { onAutoFight(); });
  }

  void hearJoinListButtons(View& view) {
    view.on("onRefreshList", [this] { manager_.sendRefreshGuildListPacket(); });
    view.on("onSearchGuild", [this] { PageManager::pushPage(game(), "GuildSearchPopPage"); });
    view.on("onEstablishGuild", [this] { onCreateGuild(); });
    view.on("onGuildContend", [this] { onGuildBattle(); });
    view.on("onRanking", [this] { PageManager::pushPage(game(), "GuildRankingPage"); });
    view.on("onHelp", [this] { PageManager::showHelp(game(), GameConfig::HelpKey::HELP_ALLIANCE); });
  }

  void onLoad() override {
    Page::onLoad();
    View& member = allianceContainer();
    hearMemberButtons(member);
    hearJoinListButtons(joinListContainer());
    // The panel is made at load and dropped in onExit, and a layout without this node never gets
    // one. That is why each use tests boss_ first.
    if (member.has("mPartakeGuildBossIntrusionItem")) {
      boss_.emplace(member.embed("mPartakeGuildBossIntrusionItem", "GuildBossIntrusionItem"));
    }
  }

  void onEnter() override {
    if (boss_ && data_.inGuild()) boss_->onAttributeOpen();
    // Has to precede the drawing, since drawGuild reads the VIP level from user_.
    user_.sync();
    refreshPage();
    // The stored data is drawn first so that the page is not blank while the request is under way.
    // The reply draws it again.
    manager_.requestBasicInfo();
  }

  void onExecute() override {
    if (boss_) boss_->updateCD();
    // Adds up the time on the page in thousandths of frameTime's unit: a frame of 0.05 adds 50.
    // The manager receives the running total, not the single step.
    data_.enterPageTime += frameTime() * 1000;
    manager_.requestData(data_.enterPageTime);
  }

  void onExit() override {
    boss_.reset();
    GameUtil::hideTip(game());
    // The store outlives the visit, so the page number goes back to 1 for the next one.
    data_.nowRefreshPageNum = 1;
    manager_.notifyMainPageRedPoint();
  }

  void refreshPage() {
    // Both nodes are set from the same question, so exactly one is visible. The boss panel belongs
    // to the member's view and is left alone for a player without a guild.
    setVisible({{"mMemberNode", data_.inGuild()}, {"mJoinListNode", !data_.inGuild()}});
    if (!data_.inGuild()) return drawJoinList(joinListContainer());
    drawGuild(allianceContainer());
    if (boss_) boss_->refreshPage();
  }

  void drawJoinList(View& view) {
    const GuildData::AllianceInfo& info = data_.allianceInfo;
    // No list has been stored yet. The handler of ALLIANCE_JOIN_LIST_S comes back here when one
    // arrives. A list that arrived empty passes this test and is drawn without rows.
    if (!info.joinList) return;
    // Page 2 of 5 is written as "2/5" after the label.
    view.setText("mPageNum", text("@GuildRecommendListPage") + common::fill("#v1#/#v2#", info.curPage, info.maxPage));
    view.list("mContent").show("GuildRecommendContent", *info.joinList, [this](Row& row, const AllianceRanking& guild) {
      row.setText({{"mGuildLv", text("@GuildLevel", guild.level())},
                   {"mGuildName", guild.name()},
                   {"mGuildNum", outOf(guild.currnetpop(), guild.maxpoj())}});
      // Only the id is copied. The guild reference would not outlast a join list that replaces
      // this one.
      row.on("onPartake", [this, id = guild.id()] { manager_.sendJoinAlliancePacket(id); });
    });
  }

  void drawGuild(View& view) {
    const ZQAllianceInfoS& guild = data_.guild();
    // Until the guild's record has arrived, the id, member count and experience show placeholders,
    // not the fields of an empty record. The level, the name and the bar are read from guild() in
    // either case.
    const bool isKnown = data_.allianceInfo.commonInfo.has_value();
    view.setText({{"mPartakeLV", text("@GuildLevelName", guild.level(), guild.name())},
                  {"mPartakeGuildID", text("@GuildID", isKnown ? Text(guild.id()) : Text("NO"))},
                  {"mPartakeNumberPeople", isKnown ? outOf(guild.currentpop(), guild.maxpop()) : "0"},
                  {"mPartakeGuildExp", isKnown ? outOf(guild.currentexp(), guild.nextexp()) : outOf("NO", "NO")},
                  {"mPartakeGuildAnnouncements", announcementPreview()}});
    // Converted to double so that the fraction is kept: 50 of 200 fills a quarter of the bar.
    view.setProgress("mPartakeExp",
                     common::ratio(static_cast<double>(guild.currentexp()), static_cast<double>(guild.nextexp())));
    view.setVisible(
        {{"mAutoFightNode", user_.vipLevel() >= kAutoFightVipLevel}, {"mAutoFightSprite", fightsByItself()}});
  }

  std::string announcementPreview() const {
    const std::string& announcement = data_.guild().annoucement();
    // Trimming serves only this test. An announcement of nothing but blanks shows the default
    // text, and any other keeps its own spacing in the preview.
    if (common::trim(announcement).empty()) return text("@GuildAnnoucementDefault");
    return GameMaths::getStringSubCharacters(announcement, 0, kAnnouncementPreview);
  }

  // Opens a popup that takes this reply in the page's place until it is popped.
  void handOver(int opcode, std::string_view popup) {
    // Removed before the popup is pushed, so page and popup do not both answer the reply.
    // GuildShopPage and GuildManagePage each register the opcode handed over for them.
    removePacket(opcode);
    PageManager::pushPage(game(), popup);
  }

  void onCreateGuild() {
    // Brings the level up to date before it is compared. A player exactly at the required level
    // passes.
    user_.sync();
    if (user_.level() < GuildData::CreateAllianceOpenLevel) {
      return notify("@GuildCreateLevel", GuildData::CreateAllianceOpenLevel);
    }
    PageManager::pushPage(game(), "GuildCreatePage");
  }

  // The guild battle's own handler of the reply chooses the page.
  void onGuildBattle() { send(ZQ_pb::ALLIANCE_BATTLE_ENTER_C); }

  bool fightsByItself() const { return data_.me().autofight() == kAutoFightOn; }

  // Switching off is sent at once, while switching on asks first and names the cost. The same
  // message serves both directions, so it carries no wanted state.
  void onAutoFight() {
    const auto toggle = [this] { send(ZQ_pb::ALLIANCE_AUTO_FIGHT_C, Wait::no); };
    if (fightsByItself()) return toggle();
    // A setting that is absent or not a number counts as a cost of 0.
    const int64_t cost = common::toInteger(common::getSettingVar(game(), "autoAllianceFightCost")).value_or(0);
    PageManager::showConfirm(game(), text("@AllianceAutoFightTitle"), text("@AllianceAutoFightDesc", cost),
                             onYes([this, toggle, cost] {
                               // Gold is checked after the yes, so whatever was spent while the
                               // question was open counts.
                               if (user_.isGoldEnough(cost)) toggle();
                             }));
  }

  GuildData& data_;
  GuildDataManager& manager_;
  UserInfo& user_;
  // For one showing, and only if the layout has a place for it.
  std::optional<GuildBossPanel> boss_;
};

}  // namespace

void addGuildHomePage(PageCatalogue& pages) { pages.add<GuildPage>("GuildPage"); }
