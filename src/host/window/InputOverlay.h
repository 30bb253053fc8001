// The device's input box as the player sees it: a popup over the whole game, outside the scene's tree.
#pragma once

#include <memory>
#include <string_view>

#include "host/scene/Geometry.h"

class Layout;
class Renderer;
class Scene;
class libOS;

// While the box is closed, every operation does nothing.
class InputOverlay {
 public:
  InputOverlay(libOS& os, Scene& scene) : os_(os), scene_(scene) {}

  bool isOpen() const;
  void type(std::string_view text);
  void eraseLastCharacter();
  void confirm();
  void cancel();
  void tap(Point point);
  void draw(Renderer& renderer);

 private:
  Layout& layout();

  libOS& os_;
  Scene& scene_;
  std::shared_ptr<Layout> layout_;
};
