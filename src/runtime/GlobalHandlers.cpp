/*
 * Creates an empty host handler for each route and then binds the handlers to the routes'
 * functions by position, so both lists must keep the same order.
 */
#include "runtime/GlobalHandlers.h"

#include "host/Diagnostics.h"
#include "host/net/PacketManager.h"
#include "runtime/Game.h"

PacketRoute::PacketRoute(int opcode, std::string_view name, void (*handler)(Game&))
    : opcode(opcode), name(name), handle([handler](Game& game, const Packet&) { handler(game); }) {}

GlobalHandlers::GlobalHandlers(Game& game, std::vector<PacketRoute> routes) : game_(game), routes_(std::move(routes)) {
  for (const PacketRoute& route : routes_) handlers_.push_back(&game.host().packets().addHandler(route.opcode, {}));
  validateAndRegister();
}

void GlobalHandlers::validateAndRegister() {
  for (size_t i = 0; i < routes_.size(); ++i) {
    // The route is copied into the function, and `protect` runs it under the route's name.
    handlers_[i]->registerFunctionHandler([&game = game_, route = routes_[i]](const Packet& packet) {
      game.host().diagnostics().protect(route.name, [&] { route.handle(game, packet); });
    });
  }
}
