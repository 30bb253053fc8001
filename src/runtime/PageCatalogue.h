// Every page of the client by name. A page object is made when its page is first registered.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/Game.h"

class Page;

class PageCatalogue {
 public:
  using Factory = std::function<std::shared_ptr<Page>(Game&)>;

  explicit PageCatalogue(Game& game) : game_(game) {}

  // A page with a class of its own: the object is `game.use<Kind>()`.
  template <class Kind>
  void add(std::string name) {
    insert(std::move(name), {.make = [](Game& game) { return game.share<Kind>(); }, .module = typeid(Kind)});
  }

  // One of a family, or a page whose class depends on a setting: the object is `page<Kind>(name)`.
  void add(std::string name, Factory make) { insert(std::move(name), {.make = std::move(make)}); }

  // The page object, made if need be; throws for an unknown name.
  template <class Kind = Page>
  Kind& page(std::string_view name) {
    return dynamic_cast<Kind&>(*share(name));
  }

  // The page object if it has been made; else null.
  template <class Kind = Page>
  Kind* find(std::string_view name) const {
    if constexpr (std::is_same_v<Kind, Page>) {
      return made(name);
    } else {
      return dynamic_cast<Kind*>(made(name));
    }
  }

  bool contains(std::string_view name) const { return entries_.contains(name); }
  std::vector<std::string> names() const;

  // Makes the page object and gives the host its binder. A repeat is harmless.
  void registerScriptPage(std::string_view name);
  // Makes the page object afresh. A showing of the old one goes on to its end.
  void remake(std::string_view name);

 private:
  struct Entry {
    Factory make;
    std::optional<std::type_index> module;
    std::shared_ptr<Page> page;
  };

  void insert(std::string name, Entry entry);
  Entry& entry(std::string_view name);
  const std::shared_ptr<Page>& share(std::string_view name);
  Page* made(std::string_view name) const;

  Game& game_;
  std::map<std::string, Entry, std::less<>> entries_;
};

// Registers a page with the host ahead of its first use.
void RegisterPage(Game& game, std::string_view pageName);
