/*
 * Hands a touch to the layer's handler if there is one and touches are enabled, through the
 * diagnostics' protect call.
 */
#include "host/scene/TouchLayer.h"

#include "host/Diagnostics.h"
#include "host/scene/Scene.h"

TouchLayer::TouchLayer(Scene& scene, Size size, bool swallows) : Node(scene), swallows_(swallows) {
  setContentSize(size);
}

void TouchLayer::handleTouch(const Touch& touch) {
  // A copy, since the handler may replace itself.
  const Handler handler = handler_;
  if (handler && touchEnabled_) scene().diagnostics().protect("touch", [&] { handler(touch); });
}
