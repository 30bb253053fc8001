/*
 * Writes granted rewards into GrantRecords and shows rewards to the player. setRewardLogic stores
 * the records of a message, can open the goods popup and then tells the host, while
 * onShowRewardInfo shows a list without storing it. Both open the popup through showGoodsList,
 * which fills the shared GoodsViewPage before it pushes the page. The container functions work
 * apart from this and draw rewards straight into the numbered slots of a view.
 */
#include "reward/RewardManagerLogic.h"

#include "protobuf/UserFragmentInfo.pb.h"
#include "protobuf/ZQ_pb.h"
#include "reward/GoodsViewPage.h"
#include "reward/GrantRecords.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "runtime/SendVersion.h"
#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"

namespace {

GrantRecords& records(Game& game) { return game.use<GrantRecords>(); }

// The values are new totals and not gains: goldcoins of 500 sets 500, whatever was held. A field
// that the message leaves out keeps its old value, whereas one sent as 0 is written as 0.
void takeBasicValues(const RewardLogic_pb::Reward& grant, GrantRecords::BasicInfo& info) {
  if (grant.has_goldcoins()) info.goldcoins = grant.goldcoins();
  if (grant.has_silvercoins()) info.silvercoins = grant.silvercoins();
  if (grant.has_power()) info.power = grant.power();
  if (grant.has_vitality()) info.vitality = grant.vitality();
  if (grant.has_herosoul()) info.heroSoul = grant.herosoul();
  if (grant.has_souljade()) info.SoulJade = grant.souljade();
  if (grant.has_exp()) info.exp = grant.exp();
  if (grant.has_level()) info.level = grant.level();
  if (grant.has_viplevel()) info.viplevel = grant.viplevel();
}

void showGoodsList(Game& game, const Rewards& rewards, bool withIds, std::string title, std::string message) {
  auto& goods = game.use<GoodsViewPage>();
  // Assigning a fresh record also empties the goods list, so entries of an earlier popup do not
  // come back.
  goods = {.mTitle = std::move(title), .mMsgContent = std::move(message)};
  for (const Reward& reward : rewards) {
    const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, reward);
    // A reward without resource data is left out. The popup opens all the same, even if no entry
    // remains.
    if (!resource) continue;
    auto& entry = goods.mViewGoodsListInfo.emplace_back(GoodsViewEntry::of(*resource));
    // With an id a tap on the row opens the detail; onShowRewardInfo asks for none, so its rows do
    // not react.
    if (withIds) entry.id = reward.itemId;
  }
  PageManager::pushPage(game, "GoodsShowListPage");
}

// Fills the slots without gaps, since a reward that is empty or unknown takes no slot. With three
// rewards, the second empty, and a maxSize of 4, the first goes to slot 1 and the third to slot 2,
// and the nodes 3 to 5 are hidden.
void fillSlots(std::span<const std::optional<Reward>> rewards, View& view, int maxSize, bool withNames) {
  const auto showSlot = [&view](int slot, bool visible) {
    NodeHelper::setNodeVisible(view.findNode(numbered("mRewardNode", slot)), visible);
  };
  int slot = 1;
  for (const auto& reward : rewards) {
    // Rewards beyond maxSize are dropped without a sign in the view.
    if (slot > maxSize) break;
    if (!reward || !ResManagerForScript::getResInfoByTypeAndId(view.game(), *reward)) continue;
    showSlot(slot, true);
    NodeHelper::fillResource(view, *reward,
                             {.picNode = numbered("mRewardIcon", slot),
                              .frameNode = numbered("mRewardQuality", slot),
                              .countNode = numbered("mRewardCount", slot),
                              .nameNode = withNames ? numbered("mRewardName", slot) : ""});
    ++slot;
  }
  // Goes one past maxSize, so even when all slots are filled the node after the last is hidden.
  for (; slot <= maxSize + 1; ++slot) showSlot(slot, false);
}

}  // namespace

