// A guild's three teams side by side. Its leaders can arrange them here.
#include <fmt/format.h>

#include <utility>

#include "config/RoleTables.h"
#include "config/Templates.h"
#include "dialogs/DecisionPage.h"
#include "guild/GuildDataManager.h"
#include "guild/battle/ABPage.h"
#include "guild/battle/ABTeamInfoManager.h"
#include "player/UserInfo.h"
#include "runtime/Narrow.h"
#include "ui/NodeHelper.h"

namespace {

constexpr int kPlainFrame = 1;
constexpr int kOwnFrame = 4;
constexpr int kLeaderFrame = 5;

// Draws the teams that ABTeamInfoManager holds and asks it for each move. The page itself
// remembers only the selected place and whether a move is still unsaved.
class ABTeamInfoPage final : public ABPage {
 public:
  explicit ABTeamInfoPage(Game& game) : ABPage(game, "ABTeamInfoPage", "GuildTeamInformationPopUp") {
    on("onMoveUp", [this] { moveWithinTeam(&ABTeamInfoManager::onUpstair); });
    on("onMoveDown", [this] { moveWithinTeam(&ABTeamInfoManager::onDownstair); });
    on("onReplacement", &ABTeamInfoPage::moveToNextTeam);
    on("onView", &ABTeamInfoPage::saveIfChanged);
    on("onClose", &ABTeamInfoPage::askToSaveAndClose);
    on("onHelp", [&game] { showABHelpPageAtIndex(game); });
    // The store has just replaced the teams that are on show.
    on(ZQ_pb::ALLIANCE_TEAM_DETAIL_INFO_S, &ABTeamInfoPage::onEnter);
  }

  // Set from outside through setABTeamInfoCtrlBtn. False takes the controls away even from a
  // leader, and onEnter leaves the value as it is.
  bool offersControls = true;

 private:
  enum class Scroll { toTop, keep };

  ABTeamInfoManager& teams() const { return game().use<ABTeamInfoManager>(); }
  ListView& teamList(int team) { return list(numbered("mContent", team)); }

  // The teams on show may be those of another guild, so rank alone is not enough: the guild's id
  // must also be the player's own.
  bool mayArrange() const {
    return offersControls && !game().use<GuildDataManager>().isNormalMember() &&
           teams().allianceItemInfo().id() == ownGuildId();
  }

  // Runs again when a new team packet arrives. The selection and the unsaved mark belong to the
  // teams just replaced, so both are dropped.
  void onEnter() override {
    selected_.reset();
    changed_ = false;
    for (int team = 1; team <= ABConfig::kBattlefields; ++team) drawTeam(team, Scroll::toTop);
    drawButtons();
  }

  void drawButtons() {
    setVisible({{"mTeamBtnNode1", mayArrange()}, {"mTeamBtnNode2", !mayArrange()}});
    const auto& guild = teams().allianceItemInfo();
    // Without a name there is no guild record to describe, and a leader sees the controls instead,
    // so the caption is emptied in both cases.
    if (mayArrange() || !guild.has_name()) return setRichText("mTeamCloseTex", "");
    setRichText("mTeamCloseTex",
                common::fillHtmlStr(game(), "AB_ViewBattleInfo", common::checkStringLegal(guild.name()), guild.level(),
                                    guild.memsize()));
  }

  void drawTeam(int team, Scroll scroll) {
    // Rows count from 0 and places from 1, so row 0 of team 2 shows the place {2, 1}.
    const auto bind = [this, team](Row& row) { drawMember(row, {team, static_cast<int>(row.index()) + 1}); };
    teamList(team).showRows("GuildTeamInformationItem", teams().getTeamListByIndex(team).size(), bind,
                            {.keepOffset = scroll == Scroll::keep});
  }

