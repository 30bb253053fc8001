// The base of every page. A page object lives for the run; its layout, and all that it starts, last for one showing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/frame/PageHandler.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/ListView.h"
#include "runtime/PageCatalogue.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "runtime/View.h"

struct PageOptions {
  // The layout that the default `onLoad` loads.
  std::string layoutFile;
  // Each default method of the page writes a line that names it when called; a method of the page's own writes none.
  bool showLog = false;
};

// Handlers are given once, in the constructor, and heard from enter to exit. Each event runs protected: an exception
// is reported and ends only that event.
class Page : public View, public PageHandler {
 public:
  Page(Game& game, std::string name, PageOptions options);
  ~Page() override;

  const std::string& name() const { return name_; }
  // From the start of `onEnter` to the end of `onExit`.
  bool isEntered() const { return entered_; }
  // Pops this page once the current event has returned.
  void close();

  using View::on;

  // A reply or push. The handler takes the parsed body, or nothing.
  template <class Body, class Handler>
  void on(protocol::Opcode<Body> opcode, Handler handler) {
    if constexpr (handler::takesNothing<Handler>()) {
      setPacketHandler(opcode, [heard = handler::bind<>(this, std::move(handler))](const Packet&) { heard(); });
    } else {
      setPacketHandler(opcode, [opcode, heard = handler::bind<const Body&>(this, std::move(handler))](
                                   const Packet& packet) { heard(packet.as(opcode)); });
    }
  }

  // A refresh sent to this page's name. The handler takes the command (`const std::string&`), or nothing.
  template <class Handler>
  void onRefresh(Handler handler) {
    onRefresh(name_, std::move(handler));
  }

  // A refresh sent to another name.
  template <class Handler>
  void onRefresh(std::string_view pageName, Handler handler) {
    addRefreshHandler(pageName, handler::bind<const std::string&>(this, std::move(handler)));
  }

  // The host's data store has taken in a sync of this opcode, and the shared stores have read it.
  template <class Handler>
  void onServerUpdate(int opcode, Handler handler) {
    addServerUpdateHandler(opcode, handler::bind<>(this, std::move(handler)));
  }

  // Any bus message of one type: `onMessage<MsgMainFramePopPage>(...)`.
  template <class Message, class Handler>
  void onMessage(Handler handler) {
    addMessageHandler(getTypeId(Message{}), [heard = handler::bind<const Message&>(this, std::move(handler))](
                                                const GameMessage& message) { heard(std::get<Message>(message)); });
  }

  // Asks for a part of the page to be drawn once the frame's packets and messages are in, before the frame ends.
  // However often a part is asked for within a frame, it is drawn once, by the handler asked for last; parts are
  // drawn in the order first asked for. A page that isn't entered has nothing to draw, and exit forgets what is due.
  template <class Handler>
  void redraw(std::string_view part, Handler handler) {
    askToDraw(part, handler::bind<>(this, std::move(handler)));
  }

  // Stops hearing an opcode for this showing, as when a popup takes it over; `registerPacket` takes it back.
  void removePacket(int opcode);
  void registerPacket(int opcode);

  template <class Body>
  void send(protocol::Opcode<Body> opcode, const std::type_identity_t<Body>& body, Wait wait = Wait::yes) {
    common::sendPacket(game(), opcode, body, wait);
  }

  template <class Body>
  void send(protocol::Opcode<Body> opcode, Wait wait = Wait::yes) {
    common::sendEmptyPacket(game(), opcode, wait);
  }

  // A floating notice: the text of an "@" key with its slots filled.
  template <class... Values>
  void notify(std::string_view key, const Values&... values) {
    MessageBoxPage::Msg_Box(game(), text(key, values...));
  }

  // Exit ends each of the following.

  // Opens the input box. The handler takes the typed text (`const std::string&`).
  template <class Handler>
  void askInput(std::string_view initialText, Handler handler) {
    showInputBox(initialText, handler::bind<const std::string&>(this, std::move(handler)));
  }

  // Runs the handler once, after that many seconds of frames.
  template <class Handler>
  void after(double seconds, Handler handler) {
    schedule(seconds, handler::bind<>(this, std::move(handler)));
  }

  // Keeps every touch off the client, as during a prize animation.
  void blockTouch();
  void unblockTouch();

  // Starts, or restarts, a named host timer. One that must outlive the page is made on the host's timers instead.
  void startTimer(const std::string& timerName, int64_t seconds);
  // Seconds left, 0 or less once it has run out; nothing when there is no such timer.
  std::optional<int64_t> timeLeft(const std::string& timerName) const;
  void stopTimer(const std::string& timerName);

 protected:
  // The defaults do nothing, but for `onLoad`, which loads `layoutFile`.
  virtual void onInit();
  virtual void onLoad();
  virtual void onEnter();
  // Once a frame, under popups too.
  virtual void onExecute();
  virtual void onExit();
  virtual void onUnload();
  // A request has failed in transport. Every entered page hears it. A refusal is the packet `ERROR_CODE` instead.
  virtual void onPacketError();
  // After every event, whether or not it was handled; buttons give their own event name.
  virtual void afterEvent(std::string_view /*event*/) {}

  // For an `onLoad` that chooses among layouts.
  void loadLayoutFile(std::string_view layoutName);
  // Seconds of the last frame.
  double frameTime() const;
  // For a page that hands its packets on as they are.
  void setPacketHandler(int opcode, std::function<void(const Packet&)> handler);

 private:
  struct MessageHandler {
    MessageType type;
    std::function<void(const GameMessage&)> heard;
  };

  struct Delayed {
    double secondsLeft;
    std::function<void()> action;
  };

  struct Drawing {
    std::string part;
    std::function<void()> draw;
  };

  void hostInit(PageContainer& container) final;
  void hostLoad() final;
  void hostEnter() final;
  void hostExecute() final;
  void hostExit() final;
  void hostUnLoad() final;
  void hostReceivePacket(const Packet& packet) final;
  void hostGameMessage(const GameMessage& message) final;
  void hostInputboxEnter(const std::string& content) final;
  void hostRequestFailed(PacketFailure failure) final;
  bool hostDraw() final;
  void dispatchButton(std::string_view event) final;
  void dispatchAnimationDone(std::string_view timeline) final;

  template <class Action>
  void dispatch(std::string_view event, Action action);
  PageContainer& container() const;
  void addMessageHandler(MessageType type, std::function<void(const GameMessage&)> handler);
  void addRefreshHandler(std::string_view pageName, std::function<void(const std::string&)> handler);
  void addServerUpdateHandler(int opcode, std::function<void()> handler);
  void showInputBox(std::string_view initialText, std::function<void(const std::string&)> handler);
  void schedule(double seconds, std::function<void()> action);
  void askToDraw(std::string_view part, std::function<void()> draw);
  void runDueActions();
  void endShowing();
  void logDefault(std::string_view method) const;

  std::string name_;
  PageOptions options_;
  std::map<int, std::function<void(const Packet&)>> packetHandlers_;
  std::vector<MessageHandler> messageHandlers_;

  PageContainer* container_ = nullptr;
  bool entered_ = false;
  bool blocksTouch_ = false;
  std::function<void(const std::string&)> inputHandler_;
  std::vector<Delayed> delayed_;
  std::vector<Drawing> dueDrawings_;
  std::vector<std::string> timers_;
};
