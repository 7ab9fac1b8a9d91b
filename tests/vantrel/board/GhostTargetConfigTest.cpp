/*
 * Checks the catalogue of ghost targets, first looking entries up by id and then matching them
 * against cells and stones. The matching test builds one 3 x 3 board on which each cell shows a
 * different condition, then asks chosen entries about chosen cells. Some conditions belong to the
 * cell and hold without a stone, others need one.
 */
#include <gtest/gtest.h>

#include "vantrel/support/BoardFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/StoneEffect.h"

using fixture::TestTable;
using vantrel::game::CellColor;
using vantrel::game::GhostTargetConfig;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

TEST(GhostTargetConfig, CatalogueLookups) {
  ASSERT_NE(GhostTargetConfig::getByID(18), nullptr);
  EXPECT_EQ(GhostTargetConfig::getByID(18)->label(), "Бант");
  EXPECT_EQ(GhostTargetConfig::getByID(26)->toString(), "Мороженое");
  for (int id : {9, 0, 27, -1}) EXPECT_EQ(GhostTargetConfig::getByID(id), nullptr) << id;

  const auto& active = GhostTargetConfig::getActiveItems();
  // Compares addresses: repeated calls hand out the same list.
  EXPECT_EQ(&active, &GhostTargetConfig::getActiveItems());
  ASSERT_EQ(active.size(), 25u);
  // The list is not sorted by id: counting up from 1 without 9, index 16 would hold 18.
  EXPECT_EQ(active[16]->id(), 25);
  EXPECT_EQ(active.front()->id(), 1);
  EXPECT_EQ(active.back()->id(), 26);
  for (const GhostTargetConfig* entry : active) {
    EXPECT_TRUE(entry->active());
    EXPECT_EQ(entry->icon(), nullptr);
    EXPECT_EQ(entry->isMuseRoad(), entry->id() == 23);
  }
}

TEST(GhostTargetConfig, MatchesByTheFirstConditionItCarries) {
  TestTable table(3, 3);
  auto* puddle = table.getCell(0, 0);
  puddle->puddleLevel = 1;
  auto* markedStone = table.put(1, 0, StoneType::RED);
  markedStone->mark = true;
  auto* icedEmpty = table.getCell(2, 0);
  icedEmpty->iceLevel = 1;
  table.put(0, 1, StoneType::BLUE, StoneEffect::HORIZONTAL);
  table.put(1, 1, StoneType::BLUE, StoneEffect::SQUARE_HORIZONTAL);
  // A colour bomb reports its own kind, whatever colour it was given.
  table.put(2, 1, StoneType::RED, StoneEffect::SUPER);
  table.put(0, 2, StoneType::RED);
  auto* colored = table.getCell(1, 2);
  colored->cellColor = CellColor::LIGHT;
  auto* poster = table.getCell(2, 2);
  poster->activePoster = true;

  auto match = [&](int id, int x, int y) {
    auto* cell = table.getCell(x, y);
    // The stone pointer is null for an empty cell, so an entry has to test it before use.
    return GhostTargetConfig::getByID(id)->matchCellAndStone(*cell, cell->getStone().get());
  };
  EXPECT_TRUE(match(19, 0, 0));
  EXPECT_FALSE(match(19, 1, 0)) << "a marked stone without puddle";
  EXPECT_TRUE(match(18, 1, 0));
  EXPECT_FALSE(match(18, 0, 2));
  EXPECT_TRUE(match(20, 2, 0)) << "ice with no stone";
  // This entry needs a stone, so the iced but empty cell does not match.
  EXPECT_FALSE(match(1, 2, 0)) << "no stone";
  EXPECT_TRUE(match(10, 0, 1));
  // SQUARE_HORIZONTAL is an effect of its own and does not count as HORIZONTAL.
  EXPECT_FALSE(match(10, 1, 1));
  EXPECT_TRUE(match(1, 0, 2));
  // The stone at (2, 1) was made red, yet its SUPER effect takes it out of the red entry and into
  // entry 12.
  EXPECT_FALSE(match(1, 2, 1));
  EXPECT_TRUE(match(12, 2, 1));
  EXPECT_TRUE(match(21, 1, 2));
  EXPECT_FALSE(match(21, 0, 2));
  EXPECT_TRUE(match(24, 2, 2));
  EXPECT_FALSE(match(24, 2, 0)) << "ice outside a poster";
}
