/*
 * Stores what the server pushes about the guild in the shared `GuildData`. The membership goes
 * through the manager, which may have a sign-in waiting for it, while the guild record replaces
 * the old one whole.
 */
#include "guild/GuildHandlers.h"

#include "guild/GuildDataManager.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

void onReceiveAlliancePersonalInfo(Game& game, const Alliance_pb::ZQAllianceEnterS& membership) {
  game.use<GuildDataManager>().setMembership(membership);
}

void onReceiveAllianceInfo(Game& game, const Alliance_pb::ZQAllianceInfoS& guild) {
  game.use<GuildData>().allianceInfo.commonInfo = guild;
}

void onReceiveGuildBossVitality(Game& game, const Alliance_pb::ZQBossVitalitySyncS& vitality) {
  // Without a record there is nothing to update; the refresh below is sent all the same.
  if (auto& guild = game.use<GuildData>().allianceInfo.commonInfo) {
    guild->set_curbossvitality(vitality.curbossvitality());
    guild->set_openbossvitality(vitality.openbossvitality());
  }
  PageManager::refreshPage(game, "GuildPage_Refresh_BossPage");
}
