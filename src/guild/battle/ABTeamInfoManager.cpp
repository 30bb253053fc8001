/*
 * Holds one guild's members in three teams, lets them be rearranged, and sends the arrangement to
 * the server. A request notes the guild's id, and the reply fills the lists and opens the popup.
 * The moves change only these lists until `saveChanges` sends the whole arrangement. A member's
 * place in its list is what counts: `renumber` copies it into the member after every change, and
 * saving relies on those numbers.
 */
#include "guild/battle/ABTeamInfoManager.h"

#include "guild/GuildDataManager.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

using namespace AllianceBattle_pb;
using ABConfig::kBattlefields;

void ABTeamInfoManager::sendPacketByAllianceId(int64_t allianceId) {
  askedGuildId_ = allianceId;
  ZQAllianceTeamDetail request;
  request.set_allianceid(allianceId);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_TEAM_DETAIL_INFO_C, request);
}

void ABTeamInfoManager::onReceivePacket(const ZQAllianceTeamDetailRet& reply) {
  guild_ = reply.allianceiteminfo();
  // The id noted with the request stands in when the reply names no guild.
  if (!reply.has_allianceiteminfo()) guild_.set_id(askedGuildId_);

  teamLists_ = {};
  for (const Member& member : reply.teamlist()) {
    // A member whose index is no battlefield is left out, as there is no list for it.
    if (ABConfig::isBattlefield(member.index())) members(static_cast<int>(member.index())).push_back(member);
  }
  renumber();

  if (reply.teamlist().empty()) return MessageBoxPage::Msg_Box_Lan(game_, "@ABTeamInfoNoMemberRightNow");
  PageManager::pushPage(game_, "ABTeamInfoPage");
}

void ABTeamInfoManager::reset() {
  teamLists_ = {};
  guild_.Clear();
  askedGuildId_ = 0;
}

int ABTeamInfoManager::getTeamSizeByIndex(int team) const {
  return ABConfig::isBattlefield(team) ? static_cast<int>(getTeamListByIndex(team).size()) : 0;
}

const ABTeamInfoManager::Member& ABTeamInfoManager::memberAt(ABTeamPlace place) const {
  // An empty place gives the shared default member, so the reference is valid either way. One to a
  // real member lasts only until the lists change.
  return isTaken(place) ? getTeamListByIndex(place.team)[place.pos - 1] : Member::default_instance();
}

int64_t ABTeamInfoManager::teamCap() const {
  const int64_t guildSize = game_.use<GuildDataManager>().getGuildMemberSize();
  // A third of the guild, rounded up: 9 members give 3 per team, 10 give 4. The result is 0 while
  // the size isn't known, which blocks team changes.
  return guildSize > 0 ? (guildSize - 1) / kBattlefields + 1 : 0;
}

std::optional<ABTeamPlace> ABTeamInfoManager::switchPersonByIndexAndPos(ABTeamPlace from, ABTeamPlace to) {
  if (!isTaken(from) || !isTaken(to)) return std::nullopt;
  members(from.team)[from.pos - 1].Swap(&members(to.team)[to.pos - 1]);
  // The swap exchanges whole members, with their old team and position numbers, so these must be
  // written again.
  renumber();
  return to;
}

std::optional<ABTeamPlace> ABTeamInfoManager::onUpstair(ABTeamPlace from) {
  // The first member wraps round to the last place, and `onDownstair` does the reverse.
  return switchPersonByIndexAndPos(from, {from.team, from.pos > 1 ? from.pos - 1 : getTeamSizeByIndex(from.team)});
}

std::optional<ABTeamPlace> ABTeamInfoManager::onDownstair(ABTeamPlace from) {
  return switchPersonByIndexAndPos(from, {from.team, from.pos < getTeamSizeByIndex(from.team) ? from.pos + 1 : 1});
}

std::optional<ABTeamInfoManager::TeamChange> ABTeamInfoManager::changeTeamIndex(ABTeamPlace from) {
  if (teamCap() == 0 || !isTaken(from)) return std::nullopt;
  // The teams form a ring: 1 leads to 2, 2 to 3, and 3 back to 1.
  const int next = from.team % kBattlefields + 1;
  if (getTeamSizeByIndex(next) >= teamCap()) {
    // A full team takes nobody in, so the member trades with the one at the same position there.
    // If that position is empty, nothing changes.
    const auto place = switchPersonByIndexAndPos(from, {next, from.pos});
    if (!place) return std::nullopt;
    return TeamChange{.place = *place};
  }

  // The iterator survives the append because `next` is a different team's list. The emptied member
  // is erased only after its content has moved.
  const auto member = members(from.team).begin() + (from.pos - 1);
  members(next).push_back(std::move(*member));
  members(from.team).erase(member);
  renumber();
  return TeamChange{.appended = true, .place = {next, getTeamSizeByIndex(next)}};
}

void ABTeamInfoManager::renumber() {
  for (int team = 1; team <= kBattlefields; ++team) {
    int pos = 0;
    for (Member& member : members(team)) {
      member.set_index(team);
      member.set_pos(++pos);
    }
  }
}

void ABTeamInfoManager::viewDetail(ABTeamPlace place) const {
  if (isTaken(place)) PageManager::viewPlayerInfo(game_, getPlayerId(place));
}

ZQAllianceTeamSave ABTeamInfoManager::assemblyTeamInfo() const {
  ZQAllianceTeamSave arrangement;
  for (const auto& team : teamLists_) {
    for (const Member& member : team) {
      // The three lists run in parallel: entries with the same index describe one member, so all
      // three must grow together.
      arrangement.add_idlist(member.id());
      arrangement.add_poslist(member.pos());
      arrangement.add_indexlist(member.index());
    }
  }
  return arrangement;
}

void ABTeamInfoManager::saveChanges() const {
  common::sendPacket(game_, ZQ_pb::ALLIANCE_TEAM_SAVE_C, assemblyTeamInfo(), Wait::no);
}

void onRecieveAllianceTeamDetail(Game& game, const ZQAllianceTeamDetailRet& reply) {
  game.use<ABTeamInfoManager>().onReceivePacket(reply);
}
