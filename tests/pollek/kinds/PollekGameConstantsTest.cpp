/*
 * Checks the explosion wait and fall delay that building PollekGameConstants writes into the
 * shared StoneType objects. Each known type is compared with a table, or with the defaults when
 * the table has no entry for it.
 */
#include <gtest/gtest.h>

#include <map>

#include "pollek/configurations/PollekGameConstants.h"
#include "vantrel/game/StoneType.h"

using pollek::configurations::PollekGameConstants;
using vantrel::game::StoneType;

TEST(PollekGameConstants, StoneTimingsOfTheTitle) {
  struct Timing {
    bool wait;
    float delay;
  };
  using T = StoneType;
  const std::map<const StoneType*, Timing> expected = {
      {T::SWIRL, {true, 1.2f}},         {T::INKWELL, {true, 0.5f}},     {T::CRAFT_DESTROYED, {true, 0.3f}},
      {T::CRAFT, {true, 0.3f}},         {T::MOTION, {true, 0.3f}},      {T::PLATFORM_LEVER, {true, 0.15f}},
      {T::PLATFORM_BTN, {true, 1.2f}},  {T::HORN, {true, 0.5f}},        {T::FLOWER, {true, 0.52f}},
      {T::MILK, {false, 0.3f}},         {T::RUNE_ANY, {false, 1.3f}},   {T::RUNE_CLAW, {false, 1.3f}},
      {T::RUNE_BALL, {false, 1.3f}},    {T::RUNE_EYE, {false, 1.3f}},   {T::RUNE_PAW, {false, 1.3f}},
  };

  PollekGameConstants constants;
  // A second set of constants (or a second call) changes nothing more.
  PollekGameConstants again;
  again.initStoneTypeParams();

  for (const StoneType* t : StoneType::values()) {
    auto it = expected.find(t);
    // Types outside the table must keep no wait and 0.15 s, so tuning one more type fails here
    // until it is listed. PLATFORM_LEVER is listed for its wait alone, as its delay equals the
    // default.
    const Timing want = it == expected.end() ? Timing{false, 0.15f} : it->second;
    EXPECT_EQ(t->waitForExplosion, want.wait) << t->name();
    // Exact comparison works because both sides are floats.
    EXPECT_EQ(t->unlockFallDelay, want.delay) << t->name();
  }
  // 0.52 has no exact float; this is the value it is stored as.
  EXPECT_FLOAT_EQ(StoneType::FLOWER->unlockFallDelay, 0.5199999809f);
  // Lookups hand out the same tuned instances.
  EXPECT_TRUE(StoneType::getStoneType("swirl")->waitForExplosion);
}
