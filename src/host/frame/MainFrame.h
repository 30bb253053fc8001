// The main frame: the battle page at the bottom, one page in the main area, popups above, the tabs and the notices.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/frame/PageContainer.h"

class Diagnostics;
class Layout;
class MessageManager;
class Node;
class Scene;

class MainFrame {
 public:
  using Binder = std::function<void(PageContainer&)>;

  // The page that stays entered under all others for the whole log-in.
  static constexpr std::string_view kBasePage = "BattlePage";

  MainFrame(Scene& scene, MessageManager& messages, Diagnostics& diagnostics);
  ~MainFrame();

  // For the logic.

  // The binder gives each new container of the page its handler.
  void registerScriptPage(std::string pageName, Binder binder);
  // Asked to register a page that is wanted by name before the logic has registered it.
  void setPageLoader(std::function<void(std::string_view pageName)> loader) { pageLoader_ = std::move(loader); }
  // What a button of the frame's own layout does, such as a bottom tab.
  void setButtonHandler(std::string event, std::function<void()> handler);

  // The page in the main area; empty when the battle page shows.
  std::string_view getCurShowPageName() const;
  bool isPageOpen(std::string_view pageName) const;
  void showFightPage();
  void popAllPage();

  // The frame's own layout: tabs, dots and the experience bar. Children added to it lie above every page.
  Layout& layout() const { return *layout_; }
  void setChildVisible(std::string_view name, bool visible);
  // How much of the level the hero has gained; the bar is full from 1 on.
  void setExpBar(double share);
  // The node above all pages that floating texts go on.
  Node& getMsgNodeForScript() const;
  // A floating notice with a finished text.
  void showMessageBox(const std::string& text);
  // Notes a text that floats over the pages, for scripts and tests to see.
  void recordFloat(std::string text);

  // For the host.

  // Closes the pages above the battle page and hides the frame behind the loading scene.
  void showLoading();
  // Lifts the loading scene; the battle page is entered the first time.
  void enter();
  void closeEveryPage();
  void showWaiting(bool waiting);

  void execute();
  void deliverPacket(const Packet& packet);
  void deliverFailure(PacketFailure failure);
  void deliverInput(const std::string& content);
  // Each entered page draws what it was asked to during the frame; true when any did.
  bool draw();
  void endFrame();

  // From the bottom to the top.
  std::vector<const PageContainer*> pages() const;
  // The topmost popup's name; empty without one.
  std::string_view topPopup() const;
  std::vector<std::string> takeFloats();

 private:
  friend class PageContainer;

  enum class Layer { base, main, popup, cover };

  struct Showing {
    Layer layer;
    std::shared_ptr<PageContainer> container;
  };

  void deliverMessage(const GameMessage& message);
  void navigate(const GameMessage& message);
  void changePage(const MsgMainFrameChangePage& change);
  void open(Layer layer, const std::string& pageName);
  void openOrRaise(Layer layer, const std::string& pageName);
  void insert(Showing showing);
  void close(const std::function<bool(const Showing&)>& which);
  void leave(std::shared_ptr<PageContainer> container);
  const Binder& binderOf(const std::string& pageName);
  Node& child(std::string_view name) const;
  Node& nodeOf(Layer layer) const;
  void showMainArea();
  void pressButton(std::string_view event);
  template <class Action>
  void forEachEntered(Action action);

  Scene& scene_;
  MessageManager& messages_;
  Diagnostics& diagnostics_;
  std::shared_ptr<Layout> layout_;
  std::shared_ptr<Layout> messageBox_;
  std::map<std::string, Binder, std::less<>> binders_;
  std::function<void(std::string_view)> pageLoader_;
  std::map<std::string, std::function<void()>, std::less<>> buttons_;
  // From the bottom to the top.
  std::vector<Showing> showings_;
  std::vector<std::shared_ptr<PageContainer>> closed_;
  std::vector<PageContainer*> inputReceivers_;
  std::vector<std::string> floats_;
};
