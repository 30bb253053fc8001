/*
 * Sends the guild's requests and puts their replies into the `GuildData` that the guild's pages
 * draw from. Requests return at once; a reply arrives later through one of the setters. Where a
 * reply doesn't say what it answers, a flag in the shared data is raised on sending and cleared by
 * the record that follows, as with a sign-in or a join. The prefetch keeps its progress there too,
 * so clearing the data also starts the prefetch anew.
 */
#include "guild/GuildDataManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/BattleState.h"
#include "config/GameConfig.h"
#include "config/GuildTables.h"
#include "host/services/TimeCalculator.h"
#include "runtime/Page.h"

using namespace Alliance_pb;
using BossPage = GuildData::BossPage;
using MessageBoxPage::Msg_Box;

namespace {

// When each list is prefetched, in milliseconds of the guild page.
constexpr double kMembersAfter = 100;
// The limits are exclusive: at exactly 300 ms the shop isn't due yet.
constexpr double kShopAfter = 300;
constexpr double kRankingAfter = 500;
constexpr double kBossRankingAfter = 800;

}  // namespace

GuildDataManager::GuildDataManager(Game& game) : game_(game), data_(game.use<GuildData>()) {}

// The two conditions guard against a record that is still held after the server's switch has gone
// off.
std::optional<std::int64_t> GuildDataManager::getGuildId() const {
  if (!data_.allianceInfo.commonInfo || !game_.use<BattleState>().AllianceOpen) return std::nullopt;
  return data_.guild().id();
}

bool GuildDataManager::isNormalMember() const { return data_.me().postion() == GuildData::PositionType::Normal; }

std::int64_t GuildDataManager::getGuildMemberSize() const { return data_.guild().currentpop(); }

// The pointer leads into the config table's own row and isn't the caller's to free.
const AllianceBossRow* GuildDataManager::getBossCfgByBossId(std::int64_t bossId) const {
  for (const AllianceBossRow& row : ConfigManager::getAllianceBossCfg(game_)) {
    if (row.bossId == bossId) return &row;
  }
  return nullptr;
}

void GuildDataManager::requestBasicInfo() { common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_ENTER_C); }

// Can be called again and again with a growing time. Each step has its own flag in `GuildData`, so
// a late first call, at 900 ms say, sends all the requests that are due together.
void GuildDataManager::requestData(double shownMillis) {
  const auto isDue = [shownMillis](double after, bool& done) {
    // The order matters: the flag is raised only once the time has passed. `exchange` returns the
    // old value, so the step is due a single time.
    return shownMillis > after && !std::exchange(done, true);
  };
  const bool inGuild = data_.inGuild();
  const bool bossIsOpen = data_.bossState() != BossPage::BossNotOpen;

  // The members and the damage wait until there are any; the shop's step is used up either way.
  if (inGuild && isDue(kMembersAfter, data_.memberInfoInited)) getMemberList();
  // `isDue` stands first here, which uses the step up even outside a guild. In the lines for
  // members and damage it stands last, so their flags stay down until the other conditions hold. A
  // player without a guild at 400 ms thus loses the shop's prefetch but keeps the members' for
  // later.
  if (isDue(kShopAfter, data_.shopInfoInited) && inGuild) getShopList();
  // The ranking is fetched for players without a guild as well.
  if (isDue(kRankingAfter, data_.rankInfoInited)) requestRankingList();
  if (inGuild && bossIsOpen && isDue(kBossRankingAfter, data_.bossRankInited)) getHarmRank();
}

void GuildDataManager::getMemberList() { common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_MEMBER_C, Wait::no); }

void GuildDataManager::getShopList() { common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_SHOP_C, Wait::no); }

void GuildDataManager::requestRankingList() { common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_RANKING_C, Wait::no); }

void GuildDataManager::getHarmRank() { common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_HARMSORT_C, Wait::no); }

