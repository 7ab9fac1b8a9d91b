// A board's motion stones each start a move at a cycle end, and a stone out
// of a portal looks for its entry: the motion controller's set-up leaves idle
// blocks for every stone's move at once and room for the entry search, so a
// move makes neither. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/timeline/actions/view/MotionPortalOutAction.h"
#include "vantrel/mechanics/MechanicsLevel.h"

namespace {

using namespace mechanicstest;
using core::controllers::motion::MotionMove;
using testsupport::allocations;
using timeline::actions::view::MotionPortalOutAction;

Value motion(int type, Value extra) {
  Value data = Value::map({{"motionType", type}});
  for (const auto& [key, value] : extra.asMap()) data.set(key, value);
  return Value::map({{"motionData", data}});
}

TEST(MotionRoom, EveryMotionStonesMoveAndAPortalsEntrySearchTakeWhatTheSetUpKept) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  const Value road = Value::map({{"road", positions({{1, 0}})}});
  MechanicsLevel level({"????", "????", "????"},
                       {{0, 0, motion(1, road)},
                        {0, 1, motion(1, Value::map({{"road", positions({{1, 1}})}}))},
                        {0, 2, motion(1, Value::map({{"road", positions({{1, 2}})}}))},
                        {2, 0, motion(3, Value::map({{"id", 4}}))},
                        {3, 2, motion(4, Value::map({{"id", 4}, {"road", positions({{2, 2}})}}))}});
  const std::string lined = "com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove";
  std::vector<GameStonePtr> stones;
  for (int y = 0; y < 3; ++y) stones.push_back(level.field->getCell(0, y)->getStone());
  std::vector<std::shared_ptr<MotionMove>> moves;
  moves.reserve(stones.size());
  MotionPortalOutAction out(stones[0], stones[1], {}, level.field.get());
  GameCell* exit = level.field->getCell(3, 2);

  const long before = allocations.load();
  for (const GameStonePtr& stone : stones) moves.push_back(MotionMove::create(lined, stone));
  GameCell* entry = out.getPortalIn(exit);
  EXPECT_EQ(allocations.load() - before, 0);
  for (const auto& move : moves) EXPECT_NE(move, nullptr);
  EXPECT_EQ(entry, level.field->getCell(2, 0));
}

}  // namespace
