/*
 * Keeps named functions in the game's own state and runs them in name order, each inside the
 * diagnostics' guard.
 */
#include "runtime/UpdateHandlers.h"

#include <map>

#include "host/Diagnostics.h"
#include "runtime/Game.h"

namespace {

struct UpdateHandlers {
  std::map<std::string, std::function<void()>> byName;
};

}  // namespace

void RegisterUpdateHandler(Game& game, std::string name, std::function<void()> function) {
  game.use<UpdateHandlers>().byName.insert_or_assign(std::move(name), std::move(function));
}

void RemoveUpdateHandler(Game& game, const std::string& name) { game.use<UpdateHandlers>().byName.erase(name); }

void GamePrecedure_update(Game& game) {
  // A handler added during the pass waits for the next frame, and one removed before its turn
  // still runs.
  const auto handlers = game.use<UpdateHandlers>().byName;  // a copy: a handler may remove itself
  for (const auto& [name, function] : handlers) game.host().diagnostics().protect(name, function);
}
