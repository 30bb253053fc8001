// The main screen's line of world broadcasts: one at a time, the oldest first.
#pragma once

class View;

class BroadcastMarquee {
 public:
  explicit BroadcastMarquee(View& screen) : screen_(screen) {}

  // Forgets the broadcast that was showing, so that the next step takes a new one.
  void rewind();
  void step(double seconds);

 private:
  View& screen_;
  // Milliseconds for which the present broadcast has shown.
  double broadCastTime_ = 0;
  bool isInAnimation_ = false;
};
