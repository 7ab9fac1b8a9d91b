/*
 * Checks the fixed kinds a cell or a score can have: colours, drop arrows, clinches and star
 * levels. Their instances are shared and compared by pointer, so a lookup has to return the very
 * object the constant names. Unknown input is answered differently by kind: colours and star
 * indexes give null, arrow names fall back to NONE, and clinch ids outside the table block
 * nothing.
 */
#include <gtest/gtest.h>

#include "vantrel/game/CellColor.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/ClinchData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/data/StarLevel.h"

using vantrel::game::CellColor;
using vantrel::game::CellDropArrowType;
using vantrel::game::ClinchData;
using vantrel::game::Direction;
using vantrel::game::data::StarLevel;

namespace {
// Anything with getDropArrow() serves as a cell's drop data.
struct FakeDrop {
  const CellDropArrowType* arrow;
  const CellDropArrowType* getDropArrow() const { return arrow; }
};
}  // namespace

TEST(CellColor, ExactLookup) {
  EXPECT_EQ(CellColor::LIGHT->nameColor(), "colorCell1");
  EXPECT_EQ(CellColor::DARKNESS->nameColor(), "colorCell2");
  EXPECT_EQ(CellColor::getColor("colorCell1"), CellColor::LIGHT);
  EXPECT_EQ(CellColor::getColor("colorCell2"), CellColor::DARKNESS);
  // Names match exactly, including case, and the constant's own identifier is not a lookup name.
  for (const char* name : {"colorcell1", "", "colorCell3", "LIGHT"}) {
    EXPECT_EQ(CellColor::getColor(name), nullptr) << name;
    EXPECT_FALSE(CellColor::isColor(name)) << name;
  }
  EXPECT_TRUE(CellColor::isColor("colorCell2"));
}

TEST(CellDropArrowType, LookupAndTests) {
  using A = CellDropArrowType;
  EXPECT_EQ(A::getCellDropArrowType("special_single"), A::SPECIAL_SINGLE);
  EXPECT_EQ(A::getCellDropArrowType("regular"), A::REGULAR);
  EXPECT_EQ(A::getCellDropArrowType("none"), A::NONE);
  // Unlike colours, an unknown or empty name gives a usable object here, so callers cannot tell it
  // from a real "none" by the result.
  EXPECT_EQ(A::getCellDropArrowType("arrow"), A::NONE);
  EXPECT_EQ(A::getCellDropArrowType(""), A::NONE);

  struct Row {
    const CellDropArrowType* arrow;
    bool has, special, visible, surrounded;
  };
  // The special kinds count as arrows but not as visible ones, which leaves REGULAR as the visible
  // one. SPECIAL_SURROUNDED does not count as having an arrow and answers to its own test alone.
  const Row rows[] = {
      {A::NONE, false, false, false, false},
      {A::REGULAR, true, false, true, false},
      {A::SPECIAL, true, true, false, false},
      {A::SPECIAL_SINGLE, true, true, false, false},
      {A::SPECIAL_SURROUNDED, false, false, false, true},
  };
  for (const Row& r : rows) {
    FakeDrop drop{r.arrow};
    // Puts the arrow's name into a failure message, since all rows share the same four checks.
    SCOPED_TRACE(std::string(r.arrow->name()));
    EXPECT_EQ(A::hasDropArrow(&drop), r.has);
    EXPECT_EQ(A::isSpecialDropArrow(&drop), r.special);
    EXPECT_EQ(A::isVisibleDropArrow(&drop), r.visible);
    EXPECT_EQ(A::isSpecialDropArrowsSurrounded(&drop), r.surrounded);
  }
  // The null pointer needs a type: the tests accept any drop data class, and a bare nullptr would
  // not tell them which.
  const FakeDrop* none = nullptr;
  EXPECT_FALSE(A::hasDropArrow(none));
  EXPECT_FALSE(A::isSpecialDropArrow(none));
  EXPECT_FALSE(A::isVisibleDropArrow(none));
  EXPECT_FALSE(A::isSpecialDropArrowsSurrounded(none));
}

