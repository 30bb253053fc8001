#include "host/scene/Layout.h"

#include <fmt/core.h>

#include "host/Diagnostics.h"
#include "host/scene/LayoutSpec.h"
#include "host/scene/Scene.h"

Layout::Layout(Scene& scene, std::shared_ptr<const LayoutSpec> spec) : Node(scene), spec_(std::move(spec)) {}

Layout::~Layout() = default;

const std::string& Layout::layoutName() const { return spec_->name; }

Node* Layout::getVarNode(std::string_view name) const {
  const auto found = vars_.find(name);
  return found == vars_.end() ? nullptr : found->second.get();
}

void Layout::addVar(Node& node) { vars_[node.name()] = node; }

bool Layout::hasAnimation(std::string_view name) const { return spec_->timelines.contains(name); }

void Layout::runAnimation(std::string_view name) {
  const auto found = spec_->timelines.find(name);
  if (found == spec_->timelines.end() && name != kDefaultTimeline) {
    return scene().diagnostics().error(fmt::format("layout {} has no timeline \"{}\"", layoutName(), name));
  }
  if (player_) player_->undo();
  player_ = found == spec_->timelines.end() ? nullptr : std::make_unique<TimelinePlayer>(found->second, *this);
  if (player_) wake();
}

std::string_view Layout::runningAnimation() const {
  return isBusy() ? std::string_view(player_->timeline().name) : std::string_view();
}

bool Layout::isBusy() const { return player_ && player_->isRunning(); }

void Layout::advance(float seconds) {
  const Timeline& timeline = player_->timeline();
  // Nobody waits for a loop, so it rests while out of sight. It may blink the layout itself, hence the parent.
  if (timeline.loops && !parent()->isShown()) return;
  player_->advance(seconds);
  if (player_->isRunning() || !animationDoneHandler_) return;
  // A copy, since the handler may replace itself.
  const AnimationDoneHandler handler = animationDoneHandler_;
  scene().diagnostics().protect(layoutName() + ":" + timeline.name, [&] { handler(timeline.name); });
}
