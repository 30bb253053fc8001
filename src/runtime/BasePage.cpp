/*
 * Connects a page's packets to a store, and gives the page a list to rebuild and a countdown to
 * show. The constructor routes each listed opcode to the store; the derived page supplies the
 * virtual methods that fetch, build and redraw.
 */
#include "runtime/BasePage.h"

#include "host/Log.h"

namespace {

constexpr std::string_view kListName = "mContent";
constexpr int64_t kMinute = 60;

}  // namespace

BasePage::BasePage(Game& game, std::string name, const BasePageOptions& options)
    : Page(game, std::move(name), {.layoutFile = options.layoutFile}) {
  on("onClose", &BasePage::close);
  onRefresh(&BasePage::onRefreshPage);
  for (const int opcode : options.opcodes) {
    // The store is held as a bare pointer, so it must outlive this handler; without a store the
    // reply is dropped.
    setPacketHandler(opcode, [this, store = options.DataHelper](const Packet& packet) {
      if (store) store->onReceivePacket(packet, *this);
    });
  }
}

void BasePage::rebuildAllItem() {
  clearAllItem();
  buildItem();
}

void BasePage::clearAllItem() {
  if (has(kListName)) list(kListName).clear();
}

void BasePage::hearServerUpdates() {
  onMessage<MsgSeverInfoUpdate>([this](const MsgSeverInfoUpdate& update) { onUpdateServerInfo(update.opcode); });
}

void BasePage::onTimer(const std::string& timerName, std::optional<int64_t>& secondsLeft, std::string_view nodeName) {
  const auto show = [&](const std::string& time) {
    if (has(nodeName)) setText(nodeName, time);
  };

  if (!timeLeft(timerName)) {
    if (!secondsLeft) return show("");
    if (*secondsLeft <= 0) return show(text("@ActivityRebateClose"));
    startTimer(timerName, *secondsLeft);
  }

  // Chosen from the value of the frame before: 3600 shows no seconds, 59 does.
  const bool withSecond = secondsLeft.value_or(0) < kMinute;
  secondsLeft = timeLeft(timerName);
  if (*secondsLeft > 0) return show(common::second2DateString(game(), *secondsLeft, withSecond));
  stopTimer(timerName);
  // A zero, unlike no value, keeps the closing text on the next call and doesn't restart the
  // timer.
  secondsLeft = 0;
  show(text("@ActivityRebateClose"));
}

void BasePage::onPacketError() { logInfo("Packet Error!Send or Connect Failed1!"); }

void BasePage::toString() const { logInfo("The page's name is:{}", name()); }

void BasePage::ErrorResolve() const { logWarning("Script Page Error:{}", name()); }
