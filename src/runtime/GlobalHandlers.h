// Packet handlers that hear their opcode whatever page is shown, written as a table of routes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/net/Packet.h"
#include "protobuf/ZQ_pb.h"

class Game;
class PacketScriptHandler;

struct PacketRoute {
  // A handler that reads the body. The table's file includes the body's schema.
  template <class Body>
  PacketRoute(protocol::Opcode<Body> opcode, std::string_view name,
              std::type_identity_t<void (*)(Game&, const Body&)> handler)
      : opcode(opcode),
        name(name),
        handle([opcode, handler](Game& game, const Packet& packet) { handler(game, packet.as(opcode)); }) {}

  // A handler for which only the arrival counts.
  PacketRoute(int opcode, std::string_view name, void (*handler)(Game&));

  int opcode;
  // The handler object's name, under which its errors are reported.
  std::string_view name;
  std::function<void(Game&, const Packet&)> handle;
};

// One host handler object for each route, in the table's order, for the rest of the run.
class GlobalHandlers {
 public:
  GlobalHandlers(Game& game, std::vector<PacketRoute> routes);

  // Binds each handler object to its function again.
  void validateAndRegister();
  const std::vector<PacketRoute>& routes() const { return routes_; }

 private:
  Game& game_;
  std::vector<PacketRoute> routes_;
  std::vector<PacketScriptHandler*> handlers_;
};
