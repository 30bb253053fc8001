// Applies a reward message to the grant records, and shows rewards in the goods list or in a page's slots.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "config/Reward.h"
#include "protobuf/RewardLogic.pb.h"

class Game;
class View;

namespace RewardManagerLogic {

// `popTitle` and `popContent` are language keys.
void setRewardLogic(Game& game, const RewardLogic_pb::Reward& rewardMsg, bool showPopup, std::string popTitle,
                    std::string popContent);
// A preview, which grants nothing.
void onShowRewardInfo(Game& game, const Rewards& rewardInfo, std::string popTitle, std::string popContent);

// Fills the slots "mRewardNode1" ... and hides those left over. Gaps and unknown rewards take no slot.
void setRewardContainerRender(std::span<const std::optional<Reward>> rewardItems, View& container, int maxSize);
void setRewardContainerRenderNoName(std::span<const std::optional<Reward>> rewardItems, View& container, int maxSize);

// Each replaces the record of that id.
void gotDisciple(Game& game, const RewardLogic_pb::Disciple& disciple);
void gotSoul(Game& game, const RewardLogic_pb::Stack& soul);
void gotTool(Game& game, const RewardLogic_pb::Stack& tool);
void gotEquipment(Game& game, const RewardLogic_pb::Equipment& piece);
void gotSkill(Game& game, const RewardLogic_pb::Skill& skill);
void gotTreasureInfo(Game& game, const RewardLogic_pb::Treasure& treasure);

// As `gotSoul`, but the count is added to the one held.
void addSoul(Game& game, const RewardLogic_pb::Stack& soul);
void updateToolCount(Game& game, std::int64_t itemId, std::int64_t count);
// A fragment is kept only once the merges are known. While nothing of fragments is, they are asked for.
void gotFragmentBook(Game& game, const RewardLogic_pb::Fragment& fragment);

}  // namespace RewardManagerLogic
