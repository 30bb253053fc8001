// The question that leads back to the log-in scene.
#pragma once

#include <string_view>

class Game;

// `messageKey` is the language key of the reason for asking.
void offerLogOut(Game& game, std::string_view messageKey);
// The back key, with no popup left to close.
void askLogoutFromMainFrameToLoadingFrame(Game& game);
