// An animated figure. It is drawn as a placeholder derived from the skeleton's name.
#pragma once

#include <string>

#include "host/scene/Node.h"

// Stores the names of a skeleton and of the animation last asked for, without checking or playing
// them. A new skeleton leaves the animation's name as it was.
class SkeletonNode final : public Node {
 public:
  static constexpr Size kDefaultSize{160, 240};

  explicit SkeletonNode(Scene& scene, std::string skeleton = "", Size size = kDefaultSize)
      : Node(scene), skeleton_(std::move(skeleton)) {
    setContentSize(size);
    // The middle of the bottom edge, so resizing keeps the feet in place.
    setAnchorPoint({0.5f, 0});
  }

  NodeKind kind() const override { return NodeKind::Skeleton; }

  const std::string& skeleton() const { return skeleton_; }
  void setSkeleton(std::string skeleton) { skeleton_ = std::move(skeleton); }
  const std::string& animation() const { return animation_; }
  void runAnimation(std::string animation) { animation_ = std::move(animation); }

 private:
  std::string skeleton_;
  std::string animation_;
};
