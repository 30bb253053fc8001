// The guild's members, and the popup in which the leader promotes, demotes or dismisses one.
#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "guild/GuildPages.h"
#include "guild/GuildPopup.h"
#include "player/RoleManager.h"
#include "player/pages/ViewPlayerInfoPage.h"

using namespace Alliance_pb;
using OperType = GuildData::OperType;
using PositionType = GuildData::PositionType;

namespace {

constexpr int64_t kTwoDays = 2 * 86400;
// Lets the one confirm dialog close before it asks again.
constexpr double kSecondQuestionDelay = 0.2;

// The rank number becomes part of the text key, so a position needs its own @GuildPosition text.
// The rank label is a parameter because the popup and the list row name that node differently.
void drawIdentity(View& view, std::string_view rankLabel, const AllianceMember& member) {
  view.setText({{"mName", member.name()}, {rankLabel, view.text(numbered("@GuildPosition", member.postion()))}});
  view.setImage("mPic", RoleManager::getIconById(view.game(), static_cast<int>(member.roleitemid())));
}

// Acts on the member last given to setMemberInfo, which has to be called before the page is pushed
// because onEnter draws from it. The viewer's and the member's ranks choose which of three button
// groups is shown.
class GuildMemberPop final : public GuildPopup {
 public:
  explicit GuildMemberPop(Game& game) : GuildPopup(game, "GuildMemberPopupPage", "GuildMemberOperation") {
    for (const char* event : {"onNormalClose", "onPromoteClose", "onDemoteClose"}) on(event, &GuildMemberPop::close);
    on("onViewDetail", &GuildMemberPop::onViewDetail);
    on("onPromote", [this] { operate(OperType::ChangeViceLeader); });
    on("onDemote", [this] { operate(OperType::DemoteViceLeader); });
    on("onPromoteKick", &GuildMemberPop::onSecondAction);
    on("onDemoteKick", &GuildMemberPop::onSecondAction);
  }

  void setMemberInfo(AllianceMember member) { member_ = std::move(member); }

 private:
  void onEnter() override {
    // An empty record, such as GuildMemberPop_reset leaves, has no position, and nothing is drawn
    // for it.
    if (!member_.has_postion()) return;
    const bool canDemote = data_.isLeader() && member_.postion() == PositionType::ViceLeader;
    const bool canPromote = data_.isLeader() && member_.postion() == PositionType::Normal;
    // The two conditions ask for different ranks, so exactly one of the three nodes is visible. A
    // viewer who does not lead, or a member who is the leader, gets mNormalNode.
    setVisible({{"mDemoteNode", canDemote}, {"onPromoteNode", canPromote}, {"mNormalNode", !canDemote && !canPromote}});
    drawIdentity(*this, "mPosition", member_);
    setText({{"mLv", member_.level()},
             {"mFightingCapacity", member_.battlepoint()},
             {"mContribution", member_.contribution()}});
  }

  void onViewDetail() {
    PageManager::viewPlayerInfo(game(), member_.id());
    close();
  }

  // Serves the second button of both groups, whose meaning follows the member's rank: a vice
  // leader is sent ChangeLeader, not KickOut, while any other rank is sent KickOut.
  void onSecondAction() {
    if (!member_.has_postion()) return notify("@GuildDataError");
    operate(member_.postion() == PositionType::ViceLeader ? OperType::ChangeLeader : OperType::KickOut);
  }

  void operate(OperType operation) {
    if (!data_.MyAllianceInfo.has_myinfo() || !member_.has_id()) return notify("@GuildDataError");
    if (!data_.isLeader()) return notify("@GuildOnlyLeaderCanDo");
    // The id is copied here, so a confirmed dismissal concerns the member the question was about,
    // even if member_ has been replaced since.
    const auto carryOut = [this, operation, id = member_.id()] {
      manager_.sendOperation(operation, id);
      close();
      // An operation's reply says nothing, so the list is asked for again.
      PageManager::refreshPage(game(), "GuildMembersPage");
    };
    // Dismissal alone waits for a yes. The other operations are sent at once.
    if (operation != OperType::KickOut) return carryOut();
    PageManager::showConfirm(game(), text("@GuildMemberKickOutTitle"),
                             text("@GuildMemberKickOutMessage", common::getSettingVar(game(), "kickNeedCost")),
                             onYes(carryOut));
  }

  // A copy that stays after the popup closes, until the next setMemberInfo or
  // GuildMemberPop_reset.
  AllianceMember member_;
};

// Shows the stored list at once and asks the server for a new one, whose reply is stored and
// drawn. A refresh message only sends the request, and the drawing follows with the reply.
class GuildMembersPage final : public GuildPopup {
 public:
  explicit GuildMembersPage(Game& game) : GuildPopup(game, "GuildMembersPage", "GuildMembersPopUp") {
    on("onQuitGuild", &GuildMembersPage::onQuitGuild);
    on("onConfirmation", &GuildMembersPage::openManagement);
    on("onContendArray", [this] { send(ZQ_pb::ALLIANCE_BATTLE_ENTER_C); });
    on(ZQ_pb::ALLIANCE_MEMBER_S, [this](const ZQAllianceMemberS& reply) {
      manager_.setGuildMemberList(reply);
      redraw("members", &GuildMembersPage::draw);
    });
    onRefresh([this] { manager_.getMemberList(); });
  }

