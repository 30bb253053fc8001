/*
 * Fills a scroll view with rows, each a layout bound by the caller's function, in one of two ways.
 * Recycled rows are left to the scroll view's facade, which calls back to bind a layout to an
 * entry; plain rows are all created at once and stacked here. Both ways meet in `bindRow`, which
 * finds or makes the row of a layout. Later calls tell the way in use by whether `plain` holds
 * rows. `update`, meant for every frame, runs the attachments of visible rows.
 */
#include "runtime/ListView.h"

#include "host/Diagnostics.h"
#include "host/scene/Layout.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"

namespace {

// Lowers the top of `node` by `height`: its bottom stays, or its middle.
void lowerTop(Node& node, float height, bool keepMiddle) {
  const Size size = node.contentSize();
  // The position marks the anchor, so it must move with the size. For a height of 40 and an anchor
  // at 0.5, the node goes down by 20 to keep its bottom and by 0 to keep its middle.
  const float anchorShift = (keepMiddle ? node.anchorPoint().y - 0.5f : node.anchorPoint().y) * height;
  node.setContentSize({size.width, size.height - height});
  node.setPositionY(node.position().y - anchorShift);
}

}  // namespace

void Row::setHeight(float height) {
  Layout& row = layout();
  const Size size = row.contentSize();
  // What the layout holds stays at the top, and the row grows downwards.
  for (const auto& child : row.children()) child->setPositionY(child->position().y + height - size.height);
  row.setContentSize({size.width, height});
}

// Shared with the scroll view's callbacks, which may outlive the list by a frame.
struct ListView::Rows : std::enable_shared_from_this<Rows> {
  Rows(Game& game, ScrollView& scrollView) : game(game), scrollView(scrollView) {}

  // A row that fails is reported, and the others are drawn.
  void bindRow(Layout& layout, size_t index) {
    auto at = std::ranges::lower_bound(views, &layout, {}, &Held::layout);
    if (at == views.end() || at->layout != &layout) at = views.insert(at, {&layout});
    // The row is handed to its layout and only watched here, so a reused layout finds its row
    // again, and an expired entry gets a new one.
    auto row = at->weak.lock();
    if (!row) {
      row = std::make_shared<Row>(game);
      at->weak = row;
      at->row = row.get();
      Row::handTo(layout, row);
    }
    row->index_ = index;
    // A reused row would otherwise still answer with the handlers of its last entry.
    row->forgetHandlers();
    // The copy of `bind` keeps the function alive if it shows the list anew while it runs, which
    // replaces the member.
    game.host().diagnostics().protect(layout.layoutName(), [&row, bind = bind] { (*bind)(*row); });
  }

  void showRecycled(const std::vector<std::string>& layoutNames, const ListOptions& options) {
    ReViScrollViewFacade& facade = scrollView->useFacade();
    auto entries = facade.arrange(layoutNames, {static_cast<size_t>(std::max(options.columns, 1)), options.gap});
    facade.setEntries(
        std::move(entries), [rows = shared_from_this()](Layout& layout, size_t index) { rows->bindRow(layout, index); },
        options.keepOffset);
  }

  void showPlain(const std::vector<std::string>& layoutNames, const ListOptions& options) {
    Scene& scene = scrollView->scene();
    for (const std::string& name : layoutNames) {
      const auto layout = scene.createLayout(name, scene.layoutSize(name, scrollView->viewSize()));
      // `stackPlain` places rows by their lower left corner.
      layout->setAnchorPoint({0, 0});
      scrollView->container().addChild(layout);
      plain.emplace_back(layout);
      bindRow(*layout, plain.size() - 1);
    }
    plainGap = options.gap;
    // Stacked after binding, since a bind may change the height of its row.
    stackPlain();
  }

  void stackPlain() {
    const Size view = scrollView->viewSize();
    const bool sideways = scrollView->direction() == ScrollDirection::Horizontal;
    float length = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      // Upwards is positive, so a vertical list is laid from the last row to the first. Heights
      // 10, 20 and 30 with a gap of 5 put the rows at 60, 35 and 0, in a length of 70.
      Layout& row = *plain[sideways ? i : plain.size() - 1 - i];
      const Size size = row.contentSize();
      if (i > 0) length += plainGap;
      row.setPosition(sideways ? Point{length, (view.height - size.height) / 2}
                               : Point{(view.width - size.width) / 2, length});
      length += sideways ? size.width : size.height;
    }
    scrollView->setScrollSize(sideways ? Size{length, view.height} : Size{view.width, length});
  }

  void removePlain() {
    for (const auto& layout : std::exchange(plain, {})) {
      if (layout) layout->removeFromParent();
    }
  }

  // In the order of their entries. A row is held only once it is wanted: this runs every frame, and most rows have
  // nothing to run.
  std::vector<std::shared_ptr<Row>> living(bool (*wanted)(const Row&) = nullptr) {
    std::erase_if(views, [](const Held& held) { return held.weak.expired(); });
    std::vector<std::shared_ptr<Row>> rows;
    for (const Held& held : views) {
      if (!wanted || wanted(*held.row)) rows.push_back(held.weak.lock());
    }
    // `views` is ordered by address, not by entry.
    std::ranges::sort(rows, {}, &Row::index);
    return rows;
  }

  Game& game;
  NodeRef<ScrollView> scrollView;
  std::shared_ptr<const Bind> bind;
  // The row of a layout dies with it; `row` may be read while `weak` hasn't expired.
  struct Held {
    const Layout* layout = nullptr;
    std::weak_ptr<Row> weak;
    const Row* row = nullptr;
  };
  // In the order of their layouts, to be found quickly and walked every frame.
  std::vector<Held> views;
  std::vector<NodeRef<Layout>> plain;
  float plainGap = 0;
};

