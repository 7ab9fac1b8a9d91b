// Motion stones: planning steps on boards drawn as rows, and the moves that
// play them on the timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/components/LogCapture.h"
#include "vantrel/configurations/IGameConstants.h"
#include <set>

#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/mechanics/MechanicsLevel.h"

namespace {

using namespace mechanicstest;
using core::controllers::motion::MotionController;
using core::controllers::motion::MotionMove;
using stones::MotionStoneInfo;

Value motion(int type, Value extra = Value::map()) {
  Value data = Value::map({{"motionType", type}});
  for (const auto& [key, value] : extra.asMap()) data.set(key, value);
  return Value::map({{"motionData", data}});
}
// A type 1 stone with a road to walk. The road is set last, so it replaces one given in the
// extras.
Value start(Value road, Value extra = Value::map()) {
  extra.set("road", road);
  return motion(1, extra);
}

// Shorthands that stand in for the exploder and for a played move, so planning can be tested
// without running the timeline.
struct Motion : MechanicsLevel {
  using MechanicsLevel::MechanicsLevel;
  MotionController& controller() { return *get<MotionController>(); }
  // The result of infoOf is dereferenced unchecked, so call this only for a motion stone.
  MotionStoneInfo& info(GameStone* stone) { return *MotionController::infoOf(stone); }
  // A hit as the exploder gives it: one level less, then the controller plans.
  void hit(GameStone* stone, int times = 1) {
    // Planning follows each hit on its own. With three hits the third planning already sees the
    // steps of the first two, which several rows of StepTable depend on.
    for (int n = 0; n < times; ++n) {
      stone->setLevel(stone->getLevel() - 1);
      controller().updateMotion(stone, true);
    }
  }
  // "type" or "type@x,y" (the step's next cell) for each planned step.
  std::string plan(GameStone* stone, bool cells = false) {
    // An empty plan gives an empty string. A step without a next cell stays bare even when cells
    // are asked for, like the eat in "eat moved@1,0".
    std::string out;
    for (const auto& swap : info(stone).swaps) {
      if (!out.empty()) out += ' ';
      out += swap->getMotionType();
      if (cells && swap->getNextCell())
        out += "@" + std::to_string(swap->getNextCell()->posX()) + "," + std::to_string(swap->getNextCell()->posY());
    }
    return out;
  }
  // What the move's completion books when the steps were played.
  void completed(GameStone* stone) {
    auto& record = info(stone);
    // Only moved steps advance along the road: "eat moved moved" raises currentIndex by 2. The
    // count has to come before the list is cleared, and the stone itself stays in its cell on the
    // board.
    for (const auto& swap : record.swaps)
      if (swap->getMotionType() == stonesComponents::MotionSwap::MOVED) ++record.currentIndex;
    record.swaps.clear();
    record.created = false;
  }
};

const Value ROAD3 = positions({{1, 0}, {2, 0}, {3, 0}});
// An immovable stone that is no motion blocker (drawn as '.').
const Value LOCK = Value::map({{"red", 1}, {"allowedMove", 0}});

TEST(MotionPlanningTest, StepTable) {
  struct Case {
    const char* name;
    // This only points at its strings. They live as long as the `cases` array because each row is
    // brace-initialised in place; a Case copied out of that array must not outlive it.
    std::initializer_list<std::string> rows;
    std::vector<CellKeys> cells;
    std::function<void(Motion&, GameStone*)> act;
    const char* plan;
    // The level left after `act`. On ROAD3 the stone begins at 3, so one hit that is kept leaves 2
    // and one that is lost leaves 3 again.
    int level;
  };
  const Case cases[] = {
      {"a hit buys an eat and a step",
       {"????", "????"}, {{0, 0, start(ROAD3)}},
       [](Motion& m, GameStone* s) { m.hit(s); }, "eat moved", 2},
      {"a second hit extends the plan, no second eat",
       {"????", "????"}, {{0, 0, start(ROAD3)}},
       [](Motion& m, GameStone* s) { m.hit(s, 2); }, "eat moved moved", 1},
      {"a taken cell after planned steps keeps the hit",
       {"???.", "????"}, {{0, 0, start(ROAD3)}, {3, 0, LOCK}},
       [](Motion& m, GameStone* s) { m.hit(s, 3); }, "eat moved moved", 0},
      {"the next planning finds it taken: the hit is lost, no blocked step",
       {"???.", "????"}, {{0, 0, start(ROAD3)}, {3, 0, LOCK}},
       [](Motion& m, GameStone* s) {
         // The third hit finds (3, 0) taken but keeps its cost, leaving level 0 and two planned
         // moves. Completing them puts the stone's index just before (3, 0), so the next planning,
         // with no steps waiting, meets the lock at once, plans nothing and raises the level to 1.
         m.hit(s, 3);
         m.completed(s);
         m.controller().updateMotion(s);
       },
       "", 1},
      {"a motion blocker: eat, blocked, the hit is lost",
       {"????", "????"}, {{0, 0, start(ROAD3)}, {1, 0, Value::map({{"ice", 1}})}},
       [](Motion& m, GameStone* s) { m.hit(s); }, "eat blocked", 3},
      {"a standing column blocks",
       {"????", "????"},
       {{0, 0, start(ROAD3)}, {1, 0, Value::map({{"columnData", Value::map({{"area", positions({{1, 1}})}})}})}},
       [](Motion& m, GameStone* s) { m.hit(s); }, "eat blocked", 3},
      {"a portal with keys to take blocks",
       {"????", "????"},
       {{0, 0, start(positions({{1, 0}, {2, 0}}))}, {1, 0, motion(3, Value::map({{"id", 1}, {"keyCount", 2}}))},
        {3, 1, motion(4, Value::map({{"id", 1}, {"road", positions({{2, 1}})}}))}},
       [](Motion& m, GameStone* s) { m.hit(s); }, "eat blocked", 2},
      {"the neighbour flag refuses a diagonal jump",
       {"????", "????"}, {{0, 0, start(positions({{1, 1}, {2, 1}}), Value::map({{"neighbour", true}}))}},
       [](Motion& m, GameStone* s) { m.hit(s); }, "eat blocked", 2},
      {"a blocked road while a step is planned keeps the level",
       {"??.?", "????"}, {{0, 0, start(ROAD3)}, {2, 0, LOCK}},
       [](Motion& m, GameStone* s) { m.hit(s, 2); }, "eat moved", 1},
      {"a finish ends the plan",
       {"????", "????"}, {{0, 0, start(ROAD3)}, {2, 0, motion(2)}},
       [](Motion& m, GameStone* s) { m.hit(s, 3); }, "eat moved finish", 0},
      {"portal in and out, through the last exit of the id",
       {"?????", "?????", "?????", "?????"},
       {{0, 0, start(positions({{1, 0}, {2, 0}}))}, {2, 0, motion(3, Value::map({{"id", 1}}))},
        {4, 1, motion(4, Value::map({{"id", 1}, {"road", positions({{3, 1}})}}))},
        {3, 3, motion(4, Value::map({{"id", 1}, {"road", positions({{2, 3}})}}))}},
       [](Motion& m, GameStone* s) { m.hit(s, 2); }, "eat moved@1,0 portal_in@2,0 portal_out@4,1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Motion level(c.rows, c.cells);
    GameStone* stone = level.stone(0, 0);
    ASSERT_EQ(stone->stoneType(), StoneType::MOTION);
    c.act(level, stone);
    const bool cells = std::string(c.plan).find('@') != std::string::npos;
    EXPECT_EQ(level.plan(stone, cells), c.plan);
    EXPECT_EQ(stone->getLevel(), c.level);
  }
}

// One hit pays for both portal steps; entry and exit are paired by the id 4. No frame is played
// after the hit, so the count, the lock and the placeholder all come from planning.
TEST(MotionPlanningTest, PortalCountsAndLocksItsEntry) {
  Motion level({"????", "????"}, {{0, 0, start(positions({{1, 0}}))},
                                  {1, 0, motion(3, Value::map({{"id", 4}}))},
                                  {3, 1, motion(4, Value::map({{"id", 4}, {"road", positions({{2, 1}})}}))}});
  GameStone* stone = level.stone(0, 0);
  level.hit(stone);
  EXPECT_EQ(level.plan(stone), "eat portal_in portal_out");
  EXPECT_EQ(level.counter->getValue("motion_in_portal"), 1);
  EXPECT_TRUE(level.field->getCell(1, 0)->motionData->lockPortalIn);
  EXPECT_TRUE(level.controller().isLockPortal(level.field->getCell(1, 0)));
  // The entry's cell holds an empty placeholder that does not fall.
  EXPECT_TRUE(level.field->getCell(1, 0)->lockFall);
  EXPECT_EQ(level.stone(1, 0)->stoneType(), StoneType::EMPTY);
}

// While the exit cannot be used, a swap step takes the place of portal_out, and a later cycle end
// plans the way out once the exit is active.
TEST(MotionPlanningTest, AnExitOutsideTheActiveAreaIsResumedAtCycleEnds) {
  Motion level({"????", "????", "????", "????"},
               {{0, 0, start(positions({{1, 0}, {2, 0}}))}, {2, 0, motion(3, Value::map({{"id", 1}}))},
                {3, 3, motion(4, Value::map({{"id", 1}, {"road", positions({{2, 3}})}}))}});
  // Rows 0 to 2 are active: the exit lies below them.
  level.field->setActiveSize(4, 3);
  level.field->table()->setCamera(std::make_shared<camera::CameraItem>(2, 1));
  GameStone* stone = level.stone(0, 0);
  level.hit(stone, 2);
  EXPECT_EQ(level.plan(stone), "eat moved portal_in swap");
  // The move went through unseen and stays in the portal on its old road.
  level.completed(stone);
  // completed() does not set this flag, so the test sets it to mark the stone as waiting inside
  // the portal.
  level.info(stone).inPortal = true;
  level.controller().executeCycleEndMechanic();
  EXPECT_EQ(level.plan(stone), "swap");
  EXPECT_EQ(level.counter->getValue("motion_in_portal"), 1);
  level.completed(stone);
  level.controller().reset();
  level.field->setActiveSize(4, 4);
  level.controller().executeCycleEndMechanic();
  EXPECT_EQ(level.plan(stone), "portal_out");
  // Two cycle ends have run, and the reset() between them did not set the count back.
  EXPECT_EQ(level.controller().getCycleWithoutMove(), 2);
}

TEST(MotionPlanningTest, BonusRankingAndCellsAhead) {
  Motion level({"?????", "?????", "?????"},
               {{0, 0, start(positions({{1, 0}, {2, 0}, {3, 0}}))}, {0, 2, start(positions({{1, 2}}))}});
  GameStone* far = level.stone(0, 0);
  GameStone* done = level.stone(0, 2);
  level.info(done).currentIndex = 1;  // at the end of its road
  MotionController::StoneList stones{far->sharedFromThis<GameStone>(), done->sharedFromThis<GameStone>()};
  level.controller().updateBlokedPriority(stones);
  // The ranking reflects the road left: three cells ahead give -3, while a stone with none left
  // gets 1.
  EXPECT_EQ(far->antiPriority, -3);
  EXPECT_EQ(done->antiPriority, 1);
  std::string ahead;
  for (GameCell* cell : level.controller().getForwardCells())
    ahead += std::to_string(cell->posX()) + "," + std::to_string(cell->posY()) + " ";
  EXPECT_EQ(ahead, "1,0 2,0 3,0 ");
}

TEST(MotionPlanningTest, RoadPositionsOffTheTableEndTheRoad) {
  // The capture has to exist before the level, because the position is reported while the level is
  // being built.
  LogCapture log;
  Motion level({"????", "????"}, {{0, 0, start(positions({{1, 0}, {40, 0}, {2, 0}}))}});
  EXPECT_EQ(log.count("is off the table"), 1);
  GameStone* stone = level.stone(0, 0);
  level.hit(stone, 3);
  // The road is cut at (40, 0), so (2, 0) behind it is dropped too and three hits still give a
  // single step.
  EXPECT_EQ(level.plan(stone), "eat moved");
  EXPECT_EQ(stone->getLevel(), 2);
}

// Several start subtypes: the pick follows the level's seed, so two builds
// with one seed agree, and some seed picks each.
TEST(MotionPlanningTest, StartSubtypesFollowTheLevelSeed) {
  // The level is gone when this returns, so the effect pointer serves only as an identity and is
  // never read. The comparisons rely on an effect being one object shared across levels.
  auto effectWith = [](std::int32_t seed) {
    // The seed is written in the prepare callback, which runs before build(), so it is in place
    // when the subtype is picked.
    Motion level({"????"}, {{0, 0, start(positions({{1, 0}}), Value::map({{"subTypes", Value::array({1, 2, 3})}}))}},
                 {}, [seed](vantrel::FieldBuilderDO& input, LevelSource&) { input.replaySeed = seed; });
    return level.stone(0, 0)->effect();
  };
  EXPECT_EQ(effectWith(77), effectWith(77));
  std::set<const StoneEffect*> seen;
  for (std::int32_t seed = 1; seed < 40; ++seed) seen.insert(effectWith(seed));
  EXPECT_EQ(seen.size(), 3u);
}

// ---- the moves -------------------------------------------------------------

class Constants : public vantrel::configurations::IGameConstants {
 public:
  explicit Constants(std::string move) : _move(std::move(move)) {}
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const override { return nullptr; }
  std::string moveClass() const override { return _move; }

 private:
  std::string _move;
};

// The frames at which the motion stone's place changed after `steps` steps
// were paid for and planned at once (no hit, so no collect step first).
std::vector<int> stepFrames(Motion& level, int steps, int frames) {
  GameStone* stone = level.stone(0, 0);
  const int start = level.timeline->currentFrame();
  // All steps are paid for by lowering the level in one go, and a single planning call then turns
  // that into the whole plan.
  stone->setLevel(stone->getLevel() - steps);
  level.controller().updateMotion(stone);
  std::vector<int> out;
  int x = stone->posX(), y = stone->posY();
  for (int n = 0; n < frames; ++n) {
    level.frames(1);
    if (stone->posX() != x || stone->posY() != y) out.push_back(level.timeline->currentFrame() - start);
    x = stone->posX();
    y = stone->posY();
  }
  return out;
}

// At 100 frames a second the plain move makes its first step at 20 + 1 + 80 = 101, and each later
// one 67 + 10 = 77 frames on, at 178 and 255.
TEST(MotionMoveTest, DelaysOfBothClassesInFrames) {
  const Value road = positions({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  {
    Motion level({"?????", "?????"}, {{0, 0, start(road)}});
    Constants constants("com.tramlo.vantrel.game.core.controllers.motion.MotionMove");
    level.factory->constants = &constants;
    // 0.2 s to the move (its first step is filed in the frame after), 0.8 s
    // before the first step, then 0.67 s of view and 0.1 s before each later.
    EXPECT_EQ(stepFrames(level, 3, 400), (std::vector<int>{101, 178, 255}));
    // `constants` was declared after `level` and so is destroyed first; the pointer is cleared
    // before that happens.
    level.factory->constants = nullptr;
  }
  {
    // The lined move: 0.06 s gaps; three steps right make one run (0.5, 0.37,
    // 0.47 s).
    Motion level({"?????", "?????"}, {{0, 0, start(road)}});
    // First step at 20 + 1 + 6 = 27, then 27 + 50 + 6 = 83 and 83 + 37 + 6 = 126. The last 0.47 s
    // is view time after the final step, so it shows in no entry.
    EXPECT_EQ(stepFrames(level, 3, 400), (std::vector<int>{27, 83, 126}));
  }
}

// The marks are checked without playing the move: a lined move is created by hand, and
// updateLine() writes typeLine on the steps in the stone's own record.
TEST(MotionMoveTest, LinedRunMarks) {
  Motion level({"????", "????", "????", "????"},
               {{0, 0, start(positions({{1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}))}});
  GameStone* stone = level.stone(0, 0);
  level.hit(stone, 5);
  auto move = MotionMove::create("com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove",
                                 stone->sharedFromThis<GameStone>());
  move->updateLine();
  std::string marks;
  for (const auto& swap : level.info(stone).swaps)
    if (swap->getMotionType() == "moved") marks += (swap->typeLine.empty() ? "-" : swap->typeLine) + " ";
  // Two steps right form the first run. Of the three steps down, the one at the turn carries no
  // mark, and the two after it form the second run.
  EXPECT_EQ(marks, "_start _end - _start _end ");
  // With start and end the same there is no direction to work out: the flag then chooses between
  // RIGHT and null.
  EXPECT_EQ(MotionController::getDirection(1, 1, 1, 1, true), Direction::RIGHT);
  EXPECT_EQ(MotionController::getDirection(1, 1, 1, 1, false), nullptr);
}

// The next cell holds a second motion stone that has steps planned but never
// goes: the first waits 1 s at a time and gives up at the 30th wait.
TEST(MotionMoveTest, AHeldCellIsRetriedThenGivenUp) {
  Motion level({"????", "????"}, {{0, 0, start(ROAD3)}, {1, 0, start(positions({{1, 1}}))}});
  GameStone* stone = level.stone(0, 0);
  GameStone* holder = level.stone(1, 0);
  auto& held = level.info(holder);
  // Marked as having a move though none was created, so nothing plays this step and the cell stays
  // held.
  held.created = true;
  held.swaps.push_back(std::make_shared<stonesComponents::MotionSwap>(level.field->getCell(1, 0),
                                                                     level.field->getCell(1, 1), "moved"));
  level.hit(stone);
  int waits = 0;
  int frames = 0;
  for (; frames < 5000 && level.info(stone).created; ++frames) {
    level.frames(1);
    // The maximum is kept because lockCount is back at 0 once the move has given up.
    waits = std::max(waits, level.info(stone).lockCount);
  }
  // 29 waits are seen; the 30th ends the move in its own frame. Each wait is
  // 1 s plus the lined move's 0.06 s before a step.
  EXPECT_EQ(waits, 29);
  // The sum is 3250 frames, which leaves the loop's bound of 5000 as a stop for a move that does
  // not give up. One wait is 100 + 6 frames.
  EXPECT_NEAR(frames, 20 + 150 + 6 + 29 * 106, 3);
  EXPECT_FALSE(level.info(stone).created);
  EXPECT_EQ(level.info(stone).lockCount, 0);
  EXPECT_EQ(stone->posX(), 0);
  EXPECT_EQ(stone->getLevel(), 3);  // reset: the hit is lost
}

TEST(MotionMoveTest, AFinishExplodesTheStone) {
  Motion level({"????", "????"}, {{0, 0, start(positions({{1, 0}, {2, 0}}))}, {2, 0, motion(2)}});
  // Held by shared_ptr so that the stone and its record can still be read after the explosion has
  // taken it off the board.
  std::shared_ptr<GameStone> stone = level.field->getStone(0, 0);
  level.hit(stone.get(), 2);
  level.frames(600);
  EXPECT_TRUE(level.info(stone.get()).finished);
  EXPECT_NE(level.field->getStone(2, 0), stone);
}

}  // namespace
