/*
 * Reads a timeline element and its child elements into sorted keys. readKeys() combines a child's
 * timing with its values and adds one key per channel. Sorting comes before joinKeys(), which
 * follows each channel through time to fill in the starting values. Attributes are taken one by
 * one, and refuseOtherAttributes() comes after the last of them.
 */
#include "host/scene/TimelineParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/scene/RunningAction.h"

namespace {

// A key with what all kinds share, but no channel or values yet.
TimelineKey readTiming(LayoutElement& element, float length) {
  TimelineKey key;
  key.node = element.takeText("node");
  key.start = element.takeNumber("at").value_or(0);
  // Showing and hiding happen at one moment, so "for" and "ease" aren't taken here and count as
  // unknown attributes later.
  if (element.tag != "show" && element.tag != "hide") {
    // Without "for" a key lasts to the end: at 0.5 in a length of 2 it gets 1.5 seconds. A start
    // past the end gives a negative duration, refused below.
    key.seconds = element.takeNumber("for").value_or(length - key.start);
    key.ease = element.takeChoice<Ease>("ease", {{"in", Ease::In}, {"out", Ease::Out}, {"inout", Ease::InOut}})
                   .value_or(Ease::Linear);
  }
  if (key.start < 0 || key.seconds < 0 || key.start + key.seconds > length + kTimeMargin / 2) {
    element.fail("the key lies outside the timeline's length");
  }
  return key;
}

std::vector<float> readFromAndTo(LayoutElement& element) {
  std::vector<float> values = element.takeNumbers("to");
  if (values.empty()) element.fail(fmt::format("<{}> needs \"to\"", element.tag));
  // Without "from", a single value gets its start in joinKeys(); several values start at their
  // first.
  if (const auto from = element.takeNumber("from")) values.insert(values.begin(), *from);
  return values;
}

std::map<Channel, std::vector<float>> readValues(LayoutElement& element) {
  if (element.tag == "show") return {{Channel::Visible, {1}}};
  if (element.tag == "hide") return {{Channel::Visible, {0}}};
  if (element.tag == "scale") return {{Channel::Scale, readFromAndTo(element)}};
  if (element.tag == "fade") return {{Channel::Opacity, readFromAndTo(element)}};
  if (element.tag == "rotate") return {{Channel::Rotation, readFromAndTo(element)}};
  if (element.tag != "move") element.fail(fmt::format("a timeline has no <{}> keys", element.tag));

  std::map<Channel, std::vector<float>> values{{Channel::X, element.takeNumbers("x")},
                                               {Channel::Y, element.takeNumbers("y")}};
  // A move along one axis leaves the other channel to other keys.
  std::erase_if(values, [](const auto& channel) { return channel.second.empty(); });
  if (values.empty()) element.fail("<move> needs \"x\" or \"y\"");
  return values;
}

void readKeys(LayoutElement& element, const NodeOpacities& nodes, Timeline& timeline) {
  TimelineKey key = readTiming(element, timeline.length);
  if (!key.node.empty()) {
    const auto node = nodes.find(key.node);
    if (node == nodes.end()) element.failValue("node", key.node, "a node of this layout");
    if (element.tag == "fade" && node->second == 0) element.fail("a node of opacity 0 can't fade: hide and show it");
  }
  // A move with both x and y becomes two keys of the same timing.
  for (auto& [channel, values] : readValues(element)) {
    key.channel = channel;
    key.values = std::move(values);
    timeline.keys.push_back(key);
  }
  element.refuseOtherAttributes();
  element.refuseChildren();
}

// Gives each key of one value the value it starts from, and makes a channel wait for its first key at that key's
// first value.
void joinKeys(std::vector<TimelineKey>& keys) {
  // The value at which the keys so far leave each node's channel.
  std::map<std::pair<std::string, Channel>, float> reached;
  std::vector<TimelineKey> waits;
  for (TimelineKey& key : keys) {
    if (key.channel == Channel::Visible) continue;
    // What a channel starts from before its first key: full scale and opacity, no offset or
    // rotation.
    const float rest = key.channel == Channel::Scale || key.channel == Channel::Opacity ? 1 : 0;
    const auto [last, isFirst] = reached.try_emplace({key.node, key.channel}, rest);
    // Moves to x 100 and then to 40 become 0 to 100 and 100 to 40.
    if (key.values.size() == 1) key.values.insert(key.values.begin(), last->second);
    // A first fade from 0 that starts at second 1 adds a key of 0 seconds at time 0, so the node
    // is transparent from the beginning and doesn't vanish at second 1.
    if (isFirst && key.start > 0)
      waits.push_back({.node = key.node, .channel = key.channel, .values = {key.values.front()}});
    last->second = key.values.back();
  }
  // The waits start at 0, so putting them in front keeps the keys in order.
  keys.insert(keys.begin(), waits.begin(), waits.end());
}

}  // namespace

Timeline parseTimeline(LayoutElement& element, const NodeOpacities& nodes) {
  Timeline timeline;
  timeline.name = element.takeRequired("name");
  timeline.length = element.takeNumber("length").value_or(0);
  timeline.autoplays = element.takeFlag("autoplay");
  timeline.loops = element.takeFlag("loop");
  element.refuseOtherAttributes();
  // A loop of length 0 would make the player take a remainder by 0.
  if (timeline.length < 0 || (timeline.loops && timeline.length == 0))
    element.fail("the timeline needs a length above 0");

  for (LayoutElement& key : element.children) readKeys(key, nodes, timeline);
  // Stable, so of keys with the same start the one written later is applied later and wins.
  std::ranges::stable_sort(timeline.keys, {}, &TimelineKey::start);
  joinKeys(timeline.keys);
  return timeline;
}
