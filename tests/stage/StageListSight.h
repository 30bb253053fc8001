// What the player sees of a stage list once its page has opened: its view on the screen and the rows in it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/scene/Layout.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/ScrollView.h"

struct StageListSight {
  explicit StageListSight(const ScrollView& list)
      : view(list.worldBounds()), hiddenBelow(std::max(0.f, -list.contentOffset().y)) {
    const ReViScrollViewFacade* rows = list.facade();
    if (!rows) return;
    for (size_t i = 0; i < rows->entries().size(); ++i) {
      const Layout* row = rows->viewOf(i);
      if (!row) continue;
      const Rect bounds = row->worldBounds();
      if (bounds.y < view.top() && bounds.top() > view.y) inSight.push_back(bounds);
      if (i + 1 == rows->entries().size()) newestTitle = row->getVarNode("mMapName")->worldBounds();
    }
  }

  bool holds(const Rect& rect) const {
    constexpr float kSlack = 0.5f;
    return rect.y >= view.y - kSlack && rect.top() <= view.top() + kSlack;
  }

  // The row at the top of the view is whole, its title clear of what stands above the list, and so is the title of
  // the newest row at the bottom.
  void expectWhole() const {
    ASSERT_FALSE(inSight.empty());
    EXPECT_TRUE(holds(inSight.front())) << "the top row runs " << inSight.front().top() - view.top() << " above";
    EXPECT_TRUE(holds(newestTitle)) << "the newest title stands at " << newestTitle.y;
    // No further from the end than the top row needs.
    EXPECT_LT(hiddenBelow, inSight.front().height);
  }

  Rect view;
  // Of the content, below the view.
  float hiddenBelow;
  // From the top of the screen down.
  std::vector<Rect> inSight;
  Rect newestTitle;
};
