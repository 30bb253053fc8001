/*
 * Plays a timeline over a layout's nodes. Each key has the track of the same index, which
 * remembers whether the key is done and what it changed. applyKeys() writes the values of the keys
 * that are due, and undo() takes them back. The player only refers to the timeline, which must
 * outlive it.
 */
#include "host/scene/Timeline.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "host/scene/Layout.h"
#include "host/scene/RunningAction.h"

namespace {

float valueAt(const TimelineKey& key, float progress) {
  // Values 0, 10, 30 at linear progress 0.75 give position 1.5, halfway from 10 to 30: 20. The
  // list must not be empty.
  const float position = applyEase(key.ease, progress) * static_cast<float>(key.values.size() - 1);
  const auto index = static_cast<size_t>(position);
  if (index + 1 >= key.values.size()) return key.values.back();
  return std::lerp(key.values[index], key.values[index + 1], position - static_cast<float>(index));
}

void setChannel(Node& node, Channel channel, float value) {
  Pose pose = node.pose();
  switch (channel) {
    case Channel::Visible:
      return node.setVisible(value != 0);
    case Channel::X:
      pose.offset.x = value;
      break;
    case Channel::Y:
      // A timeline's y grows downwards, a node's upwards.
      pose.offset.y = -value;
      break;
    case Channel::Scale:
      pose.scale = value;
      break;
    case Channel::Opacity:
      pose.opacity = value;
      break;
    case Channel::Rotation:
      pose.rotation = value;
      break;
  }
  node.setPose(pose);
}

}  // namespace

TimelinePlayer::TimelinePlayer(const Timeline& timeline, Layout& layout) : timeline_(timeline) {
  for (const TimelineKey& key : timeline.keys) {
    tracks_.push_back({key.node.empty() ? &layout : layout.getVarNode(key.node)});
  }
  applyKeys();
}

void TimelinePlayer::advance(float seconds) {
  time_ += seconds;
  if (timeline_.loops && time_ >= timeline_.length) {
    // At length 2, a time of 4.5 becomes 0.5. undo() also reopens the completed keys, which would
    // be skipped in the new round.
    time_ = std::fmod(time_, timeline_.length);
    undo();
  }
  applyKeys();
  running_ = timeline_.loops || time_ + kTimeMargin < timeline_.length;
}

void TimelinePlayer::applyKeys() {
  // Stops at the first key not yet due, so the keys must be sorted by start.
  for (size_t i = 0; i < tracks_.size() && timeline_.keys[i].start <= time_ + kTimeMargin; ++i) {
    const TimelineKey& key = timeline_.keys[i];
    Track& track = tracks_[i];
    Node* node = track.node.get();
    if (!node || track.isComplete) continue;
    if (key.channel == Channel::Visible) track.wasVisible = node->isVisible();
    const float elapsed = std::max(0.f, time_ - key.start);
    // A key of 0 seconds completes at once, which keeps it from the division below.
    track.isComplete = elapsed + kTimeMargin >= key.seconds;
    setChannel(*node, key.channel, valueAt(key, track.isComplete ? 1 : elapsed / key.seconds));
  }
}

void TimelinePlayer::undo() {
  // Backwards, so that a node shown and then hidden ends with what the first key found.
  for (Track& track : std::views::reverse(tracks_)) {
    if (Node* node = track.node.get()) {
      node->setPose({});
      if (track.wasVisible) node->setVisible(*track.wasVisible);
    }
    track = {track.node};
  }
}
