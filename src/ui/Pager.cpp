/*
 * Shows pages side by side in a horizontal scroll view and turns them by swipe, arrow or call.
 * `showMixed` sets up the sheets, and a page's layout is created and bound when it first comes
 * into sight. A touch runs from `beginDrag` through `drag` to `release`, `settle` and `turnTo`,
 * with `drag_` recording whether it moves the pages or is left to a list inside one. Scroll
 * offsets are negative to the right, so `scrolled` and `offsetOf` convert between them and
 * distances. Callbacks may show the pager anew, so they are copied and called last.
 */
#include "ui/Pager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "runtime/ListView.h"
#include "ui/Swipe.h"

namespace {

constexpr float kSnapSeconds = 0.3f;
constexpr std::string_view kListPageLayout = "BackpackContent";
constexpr std::string_view kListPageScrollView = "mBackpackContent";

// Stops at each scroll view it finds: lists nested within another list are left as they are.
void setScrollViewsTouchable(const Node& node, bool touchable) {
  for (const auto& child : node.children()) {
    if (auto* list = dynamic_cast<ScrollView*>(child.get())) {
      list->setTouchEnabled(touchable);
    } else {
      setScrollViewsTouchable(*child, touchable);
    }
  }
}

}  // namespace

Pager::Pager(View& owner, std::string_view scrollViewName)
    : owner_(owner),
      scrollViewName_(scrollViewName),
      scrollView_(owner.node<ScrollView>(scrollViewName)),
      touchLayer_(NodeHelper::createTouchLayerByScrollView(owner, scrollViewName, nullptr)) {
  scrollView_->setDirection(ScrollDirection::Horizontal);
  scrollView_->container().removeAllChildren();
  touchLayer_->setTouchHandler([this](const Touch& touch) { hear(touch); });
}

Pager::~Pager() {
  // The handler holds `this`, and the layer may outlive the pager.
  if (touchLayer_) touchLayer_->setTouchHandler(nullptr);
  for (const Sheet& page : pages_) {
    if (page.view) page.view->releaseAttachments();
  }
}

// A page that keeps its index and layout name keeps its view, which saves creating the layout
// again; the others are removed. The sheets themselves are new, so kept views are bound again too.
void Pager::showMixed(const std::vector<std::string>& layoutNames, Bind bind, PagerOptions options) {
  std::vector<Sheet> former = std::exchange(pages_, {});
  for (const std::string& layoutName : layoutNames) pages_.push_back({.layoutName = layoutName});
  for (size_t index = 0; index < former.size(); ++index) {
    auto& view = former[index].view;
    if (index < size() && pages_[index].layoutName == former[index].layoutName) {
      pages_[index].view = std::move(view);
    } else if (view) {
      view->layout().removeFromParent();
    }
  }

  bind_ = std::move(bind);
  options_ = std::move(options);
  index_ = clampIndex(static_cast<double>(options_.index));
  drag_ = Drag::none;
  // Showing the pager may cut a sideways drag short, which had switched the lists off.
  setListsTouchable(true);

  // The gap lies between pages, not after the last: 3 pages of 600 with a gap of 20 give 3 * 620 -
  // 20 = 1840.
  const float width = pages_.empty() ? 0 : static_cast<float>(size()) * stride() - options_.gap;
  scrollView_->setScrollSize({width, scrollView_->viewSize().height});
  scrollView_->setContentOffset(offsetOf(index_));
  listenToArrows();
  drawArrows();
  drawPagesInSight();
}

void Pager::show(std::string_view layoutName, size_t count, Bind bind, PagerOptions options) {
  showMixed(std::vector(count, std::string(layoutName)), std::move(bind), std::move(options));
}

void Pager::showLists(size_t count, BindList bind, PagerOptions options) {
  auto bindPage = [bind = std::move(bind)](View& page, size_t index) { bind(page.list(kListPageScrollView), index); };
  show(kListPageLayout, count, std::move(bindPage), std::move(options));
}

// Keeps the arrows so that `drawArrows` still reaches them; with no pages, both are hidden.
void Pager::clear() { showMixed({}, nullptr, {.arrows = options_.arrows}); }