namespace RewardManagerLogic {

// Stores first and notifies last, so that whoever hears the message finds the new values in the
// records.
void setRewardLogic(Game& game, const RewardLogic_pb::Reward& rewardMsg, bool showPopup, std::string popTitle,
                    std::string popContent) {
  for (const auto& disciple : rewardMsg.discipleinfo()) gotDisciple(game, disciple);
  for (const auto& soul : rewardMsg.soulinfo()) gotSoul(game, soul);
  for (const auto& tool : rewardMsg.toolinfo()) gotTool(game, tool);
  for (const auto& piece : rewardMsg.equipinfo()) gotEquipment(game, piece);
  for (const auto& treasure : rewardMsg.treasureinfo()) gotTreasureInfo(game, treasure);
  for (const auto& fragment : rewardMsg.fragmentitem()) gotFragmentBook(game, fragment);
  takeBasicValues(rewardMsg, records(game).basicInfo);

  if (showPopup) {
    // The popup lists the message's own reward entries, not the records stored above. An entry
    // that appears only there is shown but changes no record.
    Rewards shown;
    for (const auto& entry : rewardMsg.reward()) {
      shown.push_back({static_cast<int>(entry.itemtype()), static_cast<int>(entry.itemid()), entry.count()});
    }
    showGoodsList(game, shown, true, std::move(popTitle), std::move(popContent));
  }
  // Sent with or without the popup, because the basic values may have changed in both cases.
  sendMsgTitleStatusChange(game);
}

void onShowRewardInfo(Game& game, const Rewards& rewardInfo, std::string popTitle, std::string popContent) {
  showGoodsList(game, rewardInfo, false, std::move(popTitle), std::move(popContent));
  sendMsgTitleStatusChange(game);
}

void setRewardContainerRender(std::span<const std::optional<Reward>> rewardItems, View& container, int maxSize) {
  fillSlots(rewardItems, container, maxSize, true);
}

void setRewardContainerRenderNoName(std::span<const std::optional<Reward>> rewardItems, View& container, int maxSize) {
  fillSlots(rewardItems, container, maxSize, false);
}

// Adds the record or overwrites the whole one with the same id, so the message must carry the full
// state and not a difference. The functions for souls, tools, equipment, skills and treasures
// below do the same.
void gotDisciple(Game& game, const RewardLogic_pb::Disciple& disciple) {
  records(game).disciples[disciple.id()] = disciple;
}

void gotSoul(Game& game, const RewardLogic_pb::Stack& soul) { records(game).souls[soul.id()] = soul; }

void gotTool(Game& game, const RewardLogic_pb::Stack& tool) { records(game).tools[tool.id()] = tool; }

void gotEquipment(Game& game, const RewardLogic_pb::Equipment& piece) { records(game).equipment[piece.id()] = piece; }

void gotSkill(Game& game, const RewardLogic_pb::Skill& skill) { records(game).skills[skill.id()] = skill; }

void gotTreasureInfo(Game& game, const RewardLogic_pb::Treasure& treasure) {
  records(game).treasures[treasure.id()] = treasure;
}

// Adds to the held count, unlike gotSoul, which replaces it: 5 held and 3 received make 8. For a
// new id the lookup creates a record with count 0, so the total is 3.
void addSoul(Game& game, const RewardLogic_pb::Stack& soul) {
  auto& held = records(game).souls[soul.id()];
  // Worked out before the assignment below, which overwrites the held count with the received one.
  const auto total = common::floorToInt(static_cast<double>(held.count()) + static_cast<double>(soul.count()));
  held = soul;
  held.set_count(total);
}

// Sets the count and does not add to it. It goes by item id, not by record id, and an item without
// a record is ignored.
void updateToolCount(Game& game, std::int64_t itemId, std::int64_t count) {
  if (auto* tool = records(game).getUserToolInfoByItemId(itemId)) tool->set_count(count);
}

// A fragment is stored only once some fragment merges are known. Before that it is not kept: if
// there are no fragment books either, the server is asked for the fragment info instead, and with
// books present nothing happens.
void gotFragmentBook(Game& game, const RewardLogic_pb::Fragment& fragment) {
  auto& held = records(game);
  if (!held.fragmentMerges.empty()) {
    held.fragmentBooks[fragment.fragmentid()] = fragment;
  } else if (held.fragmentBooks.empty()) {
    common::sendVersion(game, ZQ_pb::OPCODE_ACTIVITY_GET_USER_FRAGMENTINFO_C);
  }
}

}  // namespace RewardManagerLogic
