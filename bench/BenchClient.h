// A logged-in client for the benchmarks, and the packets that load it.
#pragma once

#include <string>

#include "app/Client.h"
#include "host/script/ScriptDriver.h"

class BenchClient : public Client {
 public:
  BenchClient();

  ScriptDriver& driver() { return driver_; }
  void frame() { driver_.frame(); }
  // Delivers a packet and its messages, without a frame.
  void receive(int opcode, std::string_view bytes);

  // A sync of that many new pieces, each a copy of one that the hero owns.
  std::string newPieces(int count);
  // A push of that many world chat lines.
  static std::string chatLines(int count);

 private:
  ScriptDriver driver_;
};
