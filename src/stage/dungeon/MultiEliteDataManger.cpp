/*
 * Holds the replies that the dungeon pages share, and looks dungeons up in the table each time
 * they are asked for. Separate flags tell a stored reply from a default one. Absence is answered
 * in three ways, which callers must tell apart: null with a notice, an empty name, or an
 * exception.
 */
#include "stage/dungeon/MultiEliteDataManger.h"

#include <stdexcept>

#include "runtime/Common.h"
#include "runtime/PageManager.h"

void MultiEliteDataManger::setMapInfo(const MapInfo& reply) {
  mapInfo = reply;
  hasMapInfo_ = true;
}

const MultiEliteDataManger::MapInfo* MultiEliteDataManger::getMapInfo() const {
  if (hasMapInfo_) return &mapInfo;
  MessageBoxPage::Msg_Box(*game_, "Mutil Elite No Maps");
  return nullptr;
}

const Table<MultiEliteRow>* MultiEliteDataManger::getMapCfg() const {
  const auto& dungeons = ConfigManager::getMultiEliteCfg(*game_);
  if (!dungeons.empty()) return &dungeons;
  MessageBoxPage::Msg_Box(*game_, "No MultiWar.txt");
  return nullptr;
}

std::string MultiEliteDataManger::dungeonName(int64_t dungeonId) const {
  const MultiEliteRow* row = ConfigManager::getMultiEliteCfg(*game_).find(static_cast<int>(dungeonId));
  return row ? row->name : "";
}

// The lookup is made for its exception alone: an id without a row fails here, at the choice, and
// not first when the details are drawn.
void MultiEliteDataManger::chooseMap(int dungeonId) {
  mapId = dungeonId;
  getChooseMap();
}

int MultiEliteDataManger::getChooseMapId() const {
  getChooseMap();
  return mapId;
}

// Also throws while nothing is chosen if the table has no row 0, so callers ask hasChosenMap
// first.
const MultiEliteRow& MultiEliteDataManger::getChooseMap() const {
  const MultiEliteRow* row = ConfigManager::getMultiEliteCfg(*game_).find(mapId);
  if (!row) throw ConfigError(numbered("No such Map Info ", mapId));
  return *row;
}

std::vector<StageBoss> MultiEliteDataManger::getChooseMapBossInfo() const {
  const MultiEliteRow& row = getChooseMap();
  return bossLineUp(*game_, row.monsterId, row.bossQuality);
}

int MultiEliteDataManger::getEliteId() const {
  if (!hasEliteId()) throw std::logic_error("no choose map to fight");
  return eliteId;
}

void MultiEliteDataManger::setHireList(const MultiElite_pb::ZQMultiEliteHireListRet& reply) {
  hireMembersList = copyOf(reply.hiremembers());
}

// The room is recorded in two stored replies, and both must forget it. Afterwards ownRoomId gives
// 0 without a new list from the server.
void MultiEliteDataManger::leaveRoom() {
  mapInfo.set_inserverroomid(0);
  roomList.clear_inroom();
}

void MultiEliteDataManger::setShopInfos(const ShopInfos& reply) {
  shopInfos = reply;
  hasShopInfos_ = true;
}

void MultiEliteDataManger::setMultiEliteEnd(bool fromMultiElite, bool won) {
  isFromMultiElite = fromMultiElite;
  isWin = won;
}

// Sets the outcome and the data together, since the popup's name depends on the first and its
// contents on the second.
void MultiEliteDataManger::expectResultAfterReplay(const BattleResult& result) {
  setMultiEliteEnd(true, result.iswin());
  setBattleData(result);
}
