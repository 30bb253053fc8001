/*
 * Runs the frame and passes input on. update() ticks the nodes listed in awake_ and drops those
 * that have gone idle; endFrame() then empties removed_, where removed nodes wait. Touches pass
 * the touchBlocked_ gate before they reach the dispatcher, and layouts are built from the
 * library's specs.
 */
#include "host/scene/Scene.h"

#include <utility>

#include "host/scene/Layout.h"
#include "host/scene/LayoutArranger.h"
#include "host/scene/LayoutBuilder.h"
#include "host/scene/LayoutLibrary.h"
#include "host/scene/TouchDispatcher.h"

Scene::Scene(Diagnostics& diagnostics, const TextMetrics& metrics, std::filesystem::path layoutsDir, Size windowSize,
             Translate translate)
    : diagnostics_(diagnostics),
      metrics_(metrics),
      translate_(std::move(translate)),
      library_(std::make_unique<LayoutLibrary>(*this, std::move(layoutsDir))),
      root_(make<Node>()) {
  root_->setContentSize(windowSize);
  root_->enterScene();
  touches_ = std::make_unique<TouchDispatcher>(*root_);
}

Scene::~Scene() {
  // What the nodes' handlers hold may still use the scene as it dies.
  root_->removeAllChildren();
  // What waits in removed_ dies here, while the library, the dispatcher and the other members
  // still exist.
  endFrame();
}

std::string Scene::translate(std::string_view text) const {
  // Without a translate function, "@ok" comes back with its "@".
  return text.starts_with('@') && translate_ ? translate_(text) : std::string(text);
}

std::shared_ptr<Layout> Scene::createLayout(std::string_view name) {
  return createLayout(name, layoutSize(name, windowSize()));
}

std::shared_ptr<Layout> Scene::createLayout(std::string_view name, Size size) {
  return buildLayout(*this, library_->spec(name), size);
}

Size Scene::layoutSize(std::string_view name, Size room) {
  return LayoutArranger(metrics_).sizeIn(library_->spec(name)->root, room);
}

bool Scene::hasLayout(std::string_view name) const { return library_->has(name); }

std::vector<std::string> Scene::layoutNames() const { return library_->names(); }

void Scene::update(float seconds) {
  // Nodes that a callback wakes are appended, and start with the next frame.
  for (size_t i = 0, count = awake_.size(); i < count; ++i) {
    // The lock keeps the node alive through its tick, even if a callback drops its last other
    // owner.
    if (const auto node = awake_[i].lock()) node->tick(seconds);
  }
  // Erased only after the loop, whose indexes would shift otherwise. The flag is refreshed along
  // with the list, so the two agree.
  std::erase_if(awake_, [](const std::weak_ptr<Node>& handle) {
    const auto node = handle.lock();
    if (node) node->awake_ = node->needsTicks();
    return !node || !node->awake_;
  });
}

// Dying nodes may cause more removals. Those land in the emptied member, and the loop takes them
// in its next round.
void Scene::endFrame() {
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Scene::touchBegan(Point point) {
  // Ends a touch whose end was never reported, even while touches are blocked.
  touches_->cancel(point);
  if (!touchBlocked_) touches_->begin(point);
}

void Scene::touchMoved(Point point) { touchBlocked_ ? touches_->cancel(point) : touches_->move(point); }

void Scene::touchEnded(Point point) { touchBlocked_ ? touches_->cancel(point) : touches_->end(point); }

void Scene::touchCancelled(Point point) { touches_->cancel(point); }

void Scene::scroll(Point point, float distance) {
  if (!touchBlocked_) touches_->wheel(point, distance);
}

MenuItemImage* Scene::buttonAt(Point point) const { return touchBlocked_ ? nullptr : touches_->buttonAt(point); }
