#include "host/scene/ReViScrollViewFacade.h"

#include <algorithm>
#include <utility>

#include "host/Diagnostics.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"

namespace {

// A bind that refills its list every time would otherwise never end.
constexpr int kMostPasses = 8;

// The code reads as for a vertical list; a horizontal one is mirrored on the diagonal.
Size mirroredIf(bool mirrored, Size size) { return mirrored ? Size{size.height, size.width} : size; }
Point mirroredIf(bool mirrored, Point point) { return mirrored ? Point{point.y, point.x} : point; }

}  // namespace

ReViScrollViewFacade::ReViScrollViewFacade(ScrollView& scrollView) : scrollView_(scrollView) {}

bool ReViScrollViewFacade::isHorizontal() const { return scrollView_.direction() == ScrollDirection::Horizontal; }

std::vector<ReViScrollViewFacade::Entry> ReViScrollViewFacade::arrange(const std::vector<std::string>& layouts,
                                                                       Flow flow) const {
  const bool horizontal = isHorizontal();
  const size_t perLine = std::max<size_t>(flow.perLine, 1);
  Size share = mirroredIf(horizontal, scrollView_.viewSize());
  share.width /= static_cast<float>(perLine);

  std::vector<Entry> entries;
  entries.reserve(layouts.size());
  float lineStart = 0;
  float lineHeight = 0;
  for (const std::string& layout : layouts) {
    const size_t column = entries.size() % perLine;
    if (column == 0 && !entries.empty()) lineStart += std::exchange(lineHeight, 0) + flow.gap;
    const Size size = !entries.empty() && entries.back().layout == layout
                          ? entries.back().size
                          : scrollView_.scene().layoutSize(layout, mirroredIf(horizontal, share));
    const Size upright = mirroredIf(horizontal, size);
    const Point place{share.width * static_cast<float>(column) + (share.width - upright.width) / 2, lineStart};
    entries.push_back({layout, size, mirroredIf(horizontal, place)});
    lineHeight = std::max(lineHeight, upright.height);
  }
  return entries;
}

void ReViScrollViewFacade::setEntries(std::vector<Entry> entries, Bind bind, bool keepPosition) {
  const Point fromTopLeft =
      keepPosition ? scrollView_.contentOffset() - Point{0, scrollView_.minContentOffset().y} : Point{};
  releaseViewsExcept({});
  entries_ = std::move(entries);
  bind_ = std::make_shared<const Bind>(std::move(bind));
  indexEntries();
  scrollView_.setContentOffset(scrollView_.clampOffset(fromTopLeft + Point{0, scrollView_.minContentOffset().y}));
}

void ReViScrollViewFacade::clearAllItems() {
  setEntries({}, nullptr);
  spare_.clear();
}

void ReViScrollViewFacade::refresh() {
  for (auto& [index, view] : bound_) view.needsBind = true;
  updateViews();
}

void ReViScrollViewFacade::indexEntries() {
  const bool horizontal = isHorizontal();
  Size content;
  spans_.clear();
  for (const Entry& entry : entries_) {
    const Point end = entry.place + Point{entry.size.width, entry.size.height};
    content = {std::max(content.width, end.x), std::max(content.height, end.y)};
    spans_.push_back({mirroredIf(horizontal, entry.place).y, mirroredIf(horizontal, end).y, spans_.size()});
  }
  std::ranges::stable_sort(spans_, {}, &Span::start);
  for (size_t i = 1; i < spans_.size(); ++i) spans_[i].reach = std::max(spans_[i].reach, spans_[i - 1].reach);
  if (scrollView_.direction() == ScrollDirection::Vertical) content.width = scrollView_.viewSize().width;
  if (horizontal) content.height = scrollView_.viewSize().height;
  scrollView_.setScrollSize(content);
}

Rect ReViScrollViewFacade::frameOf(size_t index) const {
  const Entry& entry = entries_.at(index);
  return {entry.place.x, scrollView_.scrollSize().height - entry.place.y - entry.size.height, entry.size.width,
          entry.size.height};
}

