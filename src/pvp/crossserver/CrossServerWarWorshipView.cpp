/*
 * Draws the cost and reward of three worship levels and passes the player's choice to the store,
 * which asks the server. Drawing starts with every button off. The state reply goes into the
 * store's cache first, and from there opens the levels that are still untaken and affordable. The
 * reply to a worship takes the same path: cache, then buttons, then a notice. Both refreshes read
 * the store's caches, so neither may run before its reply has been cached.
 */
#include "pvp/crossserver/CrossServerWarWorshipView.h"

#include <ranges>

#include "config/CrossServerTables.h"
#include "config/ResManagerForScript.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSManager.h"
#include "runtime/Page.h"

namespace {

constexpr int NOT_GET_STATE = 0;
constexpr int kEntriesShown = 3;

struct WorshipLine {
  int level;
  const char* button;
  const char* event;
  const char* cost;
  const char* reward;
};

// refershWorshipButtons finds a line by the worship type less one, so the lines must stay in the
// order of their levels.
constexpr std::array kLines{WorshipLine{CSManager::PRIMARY_LEVEL, "mLWBtn", "onLWBtn", "mLWNum1", "mLWNum2"},
                            WorshipLine{CSManager::MIDDLE_LEVEL, "mIWBtn", "onIWBtn", "mIWNum1", "mIWNum2"},
                            WorshipLine{CSManager::ADVANCED_LEVEL, "mSWBtn", "onSWBtn", "mSWNum1", "mSWNum2"}};

std::string itemString(Game& game, const Rewards& entries) {
  std::string text;
  // The limit counts before empty entries are skipped, so an empty one uses up a place: of A,
  // empty, B, C only A and B are named.
  for (const Reward& entry : entries | std::views::take(kEntriesShown)) {
    if (entry.isEmpty()) continue;
    const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, entry);
    if (resource) text += resource->name + numbered("X", entry.count) + ",";
  }
  return text;
}

}  // namespace

CrossServerWarWorshipView::CrossServerWarWorshipView(Page& page) : page_(page), store_(page.game().use<CSManager>()) {
  for (const WorshipLine& line : kLines) {
    page.on(line.event, [this, level = line.level] { store_.requireWorshipReward(level); });
  }
  page.on(ZQ_pb::OPCODE_CS_WORSHIPSTATE_S, [this](const CsBattle_pb::OPCSBattleRequestWorshipRet& reply) {
    store_.cacheWorshipStateMSG(reply);
    refreshWorshipState();
  });
  page.on(ZQ_pb::OPCODE_CS_WORSHIPGET_S, [this](const CsBattle_pb::OPCSBattleWorshipRet& reply) {
    store_.cacheWorshipRewardMSG(reply);
    // A failed worship leaves the buttons as they are, and only the notice tells of it.
    if (reply.worshipsucc()) refershWorshipButtons();
    page_.notify(reply.worshipsucc() ? "@CSWorshipSuccess" : "@CSWorshipFailed");
  });
}

void CrossServerWarWorshipView::setWorshipControllersInfo(int64_t battleId) {
  // Comes before the rows are looked up: that throws for a level without a row, and the buttons
  // are then off already.
  disableButtons();
  for (const WorshipLine& line : kLines) {
    const CSWorshipRow& row = store_.getCSWorshipItemByWorshipId(line.level);
    page_.setText({{line.cost, itemString(page_.game(), row.worshipCost)},
                   {line.reward, itemString(page_.game(), row.worshipReward)}});
  }
  CSDrawing::drawEditionNumber(page_, CSDrawing::Heading::worship, battleId);
}

void CrossServerWarWorshipView::refreshWorshipState() {
  for (const WorshipLine& line : kLines) {
    page_.setEnabled(line.button, store_.WorshipStateCache.at(line.level - 1) == NOT_GET_STATE &&
                                      store_.checkWorshipMoneyEnough(line.level));
  }
}

// One worship that counts uses up all three levels.
void CrossServerWarWorshipView::refershWorshipButtons() {
  const CSManager::WorshipResult& result = store_.WorshipRewardCache;
  if (result.worshipState != NOT_GET_STATE || !store_.checkWorshipMoneyEnough(result.worshipType))
    return disableButtons();
  // Only the level in the reply is opened again; the other two keep the state they had.
  page_.setEnabled(kLines.at(result.worshipType - 1).button, true);
}

void CrossServerWarWorshipView::disableButtons() {
  for (const WorshipLine& line : kLines) page_.setEnabled(line.button, false);
}
