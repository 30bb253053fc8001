// The idle fight's store: the fights that the server has pushed, its two reports and its cold time.
#pragma once

#include <deque>
#include <optional>

#include "protobuf/Battle.pb.h"

class Game;
class GlobalHandlers;

class BattleDataHelper {
 public:
  // Binds the store's packet handlers, which hear their opcodes whatever page is shown.
  explicit BattleDataHelper(Game& game);
  ~BattleDataHelper();

  void validateAndRegister();
  void resetData();

  // Moves the oldest queued fight into `BattleDataSequence`; false when there is none.
  bool onInitBattleData();
  void onReceiveNextBattleType(const Battle_pb::ZQBattleNextInfo& next);
  void onSendSkipPacket();

  std::deque<Battle_pb::BattleInfo> battleInfoList;
  // The fight being played, or the last one.
  Battle_pb::BattleInfo BattleDataSequence;

  std::optional<Battle_pb::ZQOfflineAccount> BattleOfflineStatics;
  std::optional<Battle_pb::ZQFastBattleRet> FastBattleStatics;
  // Which of the two the report popup shows.
  bool isOfflineFightReport = true;

  bool hasBattleColdTime = false;
  // Milliseconds, from the arrival of the account that imposed it.
  double nextBattleLeftTime = 0;

 private:
  Game& game_;
  std::unique_ptr<GlobalHandlers> handlers_;
};
