/*
 * Creates modules on first request, keeps one for each type, and takes them down newest first.
 * Lookup goes by type index, and the order of creation is kept beside the map.
 */
#include "runtime/Game.h"

#include "host/Diagnostics.h"

Game::~Game() {
  while (!madeOrder_.empty()) drop(madeOrder_.back());
}

void Game::drop(std::type_index type) {
  std::erase(madeOrder_, type);
  // Taken out first: the module's destructor may look at the others.
  const auto dropped = modules_.extract(type);
}

void Game::reportError(std::string text) const { host_.diagnostics().error(std::move(text)); }

std::shared_ptr<void> Game::own(void* module, void (*destroy)(void*)) { return {module, destroy}; }

const std::shared_ptr<void>& Game::obtain(std::type_index type, Factory factory) {
  if (const auto found = modules_.find(type); found != modules_.end()) return found->second;
  // The type is recorded only after the factory returns, so modules that its constructor uses come
  // earlier in the order and are destroyed later.
  auto module = factory(*this);
  madeOrder_.push_back(type);
  return modules_.emplace(type, std::move(module)).first->second;
}

void* Game::existing(std::type_index type) const {
  const auto found = modules_.find(type);
  return found == modules_.end() ? nullptr : found->second.get();
}
