// The message bus. Messages wait in a queue and are delivered in order once the current event has returned.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "host/frame/Messages.h"

class Diagnostics;

// Hears the message types that it is registered for, whatever page is shown.
class MessageScriptHandler {
 public:
  using Function = std::function<void(const GameMessage&)>;

  explicit MessageScriptHandler(Function function) : function_(std::move(function)) {}
  void registerFunctionHandler(Function function) { function_ = std::move(function); }
  void operator()(const GameMessage& message) const { function_(message); }

 private:
  Function function_;
};

class MessageManager {
 public:
  explicit MessageManager(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  void sendMessageForScript(GameMessage message);
  void regisiterMessageHandler(MessageType type, std::shared_ptr<MessageScriptHandler> handler);

  // The main frame gets each message first, so a page that is pushed is open when the handlers hear of it.
  void setMainFrame(MessageScriptHandler::Function deliver) { mainFrame_ = std::move(deliver); }
  // Delivers the queue, and what its delivery adds.
  void deliverAll();

 private:
  struct Registration {
    MessageType type;
    std::shared_ptr<MessageScriptHandler> handler;
  };

  void deliver(const GameMessage& message);

  Diagnostics& diagnostics_;
  std::deque<GameMessage> queue_;
  std::vector<Registration> registrations_;
  MessageScriptHandler::Function mainFrame_;
  bool delivering_ = false;
};
