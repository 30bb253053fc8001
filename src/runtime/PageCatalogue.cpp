/*
 * Keeps a factory and, once made, a shared page object for each name. Registration makes the
 * object and gives the host a callback that binds it to a container. The callback looks the object
 * up by the container's page name when it runs, so after a remake it hands over the new one.
 */
#include "runtime/PageCatalogue.h"

#include "host/Log.h"
#include "host/frame/MainFrame.h"
#include "runtime/Page.h"

void PageCatalogue::insert(std::string name, Entry entry) {
  if (!entries_.try_emplace(name, std::move(entry)).second) throw std::logic_error("two pages are named " + name);
}

std::vector<std::string> PageCatalogue::names() const {
  const auto keys = std::views::keys(entries_);
  return {keys.begin(), keys.end()};
}

void PageCatalogue::registerScriptPage(std::string_view name) {
  // Throws for an unknown name before the host hears of it.
  share(name);
  game_.host().mainFrame().registerScriptPage(std::string(name), [this](PageContainer& container) {
    logDebug("OnCreate__{}", container.pageName());
    container.registerFunctionHandler(share(container.pageName()));
  });
}

void PageCatalogue::remake(std::string_view name) {
  Entry& remade = entry(name);
  // A page with its own class gets its object from game.share, so the game's hold on it is dropped
  // along with the pointer here, before registering makes another.
  if (remade.module) game_.drop(*remade.module);
  remade.page.reset();
  registerScriptPage(name);
}

PageCatalogue::Entry& PageCatalogue::entry(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) throw std::runtime_error(fmt::format("there is no page {}", name));
  return found->second;
}

const std::shared_ptr<Page>& PageCatalogue::share(std::string_view name) {
  Entry& wanted = entry(name);
  if (!wanted.page) wanted.page = wanted.make(game_);
  return wanted.page;
}

// Only looks: an unknown name and a page not yet made both give null.
Page* PageCatalogue::made(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : found->second.page.get();
}

void RegisterPage(Game& game, std::string_view pageName) { game.use<PageCatalogue>().registerScriptPage(pageName); }
