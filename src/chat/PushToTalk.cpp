/*
 * Turns the phases of a touch into commands to the voice service and hints on the page. A press
 * starts a recording, and its end either sends or drops it by the finger's place and the time
 * held. Execute must run throughout, as it ends a recording that lasts too long and takes down the
 * "too short" hint.
 */
#include "chat/PushToTalk.h"

#include "chat/VoiceChatManager.h"
#include "config/GameConfig.h"
#include "host/scene/Layout.h"
#include "host/services/Clock.h"
#include "host/services/VoiceService.h"
#include "runtime/PageManager.h"
#include "runtime/View.h"

namespace {

constexpr int kTooShortHintMillis = 1000;

}  // namespace

void PushToTalk::handleTouch(TouchPhase phase, bool isOnButton) {
  switch (phase) {
    case TouchPhase::Began:
      if (isOnButton) begin();
      break;
    case TouchPhase::Moved:
      if (startTime_) showHint(isOnButton ? Hint::speaking : Hint::releaseToCancel);
      break;
    case TouchPhase::Ended:
      release(isOnButton);
      break;
    case TouchPhase::Cancelled:
      release(false);
      break;
  }
}

void PushToTalk::Execute() {
  if (hint_ == Hint::tooShort && now() - hintTime_ >= kTooShortHintMillis) showHint(Hint::none);
  if (!startTime_ || now() - *startTime_ <= GameConfig::VoiceChat::maxMillseconds) return;
  service().speakFinish();
  startTime_.reset();
  // Remembers that this touch has already been dealt with, so that lifting the finger doesn't act
  // on the recording again.
  wasCutOff_ = true;
  MessageBoxPage::Msg_Box_Lan(page_.game(), "@MaxMillseconds");
  showHint(Hint::none);
}

void PushToTalk::begin() {
  startTime_ = now();
  showHint(Hint::speaking);
  service().startVoiceRecognition(page_.game().use<VoiceChatManager>().fillPlayerInfo().toString());
}

void PushToTalk::release(bool isOnButton) {
  // Without this return, the lift after a cut-off would find no start time and call
  // stopVoiceRecognition for a recording already finished.
  if (std::exchange(wasCutOff_, false)) return;
  const auto startTime = std::exchange(startTime_, std::nullopt);
  const bool isMeant = startTime && isOnButton;
  // The limit itself is still too short: if it were 1000, a hold of 1000 ms would be dropped and
  // one of 1001 sent.
  const bool isSent = isMeant && now() - *startTime > GameConfig::VoiceChat::minMillseconds;
  if (startTime) showHint(isMeant && !isSent ? Hint::tooShort : Hint::none);
  if (isSent) {
    service().speakFinish();
  } else {
    service().stopVoiceRecognition();
  }
}

void PushToTalk::showHint(Hint hint) {
  // A repeated hint changes nothing, so the many moves of one touch don't restart the animation or
  // hintTime_.
  if (std::exchange(hint_, hint) == hint) return;
  hintTime_ = now();
  page_.setVisible({{"mSpeaking", hint == Hint::speaking},
                    {"mCancelSend", hint == Hint::releaseToCancel},
                    {"mTimeShort", hint == Hint::tooShort}});
  page_.runAnimation(hint == Hint::speaking ? "Speaking" : Layout::kDefaultTimeline);
}

std::int64_t PushToTalk::now() const { return page_.game().host().clock().elapsedMillis(); }

VoiceService& PushToTalk::service() const { return page_.game().host().voice(); }
