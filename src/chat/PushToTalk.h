// The gesture on the talk button: hold to record, release to send, slide off to discard.
#pragma once

#include <cstdint>
#include <optional>

#include "host/scene/TouchLayer.h"

class View;
class VoiceService;

class PushToTalk {
 public:
  explicit PushToTalk(View& page) : page_(page) {}

  void handleTouch(TouchPhase phase, bool isOnButton);
  // Once a frame.
  void Execute();
  // From the press until the finger is lifted.
  bool isHeld() const { return startTime_ || wasCutOff_; }

 private:
  enum class Hint { none, speaking, releaseToCancel, tooShort };

  void begin();
  void release(bool isOnButton);
  void showHint(Hint hint);
  std::int64_t now() const;
  VoiceService& service() const;

  View& page_;
  std::optional<std::int64_t> startTime_;  // milliseconds, while recording
  bool wasCutOff_ = false;  // the recording went out at its greatest length, and the finger is still down
  Hint hint_ = Hint::none;
  std::int64_t hintTime_ = 0;
};
