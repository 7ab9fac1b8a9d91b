// The demo levels of platforms, conveyors and swap blocks in the production
// wiring: each mechanic acts, and two plays of one seed and the replay agree.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/events/IEventDispatcher.h"
#include "pollek/support/PlayedLevel.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace playtest {
namespace {

using core::controllers::conveyor::ConveyorController;
using core::controllers::platform::PlatformController;
using core::controllers::swapblock::SwapblockController;

// Sets up a demo level on a fixed seed and plays as many random moves as the test asks for. The
// tests of periodical mechanics ask for three; those driven by boosters or triggers ask for none
// and start from the settled opening board. boosterHit() then acts on one stone, and the accessors
// reach the controllers whose indices and counts tell whether something moved.
struct Moving {
  explicit Moving(int number, int moves = 0) : level(demoLevel(number)), played(*level, number, 4242) {
    played.settle();
    generators::RandomGenerator choice;
    choice.initSeed(number);
    // Fewer moves than asked are played if the level ends or no move is found.
    for (int n = 0; n < moves && played.status() == 0; ++n) {
      if (!played.playRandomMove(choice)) break;
      played.settle();
    }
  }
  // A booster's hit on the stone at (x, y) in a cycle of its own, played out.
  void boosterHit(int x, int y) {
    const GameStonePtr& stone = played.field->getStone(x, y);
    // A failed ASSERT leaves only this function: the failure is recorded, but the calling test
    // goes on.
    ASSERT_TRUE(stone) << x << "," << y;
    auto explosion = played.factory->exploder->createExplosion(stone, nullptr);
    explosion->fromBooster = true;
    explosion->explodeIndestructable = true;
    // The cycle is opened before the explosion is queued, so that the hit belongs to it and not to
    // the cycle before.
    played.timeline->startCycle(0);
    played.timeline->addAction(played.factory->createExplodeAction(explosion), 0);
    played.settle();
  }
  PlatformController& platforms() { return *played.factory->platformController; }
  ConveyorController& conveyors() { return *played.factory->conveyorController; }

