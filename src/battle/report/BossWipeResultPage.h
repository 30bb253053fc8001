// The popup that reports a boss sweep: keep the reply, then push "BossWipeResultPage".
#pragma once

class Game;
class PageCatalogue;
namespace Battle_pb {
class ZQBossWipeRet;
}

void BossWipeResultPage_setBossWipeMsg(Game& game, const Battle_pb::ZQBossWipeRet& reply);
void BossWipeResultPage_reset(Game& game);
void addBossWipeResultPage(PageCatalogue& pages);