 private:
  void onEnter() override {
    // Has to be set before draw, because lastOnline asks viewerLeads for each row.
    viewer_ = data_.me();
    draw();
    manager_.getMemberList();
  }

  bool viewerLeads() const { return viewer_.postion() == PositionType::Leader; }

  void draw() {
    const ZQAllianceInfoS& guild = data_.guild();
    setText({{"mLevelNum", numbered(" ", guild.level())},
             {"mGuildNumbar", common::fill("#v1#/#v2#", guild.currentpop(), guild.maxpop())}});
    list("mContent").show("GuildMemberContent", data_.memberList, [this](Row& row, const AllianceMember& member) {
      drawMember(row, member);
    });
  }

  void drawMember(Row& row, const AllianceMember& member) {
    using namespace GameConfig::ColorMap;
    drawIdentity(row, "mPositionName", member);
    row.setText({{"mLevelNum", text("@LevelDesc", member.level())},
                 {"mFightingNum", member.battlepoint()},
                 {"mGuildName", member.totalvitality()},
                 {"mLastOnLine", lastOnline(member)}});
    // Uses the same limit as lastOnline: above 0 is away, 0 or less is online. For viewers who do
    // not lead, the text is empty and the colour does not show.
    row.setColor("mLastOnLine", member.leftlogouttime() > 0 ? COLOR_RED : COLOR_GREEN);
    row.setVisible({{"mPresidentBack", member.postion() == PositionType::Leader},
                    {"mVicePresidentBack", member.postion() == PositionType::ViceLeader},
                    {"mMemberBack", member.postion() == PositionType::Normal}});
    // The member is captured by value, since a later reply may replace the list that the reference
    // points into.
    row.on("onGuildMember", [this, member] { onGuildMember(member); });
  }

  // Only the leader is told.
  std::string lastOnline(const AllianceMember& member) const {
    if (!viewerLeads() || !member.has_leftlogouttime()) return "";
    // For example, 0 reads as online, 90000 (25 hours) is written out as a duration, and 172800
    // still is because the comparison is strict. From 172801 on, the two-day text takes over.
    const int64_t secondsAway = member.leftlogouttime();
    if (secondsAway <= 0) return text("@GuildMemberIsOnlineMsg");
    if (secondsAway > kTwoDays) return text("@GuildMemberTwoDayAfter");
    return text("@GuildMemberIsOfflineMsg", common::second2DateString(game(), secondsAway, false));
  }

  void onGuildMember(const AllianceMember& member) {
    // Handed over before the branch because the popup reads it on entry. Players who do not lead,
    // and a leader who presses the own row, go straight to the player's details instead.
    game().use<GuildMemberPop>().setMemberInfo(member);
    if (!viewerLeads() || member.id() == viewer_.id()) return PageManager::viewPlayerInfo(game(), member.id());
    PageManager::pushPage(game(), "GuildMemberPopupPage");
  }

  void openManagement() {
    if (!viewer_.has_postion()) return notify("@GuildDataError");
    if (!viewerLeads()) return notify("@GuildOnlyLeaderCanDo");
    // Closing first means that the management page takes this page's place and does not lie on top
    // of it.
    close();
    PageManager::pushPage(game(), "GuildManagePage");
  }

  // A leader can leave only as the last member: a size of 1 passes, 2 is refused. During a battle
  // a second question follows the first, and the quit is sent only after both are answered with
  // yes.
  void onQuitGuild() {
    if (viewerLeads() && manager_.getGuildMemberSize() > 1) return notify("@GuildYouAreNotAlone");
    askToQuit("@GuildQuitConfirm", [this] {
      // Read after the first yes, so a battle that became known while the question was open still
      // brings the second one.
      if (!data_.MyAllianceInfo.isinbattle()) return quit();
      after(kSecondQuestionDelay, [this] { askToQuit("@ABQuitGuild", [this] { quit(); }); });
    });
  }

  void askToQuit(std::string_view questionKey, std::function<void()> action) {
    PageManager::showConfirm(game(), text("@GuildQuitAlliance"), text(questionKey), onYes(std::move(action)));
  }

  void quit() {
    close();
    // Without an own record there is no membership to end, so the page closes and nothing is sent.
    if (!data_.MyAllianceInfo.has_myinfo()) return notify("@GuildQuitNoThisPerson");
    manager_.sendOperation(OperType::QuitAlliance);
    // Asks for the membership again after the quit. GuildPage listens for ALLIANCE_ENTER_S and
    // changes to the join list once the store says that the player has no guild.
    send(ZQ_pb::ALLIANCE_ENTER_C, Wait::no);
  }

  // The player's own record when the page was entered.
  AllianceMember viewer_;
};

}  // namespace

void GuildMemberPop_reset(Game& game) {
  // Does nothing if the popup is not found. The empty record has neither position nor id, so
  // onEnter draws nothing and operate stops with an error notice.
  if (auto* popup = game.find<GuildMemberPop>()) popup->setMemberInfo({});
}

void addGuildMemberPages(PageCatalogue& pages) {
  pages.add<GuildMembersPage>("GuildMembersPage");
  pages.add<GuildMemberPop>("GuildMemberPopupPage");
}