// Reports to `onTabChange` even if the index stays the same, as after a drag that falls back to
// its page.
void Pager::turnTo(size_t index) {
  if (pages_.empty()) return;
  index_ = clampIndex(static_cast<double>(index));
  scrollView_->setContentOffsetInDuration(offsetOf(index_), kSnapSeconds);
  drawArrows();
  // A copy, since it may show the pager anew.
  if (const auto onTabChange = options_.onTabChange) onTabChange(index_);
}

void Pager::turnBy(int pages) { turnTo(clampIndex(static_cast<double>(index_) + pages)); }

void Pager::update() {
  // A snap moves the pages over time without any touch, so the pages in sight are looked up again
  // here.
  drawPagesInSight();
  for (size_t index = 0; index < size(); ++index) {
    // The view is held by a copy, since an attachment's update may replace the pages.
    if (const auto view = pages_[index].view) view->updateAttachments();
  }
}

float Pager::pageWidth() const { return scrollView_->viewSize().width; }

float Pager::stride() const { return pageWidth() + options_.gap; }

float Pager::scrolled() const { return -scrollView_->contentOffset().x; }

Point Pager::offsetOf(size_t index) const { return {-static_cast<float>(index) * stride(), 0}; }

// Takes a double so that a step below zero survives until it is clamped: -1 gives 0, where an
// unsigned index would wrap round. With 3 pages, 5 gives 2; without pages, the result is 0.
size_t Pager::clampIndex(double index) const {
  return index > 0 && !pages_.empty() ? static_cast<size_t>(std::min(index, static_cast<double>(size() - 1))) : 0;
}

void Pager::listenToArrows() {
  if (!options_.arrows) return;
  // A page's handlers outlive its pager, so they look it up.
  const auto turn = [&owner = owner_, name = scrollViewName_](int pages) {
    return [&owner, name, pages] { pager(owner, name).turnBy(pages); };
  };
  owner_.on(options_.arrows->leftEvent, turn(-1));
  owner_.on(options_.arrows->rightEvent, turn(1));
}

void Pager::drawArrows() {
  if (!options_.arrows) return;
  // Written as `index_ + 1 < size()` because `size() - 1` would wrap round when there are no
  // pages.
  owner_.setVisible({{options_.arrows->leftNode, index_ > 0}, {options_.arrows->rightNode, index_ + 1 < size()}});
}

void Pager::drawPagesInSight() {
  for (size_t index = 0; index < size(); ++index) {
    // With pages of 600, a gap of 20 and 300 scrolled, page 0 is 300 away and page 1 is 320, both
    // in sight, while page 2 is 940 away. The half unit keeps a neighbour that is just one page
    // width away from counting through rounding.
    const bool inSight = std::abs(scrolled() + offsetOf(index).x) < pageWidth() - 0.5f;
    if (const auto& view = pages_[index].view) view->layout().setVisible(inSight);
    if (inSight && !pages_[index].bound) bindPage(index);
  }
}

void Pager::bindPage(size_t index) {
  Sheet& page = pages_[index];
  // Set before the bind runs, so that a bind which leads back to `drawPagesInSight` does not bind
  // the page twice.
  page.bound = true;
  if (!page.view) {
    const auto layout = scrollView_->scene().createLayout(page.layoutName, scrollView_->viewSize());
    scrollView_->container().addChild(layout);
    page.view = View::of(owner_.game(), *layout);
  }
  // Copies, since the bind may show the pager anew.
  const auto view = page.view;
  // Set at each bind and not just at creation, since a kept view may come under a new gap. The
  // factor turns the scroll offset into a place in the container.
  view->layout().setPosition(offsetOf(index) * -1);
  const Bind bind = bind_;
  bind(*view, index);
}

