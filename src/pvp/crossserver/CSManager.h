// What the server last said about the cross-server war, and its requests: `game.use<CSManager>()`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "pvp/crossserver/CSMatch.h"

class Game;
class View;
struct CSWorshipRow;
namespace CsBattle_pb {
class OPCSBattleRequestRuleRet;
class OPCSBattleRequestWorshipRet;
class OPCSBattleSignupRet;
class OPCSBattleStateRet;
class OPCSBattleWorshipRet;
}  // namespace CsBattle_pb

class CSManager {
 public:
  // `WORSHIP_STATE` is only a view of the main page.
  enum PAGE_STATE { WAR_OPEN_STATE = 1, WAR_CLOSE_STATE = 2, WORSHIP_STATE = 3 };
  // Rows of CSWorship.txt.
  enum WORSHIP_LEVEL { PRIMARY_LEVEL = 1, MIDDLE_LEVEL = 2, ADVANCED_LEVEL = 3 };

  // The edition under way, and how far the player has come in its local (ls) and cross-server (cs) parts.
  struct OpenState {
    int64_t battleId = 0;
    int64_t lsGoingStage = 0;
    int64_t lsGoingGroup = 0;
    int64_t csGoingStage = 0;
    int64_t csGoingGroup = 0;
  };

  // Between two editions: `battleId` is the coming one.
  struct CloseState {
    int64_t battleId = 0;
    int64_t latestBattleId = 0;
    bool signUp = false;
    int64_t signUpCount = 0;
    std::optional<CSPlayer> winTop1Player;
    std::optional<CSPlayer> winTop2Player;
    std::optional<CSPlayer> loseTop1Player;
  };

  // A reply replaces the record of its state and leaves the other.
  struct WarState {
    std::string playerIdentify;
    int64_t state = 0;
    std::optional<OpenState> openState;
    std::optional<CloseState> closeState;
  };

  struct WorshipResult {
    int64_t worshipType = 0;
    bool worshipSucc = false;
    int64_t worshipState = 0;
  };

  explicit CSManager(Game& game) : game_(game) {}
  void reset();

  // The record of the state that the war is in; null in any other.
  const OpenState* whileOpen() const;
  const CloseState* whileClosed() const;

  // Those that name an edition send nothing until a state has given one.

  void requireWarState();
  void requireWorshipState();
  void requireWorshipReward(int level);
  // A hero below the edition's level is told so instead.
  void requireSignUp();
  void requireRefreshBattleArray(const std::string& playerIdentify);
  void requireRuleInfo();

  void cacheWarStateMSG(const CsBattle_pb::OPCSBattleStateRet& reply);
  void cacheWorshipStateMSG(const CsBattle_pb::OPCSBattleRequestWorshipRet& reply);
  void cacheWorshipRewardMSG(const CsBattle_pb::OPCSBattleWorshipRet& reply);
  // True if the player is now signed up.
  bool cacheSignUpMSG(const CsBattle_pb::OPCSBattleSignupRet& reply);
  void cacheRuleMSG(const CsBattle_pb::OPCSBattleRequestRuleRet& reply);

  // Throws for a level without a row.
  const CSWorshipRow& getCSWorshipItemByWorshipId(int worshipId) const;
  bool checkWorshipMoneyEnough(int64_t level) const;
  // How far the player has come in the edition under way; empty until they have passed the local knockout.
  std::string getCurrentStageString() const;

  void refreshCrossServerWarRedPoint(View& hub) const;
  // Two dots share the main screen's PVP button, and the war's comes first.
  void refreshCrossServerWarMainRedPoint(View& mainScreen, bool hasOtherPvpNews) const;

  WarState WarStateCache;
  // By level, the primary first: 0 not yet, 1 worshipped.
  std::array<int64_t, ADVANCED_LEVEL> WorshipStateCache{};
  WorshipResult WorshipRewardCache;
  // The names of the servers that take part.
  std::optional<std::string> RuleCache;

 private:
  bool hasNews() const;

  Game& game_;
};

// Item ids among the player's resources.
inline constexpr int USER_PROPERTY_GOLD_COINS = 1001;
inline constexpr int USER_PROPERTY_SILVER_COINS = 1002;
