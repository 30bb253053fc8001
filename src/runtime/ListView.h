// The rows of a scroll view: recycled, n to a line, side by side, or built at once with heights of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/View.h"

class ScrollView;

// One view of a list. It is bound to other entries as the list scrolls, so a bind sets everything that can differ.
// Its handlers are forgotten before each bind.
class Row final : public View {
 public:
  using View::View;

  // The entry that it shows, from 0.
  size_t index() const { return index_; }
  // In a plain list, makes this row as high as its content needs.
  void setHeight(float height);

 private:
  friend class ListView;
  size_t index_ = 0;
};

struct ListOptions {
  // Entries to a line, filled from the left.
  int columns = 1;
  // Side by side, the first on the left.
  bool horizontal = false;
  float gap = 0;
  // Every row is built at once and may choose its height: for short lists of text.
  bool plain = false;
  // Stays where it was scrolled to, instead of showing the first entry.
  bool keepOffset = false;
};

class ListView final : public Attachment {
 public:
  using Bind = std::function<void(Row&)>;

  ListView(View& owner, std::string_view scrollViewName);
  ~ListView() override;

  // Replaces the rows by one for each entry, the first on top. The list keeps the entries: `bind(row, entry)`.
  template <class Entry, class Binder>
  void show(std::string_view layoutName, std::vector<Entry> entries, Binder bind, ListOptions options = {}) {
    const size_t count = entries.size();
    showRows(
        layoutName, count,
        [entries = std::move(entries), bind = std::move(bind)](Row& row) { bind(row, entries[row.index()]); }, options);
  }

  // `count` rows that find their data by `row.index()`.
  void showRows(std::string_view layoutName, size_t count, Bind bind, ListOptions options = {});
  // One row for each layout name.
  void showMixed(const std::vector<std::string>& layoutNames, Bind bind, ListOptions options = {});
  // Binds the rows on screen again, where they stand.
  void rebind();
  void clear();

  // Takes from a vertical view the room that its rows leave empty, and as much from each box that holds it up to
  // `box`, which keeps its middle: a popup that fits the rows it has. What stands above the view moves down with it.
  void shrinkToRows(Node& box);

  size_t size() const { return size_; }
  void scrollTo(size_t index);
  Point offset() const;
  // Restores an earlier `offset`, as far as the content reaches.
  void setOffset(Point offset);
  ScrollView& scrollView() const;

  void update() override;

 private:
  struct Rows;

  std::shared_ptr<Rows> rows_;
  size_t size_ = 0;
};
