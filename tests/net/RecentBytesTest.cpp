// The count of recent bytes that tells a busy link and a long packet still arriving.
#include "host/net/RecentBytes.h"

#include <gmock/gmock.h>

namespace {

TEST(RecentBytes, CountsWhatTheLooksOfTheLastWindowFoundAndNoMore) {
  RecentBytes recent(4);
  recent.restart(0);
  // Looks ten times a second, finding 100 bytes at each.
  std::uint64_t count = 0;
  for (int look = 1; look <= 100; ++look) recent.look(look / 10.0, count += 100);
  EXPECT_EQ(recent.gained(), 4000u);

  // Bytes that a long look finds count for a whole window after it, and no longer.
  recent.look(100, count += 50);
  EXPECT_EQ(recent.gained(), 50u);
  recent.look(103.9, count);
  EXPECT_EQ(recent.gained(), 50u);
  recent.look(104, count);
  EXPECT_EQ(recent.gained(), 0u);
}

TEST(RecentBytes, ACountThatFallsBeginsAgain) {
  RecentBytes recent(30);
  recent.restart(0, 5000);
  recent.look(1, 6000);
  EXPECT_EQ(recent.gained(), 1000u);
  recent.look(2, 300);
  EXPECT_EQ(recent.gained(), 0u);
  recent.look(3, 800);
  EXPECT_EQ(recent.gained(), 500u);
}

}  // namespace
