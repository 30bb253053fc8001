// Private chat, one box a partner, and the block list: `game.use<ChatManager>()`.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "protobuf/Friend.pb.h"

class Game;

class ChatManager {
 public:
  struct MsgBox {
    Friend_pb::MsgBoxUnit chatUnit;
    std::deque<Friend_pb::FriendMsg> msgList;  // oldest first
    // The server holds messages from while the player was away, and they have not been asked for.
    bool isOffline = false;
    bool hasNewMsg = false;
  };

  // Makes or updates the partner's box. `message` may be null, and so may `chatUnit` for a partner who has a box.
  void insertPrivateMsg(std::int64_t playerId, const Friend_pb::MsgBoxUnit* chatUnit,
                        const Friend_pb::FriendMsg* message, bool isOffline, bool isNew = true);
  const std::map<std::int64_t, MsgBox>& msgBoxList() const { return boxes_; }
  int getMsgBoxSize() const { return static_cast<int>(boxes_.size()); }

  // The partner whom the private channel shows: null, and id 0, without one.
  const MsgBox* curChatPerson() const { return currentId_ ? find(*currentId_) : nullptr; }
  std::int64_t getCurrentChatId() const { return currentId_.value_or(0); }
  void setCurrentChatPerson(std::int64_t playerId);

  bool isOfflineMsg(std::int64_t playerId) const;
  void markFetched(std::int64_t playerId);
  void readMsg(std::int64_t playerId);
  // These two pass over the current partner. The second gives a partner who has unread messages.
  bool hasNewMsgInBoxById(std::int64_t playerId) const;
  std::optional<std::int64_t> hasNewMsgInBox() const;
  // Whether any box is unread, whoever the current partner is.
  bool hasNewMsgWithoutCur() const;

  // The block list keeps out public lines only.
  void addShieldList(std::int64_t playerId) { shieldPlayerList.insert(playerId); }
  void removeShieldList(std::int64_t playerId) { shieldPlayerList.erase(playerId); }
  void recieveShieldList(const std::vector<std::int64_t>& ids) { shieldPlayerList = {ids.begin(), ids.end()}; }
  bool isInShield(std::int64_t playerId) const { return shieldPlayerList.contains(playerId); }

 private:
  const MsgBox* find(std::int64_t playerId) const;
  void dropOneBox();

  std::map<std::int64_t, MsgBox> boxes_;
  std::optional<std::int64_t> currentId_;
  std::set<std::int64_t> shieldPlayerList;
};

// Makes that partner the current one and marks the box read. True when its offline messages had to be asked for:
// the battle page then shows the conversation once they are there.
bool openPrivateChat(Game& game, std::int64_t playerId);

void ChatManager_reset(Game& game);
