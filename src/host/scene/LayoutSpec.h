// A layout as checked data, with its templates, loops and styles worked in: what nodes are built from.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/ScrollView.h"
#include "host/scene/TextMetrics.h"
#include "host/scene/Timeline.h"

struct LayoutSpec;

enum class Widget { Root, Box, Label, Rich, Sprite, Button, Scroll, Touch, Skeleton, Embed };
enum class Arrangement { Stack, Column, Row, Grid };
// Start is left or top.
enum class Align { Start, Center, End, Spread };

// Where in its room something so aligned lies: 0, 0.5 or 1.
constexpr float fractionOf(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

// Layouts are written top-down: in a spec, y runs downwards.
enum Axis { kX, kY };

struct Length {
  enum class Unit { Pixels, Percent, Fill, Auto };

  Unit unit = Unit::Auto;
  float value = 0;
};

// All that a node says about one axis.
struct AxisSpec {
  Length length;
  bool shrinks = false;      // gives way when its parent is too small
  bool isUnbounded = false;  // a text that may outgrow its box
  std::optional<Align> at;
  float offset = 0;
  Align content = Align::Center;  // of its children, or its text
  float padStart = 0;
  float padEnd = 0;

  float padding() const { return padStart + padEnd; }
};

struct NodeSpec {
  Widget widget = Widget::Box;
  Arrangement arrangement = Arrangement::Stack;
  AxisSpec axes[2];
  float gap = 0;
  size_t columns = 1;
  std::vector<NodeSpec> children;

  std::string name;
  Point anchor;  // as a node's: y upwards
  Color color;
  float opacity = 1;
  float scale = 1;
  float rotation = 0;
  int tag = Node::kNoTag;
  int zOrder = 0;
  bool isHidden = false;

  std::string text;
  float fontSize = kDefaultFontSize;
  int lines = 1;
  bool wraps = false;

  bool hasBackground = false;
  std::string image;
  std::string mask;
  std::string event;
  std::string selectedImage;
  std::string disabledImage;
  bool isSelected = false;
  bool isDisabled = false;

  ScrollDirection direction = ScrollDirection::Vertical;
  bool swallows = false;
  int priority = 0;
  std::string skeleton;
  std::string animation;
  std::shared_ptr<const LayoutSpec> embedded;
};

struct LayoutSpec {
  std::string name;
  NodeSpec root;
  std::map<std::string, Timeline, std::less<>> timelines;
};
