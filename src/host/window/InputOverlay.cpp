/*
 * Feeds typing and taps to the device's input box and draws it as a layout. The text lives in the
 * box itself, so there is no second copy to keep in step.
 */
#include "host/window/InputOverlay.h"

#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/services/GameMaths.h"
#include "host/services/libOS.h"
#include "host/window/Renderer.h"

bool InputOverlay::isOpen() const { return os_.inputBox() != nullptr; }

void InputOverlay::type(std::string_view text) {
  libOS::InputBox* box = os_.inputBox();
  if (!box) return;
  for (const char byte : text) {
    // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is
    // signed, and be dropped as control characters.
    if (static_cast<unsigned char>(byte) >= ' ' || (byte == '\n' && box->multiline)) box->text += byte;
  }
}

void InputOverlay::eraseLastCharacter() {
  if (!isOpen()) return;
  std::string& text = os_.inputBox()->text;
  // Cuts by characters, not bytes, so a multi-byte one goes whole.
  text = GameMaths::getStringSubCharacters(text, 0, GameMaths::calculateStringCharacters(text) - 1);
}

void InputOverlay::confirm() {
  if (isOpen()) os_.submitInput(os_.inputBox()->text);
}

void InputOverlay::cancel() { os_.cancelInput(); }

void InputOverlay::tap(Point point) {
  if (!isOpen()) return;
  const auto hits = [&](std::string_view name) {
    const Node* button = layout().getVarNode(name);
    return button && button->worldBounds().contains(point);
  };
  if (hits("mConfirm")) {
    confirm();
  } else if (hits("mCancel")) {
    cancel();
  }
}

void InputOverlay::draw(Renderer& renderer) {
  if (!isOpen()) return;
  // The "|" is a cursor for the label only; the box's text stays as it is.
  if (auto* label = layout().getVar<Label>("mText")) label->setString(os_.inputBox()->text + "|");
  renderer.draw(layout());
}

Layout& InputOverlay::layout() {
  // Built on first use, then kept for later boxes.
  if (!layout_) layout_ = scene_.createLayout("InputBox");
  return *layout_;
}