ListView::ListView(View& owner, std::string_view scrollViewName)
    : rows_(std::make_shared<Rows>(owner.game(), owner.node<ScrollView>(scrollViewName))) {}

ListView::~ListView() {
  for (const auto& row : rows_->living()) row->releaseAttachments();
  // The scroll view may already be gone, and then there is nothing to clear.
  if (rows_->scrollView) clear();
}

void ListView::showRows(std::string_view layoutName, size_t count, Bind bind, ListOptions options) {
  showMixed(std::vector<std::string>(count, std::string(layoutName)), std::move(bind), options);
}

void ListView::showMixed(const std::vector<std::string>& layoutNames, Bind bind, ListOptions options) {
  ScrollView& view = scrollView();
  if (options.horizontal) view.setDirection(ScrollDirection::Horizontal);
  // Read before the rows change: the distance from the content's top is kept, not the offset.
  // Offset -300 in a height of 1000 gives 700, which in a new height of 1200 becomes -500.
  const Point fromTop = view.contentOffset() + Point{0, view.scrollSize().height};
  rows_->removePlain();
  rows_->bind = std::make_shared<const Bind>(std::move(bind));
  size_ = layoutNames.size();
  if (!options.plain) return rows_->showRecycled(layoutNames, options);

  // The list may have been shown recycled before.
  if (auto* facade = view.facade()) facade->clearAllItems();
  rows_->showPlain(layoutNames, options);
  if (options.keepOffset) return setOffset(fromTop - Point{0, view.scrollSize().height});
  view.setContentOffset(view.clampOffset({0, view.minContentOffset().y}));
}

void ListView::rebind() {
  if (rows_->plain.empty()) {
    if (auto* facade = scrollView().facade()) facade->refresh();
    return;
  }
  for (size_t i = 0; i < rows_->plain.size(); ++i) rows_->bindRow(*rows_->plain[i], i);
  rows_->stackPlain();
  // The new length may no longer allow the old offset, so it is clamped again.
  setOffset(offset());
}

void ListView::clear() {
  rows_->removePlain();
  if (auto* facade = scrollView().facade()) facade->clearAllItems();
  size_ = 0;
}

void ListView::scrollTo(size_t index) {
  if (index >= size_) return;
  if (rows_->plain.empty()) return scrollView().useFacade().scrollToEntry(index);
  scrollView().scrollToNode(*rows_->plain.at(index));
}

void ListView::shrinkToRows(Node& box) {
  ScrollView& view = scrollView();
  const float spare = view.viewSize().height - view.scrollSize().height;
  // The box only ever shrinks. The last check also makes sure that the walk up the parents ends at
  // `box`.
  if (spare <= 0 || view.direction() != ScrollDirection::Vertical || !view.isDescendantOf(box)) return;
  Node* inner = &view;
  while (inner != &box) {
    Node& outer = *inner->parent();
    // Taken before `inner` shrinks, to tell which siblings lie above it. With a view of 300 and
    // rows of 180, those move down by 120, and what lies below stays.
    const float top = inner->boundingBox().top();
    for (const auto& child : outer.children()) {
      if (child.get() != inner && child->boundingBox().y >= top) child->setPositionY(child->position().y - spare);
    }
    if (inner == &view) {
      view.setViewSize({view.viewSize().width, view.viewSize().height - spare});
    } else {
      lowerTop(*inner, spare, false);
    }
    inner = &outer;
  }
  lowerTop(box, spare, true);
  view.scrollToTop();
}

Point ListView::offset() const { return scrollView().contentOffset(); }

void ListView::setOffset(Point offset) { scrollView().setContentOffset(scrollView().clampOffset(offset)); }

ScrollView& ListView::scrollView() const { return *rows_->scrollView; }

void ListView::update() {
  for (const auto& row : rows_->living([](const Row& row) { return row.hasAttachments(); })) {
    // `isLoaded` is asked before the layout is used, since the row is held here but its layout may
    // have gone during the walk.
    if (row->isLoaded() && row->layout().isInScene() && row->layout().isVisible()) row->updateAttachments();
  }
}
