// Named animations of a layout, and the player that lays them over its nodes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/scene/Node.h"

enum class Channel { Visible, X, Y, Scale, Opacity, Rotation };

struct TimelineKey {
  std::string node;  // empty for the layout itself
  Channel channel = Channel::Visible;
  float start = 0;
  float seconds = 0;
  Ease ease = Ease::Linear;
  std::vector<float> values;  // passed through at even steps
};

struct Timeline {
  std::string name;
  float length = 0;
  bool autoplays = false;
  bool loops = false;
  std::vector<TimelineKey> keys;  // by start
};

class TimelinePlayer {
 public:
  // Shows the timeline's first moment.
  TimelinePlayer(const Timeline& timeline, Layout& layout);

  const Timeline& timeline() const { return timeline_; }
  bool isRunning() const { return running_; }
  void advance(float seconds);
  // Puts the nodes back as they were.
  void undo();

 private:
  // One for each key.
  struct Track {
    NodeRef<Node> node;
    std::optional<bool> wasVisible;
    bool isComplete = false;
  };

  void applyKeys();

  const Timeline& timeline_;
  std::vector<Track> tracks_;
  float time_ = 0;
  bool running_ = true;
};
