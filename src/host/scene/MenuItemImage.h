// A button: an image that sends its event to the layout it stands in. Its caption is a child label.
#pragma once

#include <string>

#include "host/scene/Node.h"

class MenuItemImage final : public Node {
 public:
  explicit MenuItemImage(Scene& scene, std::string event = "", std::string normalImage = "");

  NodeKind kind() const override { return NodeKind::MenuItemImage; }

  // A button without an event is only a picture and takes no tap.
  const std::string& event() const { return event_; }
  void setEvent(std::string event) { event_ = std::move(event); }

  const std::string& normalImage() const { return normalImage_; }
  void setNormalImage(std::string path) { normalImage_ = std::move(path); }
  void setSelectedImage(std::string path) { selectedImage_ = std::move(path); }
  void setDisabledImage(std::string path) { disabledImage_ = std::move(path); }
  // The image of the present state, or else the normal one; empty for a bare touch area.
  const std::string& currentImage() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  // A finger is down on it.
  bool isPressed() const { return pressed_; }
  void setPressed(bool pressed) { pressed_ = pressed; }

  // Shown and enabled, with an event to send.
  bool takesTaps() const;
  // Does what a tap does, if the button takes taps. The event goes to the nearest layout above that has a handler.
  void activate();

 private:
  void onLeaveScene() override { pressed_ = false; }

  std::string event_;
  std::string normalImage_;
  std::string selectedImage_;
  std::string disabledImage_;
  bool enabled_ = true;
  bool selected_ = false;
  bool pressed_ = false;
};