  // Declared before played, which is built from *level.
  std::shared_ptr<vantrel::DataSources> level;
  PlayedLevel played;
};

TEST(MovingPartsLevels, TwoPlaysOfOneSeedAndTheReplayAgree) {
  for (int number = 61; number <= 68; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    // The seed differs by level but is the same for both plays: level 61 uses 361, level 68 uses
    // 368.
    const Game first = play(*level, number, 300 + number, 4);
    const Game second = play(*level, number, 300 + number, 4);
    ASSERT_GE(first.moves, 1);
    EXPECT_EQ(first.hashes, second.hashes);
    EXPECT_EQ(first.text, second.text);
    // No seed is handed over here. The replay takes it from the header of the text, so this also
    // checks that the text alone is enough to rebuild the game.
    EXPECT_EQ(replay(*level, number, first.text).hashes, first.hashes);
  }
}

TEST(MovingPartsLevels, PeriodicalPlatformsMoveWithTheMoves) {
  for (int number : {61, 62, 63}) {
    Moving level(number, 3);
    // Without this check a level with no platforms would pass, as the loop below would have
    // nothing to test.
    ASSERT_FALSE(level.platforms().platforms().empty()) << number;
    // Index 0 is where a platform starts, so 1 or more means that it has moved at least one step
    // within the three moves.
    for (const auto& platform : level.platforms().platforms())
      EXPECT_GE(platform->currentIndex(), 1) << "level " << number << " platform " << platform->data()->id;
  }
}

TEST(MovingPartsLevels, ActivityPlatformsMoveWhenABoosterHitsThem) {
  for (int number : {64, 65}) {
    Moving level(number);
    ASSERT_FALSE(level.platforms().platforms().empty()) << number;
    for (const auto& platform : level.platforms().platforms()) {
      // Checked just before the platform's own hit, so a platform that was moved by the hit on an
      // earlier one in the list fails here.
      EXPECT_EQ(platform->currentIndex(), 0) << number;
      // The cell is asked for at the moment of the hit, so the hit lands where the platform stands
      // now.
      level.boosterHit(platform->cell()->posX(), platform->cell()->posY());
      EXPECT_GE(platform->currentIndex(), 1) << "level " << number << " platform " << platform->data()->id;
    }
  }
}

TEST(MovingPartsLevels, TheConveyorLoopCarriesItsGhostSpawn) {
  Moving level(66, 3);
  ASSERT_EQ(level.conveyors().getConveyors().size(), 1u);
  const auto& conveyor = *level.conveyors().getConveyors()[0];
  // The counter's name ends in the conveyor's key, so each belt has its own count of periods.
  EXPECT_GE(level.played.counter->getValue("conveyor_period" + conveyor.key), 1);
  int spawns = 0;
  // Added up over the belt, the spawns must come to exactly 1: the spawn was neither lost nor
  // doubled on the way. The check of cell (4, 5) after it shows that the spawn is no longer there.
  for (GameCell* cell : conveyor.union_()) spawns += cell->ghostSpawn;
  EXPECT_EQ(spawns, 1);
  EXPECT_EQ(level.played.field->getCell(4, 5)->ghostSpawn, 0);
}

TEST(MovingPartsLevels, MovableSwapBlocksTravelAndStillOnesStay) {
  Moving level(67, 3);
  auto controller = level.played.injector->getInstance<SwapblockController>();
  ASSERT_EQ(controller->getSwapblocks().size(), 6u);
  for (const auto& swapblock : controller->getSwapblocks()) {
    // Both kinds stand in the same list and went through the same moves, so the blocks that stay
    // at 0 show that only the movable flag lets a block travel.
    if (swapblock->getData()->movable) {
      EXPECT_GE(swapblock->getMovedCount(), 1);
    } else {
      EXPECT_EQ(swapblock->getMovedCount(), 0);
    }
  }
  EXPECT_TRUE(level.played.field->getCell(2, 2)->hasSwapblocks());
}

TEST(MovingPartsLevels, OneTriggerDrivesThePlatformAndTheConveyor) {
  Moving level(68);
  auto data = std::make_shared<stonesComponents::PlatformTriggerData>();
  data->id = 5;
  // The event is sent by hand in place of a trigger stone's, with id 5 in its data. The platform
  // and the conveyor are both expected to answer this one event.
  vantrel::graphics::M3GameEvent event("destroyedTrigerStone", foundation::Value(data));
  level.played.dispatcher->dispatchEvent(event);
  ASSERT_EQ(level.conveyors().getConveyors().size(), 1u);
  // The belt's stones before the move (the view hands their paths back to
  // the pool when it has shown the move).
  std::vector<const GameStone*> before;
  // The addresses are kept for comparison only and are never followed, so it does not matter if a
  // stone is destroyed by the hit.
  for (GameCell* cell : level.conveyors().getConveyors()[0]->union_()) before.push_back(cell->getStone().get());
  // Any explosion arms the moving mechanics once a trigger has gone off.
  level.boosterHit(8, 8);
  ASSERT_EQ(level.platforms().platforms().size(), 1u);
  // Exactly one step: one trigger event must not move the platform twice.
  EXPECT_EQ(level.platforms().platforms()[0]->currentIndex(), 1);
  int carried = 0;
  std::size_t i = 0;
  for (GameCell* cell : level.conveyors().getConveyors()[0]->union_())
    if (cell->getStone() && cell->getStone().get() != before[i++]) ++carried;
  EXPECT_GE(carried, 1);
}

TEST(MovingPartsLevels, ATriggerGoesOffInPlayAndMovesThePlatform) {
  auto level = demoLevel(68);
  ASSERT_TRUE(level);
  PlayedLevel played(*level, 68, 4242);
  int fired = 0;
  auto onTrigger = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++fired; });
  // Listening starts before the first settle, so a trigger set off by the opening cascades is
  // counted too and the loop below then plays no move.
  played.dispatcher->addEventListener("destroyedTrigerStone", onTrigger);
  played.settle();
  ASSERT_EQ(played.injector->getInstance<core::controllers::platform::PlatformTrigerStonesController>()->stones().size(),
            2u)
      << "a button and a lever";
  generators::RandomGenerator choice;
  choice.initSeed(68);
  // Stops at the first firing, or after 30 moves if none comes. The seeds are fixed, so the same
  // move fires it on each run.
  for (int n = 0; n < 30 && played.status() == 0 && fired == 0; ++n) {
    if (!played.playRandomMove(choice)) break;
    played.settle();
  }
  // The lambda refers to the local fired, which is destroyed before played is. Removing the
  // listener here keeps events sent while the level is taken down from reaching it.
  played.dispatcher->removeEventListener("destroyedTrigerStone", onTrigger);
  ASSERT_GE(fired, 1) << "a trigger went off";
  ASSERT_EQ(played.factory->platformController->platforms().size(), 1u);
  EXPECT_GE(played.factory->platformController->platforms()[0]->currentIndex(), 1);
}

}  // namespace
}  // namespace playtest
