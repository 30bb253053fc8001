// What the player sees of a stage list once its page has opened: where its content stands in the view, and its
// newest row with the note under it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/scene/Layout.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/ScrollView.h"
#include "host/script/Dump.h"

struct StageListSight {
  StageListSight(const ScrollView& list, const std::string& note)
      : view(list.worldBounds()), content(list.container().worldBounds()) {
    const ReViScrollViewFacade* rows = list.facade();
    if (!rows || rows->entries().empty()) return;
    rowCount = rows->entries().size();
    if (const Layout* row = rows->viewOf(rowCount - 1)) {
      newest = row->worldBounds();
      noteBounds = labelBounds(*row, note);
    }
  }

  // Up to three rows stand from the top of the view; more are turned to their end, and the newest row and its note
  // are in view either way.
  void expectOpened() const {
    constexpr size_t kRowsShownFromTheTop = 3;
    if (rowCount > kRowsShownFromTheTop && content.height > view.height) {
      EXPECT_NEAR(content.y, view.y, kSlack) << "the end of the list is not at the bottom of the view";
    } else {
      EXPECT_NEAR(content.top(), view.top(), kSlack) << "the list does not start at the top of the view";
    }
    ASSERT_TRUE(newest) << "the newest row is out of sight";
    EXPECT_TRUE(holds(*newest)) << "the newest row runs from " << newest->y << " to " << newest->top();
    ASSERT_TRUE(noteBounds) << "the newest row has no note";
    EXPECT_TRUE(holds(*noteBounds)) << "the note stands at " << noteBounds->y;
  }

  bool holds(const Rect& rect) const { return rect.y >= view.y - kSlack && rect.top() <= view.top() + kSlack; }

  static std::optional<Rect> labelBounds(const Node& node, const std::string& text) {
    if (node.kind() == NodeKind::Label && NodeState::of(node).text == text) return node.worldBounds();
    for (const auto& child : node.children()) {
      if (auto found = labelBounds(*child, text)) return found;
    }
    return std::nullopt;
  }

  static constexpr float kSlack = 0.5f;
  Rect view;
  Rect content;
  size_t rowCount = 0;
  std::optional<Rect> newest;
  std::optional<Rect> noteBounds;
};
