/*
 * Hears touches over a node through a layer of the same size and place, added to the node's
 * parent. `onSwipe` is such a layer with a handler that waits for the touch to end and judges only
 * its sideways travel.
 */
#include "ui/Swipe.h"

#include <cmath>

#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "runtime/View.h"

namespace {

constexpr int kTouchLayerTag = 51001;

}  // namespace

void onSwipe(View& view, std::string_view nodeName, float distance, std::function<void(int step)> handler) {
  NodeHelper::createTouchLayerByScrollView(view, nodeName,
                                           [distance, handler = std::move(handler)](const Touch& touch) {
                                             const float travel = touch.location.x - touch.startLocation.x;
                                             // With a distance of 50, a touch from x 300 to 240
                                             // travels -60 and gives step 1. Exactly 50 gives
                                             // nothing.
                                             if (touch.phase == TouchPhase::Ended && std::abs(travel) > distance)
                                               handler(travel < 0 ? 1 : -1);
                                           });
}

TouchLayer& NodeHelper::createTouchLayerByScrollView(View& view, std::string_view nodeName, TouchLayer::Handler handler,
                                                     bool listTakesTouch) {
  Node& covered = view.node(nodeName);
  Node& parent = *covered.parent();
  // The tag is sought under the parent, so there is one layer for each parent, and the handler of
  // a later call is dropped.
  if (auto* existing = dynamic_cast<TouchLayer*>(parent.getChildByTag(kTouchLayerTag))) return *existing;

  auto layer = covered.scene().make<TouchLayer>(covered.contentSize());
  layer->setAnchorPoint(covered.anchorPoint());
  layer->setPosition(covered.position());
  layer->setTouchHandler(std::move(handler));
  parent.addChild(layer, covered.zOrder(), kTouchLayerTag);
  // A node that is no scroll view keeps its own touch setting.
  if (auto* scrollView = dynamic_cast<ScrollView*>(&covered)) scrollView->setTouchEnabled(listTakesTouch);
  return *layer;
}
