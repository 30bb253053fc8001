// One whole client: a host with the game's logic started on it. A front then starts the host and steps it.
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"
#include "runtime/Game.h"

class Client {
 public:
  explicit Client(const HostOptions& options);
  ~Client();

  Host& host() { return host_; }
  Game& game() { return game_; }
  // Every page that can be opened by name, the host's own included.
  std::vector<std::string> pageNames();

 private:
  Host host_;
  Game game_{host_};
};
