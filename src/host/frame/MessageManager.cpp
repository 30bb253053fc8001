#include "host/frame/MessageManager.h"

#include "host/Diagnostics.h"

namespace {
// Beyond what any packet brings: only pages that answer each other's messages without end get this far.
constexpr size_t kMostFollowUps = 10'000;
}  // namespace

void MessageManager::sendMessageForScript(GameMessage message) { queue_.push_back(std::move(message)); }

void MessageManager::regisiterMessageHandler(MessageType type, std::shared_ptr<MessageScriptHandler> handler) {
  registrations_.push_back({type, std::move(handler)});
}

void MessageManager::deliverAll() {
  if (delivering_) return;
  delivering_ = true;
  for (size_t budget = queue_.size() * 4 + kMostFollowUps; !queue_.empty() && budget > 0; --budget) {
    const GameMessage message = std::move(queue_.front());
    queue_.pop_front();
    deliver(message);
  }
  if (!queue_.empty()) {
    diagnostics_.error("the message bus never came to rest; its queue is dropped");
    queue_.clear();
  }
  delivering_ = false;
}

void MessageManager::deliver(const GameMessage& message) {
  if (mainFrame_) diagnostics_.protect("main frame", [&] { mainFrame_(message); });
  // By index: a handler may register another.
  for (size_t i = 0; i < registrations_.size(); ++i) {
    if (registrations_[i].type != getTypeId(message)) continue;
    diagnostics_.protect("message handler", [&message, handler = registrations_[i].handler] { (*handler)(message); });
  }
}
