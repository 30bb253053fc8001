#include "app/MainFrameButtons.h"

#include "host/frame/MainFrame.h"
#include "runtime/Game.h"

void bindMainFrameButtons(Game& game) {
  [[maybe_unused]] const auto bind = [&game](const char* event, void (*function)(Game&)) {
    game.host().mainFrame().setButtonHandler(event, [&game, function] { function(game); });
  };
}