void ReViScrollViewFacade::scrollToEntry(size_t index) { scrollView_.scrollToRect(frameOf(index)); }

Layout* ReViScrollViewFacade::viewOf(size_t index) const {
  const auto found = bound_.find(index);
  return found == bound_.end() ? nullptr : found->second.layout.get();
}

std::optional<size_t> ReViScrollViewFacade::indexOf(const Layout& view) const {
  for (const auto& [index, bound] : bound_) {
    if (bound.layout.get() == &view) return index;
  }
  return std::nullopt;
}

std::vector<size_t> ReViScrollViewFacade::entriesInSight() const {
  const bool horizontal = isHorizontal();
  const Point offset = scrollView_.contentOffset();
  const float first = horizontal ? -offset.x : offset.y - scrollView_.minContentOffset().y;
  const float last = first + mirroredIf(horizontal, scrollView_.viewSize()).height;

  std::vector<size_t> indexes;
  auto span = std::ranges::upper_bound(spans_, first, {}, &Span::reach);
  for (; span != spans_.end() && span->start < last; ++span) indexes.push_back(span->index);
  std::ranges::sort(indexes);
  return indexes;
}

void ReViScrollViewFacade::updateViews() {
  // A call from within a bind only makes the outer call start over.
  outdated_ = true;
  if (std::exchange(updating_, true)) return;
  for (int pass = 0; pass < kMostPasses && std::exchange(outdated_, false); ++pass) bindEntriesInSight();
  updating_ = false;
  if (outdated_) scrollView_.scene().diagnostics().error("the rows of " + scrollView_.name() + " keep rebuilding it");
}

void ReViScrollViewFacade::bindEntriesInSight() {
  const std::vector<size_t> inSight = entriesInSight();
  releaseViewsExcept(inSight);
  for (const size_t index : inSight) {
    const auto found = bound_.find(index);
    if (found != bound_.end() && !found->second.needsBind) continue;
    scrollView_.scene().diagnostics().protect("list row", [&] { show(index); });
    if (outdated_) return;
  }
}

void ReViScrollViewFacade::releaseViewsExcept(const std::vector<size_t>& kept) {
  for (auto view = bound_.begin(); view != bound_.end();) {
    if (std::ranges::binary_search(kept, view->first)) {
      ++view;
      continue;
    }
    view->second.layout->removeFromParent();
    spare_.push_back(std::move(view->second));
    view = bound_.erase(view);
  }
}

ReViScrollViewFacade::View ReViScrollViewFacade::takeView(const Entry& entry) {
  const auto sameLayout = [&](const View& view) { return view.layout->layoutName() == entry.layout; };
  const auto fitting =
      std::ranges::find_if(spare_, [&](const View& view) { return sameLayout(view) && view.size == entry.size; });
  if (fitting != spare_.end()) {
    View view = std::move(*fitting);
    spare_.erase(fitting);
    return view;
  }
  // A new view replaces one of another size, or a list of uneven rows would pool them all.
  if (const auto misfit = std::ranges::find_if(spare_, sameLayout); misfit != spare_.end()) spare_.erase(misfit);
  return {scrollView_.scene().createLayout(entry.layout, entry.size), entry.size};
}

void ReViScrollViewFacade::show(size_t index) {
  if (!bound_.contains(index)) {
    const View& view = bound_.emplace(index, takeView(entries_[index])).first->second;
    view.layout->setAnchorPoint({0, 0});
    view.layout->setPosition(frameOf(index).origin());
    scrollView_.container().addChild(view.layout);
  }
  View& view = bound_.at(index);
  view.needsBind = false;
  // Held here, since the bind may clear the list.
  const std::shared_ptr<Layout> layout = view.layout;
  const std::shared_ptr<const Bind> bind = bind_;
  if (*bind) (*bind)(*layout, index);
}
