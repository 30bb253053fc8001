/*
 * Turns the host's calls into the page's virtual methods and registered handlers. Each host method
 * wraps its work in dispatch, which logs a failure and then runs afterEvent. Handlers are stored
 * in the page and registered with the container on every enter, while delayed actions, drawings,
 * timers, the input handler and the touch block belong to one showing and are cleared by
 * endShowing. The container pointer is set by hostInit and dropped by hostUnLoad, and whatever
 * needs it in between goes through container().
 */
#include "runtime/Page.h"

#include <algorithm>
#include <utility>

#include "host/Log.h"
#include "host/frame/PageContainer.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/services/Clock.h"
#include "host/services/TimeCalculator.h"
#include "host/services/libOS.h"
#include "runtime/ScriptDebug.h"

Page::Page(Game& game, std::string name, PageOptions options)
    : View(game), name_(std::move(name)), options_(std::move(options)) {}

Page::~Page() = default;

void Page::close() { PageManager::popPage(game(), name_); }

void Page::onInit() { logDefault("onInit"); }

void Page::onLoad() {
  logDefault("onLoad");
  loadLayoutFile(options_.layoutFile);
}

void Page::onEnter() { logDefault("onEnter"); }

void Page::onExecute() { logDefault("onExecute"); }

void Page::onExit() { logDefault("onExit"); }

void Page::onUnload() { logDefault("onUnload"); }

void Page::onPacketError() { logDefault("onPacketError"); }

void Page::logDefault(std::string_view method) const {
  if (options_.showLog) logInfo("{}   {}  called!", name_, method);
}

void Page::loadLayoutFile(std::string_view layoutName) {
  // Attachments are released while the layout that they were used with is still set.
  releaseAttachments();
  setLayout(&container().loadLayoutFile(layoutName));
}

double Page::frameTime() const { return game().host().clock().frameTime(); }

PageContainer& Page::container() const {
  // Before hostInit and after hostUnLoad there is no container, so a call that needs one ends in
  // an exception, which dispatch reports if an event is running.
  if (!container_) throw std::logic_error(name_ + " is not open");
  return *container_;
}

// The action and afterEvent are protected separately: afterEvent still runs when the action has
// thrown, and its own failure is reported under the same event name. Calls may nest, as when a due
// action runs inside hostExecute; then afterEvent runs for both.
template <class Action>
void Page::dispatch(std::string_view event, Action action) {
  const auto protect = [&](auto&& step) {
    try {
      step();
    } catch (const std::exception& failure) {
      ScriptLog(game(), fmt::format("{}.{}: {}", name_, event, failure.what()));
    }
  };
  protect(action);
  protect([&] { afterEvent(event); });
}

void Page::hostInit(PageContainer& container) {
  // Set before the dispatch, so that onInit can already use the container.
  container_ = &container;
  dispatch("hostInit", [this] { onInit(); });
}

void Page::hostLoad() {
  dispatch("hostLoad", [this] { onLoad(); });
}

void Page::hostEnter() {
  // Set before onEnter, because registerPacket, removePacket and askToDraw do nothing on a page
  // that isn't entered. Handlers given earlier were only stored, so the loops below register them
  // now.
  entered_ = true;
  for (const auto& [opcode, handler] : packetHandlers_) container().registerPacket(opcode);
  for (const MessageHandler& handler : messageHandlers_) container().registerMessage(handler.type);
  dispatch("hostEnter", [this] { onEnter(); });
}

void Page::hostExecute() {
  dispatch("hostExecute", [this] {
    // Due actions run first, so attachments and onExecute see their results in the same frame. An
    // exception from an attachment skips onExecute for this frame, but one from a due action
    // doesn't, since each has its own dispatch.
    runDueActions();
    updateAttachments();
    onExecute();
  });
}

void Page::hostExit() {
  // The page still counts as entered during onExit. Clearing comes afterwards, so it also takes
  // whatever onExit itself has started or asked to draw.
  dispatch("hostExit", [this] { onExit(); });
  entered_ = false;
  endShowing();
}

void Page::hostUnLoad() {
  dispatch("hostUnLoad", [this] { onUnload(); });
  // Clears again, for anything started since hostExit or by onUnload. The layout and the container
  // go last because onUnload may still use them.
  endShowing();
  setLayout(nullptr);
  container_ = nullptr;
}

// Safe to repeat, as each step does nothing when its part is already empty. The timer loop passes
// a copy of the name, since stopTimer erases the stored string that a reference would point to.
void Page::endShowing() {
  releaseAttachments();
  unblockTouch();
  delayed_.clear();
  dueDrawings_.clear();
  inputHandler_ = nullptr;
  while (!timers_.empty()) stopTimer(std::string(timers_.back()));
}

void Page::hostReceivePacket(const Packet& packet) {
  const auto found = packetHandlers_.find(packet.opcode);
  if (found == packetHandlers_.end()) return;
  // The handler is copied because it may replace itself through setPacketHandler while it runs.
  dispatch("hostReceivePacket", [&packet, heard = found->second] { heard(packet); });
}

void Page::hostGameMessage(const GameMessage& message) {
  dispatch("hostGameMessage", [&] {
    // Goes by index and calls a copy, since a handler may add another and so move the vector's
    // storage. One added for the same type hears this message too. The whole loop is one event, so
    // an exception keeps the later handlers from hearing it.
    for (size_t i = 0; i < messageHandlers_.size(); ++i) {
      if (messageHandlers_[i].type == getTypeId(message)) std::function(messageHandlers_[i].heard)(message);
    }
  });
}

