/*
 * Checks how EaseData lays out its constructor arguments, which entry names it knows and how its
 * sorter orders entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "vantrel/domain/EaseData.h"
#include "vantrel/misc/sort/EaseDataRSorter.h"

using vantrel::domain::EaseData;

TEST(EaseData, BuildsTypesAndCountsFromTheTwoPairs) {
  // Both counts come before both types, and they pair up by index: "red" with 10, "any" with 5.
  EaseData ease("low", 2, 10, 5, "red", "any", 3, 100);
  EXPECT_EQ(ease.key, "low");
  EXPECT_EQ(ease.r, 2);
  EXPECT_EQ(ease.sm, 3);
  EXPECT_EQ(ease.ai, 100);
  EXPECT_EQ(ease.types, (std::vector<std::string>{"red", "any"}));
  EXPECT_EQ(ease.counts, (std::vector<std::int32_t>{10, 5}));
  EXPECT_TRUE(ease.haveType(EaseData::ANY_TYPE));
  EXPECT_TRUE(ease.haveType("red"));
  // "any" is matched as a plain word and does not stand in for other types.
  EXPECT_FALSE(ease.haveType(EaseData::FLOWER_TYPE));
  EXPECT_TRUE(EaseData("x", 0, 1, 1, "blue", "flower_ease").haveType("flower_ease"));
}

TEST(EaseData, KnowsTheFiveEntryNamesInOrder) {
  EXPECT_EQ(EaseData::TYPES_EASE, (std::vector<std::string_view>{"low", "medium", "high", "mega", "giga"}));
}

TEST(EaseData, SortsByLoseStreak) {
  vantrel::misc::sort::EaseDataRSorter<EaseData> sorter;
  std::vector<std::shared_ptr<EaseData>> eases = {std::make_shared<EaseData>("high", 5),
                                                  std::make_shared<EaseData>("low", 1),
                                                  std::make_shared<EaseData>("medium", 3)};
  // The sorter answers with a sign, while std::sort wants a bool, hence the test for below zero.
  // The second argument decides: 1, 3, 5.
  std::sort(eases.begin(), eases.end(), [&](const auto& a, const auto& b) { return sorter.compare(a, b) < 0; });
  EXPECT_EQ(eases[0]->key, "low");
  EXPECT_EQ(eases[2]->key, "high");
  EXPECT_EQ(sorter.compare(eases[1], eases[1]), 0);
}
