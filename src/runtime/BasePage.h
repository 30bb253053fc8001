// A page that leaves its replies to a store, as the pages of one feature that all draw the same data do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Page.h"

class BasePage;

// The base of such a store. Its variables and its configuration are plain members of the derived class.
class BaseDataHelper {
 public:
  virtual ~BaseDataHelper() = default;

  // A reply that `page` has received. The store takes it in and, as a rule, calls the page's `refreshPage`.
  virtual void onReceivePacket(const Packet& /*packet*/, BasePage& /*page*/) {}
};

struct BasePageOptions {
  std::string layoutFile;
  BaseDataHelper* DataHelper = nullptr;
  // The replies that go to the store. One that the page gives a handler of its own goes there instead.
  std::vector<int> opcodes;
};

// "onClose" pops it, a refresh to its name redraws it, and its list is the scroll view "mContent".
class BasePage : public Page {
 public:
  BasePage(Game& game, std::string name, const BasePageOptions& options);

  virtual void refreshPage() {}
  void rebuildAllItem();

  // Both write a line that names the page to the log.
  void toString() const;
  void ErrorResolve() const;

 protected:
  // Asks for the page's data, on enter.
  virtual void getPageInfo() {}
  // Fills the list.
  virtual void buildItem() {}
  virtual void clearAllItem();
  // For a page that reads a refresh's command.
  virtual void onRefreshPage(const std::string& /*command*/) { refreshPage(); }
  // Called after each sync of the data store, for a page whose constructor has called `hearServerUpdates`.
  virtual void onUpdateServerInfo(int /*opcode*/) {}
  void hearServerUpdates();

  // Call it each frame: counts a store's `secondsLeft` down and shows it in the label, which stays empty while the
  // store has no value. The next page carries on from what is left.
  void onTimer(const std::string& timerName, std::optional<int64_t>& secondsLeft, std::string_view nodeName);

  void onEnter() override { getPageInfo(); }
  void onPacketError() override;
};