void Page::hostInputboxEnter(const std::string& content) {
  // Copied, since the handler may ask for input again and so replace inputHandler_ during the
  // call. It stays set afterwards, until another request or the end of the showing.
  if (inputHandler_) dispatch("hostInputboxEnter", [&content, heard = inputHandler_] { heard(content); });
}

void Page::hostRequestFailed(PacketFailure) {
  dispatch("hostPacketError", [this] { onPacketError(); });
}

// Each part has its own dispatch, so one that throws doesn't stop the others. The result tells
// whether something was due, which lets the caller decide on another round.
bool Page::hostDraw() {
  if (dueDrawings_.empty()) return false;
  // What a drawing asks for goes to the next round.
  for (const Drawing& drawing : std::exchange(dueDrawings_, {})) dispatch("redraw", drawing.draw);
  return true;
}

void Page::askToDraw(std::string_view part, std::function<void()> draw) {
  if (!entered_) return;
  const auto due = std::ranges::find(dueDrawings_, part, &Drawing::part);
  // A new part goes to the end, while a known one keeps its place and takes the new handler:
  // asking for A, B and A again draws A with its second handler, then B.
  if (due == dueDrawings_.end()) return dueDrawings_.push_back({std::string(part), std::move(draw)});
  due->draw = std::move(draw);
}

void Page::dispatchButton(std::string_view event) {
  dispatch(event, [&] { View::dispatchButton(event); });
}

void Page::dispatchAnimationDone(std::string_view timeline) {
  dispatch("hostOnAnimationDone", [&] {
    // A page that hears no timeline has the default method.
    if (!hearsAnimations()) logDefault("onAnimationDone");
    View::dispatchAnimationDone(timeline);
  });
}

void Page::setPacketHandler(int opcode, std::function<void(const Packet&)> handler) {
  // One handler to an opcode: a later one replaces the earlier.
  packetHandlers_.insert_or_assign(opcode, std::move(handler));
  registerPacket(opcode);
}

void Page::registerPacket(int opcode) {
  if (entered_) container().registerPacket(opcode);
}

// Only the container forgets the opcode. The handler stays in packetHandlers_, so the next enter
// registers it again.
void Page::removePacket(int opcode) {
  if (entered_) container().removePacket(opcode);
}

void Page::addMessageHandler(MessageType type, std::function<void(const GameMessage&)> handler) {
  messageHandlers_.push_back({type, std::move(handler)});
  if (entered_) container().registerMessage(type);
}

void Page::addRefreshHandler(std::string_view pageName, std::function<void(const std::string&)> handler) {
  onMessage<MsgMainFrameRefreshPage>(
      [pageName = std::string(pageName), handler = std::move(handler)](const MsgMainFrameRefreshPage& refresh) {
        // Every refresh message reaches this handler, whichever page it names, so the name is
        // compared here.
        if (refresh.pageName == pageName) handler(refresh.extraParam);
      });
}

void Page::addServerUpdateHandler(int opcode, std::function<void()> handler) {
  onMessage<MsgSeverInfoUpdate>([opcode, handler = std::move(handler)](const MsgSeverInfoUpdate& update) {
    if (update.opcode == opcode) handler();
  });
}

void Page::showInputBox(std::string_view initialText, std::function<void(const std::string&)> handler) {
  container().registerLibOS();
  // Stored before the box opens, so that it is in place for whatever text comes back.
  inputHandler_ = std::move(handler);
  game().host().os().showInputbox(false, initialText);
}

void Page::schedule(double seconds, std::function<void()> action) { delayed_.push_back({seconds, std::move(action)}); }

// Actions run in the order they were scheduled, not by deadline. With frames of 0.02 seconds, a
// delay of 0.05 counts down to 0.03, 0.01 and -0.01, and runs on the third frame.
void Page::runDueActions() {
  if (delayed_.empty()) return;
  std::vector<std::function<void()>> due;
  for (Delayed& delayed : delayed_) {
    delayed.secondsLeft -= frameTime();
    if (delayed.secondsLeft <= 0) due.push_back(std::move(delayed.action));
  }
  // Erased before any action runs, because an action may call schedule and change delayed_. What
  // it schedules starts counting down in the next frame.
  std::erase_if(delayed_, [](const Delayed& delayed) { return delayed.secondsLeft <= 0; });
  for (const auto& action : due) dispatch("after", action);
}

void Page::blockTouch() {
  blocksTouch_ = true;
  game().host().scene().showNoTouch();
}

void Page::unblockTouch() {
  // The flag makes sure that the host's block is lifted only if this page set it, and once,
  // however often this is called.
  if (std::exchange(blocksTouch_, false)) game().host().scene().hideNoTouch();
}

void Page::startTimer(const std::string& timerName, int64_t seconds) {
  game().host().timers().createTimeCalcultor(timerName, seconds);
  // A restart keeps the single entry; the list exists so that endShowing can stop what the page
  // started.
  if (std::ranges::count(timers_, timerName) == 0) timers_.push_back(timerName);
}

std::optional<int64_t> Page::timeLeft(const std::string& timerName) const {
  const TimeCalculator& timers = game().host().timers();
  return timers.hasKey(timerName) ? std::optional(timers.getTimeLeft(timerName)) : std::nullopt;
}

void Page::stopTimer(const std::string& timerName) {
  game().host().timers().removeTimeCalcultor(timerName);
  std::erase(timers_, timerName);
}