  void drawMember(Row& row, ABTeamPlace place) {
    // An item id that yields no value leaves the role null, and both pictures then get an empty
    // name.
    const auto roleItemId = asInt(teams().getPlayerItemId(place));
    const RoleRow* role = roleItemId ? ConfigManager::getRoleCfg(game()).lookup(*roleItemId) : nullptr;
    const int64_t inspires = teams().getInspireNum(place);
    row.setImage({{"mPic", role ? role->icon : ""}, {"mProPic", role ? role->proIcon : ""}});
    row.setText({{"mName", fmt::format("{}.{}", place.pos, teams().getPlayerName(place))},
                 {"mLevel", numbered("Lv.", teams().getPlayerLevel(place))},
                 {"mInspireNum", inspires > 0 ? fmt::format("({}/{})", inspires, ABConfig::kInspiresPerRound) : ""}});
    NodeHelper::setMenuItemQuality(row, "mFrame", frameOf(place));
    row.setVisible("mHandBG", place == selected_);
    row.on("onFrame", [this, place] { selectOrView(place); });
  }

  int frameOf(ABTeamPlace place) const {
    // Checked first, so a leader who looks at the own row sees the leader's frame and not the own
    // one.
    if (teams().getPlayerFlag(place) != 0) return kLeaderFrame;
    return teams().getPlayerId(place) == game().use<UserInfo>().playerId() ? kOwnFrame : kPlainFrame;
  }

  // The first tap selects a member, and a second tap on the same one opens the details. A player
  // who may not arrange gets the details at once.
  void selectOrView(ABTeamPlace place) {
    if (!mayArrange() || place == selected_) return teams().viewDetail(place);
    selected_ = place;
    // The previous selection may stand in another team, so every list is bound again to move the
    // mark.
    for (int team = 1; team <= ABConfig::kBattlefields; ++team) teamList(team).rebind();
  }

  // Says why not.
  bool checkMayMove() {
    if (mayArrange() && selected_) return true;
    notify(mayArrange() ? "@PleaseSelectOnePersonFirst" : "@NormalMemberNoRightToChange");
    return false;
  }

  void moveWithinTeam(std::optional<ABTeamPlace> (ABTeamInfoManager::*move)(ABTeamPlace)) {
    if (!checkMayMove()) return;
    // Nothing comes back from a move that can't be made; the selection and the unsaved mark then
    // stay as they were.
    const auto place = (teams().*move)(*selected_);
    if (!place) return;
    followMove(*place);
    scrollToSelected();
  }

  void moveToNextTeam() {
    if (!checkMayMove()) return;
    // Read before followMove overwrites the selection; the team that was left must be redrawn as
    // well.
    const int oldTeam = selected_->team;
    const auto change = teams().changeTeamIndex(*selected_);
    if (!change) return;
    followMove(change->place);
    // After an append the old team is a row shorter and is shown from its top. After an exchange
    // its length is the same, so it keeps its offset.
    drawTeam(oldTeam, change->appended ? Scroll::toTop : Scroll::keep);
    if (change->appended) scrollToSelected();
  }

  void followMove(ABTeamPlace place) {
    selected_ = place;
    changed_ = true;
    drawTeam(place.team, Scroll::keep);
  }

  void scrollToSelected() { teamList(selected_->team).scrollTo(selected_->pos - 1); }

  void saveIfChanged() {
    // Clearing the mark here makes a second press do nothing until another move is made.
    if (!std::exchange(changed_, false)) return;
    notify("@ABTeamAlreadySaved");
    teams().saveChanges();
  }

  void askToSaveAndClose() {
    if (!mayArrange() || !changed_) return close();
    // Either answer closes the page; only a yes saves first.
    PageManager::showConfirm(game(), text("@ABTeamInfoSave_Title"), text("@ABTeamInfoSave_Msg"), [this](bool isSure) {
      if (isSure) saveIfChanged();
      close();
    });
  }

  std::optional<ABTeamPlace> selected_;
  bool changed_ = false;
};

}  // namespace

// Only the flag changes here. The buttons follow the next time drawButtons runs.
void setABTeamInfoCtrlBtn(Game& game, bool allowed) { game.use<ABTeamInfoPage>().offersControls = allowed; }

// No id, or an id of 0, sends nothing. The popup is opened by the manager once the reply is in.
void PageManager::viewAllianceTeamInfo(Game& game, std::optional<int64_t> allianceId) {
  if (allianceId.value_or(0) != 0) game.use<ABTeamInfoManager>().sendPacketByAllianceId(*allianceId);
}

void addABTeamInfoPage(PageCatalogue& pages) { pages.add<ABTeamInfoPage>("ABTeamInfoPage"); }