TEST(ClinchData, BlockedDirections) {
  using D = Direction;
  const auto& table = ClinchData::CLINCHES();
  // Ids 0 to 8; the loop further down goes one past each end, to -1 and 9.
  ASSERT_EQ(table.size(), 9u);
  EXPECT_TRUE(table.at(ClinchData::CLINCH_EMPTY).empty());
  EXPECT_EQ(table.at(ClinchData::CLINCH_DIAGONAL_TOP).size(), 3u);

  for (const Direction* d : D::DIRECTIONS) EXPECT_FALSE(ClinchData::blocked(0, d));
  // EMPTY is asked about as well as the listed directions.
  EXPECT_FALSE(ClinchData::blocked(0, D::EMPTY));
  struct Case {
    int id;
    const Direction* d;
    bool blocked;
  };
  // A blocked side does not block the diagonals next to it, nor the other way round: id 1 stops
  // BOTTOM but not BOTTOM_LEFT, id 5 stops both lower diagonals but not LEFT.
  const Case cases[] = {
      {1, D::BOTTOM, true},       {1, D::BOTTOM_LEFT, false}, {2, D::TOP, true},          {3, D::LEFT, true},
      {4, D::RIGHT, true},        {4, D::LEFT, false},        {5, D::BOTTOM_LEFT, true},  {5, D::BOTTOM_RIGHT, true},
      {5, D::LEFT, false},        {6, D::TOP_LEFT, true},     {6, D::BOTTOM, false},      {7, D::TOP_LEFT, true},
      {7, D::RIGHT, false},       {8, D::BOTTOM_RIGHT, true}, {8, D::TOP_LEFT, false},
      // Ids the table does not have block nothing.
      {9, D::BOTTOM, false},      {-1, D::TOP, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ClinchData::blocked(c.id, c.d), c.blocked) << c.id << " " << c.d->name();
  // The answers are the table's, for every id and direction.
  for (int id = -1; id <= 9; ++id) {
    for (const Direction* d : D::DIRECTIONS) {
      // Looked up with find because at() would throw for -1 and 9, and operator[] is not available
      // on a const table.
      const auto set = table.find(id);
      const bool inTable = set != table.end() && set->second.count(d) != 0;
      EXPECT_EQ(ClinchData::blocked(id, d), inTable) << id << " " << d->name();
    }
    // A null direction is not blocked, even for ids that do block something.
    EXPECT_FALSE(ClinchData::blocked(id, nullptr)) << id;
  }
}

TEST(StarLevel, InstancesAndLookup) {
  EXPECT_EQ(StarLevel::GOLD_INDEX, 3);
  const char* names[] = {"starNone", "starBronze", "starSilver", "starGold"};
  // A star's value is its place in STARS, so byIndex and the array have to keep the same order,
  // from none up to gold.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(StarLevel::STARS[i]->value(), i);
    EXPECT_EQ(StarLevel::STARS[i]->name(), names[i]);
    EXPECT_EQ(StarLevel::byIndex(i), StarLevel::STARS[i]);
  }
  EXPECT_EQ(StarLevel::byIndex(2), StarLevel::SILVER);
  EXPECT_EQ(StarLevel::byIndex(4), nullptr);
  EXPECT_EQ(StarLevel::byIndex(-1), nullptr);
}

TEST(StarLevel, GetStarFromGoldDownwards) {
  struct Case {
    int score, gold, silver, bronze;
    const StarLevel* expected;
  };
  // Reaching a threshold exactly is enough, and the highest star reached wins: 99 misses gold at
  // 100 but passes silver at 50. With all thresholds at 0 a score of 0 is already gold, while -1
  // reaches none. In the last row 5 misses gold at 10 and gets silver at 1, although bronze asks
  // for 100.
  const Case cases[] = {
      {100, 100, 50, 10, StarLevel::GOLD}, {99, 100, 50, 10, StarLevel::SILVER}, {10, 100, 50, 10, StarLevel::BRONZE},
      {9, 100, 50, 10, StarLevel::NONE},   {0, 0, 0, 0, StarLevel::GOLD},         {5000, 0, 0, 0, StarLevel::GOLD},
      {-1, 0, 0, 0, StarLevel::NONE},
      // Thresholds out of order: reaching gold still gives gold.
      {20, 10, 50, 100, StarLevel::GOLD},  {5, 10, 1, 100, StarLevel::SILVER},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StarLevel::getStar(c.score, c.gold, c.silver, c.bronze), c.expected)
        << c.score << " " << c.gold << "/" << c.silver << "/" << c.bronze;
}
