// The guild's pushes, heard on any page.
#pragma once

class Game;

void onReceiveGuildBossVitality(Game& game);
