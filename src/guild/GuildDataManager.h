// The guild's requests, and the rules by which their replies enter `GuildData`: `game.use<GuildDataManager>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "guild/GuildData.h"

class Game;
struct AllianceBossRow;

class GuildDataManager {
 public:
  explicit GuildDataManager(Game& game);

  // Nothing without a guild record, or while the server's switch says that the player is in no guild.
  std::optional<std::int64_t> getGuildId() const;
  // True also without a member record.
  bool isNormalMember() const;
  std::int64_t getGuildMemberSize() const;
  // Null for an unknown boss.
  const AllianceBossRow* getBossCfgByBossId(std::int64_t bossId) const;

  // Asks for the membership; a member's guild record follows it.
  void requestBasicInfo();
  // Fetches the popups' lists one after another, each once, as the guild page's time on screen grows.
  void requestData(double shownMillis);
  void getMemberList();
  void getShopList();
  void requestRankingList();
  void getHarmRank();

  void setGuildMemberList(const Alliance_pb::ZQAllianceMemberS& reply);
  void setShopList(const Alliance_pb::ZQAllianceShopS& reply);
  void setRankInfo(const Alliance_pb::ZQAllianceRankingS& reply);
  void setHarmRank(const Alliance_pb::ZQAllianceHarmSortS& reply);

  // Finding a guild.
  void getGuildListPacket();
  // Asks for the next page of the join list, or for the first after the last.
  void sendRefreshGuildListPacket();
  void onReceiveJoinList(const Alliance_pb::ZQAllianceJoinListS& reply);
  void sendJoinAlliancePacket(std::int64_t guildId);
  void sendSearchGuildPacket(std::int64_t id = 0);
  // False for a blank name, which is refused with a notice.
  bool createAlliance(const std::string& name);

  // Being in one.
  void onSignIn();
  // Stores the membership, which is also the only answer that a sign-in gets.
  void setMembership(const Alliance_pb::ZQAllianceEnterS& membership);
  void sendOperation(GuildData::OperType operation, std::int64_t targetId = 0);
  void sendJoinCondition(std::int64_t battlePoint);
  void sendAnnouncement(const std::string& notice);

  // The boss.
  // The boss panel's main button: opens or joins, by the boss's state.
  void openBoss();
  void doOpenBoss();
  void doJoinBoss();
  void doInspire();
  // Puts out the main screen's dot for an opened boss.
  void notifyMainPageRedPoint();

  // Keeps a reply from the guild page while a popup takes it.
  void removeOnePacket(int opcode);

  void resetBossPage();
  void resetGuildPage();
  void resetTwoPage();

 private:
  void sendBossOperation(GuildData::BossPage::Operation operation);

  Game& game_;
  GuildData& data_;
};
