/*
 * Keeps a box of messages for each private partner and decides which box is current, unread or
 * still owed messages by the server. insertPrivateMsg fills the boxes, and openPrivateChat selects
 * one, marks it read and requests its offline messages. Apart from insertPrivateMsg, a call for a
 * partner without a box changes nothing.
 */
#include "chat/ChatManager.h"

#include <algorithm>
#include <tuple>

#include "config/GameConfig.h"
#include "host/Log.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Game.h"
#include "runtime/Send.h"

// Both caps are applied before the insert, so a full store or box holds one more than its cap.
void ChatManager::insertPrivateMsg(std::int64_t playerId, const Friend_pb::MsgBoxUnit* chatUnit,
                                   const Friend_pb::FriendMsg* message, bool isOffline, bool isNew) {
  if (const MsgBox* known = find(playerId)) {
    if (known->chatUnit.playerid() != playerId) {
      return logWarning(
          "Error in ChatManager.insertPrivateMsg, value.chatUnit == nil or playerId ~= value.chatUnit.playerId");
    }
  } else {
    if (!chatUnit) return logWarning("Error in ChatManager.insertPrivateMsg chatUnit == nil");
    if (getMsgBoxSize() > GameConfig::MsgBoxMaxSize) dropOneBox();
    boxes_[playerId].chatUnit = *chatUnit;
  }

  MsgBox& box = boxes_[playerId];
  // The offline flag is sticky: a later message can't clear it, only markFetched does.
  box.isOffline = box.isOffline || isOffline;
  box.hasNewMsg = isNew;
  // A box may exist without messages, made from the partner's data alone.
  if (!message) return;
  if (std::ssize(box.msgList) > GameConfig::ChatMsgMaxSize) box.msgList.pop_front();
  box.msgList.push_back(*message);
}

void ChatManager::dropOneBox() {
  // False sorts before true, so the box to go is first one that isn't current, then one that is
  // read, then one with no offline messages due. Among equals the lowest player id goes, as the
  // map is in id order.
  const auto worth = [this](const auto& entry) {
    return std::tuple(entry.first == currentId_, entry.second.hasNewMsg, entry.second.isOffline);
  };
  boxes_.erase(std::ranges::min_element(boxes_, {}, worth));
}

const ChatManager::MsgBox* ChatManager::find(std::int64_t playerId) const {
  const auto found = boxes_.find(playerId);
  return found == boxes_.end() ? nullptr : &found->second;
}

void ChatManager::setCurrentChatPerson(std::int64_t playerId) {
  // An unknown id leaves the previous partner current.
  if (!find(playerId)) return logWarning("ERROR in setCurrentChatPerson playerId{}", playerId);
  currentId_ = playerId;
}

bool ChatManager::isOfflineMsg(std::int64_t playerId) const {
  const MsgBox* box = find(playerId);
  return box && box->isOffline;
}

void ChatManager::markFetched(std::int64_t playerId) {
  if (find(playerId)) boxes_[playerId].isOffline = false;
}

void ChatManager::readMsg(std::int64_t playerId) {
  if (find(playerId)) boxes_[playerId].hasNewMsg = false;
}

bool ChatManager::hasNewMsgInBoxById(std::int64_t playerId) const {
  const MsgBox* box = find(playerId);
  return box && box->hasNewMsg && playerId != currentId_;
}

std::optional<std::int64_t> ChatManager::hasNewMsgInBox() const {
  for (const auto& [playerId, box] : boxes_) {
    if (hasNewMsgInBoxById(playerId)) return playerId;
  }
  return std::nullopt;
}

bool ChatManager::hasNewMsgWithoutCur() const {
  return std::ranges::any_of(boxes_, [](const auto& entry) { return entry.second.hasNewMsg; });
}

bool openPrivateChat(Game& game, std::int64_t playerId) {
  auto& chats = game.use<ChatManager>();
  chats.setCurrentChatPerson(playerId);
  chats.readMsg(playerId);
  if (!chats.isOfflineMsg(playerId)) return false;

  Friend_pb::ZQMsgList request;
  request.set_playerid(playerId);
  common::sendPacket(game, ZQ_pb::MESSAGE_LIST_C, request);
  // Cleared as soon as the request is out, so that redrawing the conversation doesn't ask again.
  chats.markFetched(playerId);
  return true;
}

void ChatManager_reset(Game& game) { game.use<ChatManager>() = {}; }
