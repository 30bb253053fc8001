// One running client's logic: the owner of every store and page object.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/Host.h"

class Game {
 public:
  explicit Game(Host& host) : host_(host) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  Host& host() const { return host_; }

  // The one `Module` of this game, made on first use as `Module(game)` or `Module()`.
  template <class Module>
  Module& use() {
    return *static_cast<Module*>(obtain(typeid(Module), &make<Module>).get());
  }

  // The module if something has used it; else null.
  template <class Module>
  Module* find() const {
    return static_cast<Module*>(existing(typeid(Module)));
  }

  // As `use`, for a holder that keeps the module alive past `drop`.
  template <class Module>
  std::shared_ptr<Module> share() {
    return std::static_pointer_cast<Module>(obtain(typeid(Module), &make<Module>));
  }

  // Forgets a module, so that its next use makes it afresh.
  void drop(std::type_index type);

  // Reports a fault that the client survives, such as a missing record.
  void reportError(std::string text) const;

 private:
  using Factory = std::shared_ptr<void> (*)(Game&);

  template <class Module>
  static std::shared_ptr<void> make(Game& game) {
    // An aggregate would swallow the game as its first member.
    if constexpr (!std::is_aggregate_v<Module> && std::is_constructible_v<Module, Game&>) {
      return own(new Module(game), &destroy<Module>);
    } else {
      return own(new Module(), &destroy<Module>);
    }
  }

  template <class Module>
  static void destroy(void* module) {
    delete static_cast<Module*>(module);
  }

  static std::shared_ptr<void> own(void* module, void (*destroy)(void*));
  const std::shared_ptr<void>& obtain(std::type_index type, Factory factory);
  void* existing(std::type_index type) const;

  Host& host_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;
  // Modules go in the reverse of this order, so that each outlives those that were made on top of it.
  std::vector<std::type_index> madeOrder_;
};