void Pager::hear(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return beginDrag();
  // Ignores the rest of a touch that `beginDrag` turned down or that has already been let go.
  if (drag_ == Drag::none) return;
  const bool strayed = strays(touch.location);
  if (touch.phase == TouchPhase::Moved) return strayed ? turnTo(index_) : drag(touch.location - touch.previousLocation);
  // With no travel, `snapIndex` stays on the page if a swipe distance is set, and otherwise goes
  // by how far the pages have been scrolled.
  if (touch.phase == TouchPhase::Cancelled) return strayed ? settle(index_) : release(0);
  // A swipe that ends above or below the pages is called off. Within a span, it leaves the pages where they are, as
  // does one that ends past the span.
  const bool inBand = scrollView_->containsWorldPoint({touch.startLocation.x, touch.location.y});
  if (options_.touchSpan && (strayed || !inBand)) return letGo();
  release(inBand ? touch.location.x - touch.startLocation.x : 0);
}

void Pager::beginDrag() {
  if (pages_.empty() || !scrollView_->isShown()) return;
  drag_ = Drag::undecided;
  scrolledAtTouch_ = scrolled();
  // Catches a snap in progress.
  scrollView_->setContentOffset(scrollView_->contentOffset());
}

void Pager::drag(Point distance) {
  if (drag_ == Drag::undecided) {
    // The first move decides for the whole touch: (10, 20) is upright and stays with the list,
    // (11, 20) is sideways and moves the pages.
    drag_ = std::abs(distance.x) <= std::abs(distance.y) / 2 ? Drag::upright : Drag::sideways;
    // Otherwise a list would scroll under the finger while its page moves.
    if (drag_ == Drag::sideways) setListsTouchable(false);
  }
  if (drag_ != Drag::sideways) return;

  // Moving right needs something scrolled already, and moving left needs the last page not to be
  // reached. The check comes before the step, so one step may overshoot; `settle` brings the page
  // back.
  const bool hasRoom = distance.x > 0 ? scrolled() > 0 : scrolled() < -offsetOf(size() - 1).x;
  // The offset is minus what is scrolled: at 200, a move of -30 gives -230.
  if (hasRoom) scrollView_->setContentOffset({distance.x - scrolled(), 0});
  drawPagesInSight();
}

void Pager::release(float travel) { settle(snapIndex(travel)); }

bool Pager::strays(Point location) const {
  return options_.touchSpan && (location.x < options_.touchSpan->first || location.x > options_.touchSpan->second);
}

void Pager::letGo() {
  const bool moved = std::exchange(drag_, Drag::none) == Drag::sideways;
  setListsTouchable(true);
  // The touch may have caught a snap, which must not be left half way.
  if (!moved) scrollView_->setContentOffsetInDuration(offsetOf(index_), kSnapSeconds);
}

void Pager::settle(size_t index) {
  // Read before `letGo`, which resets `drag_`. After an upright drag no page is turned, and
  // `onTabChange` stays silent.
  const bool upright = drag_ == Drag::upright;
  letGo();
  if (!upright) turnTo(index);
}

size_t Pager::snapIndex(float travel) const {
  if (options_.swipeDistance) {
    // A swipe to the left has negative travel and leads to the next page. With a distance of 50,
    // -80 turns on, 80 turns back and 30 stays.
    if (std::abs(travel) <= *options_.swipeDistance) return index_;
    return clampIndex(static_cast<double>(index_) + (travel < 0 ? 1 : -1));
  }
  // The page at the left edge and how far it has gone. With pages of 600 and a gap of 20, 400
  // scrolled gives page 0 and a rest of 400. Coming from page 0, that exceeds 300 and leads to
  // page 1; coming back from page 1, the mark is 320, so page 1 stays until the rest falls to 320.
  const float passed = std::floor(scrolled() / stride());
  const float rest = scrolled() - passed * stride();
  // Either way, the page that the drag leaves must be half out of sight.
  const float turningPoint = pageWidth() / 2 + (scrolled() > scrolledAtTouch_ ? 0 : options_.gap);
  return clampIndex(rest > turningPoint ? passed + 1 : passed);
}

void Pager::setListsTouchable(bool touchable) { setScrollViewsTouchable(scrollView_->container(), touchable); }

// Attached under the scroll view's name, by which the arrow handlers find the present pager again.
Pager& pager(View& view, std::string_view scrollViewName) { return view.attach<Pager>(scrollViewName, scrollViewName); }
