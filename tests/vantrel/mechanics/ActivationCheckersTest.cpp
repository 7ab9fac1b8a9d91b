// The activation checkers of platforms, conveyors and swap blocks over a real
// level counter and board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/cycle/CycleFixture.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorActivityActivationChecker.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorPeriodicalActivationChecker.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorTrigerActivationChecker.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/activation/ActivityActivationChecker.h"
#include "vantrel/game/core/controllers/platform/activation/PeriodicalActivationChecker.h"
#include "vantrel/game/core/controllers/platform/activation/TrigerActivationChecker.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/activation/SwapblockPeriodicalActivationChecker.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace {

using namespace vantrel::game;
using namespace vantrel::game::core::controllers;
using foundation::Value;

// A 4 x 4 board on which the tests place platforms, belts and swap blocks by hand. Time passes
// only through move(), trigger() and direct changes to the counter.
struct Board : cycletest::Level {
  Board() : cycletest::Level({"????", "????", "????", "????"}, {}) {}
  template <class T>
  std::shared_ptr<T> checker() {
    // The checker has to be injected before use: that ties it to this level's counter and
    // dispatcher, the ones move() and trigger() work on.
    auto made = std::make_shared<T>();
    wiring.injector->injectInto(made);
    return made;
  }
  // One move of the player.
  void move() { counter->addCounterValue(LevelCounter::MOVE_COUNT, 1); }
  void trigger(int id) {
    auto data = std::make_shared<stonesComponents::PlatformTriggerData>();
    data->id = id;
    // Listeners are found by the event's name, so its spelling has to stay as it is here.
    vantrel::graphics::M3GameEvent event("destroyedTrigerStone", Value(data));
    wiring.dispatcher->dispatchEvent(event);
  }
  std::shared_ptr<platform::Platform> platformAt(int x, int y, Value data) {
    return std::make_shared<platform::Platform>(field->getCell(x, y),
                                                std::make_shared<stonesComponents::PlatformData>(data));
  }
};

Value positions(std::initializer_list<std::pair<int, int>> list) {
  Value out = Value::array();
  for (auto [x, y] : list) out.push(Value::map({{"x", x}, {"y", y}}));
  return out;
}

// Which of the first `moves` player moves find the object due, when it moves
// each time it is due.
template <class Checker, class Object>
std::string dueMoves(Board& board, Checker& checker, Object* object, int moves) {
  std::string out;
  for (int n = 1; n <= moves; ++n) {
    board.move();
    // The direction is read after check() and before the object steps on, so "5b" means that the
    // step due at move 5 is a backward one.
    if (checker.check(object)) {
      out += std::to_string(n) + (object->backward ? "b " : " ");
      // The checker is told of the move while the object still stands at its old position; the
      // object is advanced afterwards. Periods are counted from this call, so the next due move
      // depends on it.
      checker.moved(object);
      // Stands in for the real movement, which the checkers do not perform. A platform keeps its
      // place as an index on its path, a swap block as a number of moves made, so each type needs
      // its own way to advance.
      if constexpr (std::is_same_v<Object, platform::Platform>) {
        object->addMoveCandidates({});
        object->incrementCurrentIndex();
        object->reset();
      } else {
        object->addMoveCount(1);
      }
    }
  }
  return out;
}

