// The captain's view of the team while the team war is being prepared.
#include "config/GameConfig.h"
#include "config/PvpTables.h"
#include "config/RoleTables.h"
#include "dialogs/DecisionPage.h"
#include "dialogs/HelpPage.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/TeamBattle.pb.h"
#include "pvp/teamwar/TeamWarData.h"
#include "runtime/Page.h"
#include "skill/SEManager.h"

namespace {

// Ceiling for the price lookup: from the tenth kick on, the price stays that of row 10.
constexpr int64_t MAX_KICK_COUNT = 10;
constexpr int kSkillSlots = 4;

// At the viewer's own level of the skill; empty for a skill that has no picture.
std::string skillIcon(Game& game, int profession, int skillId) {
  // Tests the id as the member carries it, before a low id is translated into an item id.
  if (!ConfigManager::getSkillCfg(game).contains(skillId)) return "";
  // A low id counts through the profession's specialties; any other is the skill's own.
  const auto& specialty = game.use<SEManager>();
  const auto order = specialty.getSECfgByProfession(profession);
  // With five specialties, id 2 gives the item id of order[1], while 0 or 6 lies outside the list
  // and is used as it stands.
  const int itemId = skillId >= 1 && skillId <= std::ssize(order) ? order[skillId - 1].skillItemId : skillId;
  const SkillEnhanceRow* skill = specialty.getSkillCfgInfoByItemId(itemId);
  return skill ? skill->icon : "";
}

// Entering asks the server for the members, and each member sync redraws the page. The constructor
// takes the store before anything is sent, so the store already listens when the first sync
// arrives. A kick changes nothing here by itself: the row goes when a sync brings a list without
// it.
class RegimentWarControlPage final : public Page {
 public:
  explicit RegimentWarControlPage(Game& game)
      : Page(game, "RegimentWarControlPage", {.layoutFile = "RegimentWarTeamPage"}), team_(game.use<TeamWarData>()) {
    on("onJoinRanks", [this] { send(ZQ_pb::REFRESH_MEMBER_C, Wait::no); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_REGIMENTWAR_TEAM); });
    on("onReturnButton", [&game] { PageManager::changePage(game, "RegimentWarPage"); });
    on(ZQ_pb::TEAM_MEMBER_SYNC_S, &RegimentWarControlPage::refreshPage);
  }

 private:
  void onEnter() override { send(ZQ_pb::MANAGE_MEMBER_C); }

  // Reads the store and not the message, so the store's own handler must have run first.
  void refreshPage() {
    setText({{"mTeamName", text("@TeamName", game().use<UserInfo>().name())},
             {"mExplain", text("@TeamEnd")},
             {"mTotalFighting", text("@TeamBattleCount", getSumFightValue(), team_.TeamList.size())}});
    list("mContent").show("RegimentWarTeamContent", team_.TeamList, [this](Row& row, const TeamWarMember& member) {
      drawMember(row, member);
    });
  }

  // A double holds whole numbers exactly up to 2 to the power of 53; a larger total may be off in
  // its last digits.
  int64_t getSumFightValue() const {
    double sum = 0;  // can't overflow, whatever the server says
    for (const TeamWarMember& member : team_.TeamList) sum += static_cast<double>(member.fightValue);
    return common::floorToInt(sum);
  }

  void drawMember(Row& row, const TeamWarMember& member) {
    row.setText({{"mName", member.playerName}, {"mFightingCapacity", text("@TeamFightValue", member.fightValue)}});
    row.setVisible({{"mLeaderNode", member.isCaptain}, {"mBtnNode", !member.isCaptain}});
    // Without a role row the member is still drawn, but with no portrait and all skill slots
    // hidden, since the icons depend on the profession.
    const RoleRow* hero = ConfigManager::getRoleCfg(game()).lookup(member.roleCfgId);
    row.setImage("mHeroPic", hero ? hero->icon : "");
    for (int slot = 0; slot < kSkillSlots; ++slot) {
      // The bounds check comes before the access below: a member with two skills leaves slots 3
      // and 4 hidden.
      const bool carried = hero && slot < std::ssize(member.skillCfgId);
      const std::string icon = carried ? skillIcon(game(), hero->profession, member.skillCfgId[slot]) : "";
      row.setImage(numbered("mSkill", slot + 1), icon);
      row.setVisible(numbered("mSkill", slot + 1), !icon.empty());
    }
    // The id is copied, because the click comes long after this call, when a new sync may have
    // refilled the list.
    row.on("onHead", [this, id = member.playerId] { PageManager::viewPlayerInfo(game(), id, true); });
    row.on("onKick", [this, id = member.playerId] { kickPlayer(id); });
  }

  void kickPlayer(int64_t playerId) {
    // Clamped while still 64 bits wide, so that a large count can't be cut by the cast: 3 looks up
    // row 3, and 25 looks up row 10.
    const auto kicks = static_cast<int>(std::min(team_.kickCount, MAX_KICK_COUNT));
    const TeamBattleKickRow* price = ConfigManager::getTeamBattleKickCfg(game()).find(kicks);
    // Without a price there is no question and no request.
    if (!price) return;
    // Keeps the price that the question names. The gold is checked only after the yes, as it may
    // have changed while the dialog was open.
    const auto kick = [this, playerId, cost = price->goldCost] {
      if (!game().use<UserInfo>().isGoldEnough(cost)) return;
      TeamBattle_pb::ZQKickMember request;
      request.set_kickplayerid(playerId);
      send(ZQ_pb::KICK_MEMBER_C, request, Wait::no);
    };
    PageManager::showConfirm(game(), text("@Kick"), text("@KickPlayer", price->goldCost), onYes(kick));
  }

  const TeamWarData& team_;
};

}  // namespace

void addRegimentWarControlPage(PageCatalogue& pages) { pages.add<RegimentWarControlPage>("RegimentWarControlPage"); }
