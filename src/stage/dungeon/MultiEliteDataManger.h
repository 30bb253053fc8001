// What the team dungeon pages share: `game.use<MultiEliteDataManger>()`. It sends nothing; the pages hand it replies.
// A dungeon's id is its row's number in "MultiWar.txt", from 1.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/StageTables.h"
#include "protobuf/MultiElite.pb.h"
#include "stage/BossLineUp.h"

class MultiEliteDataManger {
 public:
  using MapInfo = MultiElite_pb::ZQMultiEliteListInfoRet;
  using RoomList = MultiElite_pb::ZQEliteRoomListSync;
  using RoomMembers = MultiElite_pb::ZQMultiEliteRoomMemberSync;
  using ShopInfos = MultiElite_pb::ZQMultiEliteShopInfoRet;
  using BattleResult = MultiElite_pb::MultiEliteBattleResult;

  explicit MultiEliteDataManger(Game& game) : game_(&game) {}
  void reset() { *this = MultiEliteDataManger(*game_); }

  // The dungeon list.

  void setMapInfo(const MapInfo& reply);
  // Null, with a floating notice, until a list has been stored.
  const MapInfo* getMapInfo() const;
  // Null, with a floating notice, for an empty table.
  const Table<MultiEliteRow>* getMapCfg() const;
  // "" for an unknown dungeon.
  std::string dungeonName(int64_t dungeonId) const;

  // The dungeon whose details are shown. All but the first throw when its id has no row.

  bool hasChosenMap() const { return mapId != 0; }
  void chooseMap(int dungeonId);
  int getChooseMapId() const;
  const MultiEliteRow& getChooseMap() const;
  std::vector<StageBoss> getChooseMapBossInfo() const;

  // The dungeon that is being played.

  void setEliteId(int dungeonId = 0) { eliteId = dungeonId; }
  bool hasEliteId() const { return eliteId != 0; }
  // Throws while there is none.
  int getEliteId() const;
  std::string playedDungeonName() const { return dungeonName(eliteId); }

  // Rooms.

  void setRoomList(const RoomList& reply) { roomList = reply; }
  const RoomList& getRoomList() const { return roomList; }
  void setRoomMembers(const RoomMembers& sync) { roomMembers = sync; }
  const RoomMembers& getRoomMembers() const { return roomMembers; }
  void setHireList(const MultiElite_pb::ZQMultiEliteHireListRet& reply);
  const std::vector<MultiElite_pb::RoomMember>& getHireList() const { return hireMembersList; }
  // 0 while the player is in no room.
  int64_t ownRoomId() const { return mapInfo.inserverroomid(); }
  void leaveRoom();

  // The score shop.

  void setShopInfos(const ShopInfos& reply);
  bool hasShopInfos() const { return hasShopInfos_; }
  const ShopInfos& getShopInfos() const { return shopInfos; }

  // The last fight.

  void setMultiEliteEnd(bool fromMultiElite = false, bool won = false);
  std::pair<bool, bool> getMultiEliteEnd() const { return {isFromMultiElite, isWin}; }
  void setBattleData(const BattleResult& result) { resultShowInfos = result; }
  const BattleResult& getBattleData() const { return resultShowInfos; }
  // Keeps the result of a fight that is about to be replayed; closing the replay then leads to its popup.
  void expectResultAfterReplay(const BattleResult& result);
  static const char* resultPopupName(bool won) { return won ? "MultiEliteWinPopUpPage" : "MultiEliteLosePopUpPage"; }

  // The pages patch single fields of these two from later replies.
  MapInfo mapInfo;
  ShopInfos shopInfos;

  // From the start of a dungeon fight's replay until its result popup opens.
  bool isFromMultiElite = false;
  bool isWin = false;
  // The next room state that reaches the room list or the create popup opens the room.
  bool isEnterRoomFromBtn = false;
  // The same for the dungeon list.
  bool isEnterRoomFromElite = false;

 private:
  Game* game_;
  bool hasMapInfo_ = false;
  bool hasShopInfos_ = false;
  int mapId = 0;
  int eliteId = 0;
  RoomList roomList;
  RoomMembers roomMembers;
  std::vector<MultiElite_pb::RoomMember> hireMembersList;
  BattleResult resultShowInfos;
};