TEST(ActivationCheckersTest, PeriodicalFamilies) {
  struct Case {
    const char* name;
    Value data;
    int moves;
    const char* due;
  };
  const Value path3 = positions({{1, 0}, {2, 0}, {3, 0}});  // with the start: 4 positions
  // With periods 2 and 3 the object is due at 2, then at 2+3=5, 5+2=7 and 7+3=10, the list
  // starting over when it runs out. On the path of 4 positions, three steps of period 1 reach the
  // far end at move 3, three backward steps of period 2 fall on 5, 7 and 9, and the forward period
  // applies again from move 10.
  const Case cases[] = {
      {"period list in turn", Value::map({{"period", Value::array({2, 3})}}), 10, "2 5 7 10 "},
      {"back and forth on a path of 4, own periods",
       Value::map({{"typeMove", 2}, {"period", Value::array({1})}, {"backwardPeriod", Value::array({2})}, {"path", path3}}),
       12, "1 2 3 5b 7b 9b 10 11 12 "},
      {"back and forth without backward periods is never backward",
       Value::map({{"typeMove", 2}, {"period", Value::array({1})}, {"path", path3}}), 5, "1 2 3 4 5 "},
      {"an empty period list is due at every check", Value::map({{"period", Value::array()}}), 3, "1 2 3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new board for each case, so that no moves or counters carry over from the case before.
    Board board;
    auto checker = board.checker<platform::activation::PeriodicalActivationChecker>();
    auto object = board.platformAt(0, 0, c.data);
    checker->addPlatforms(object.get());
    EXPECT_EQ(dueMoves(board, *checker, object.get(), c.moves), c.due);
  }

  // The same rules for swap blocks, on their own counters.
  Board board;
  auto swapChecker = board.checker<swapblock::activation::SwapblockPeriodicalActivationChecker>();
  auto data = std::make_shared<stonesComponents::SwapblockData>(
      Value::map({{"typeMove", 2}, {"period", Value::array({1})}, {"backwardPeriod", Value::array({2})}}));
  swapblock::Swapblock block(data);
  // Four cells, the first being the start, give the same path length as the platform case and so
  // the same turning point after three steps.
  for (int x = 0; x < 4; ++x) block.addPathCell(board.field->getCell(x, 1));
  EXPECT_EQ(dueMoves(board, *swapChecker, &block, 9), "1 2 3 5b 7b 9b ");
  // The block's moves are counted under its own key, with forward and backward moves apart: three
  // of the six due moves went each way.
  EXPECT_EQ(board.counter->getValue("swapblock_moved" + block.key), 3);
  EXPECT_EQ(board.counter->getValue("swapblock_moved_back" + block.key), 3);

  // Data without period lists takes the defaults: every move, never backward.
  swapblock::Swapblock plain(std::make_shared<stonesComponents::SwapblockData>(Value::map({{"typeMove", 2}})));
  for (int x = 0; x < 4; ++x) plain.addPathCell(board.field->getCell(x, 2));
  // Five moves go beyond the three steps that reach the end of the path, so a backward move would
  // show up as a "b" from the fourth on.
  EXPECT_EQ(dueMoves(board, *swapChecker, &plain, 5), "1 2 3 4 5 ");

  // A conveyor counts the opponent's moves as well.
  auto beltChecker = board.checker<conveyor::activation::ConveyorPeriodicalActivationChecker>();
  conveyor::Conveyor belt(board.field->getCell(0, 2),
                          std::make_shared<stonesComponents::ConveyorData>(Value::map({{"period", 2}})));
  // Starts the belt's count here, after the 14 player moves already made on this board. The
  // player's next move is then 1 of 2, and the opponent's move completes the period.
  beltChecker->moved(&belt);
  board.move();
  EXPECT_FALSE(beltChecker->check(&belt));
  board.counter->addCounterValue(LevelCounter::AI_MOVE_COUNT, 1);
  EXPECT_TRUE(beltChecker->check(&belt));
}

TEST(ActivationCheckersTest, BackAndForthOnOnePositionIsRefusedAndNeverBackward) {
  Board board;
  // Must exist before the platform is made and added, or the message would be missed.
  LogCapture log;
  auto checker = board.checker<platform::activation::PeriodicalActivationChecker>();
  // Without a path the platform has just its starting position and no far end to turn at. The
  // backward period of 5 therefore never applies, and the platform is due at every move by its
  // forward period of 1.
  auto object = board.platformAt(
      0, 0, Value::map({{"typeMove", 2}, {"period", Value::array({1})}, {"backwardPeriod", Value::array({5})}}));
  checker->addPlatforms(object.get());
  EXPECT_EQ(log.count("never moves backward"), 1);
  EXPECT_EQ(dueMoves(board, *checker, object.get(), 3), "1 2 3 ");
}

TEST(ActivationCheckersTest, TriggersGiveOneStepPerTriggerToEveryObjectOfTheId) {
  Board board;
  auto platforms = board.checker<platform::activation::TrigerActivationChecker>();
  auto belts = board.checker<conveyor::activation::ConveyorTrigerActivationChecker>();
  auto first = board.platformAt(0, 0, Value::map({{"id", 7}}));
  auto second = board.platformAt(1, 0, Value::map({{"id", 7}}));
  auto other = board.platformAt(2, 0, Value::map({{"id", 8}}));
  for (auto* p : {first.get(), second.get(), other.get()}) platforms->addPlatforms(p);
  conveyor::Conveyor belt(board.field->getCell(0, 3),
                          std::make_shared<stonesComponents::ConveyorData>(Value::map({{"id", 7}})));
  belts->add(&belt);

  board.trigger(9);
  EXPECT_FALSE(platforms->isAnyActivated());
  board.trigger(7);
  // A second trigger before the steps are taken adds to the first, so each object with id 7 is
  // owed two steps.
  board.trigger(7);
  EXPECT_TRUE(platforms->isAnyActivated());
  EXPECT_TRUE(platforms->check(first.get()));
  EXPECT_EQ(platforms->steps(first.get()), 2);
  EXPECT_EQ(platforms->steps(second.get()), 2);
  EXPECT_FALSE(platforms->check(other.get()));
  EXPECT_EQ(belts->steps(&belt), 2);
  // Each checker keeps its own steps: clearing the platforms' checker leaves the belt still
  // activated by the same triggers.
  platforms->clear();
  EXPECT_FALSE(platforms->isAnyActivated());
  EXPECT_FALSE(platforms->check(first.get()));
  EXPECT_TRUE(belts->check(&belt));
  // After destroy() a checker no longer reacts to the event, so the next trigger activates nothing
  // although its id matches.
  platforms->destroy();
  belts->destroy();
  board.trigger(7);
  EXPECT_FALSE(platforms->isAnyActivated());
}

TEST(ActivationCheckersTest, ActivityTakesThePlayersExplosionsOnce) {
  Board board;
  auto checker = board.checker<platform::activation::ActivityActivationChecker>();
  auto belts = board.checker<conveyor::activation::ConveyorActivityActivationChecker>();
  auto object = board.platformAt(0, 0, Value::map({{"union", positions({{1, 0}, {2, 0}})}}));
  object->addUnion(board.field->getCell(1, 0));
  object->addUnion(board.field->getCell(2, 0));
  checker->addPlatforms(object.get());
  conveyor::Conveyor belt(board.field->getCell(0, 3), std::make_shared<stonesComponents::ConveyorData>());
  belt.addUnion(board.field->getCell(0, 3));
  belts->add(&belt);

  auto explosionAt = [&](int x, int y) { return std::make_shared<Explosion>(board.field->getStone(x, y)); };
  // A cascade: neither the explosion nor its parent is the player's.
  auto cascade = explosionAt(1, 0);
  auto parent = explosionAt(3, 3);
  cascade->parentExplosion = parent;
  checker->updateExplosion(cascade.get());
  EXPECT_FALSE(checker->isAnyActivated());

  // The player's match hits three cells of the platform: activated once.
  parent->userMarch(true);
  for (int x = 0; x < 3; ++x) {
    auto hit = explosionAt(x, 0);
    hit->parentExplosion = parent;
    checker->updateExplosion(hit.get());
  }
  EXPECT_TRUE(checker->check(object.get()));
  EXPECT_EQ(checker->steps(object.get()), 1);
  checker->clear();
  EXPECT_FALSE(checker->check(object.get()));

  // It has no parent and is not marked as a player's match, so the booster flag alone makes it
  // count for the belt, whose union holds this cell.
  auto booster = explosionAt(0, 3);
  booster->fromBooster = true;
  belts->updateExplosion(booster.get());
  EXPECT_TRUE(belts->check(&belt));
}

}  // namespace
