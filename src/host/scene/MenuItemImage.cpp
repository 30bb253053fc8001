#include "host/scene/MenuItemImage.h"

#include "host/Diagnostics.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"

namespace {

Layout::FunctionHandler nearestHandler(const Layout* layout) {
  while (layout && !layout->functionHandler()) layout = layout->owningLayout();
  return layout ? layout->functionHandler() : nullptr;
}

}  // namespace

MenuItemImage::MenuItemImage(Scene& scene, std::string event, std::string normalImage)
    : Node(scene), event_(std::move(event)), normalImage_(std::move(normalImage)) {
  setAnchorPoint({0.5f, 0.5f});
}

const std::string& MenuItemImage::currentImage() const {
  if (!enabled_ && !disabledImage_.empty()) return disabledImage_;
  if ((selected_ || pressed_) && !selectedImage_.empty()) return selectedImage_;
  return normalImage_;
}

bool MenuItemImage::takesTaps() const { return enabled_ && !event_.empty() && isShown(); }

void MenuItemImage::activate() {
  if (!takesTaps()) return;
  // Copies, since the callbacks may change the button or replace the handler.
  const Layout* layout = owningLayout();
  const std::string layoutName = layout ? layout->layoutName() : "";
  const std::string event = event_;
  const int eventTag = tag() == kNoTag && layout ? layout->tag() : tag();
  const Layout::FunctionHandler handler = nearestHandler(layout);
  const auto observer = scene().onButtonPressed;

  Diagnostics& diagnostics = scene().diagnostics();
  const std::string what = layoutName + ":" + event;
  if (observer) diagnostics.protect(what, [&] { observer(layoutName, event, eventTag); });
  if (handler) {
    diagnostics.protect(what, [&] { handler(event, eventTag); });
  } else {
    diagnostics.error("nothing handles the button event " + what);
  }
}
