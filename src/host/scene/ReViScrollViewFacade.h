// The recycled list: any number of entries in a scroll view, shown by just enough pooled views to cover it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/Geometry.h"

class Layout;
class ScrollView;

// Got from ScrollView::useFacade(). A bind, or an event of a row, may clear or refill the list.
class ReViScrollViewFacade {
 public:
  struct Entry {
    std::string layout;
    Size size;    // the view is laid out at this size
    Point place;  // of its top left corner: x to the right, y DOWN from the content's top left
  };

  struct Flow {
    std::size_t perLine = 1;  // entries in a row of a vertical list, or in a column of a horizontal one
    float gap = 0;            // between rows, or between the columns of a horizontal list
  };

  // Fills a view, which may have shown any other entry of its layout before.
  using Bind = std::function<void(Layout& view, std::size_t index)>;

  explicit ReViScrollViewFacade(ScrollView& scrollView);

  // Entries for these layouts, in reading order along the scroll direction. Each gets an equal share of the
  // view's breadth and is centred in it; a layout that names no width (or no height, in a horizontal list)
  // takes its whole share. Throws for a missing layout.
  std::vector<Entry> arrange(const std::vector<std::string>& layouts, Flow flow) const;

  // Replaces the entries, sizes the content and binds the views in sight. The list starts at its top left
  // unless it is to keep its distance from there.
  void setEntries(std::vector<Entry> entries, Bind bind, bool keepPosition = false);
  // Drops the entries, the views and the bind function.
  void clearAllItems();
  // Binds the views in sight again.
  void refresh();

  const std::vector<Entry>& entries() const { return entries_; }
  // Scrolls no further than needed; the entry has its view on return. Throws for a bad index.
  void scrollToEntry(std::size_t index);
  // Null while the entry is out of sight.
  Layout* viewOf(std::size_t index) const;
  std::optional<std::size_t> indexOf(const Layout& view) const;
  // Bound and spare.
  std::size_t viewCount() const { return bound_.size() + spare_.size(); }

  // Follows the scroll view, which calls this whenever its offset or size changes.
  void updateViews();

 private:
  struct View {
    std::shared_ptr<Layout> layout;
    Size size;
    bool needsBind = true;
  };

  // An entry's start along the scroll direction, with the furthest end of it and of all that start earlier.
  struct Span {
    float start;
    float reach;
    std::size_t index;
  };

  bool isHorizontal() const;
  void indexEntries();
  Rect frameOf(std::size_t index) const;
  std::vector<std::size_t> entriesInSight() const;
  void bindEntriesInSight();
  void releaseViewsExcept(const std::vector<std::size_t>& kept);
  View takeView(const Entry& entry);
  void show(std::size_t index);

  ScrollView& scrollView_;
  std::vector<Entry> entries_;
  std::vector<Span> spans_;
  std::shared_ptr<const Bind> bind_;
  std::map<std::size_t, View> bound_;
  std::vector<View> spare_;
  bool updating_ = false;
  bool outdated_ = false;
};
