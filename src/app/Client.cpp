/*
 * Starts the game's logic on a fully built host, and stops that host while both members still
 * exist.
 */
#include "app/Client.h"

#include "app/StartUp.h"
#include "host/frame/AnnouncePage.h"
#include "host/scene/TextMetrics.h"
#include "host/window/Fonts.h"
#include "runtime/PageCatalogue.h"

Client::Client(const HostOptions& options) : host_(options, loadFontMetrics()) { startUp(game_); }

Client::~Client() { host_.stop(); }

std::vector<std::string> Client::pageNames() {
  auto names = game_.use<PageCatalogue>().names();
  // The host's own page is added before the sort, so it lands in order.
  names.emplace_back(kAnnouncePage);
  std::ranges::sort(names);
  return names;
}
