/*
 * Checks that the lookups of GameConfig answer unknown keys with an empty result, and that picture
 * lists repeat their last entry.
 */
#include "config/GameConfig.h"

#include <gtest/gtest.h>

#include "config/Quality.h"

namespace {

using namespace GameConfig;

TEST(GameConfig, LookupsEndWhereTheirKeysDo) {
  EXPECT_EQ(PartOrder(2), 1);
  EXPECT_EQ(PartOrder(5), 10);
  EXPECT_EQ(QualityImage(5), "UI/MainScene/UI/u_Icobg05.png");
  EXPECT_EQ(QualityColor(3), (::Color{14, 157, 213}));
  EXPECT_EQ(ProfessionIcon(1002), "UI/Program/u_IcoHunter.png");
  // None of these is a key of the lookups below, which must return nothing instead of reading past
  // their data.
  for (const int outside : {-1, 0, 11, 2001}) {
    EXPECT_FALSE(PartOrder(outside));
    EXPECT_FALSE(QualityColor(outside));
    EXPECT_EQ(QualityImage(outside), "");
    EXPECT_EQ(ProfessionIcon(outside), "");
    EXPECT_EQ(common::getQuality(outside), QualityInfo::NoQuality);
  }
}

TEST(GameConfig, TheLastPictureServesForLaterPlaces) {
  // Place 5 has the last picture, so 9 falls back to it.
  EXPECT_EQ(CSRankPic(9), CSRankPic(5));
  EXPECT_NE(CSRankPic(4), CSRankPic(5));
  EXPECT_EQ(RechargeItemFrame(7), RechargeItemFrame(6));
}

}  // namespace