void GuildDataManager::setGuildMemberList(const ZQAllianceMemberS& reply) {
  // Sorted as pointers, so that each member is copied once and never moved.
  std::vector<const AllianceMember*> sorted;
  // The pointers lead into `reply`, which must outlive the sorting and the copying below.
  for (const AllianceMember& member : reply.memberlist()) sorted.push_back(&member);
  // Compares position first and battle points second, both descending: a leader with 100 points
  // stands before a vice leader with 900. Equal members keep the order of the reply.
  std::ranges::stable_sort(sorted, std::greater(), [](const AllianceMember* member) {
    return std::pair(member->postion(), member->battlepoint());
  });
  data_.memberList.clear();
  data_.memberList.reserve(sorted.size());
  for (const AllianceMember* member : sorted) data_.memberList.push_back(*member);
}

void GuildDataManager::setShopList(const ZQAllianceShopS& reply) { data_.shopList = copyOf(reply.items()); }

void GuildDataManager::setRankInfo(const ZQAllianceRankingS& reply) {
  // Without the tag the old ranking is dropped, not kept.
  data_.rankingList = reply.showtag() ? copyOf(reply.rankings()) : std::vector<AllianceRanking>();
}

void GuildDataManager::setHarmRank(const ZQAllianceHarmSortS& reply) {
  data_.harmRankList = reply.showtag() ? copyOf(reply.harms()) : std::vector<AllianceHarm>();
}

void GuildDataManager::getGuildListPacket() {
  ZQAllianceJoinListC request;
  request.set_reqpage(data_.nowRefreshPageNum);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_JOIN_LIST_C, request);
}

void GuildDataManager::sendRefreshGuildListPacket() {
  // The lower limit keeps the divisor below at 2 or more, whatever the server sent: a last page of
  // -1 would make it zero.
  const std::int64_t lastPage = std::clamp<std::int64_t>(data_.allianceInfo.maxPage, 1, INT32_MAX);
  // With 3 pages, page 2 leads to 3 % 4 = 3, and page 3 to 4 % 4 = 0, which `max` lifts to page 1.
  // With a single page the result stays 1.
  data_.nowRefreshPageNum = std::max<std::int64_t>(1, (data_.nowRefreshPageNum + 1) % (lastPage + 1));
  getGuildListPacket();
}

void GuildDataManager::onReceiveJoinList(const ZQAllianceJoinListS& reply) {
  GuildData::AllianceInfo& info = data_.allianceInfo;
  if (reply.showtag()) {
    info.joinList = copyOf(reply.rankings());
    info.curPage = reply.curpage();
    info.maxPage = reply.maxpage();
  } else {
    Msg_Box(game_, "@GuildNoJoinList");
    // An empty list, unlike none at all, records that the server has answered.
    info.joinList.emplace();
    info.curPage = info.maxPage = 1;
  }
}

void GuildDataManager::sendJoinAlliancePacket(std::int64_t guildId) {
  sendOperation(GuildData::OperType::JoinAlliance, guildId);
}

void GuildDataManager::sendSearchGuildPacket(std::int64_t id) {
  ZQAllianceFindC request;
  request.set_id(id);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_FIND_C, request, Wait::no);
}

bool GuildDataManager::createAlliance(const std::string& name) {
  // The trimmed text serves the test alone; the name goes out as it was typed.
  if (common::trim(name).empty()) {
    Msg_Box(game_, "@GuildNameEmpty");
    return false;
  }
  ZQAllianceCreateC request;
  request.set_name(name);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_CREATE_C, request);
  // True means that the request was sent, not that the guild exists.
  return true;
}

void GuildDataManager::onSignIn() {
  if (data_.me().hasreported()) return Msg_Box(game_, "@GuildSignInAlready");
  common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_REPORT_C, Wait::no);
  // No reply names the sign-in, so the flag tells `setMembership` that the next membership answers
  // it.
  data_.allianceInfo.signInFlag = true;
}

