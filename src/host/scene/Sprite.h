// Nodes that show an image. It is stretched to the content size; an empty path shows nothing.
#pragma once

#include <string>

#include "host/scene/Node.h"

class Sprite : public Node {
 public:
  static constexpr Size kDefaultSize{64, 64};

  explicit Sprite(Scene& scene, std::string texture = "", Size size = kDefaultSize);

  NodeKind kind() const override { return NodeKind::Sprite; }

  const std::string& texture() const { return texture_; }
  void setTexture(std::string path) { texture_ = std::move(path); }
  // The image whose shape cuts this one out; empty for none.
  const std::string& mask() const { return mask_; }
  void setMask(std::string path) { mask_ = std::move(path); }

 private:
  std::string texture_;
  std::string mask_;
};

// A sprite cut out by a mask, such as a round head.
class CoverSprite final : public Sprite {
 public:
  CoverSprite(Scene& scene, std::string texture, std::string mask, Size size);
};

// A sprite whose corners keep their shape at any size: panels, bars, bubbles.
class Scale9Sprite final : public Sprite {
 public:
  using Sprite::Sprite;

  NodeKind kind() const override { return NodeKind::Scale9Sprite; }
};
