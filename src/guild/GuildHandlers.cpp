#include "guild/GuildHandlers.h"

#include "runtime/PageManager.h"

void onReceiveGuildBossVitality(Game& game) { PageManager::refreshPage(game, "GuildPage_Refresh_BossPage"); }
