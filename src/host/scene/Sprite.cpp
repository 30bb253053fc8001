/*
 * Gives sprites their size and a centred anchor, and a cover sprite its mask as well.
 */
#include "host/scene/Sprite.h"

Sprite::Sprite(Scene& scene, std::string texture, Size size) : Node(scene), texture_(std::move(texture)) {
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
}

CoverSprite::CoverSprite(Scene& scene, std::string texture, std::string mask, Size size)
    : Sprite(scene, std::move(texture), size) {
  setMask(std::move(mask));
}
