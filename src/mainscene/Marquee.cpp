/*
 * Plays queued world broadcasts on the screen's strip. Each step adds the elapsed time, removes a
 * broadcast that has run out, and may start the next in the same call.
 */
#include "mainscene/Marquee.h"

#include "chat/ChatLists.h"
#include "config/GameConfig.h"
#include "runtime/View.h"

namespace {

constexpr const char* kStrip = "mNoticeNode";

}  // namespace

void BroadcastMarquee::rewind() {
  broadCastTime_ = 0;
  isInAnimation_ = false;
}

void BroadcastMarquee::step(double seconds) {
  broadCastTime_ += seconds * 1000;
  if (isInAnimation_ && broadCastTime_ > GameConfig::BroadcastLastTime) {
    isInAnimation_ = false;
    screen_.removeEmbedded(kStrip);
  }

  auto& waiting = screen_.game().use<ChatLists>().worldBroadCastList;
  if (waiting.empty() || isInAnimation_) return;
  const std::string message = waiting.front().chatmsg();
  // The message leaves the queue before the strip is looked for, so a layout without a strip drops
  // it instead of piling messages up.
  waiting.pop_front();
  broadCastTime_ = 0;
  if (!screen_.has(kStrip)) return;

  screen_.setVisible(kStrip, true);
  View& line = screen_.embed(kStrip, "NoticeItem");
  line.setText("mNoticeTex", message);
  line.runAnimation("Notice");
  isInAnimation_ = true;
}
