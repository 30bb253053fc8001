/*
 * Walks a scene tree and lists its layouts in reading order. collect makes one Group for each
 * outermost layout or filled list, layoutInstances sorts those groups and joins them, and nested
 * layouts come from calling layoutInstances again below each layout.
 */
#include "host/script/LayoutInstances.h"

#include <cmath>

#include "host/frame/MainFrame.h"
#include "host/scene/Layout.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/ScrollView.h"

namespace {

// A layout or a whole list, with the layouts inside it: they stay together in the order.
struct Group {
  // Compared from left to right: shown before hidden, then higher before lower, then left before
  // right.
  std::tuple<bool, long, long> place;
  std::vector<LayoutInstance> instances;
};

Group groupAt(const Node& node, bool hidden) {
  const Rect bounds = node.worldBounds();
  // The top is negated so that greater heights sort first. Rounding puts tops of 300.2 and 299.8
  // in the same row, where x decides.
  return {{hidden, -std::lround(bounds.top()), std::lround(bounds.x)}, {}};
}

void append(std::vector<LayoutInstance>& instances, const std::vector<LayoutInstance>& more) {
  instances.insert(instances.end(), more.begin(), more.end());
}

std::vector<LayoutInstance> entriesOf(ReViScrollViewFacade& list) {
  std::vector<LayoutInstance> instances;
  for (size_t entry = 0; entry < list.entries().size(); ++entry) {
    Layout* view = list.viewOf(entry);
    // An entry without a view is listed too, so numbering doesn't depend on how far the list is
    // scrolled.
    instances.push_back({list.entries()[entry].layout, view, &list, entry});
    if (view) append(instances, layoutInstances(*view));
  }
  return instances;
}

void collect(Node& node, bool hidden, std::vector<Group>& groups) {
  hidden = hidden || !node.isVisible();
  const auto* scrollView = dynamic_cast<ScrollView*>(&node);
  if (scrollView && scrollView->facade() && !scrollView->facade()->entries().empty()) {
    groups.emplace_back(groupAt(node, hidden)).instances = entriesOf(*scrollView->facade());
  } else if (auto* layout = dynamic_cast<Layout*>(&node)) {
    Group& group = groups.emplace_back(groupAt(node, hidden));
    group.instances.push_back({layout->layoutName(), layout});
    // The inner call fills its own groups vector, so the group reference stays valid here.
    append(group.instances, layoutInstances(node));
  } else {
    for (const auto& child : node.children()) collect(*child, hidden, groups);
  }
}

}  // namespace

Layout& LayoutInstance::reveal() const {
  // Outside a list the view must not be null; collect fills it in for such instances.
  if (!list) return *view;
  list->scrollToEntry(entry);
  Layout* shown = list->viewOf(entry);
  if (!shown) throw std::runtime_error("the list has no view for that " + layoutName);
  return *shown;
}

std::vector<LayoutInstance> layoutInstances(Node& root) {
  std::vector<Group> groups;
  for (const auto& child : root.children()) collect(*child, false, groups);
  std::ranges::stable_sort(groups, {}, &Group::place);
  std::vector<LayoutInstance> instances;
  for (const Group& group : groups) append(instances, group.instances);
  return instances;
}

void forEachOwnNode(Node& layout, const std::function<void(Node&)>& visit) {
  for (const auto& child : layout.children()) {
    if (child->kind() == NodeKind::Layout) {
      // An inner layout is visited itself if it has a name, but the walk doesn't go below it.
      if (!child->name().empty()) visit(*child);
      continue;
    }
    visit(*child);
    forEachOwnNode(*child, visit);
  }
}

std::vector<LayoutInstance> frameInstances(const MainFrame& frame) {
  auto instances = layoutInstances(*frame.layout().parent());
  std::erase_if(instances, [pages = frame.pages()](const LayoutInstance& instance) {
    // Without a view there is nothing to trace to a page, so such entries go as well.
    return !instance.view || std::ranges::any_of(pages, [&](const PageContainer* page) {
      return instance.view->isDescendantOf(page->root());
    });
  });
  return instances;
}
