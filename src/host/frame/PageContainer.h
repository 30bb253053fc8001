// One showing of a page: its nodes, and what it has registered to hear.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/frame/Messages.h"
#include "host/frame/PageHandler.h"

class Layout;
class MainFrame;
class Node;
class Scene;

class PageContainer {
 public:
  PageContainer(MainFrame& frame, Scene& scene, std::string pageName, std::shared_ptr<Node> root);

  const std::string& pageName() const { return pageName_; }
  Node& root() const { return *root_; }

  // The container keeps the handler alive until it has unloaded.
  void registerFunctionHandler(std::shared_ptr<PageHandler> handler) { handler_ = std::move(handler); }
  // Replaces the layout loaded before, if any.
  Layout& loadLayoutFile(std::string_view layoutName);

  void registerPacket(int opcode) { opcodes_.insert(opcode); }
  void removePacket(int opcode) { opcodes_.erase(opcode); }
  const std::set<int>& opcodes() const { return opcodes_; }
  void registerMessage(MessageType type) { messageTypes_.insert(type); }
  void removeMessage(MessageType type) { messageTypes_.erase(type); }
  // The input box answers the container that registered last.
  void registerLibOS();
  void removeLibOS();

 private:
  friend class MainFrame;

  MainFrame& frame_;
  Scene& scene_;
  std::string pageName_;
  std::shared_ptr<Node> root_;
  std::shared_ptr<Layout> layout_;
  std::shared_ptr<PageHandler> handler_;
  std::set<int> opcodes_;
  std::set<MessageType> messageTypes_;
  bool entered_ = false;
};
