// Touches heard over a node, without keeping them from the buttons and lists beneath.
#pragma once

#include <functional>
#include <string_view>

#include "host/scene/TouchLayer.h"

class View;

// Hears each swipe over the named node that travels further than `distance` sideways. `step` is +1 for a swipe to the
// left, which asks for the next thing, and -1 for one to the right. Call it on enter.
void onSwipe(View& view, std::string_view nodeName, float distance, std::function<void(int step)> handler);

namespace NodeHelper {

// Lays a touch layer over the named node, as a rule a scroll view, which then scrolls by itself only with
// `listTakesTouch`. The layer lives with the node's parent, and a second call there leaves it as it is.
TouchLayer& createTouchLayerByScrollView(View& view, std::string_view nodeName, TouchLayer::Handler handler,
                                         bool listTakesTouch = false);

}  // namespace NodeHelper
