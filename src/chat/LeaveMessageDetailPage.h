// The messages exchanged with one player on the message board, and the line to write another.
#pragma once

#include <cstdint>
#include <string>

class Game;
class PageCatalogue;

// Call it before pushing "LeaveMessageDetailPage".
void LeaveMsgDetail_setPlayId(Game& game, std::int64_t playerId, std::string playerName);
void LeaveMessageDetailPage_reset(Game& game);

void addLeaveMessageDetailPage(PageCatalogue& pages);
