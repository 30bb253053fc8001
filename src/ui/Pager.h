// Pages side by side in a scroll view, each as large as it. The player drags them, and they snap on release:
//   pager(*this, "mContent").show("ChapterPage", chapters, [this](View& page, size_t index) { ... });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/scene/Node.h"
#include "runtime/View.h"

class ScrollView;
class TouchLayer;
struct Touch;

// Two buttons that turn the pager by one page. Each is hidden at its end.
struct PagerArrows {
  std::string leftNode = "mArrowLeft";
  std::string rightNode = "mArrowRight";
  std::string leftEvent = "onArrowLeft";
  std::string rightEvent = "onArrowRight";
};

struct PagerOptions {
  // The page to show, from 0.
  size_t index = 0;
  float gap = 0;
  // A drag longer than this turns exactly one page. Without it, a drag must pass the middle of a page.
  std::optional<float> swipeDistance;
  // Where a touch may go, as world x from left to right. While it strays past either end, the pager goes back to its
  // page, but the drag goes on and counts again once the touch is back. One that ends past either end, or above or
  // below the pages, leaves the pager where it is.
  std::optional<std::pair<float, float>> touchSpan;
  std::optional<PagerArrows> arrows;
  // Hears the page in view after each turn and each snap, even one back to the same page; not after `show`.
  std::function<void(size_t index)> onTabChange;
};

class Pager final : public Attachment {
 public:
  // Fills a page when it first comes into sight. The page then stays as it is until the next `show`.
  using Bind = std::function<void(View& page, size_t index)>;
  using BindList = std::function<void(ListView& list, size_t index)>;

  Pager(View& owner, std::string_view scrollViewName);
  ~Pager() override;

  // One page for each layout name. A page whose layout stays the same keeps its view and is bound again.
  void showMixed(const std::vector<std::string>& layoutNames, Bind bind, PagerOptions options = {});
  void show(std::string_view layoutName, size_t count, Bind bind, PagerOptions options = {});
  // Pages that are each a vertical list. With `keepOffset`, a list stays where it was over a new `showLists`.
  void showLists(size_t count, BindList bind, PagerOptions options = {});
  void clear();

  size_t size() const { return pages_.size(); }
  // The page in view, or the one that the pager is moving to.
  size_t index() const { return index_; }
  // Scrolls to a page, or to the last one if there are fewer.
  void turnTo(size_t index);
  // Turns that many pages on, or back, as far as there are any.
  void turnBy(int pages);

  void update() override;

 private:
  struct Sheet {
    std::string layoutName;
    std::shared_ptr<View> view;
    bool bound = false;
  };

  enum class Drag { none, undecided, sideways, upright };

  float pageWidth() const;
  // From one page to the next.
  float stride() const;
  // How far the pager has moved from its first page.
  float scrolled() const;
  Point offsetOf(size_t index) const;
  size_t clampIndex(double index) const;

  void listenToArrows();
  void drawArrows();
  void drawPagesInSight();
  void bindPage(size_t index);

  void hear(const Touch& touch);
  void beginDrag();
  void drag(Point distance);
  void release(float travel);
  // Ends the drag, and leaves the pages where it has taken them.
  void letGo();
  bool strays(Point location) const;
  void settle(size_t index);
  size_t snapIndex(float travel) const;
  void setListsTouchable(bool touchable);

  View& owner_;
  std::string scrollViewName_;
  NodeRef<ScrollView> scrollView_;
  NodeRef<TouchLayer> touchLayer_;
  std::vector<Sheet> pages_;
  Bind bind_;
  PagerOptions options_;
  size_t index_ = 0;
  Drag drag_ = Drag::none;
  float scrolledAtTouch_ = 0;
};

// The pager in that scroll view. The view owns it, so it ends on exit.
Pager& pager(View& view, std::string_view scrollViewName);