void GuildDataManager::setMembership(const ZQAllianceEnterS& membership) {
  // Stored first, because the check for a refusal below reads the new record through `me()`.
  data_.MyAllianceInfo = membership;
  // Cleared whatever the outcome, so that a later membership doesn't announce the sign-in again.
  const bool wasSigningIn = std::exchange(data_.allianceInfo.signInFlag, false);
  // Counts as refused only if the field is present and false. A membership that leaves it out
  // passes for a success.
  const bool wasRefused = data_.me().has_hasreported() && !data_.me().hasreported();
  if (wasSigningIn && !wasRefused) Msg_Box(game_, "@GuildSignInSuccess");
}

void GuildDataManager::sendOperation(GuildData::OperType operation, std::int64_t targetId) {
  ZQAllianceOperC request;
  request.set_opertype(static_cast<int>(operation));
  request.set_targetid(targetId);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_OPER_C, request, Wait::no);
}

void GuildDataManager::sendJoinCondition(std::int64_t battlePoint) {
  ZQAllianceJoinSetC request;
  request.set_battlepoint(battlePoint);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_JOINSET_C, request, Wait::no);
}

void GuildDataManager::sendAnnouncement(const std::string& notice) {
  ZQAllianceNoticeC request;
  request.set_notice(notice);
  common::sendPacket(game_, ZQ_pb::ALLIANCE_NOTICE_C, request, Wait::no);
}

void GuildDataManager::openBoss() {
  // Reads the record's own field, whereas `bossState()` turns a missing record into `BossNotOpen`.
  const std::int64_t state = data_.guild().bossstate();
  // Comes before the check of the rank, since normal members may join a fight but not open one.
  if (state == BossPage::BossCanJoin) return doJoinBoss();
  // A player who has already joined ends up here as well.
  if (state != BossPage::BossNotOpen) return Msg_Box(game_, "@GuildDataError");
  if (isNormalMember()) return Msg_Box(game_, "@GuildOnlyLeaderCanDo");
  // Has to happen before the push: the popup waits for this same reply, and tells the guild page
  // to refresh once it has come.
  removeOnePacket(ZQ_pb::ALLIANCE_CREATE_S);
  PageManager::pushPage(game_, "GuildOpenBossConfirmPage");
}

void GuildDataManager::doOpenBoss() { sendBossOperation(BossPage::Operation::BossOperOpen); }

void GuildDataManager::doJoinBoss() {
  sendBossOperation(BossPage::Operation::BossOperJoin);
  // Lets `GuildBossPanel::onReceiveGuild` start its default time if the next guild record names
  // none.
  data_.boss.bossJoinFlag = true;
}

void GuildDataManager::doInspire() { sendBossOperation(BossPage::Operation::BossOperInspire); }

void GuildDataManager::sendBossOperation(BossPage::Operation operation) {
  ZQAllianceBossFunOpenC request;
  request.set_opertype(static_cast<int>(operation));
  common::sendPacket(game_, ZQ_pb::ALLIANCE_BOSSFUNOPEN_C, request, Wait::no);
}

void GuildDataManager::notifyMainPageRedPoint() {
  PageManager::sendNewInfo(game_, GameConfig::NewPointType::TYPE_ALLIANCE_NEW_CLOSE);
}

void GuildDataManager::removeOnePacket(int opcode) {
  // Does nothing while the catalogue has no guild page to offer.
  if (Page* page = game_.use<PageCatalogue>().find("GuildPage")) page->removePacket(opcode);
}

void GuildDataManager::resetBossPage() {
  data_.boss = {};
  // The timer is kept by the host and not in `GuildData`, so clearing the data alone would leave
  // the old fight's clock running.
  game_.host().timers().removeTimeCalcultor(BossPage::CDTimeKey);
}

// Returns everything except the boss to its defaults, the membership and the prefetch flags
// included. The new value is built before it is assigned, so the boss's blood and join flag
// survive.
void GuildDataManager::resetGuildPage() { data_ = {.boss = data_.boss}; }

void GuildDataManager::resetTwoPage() {
  resetBossPage();
  resetGuildPage();
}
