// Hears the host's messages whatever page is shown. Using the module registers it with the bus.
#pragma once

#include <memory>

class Game;
class MessageScriptHandler;

class ListenMessage {
 public:
  explicit ListenMessage(Game& game);

  void validateAndRegister();

 private:
  Game& game_;
  std::shared_ptr<MessageScriptHandler> msgHandler_;
};

// Binds the listener's function again; its registrations with the bus stay as they are.
void validateAndRegisterMsgHandler(Game& game);
