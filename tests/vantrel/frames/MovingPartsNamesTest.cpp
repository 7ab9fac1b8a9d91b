// Platforms, their trigger stones and swap blocks tell the fall step what
// they write: at a move's start they only look and count, a cascade end at
// which no platform moves writes only the places named (the trigger stones
// recharged), and a swap block's move changes only its cells' block lists.
// The boss damage only counts and files views, a belt's move names every
// cell it carries, the ghosts' and the ink's move start only arms their
// cycle end, horns, motion stones, ink, inkwells, sand and water name what
// their cycle end writes, a hit on a board with columns names the hit
// stone's neighbours and column, and a platform trigger's or a flower's own
// hit writes only at its place. The fall step's walks then keep their answers
// across them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "pollek/support/PlayedLevel.h"
#include "tests/vantrel/frames/SeededLevel.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace {

using namespace playtest;
using namespace vantrel::game;
using core::controllers::conveyor::ConveyorController;
using core::controllers::platform::PlatformController;
using core::controllers::swapblock::SwapblockController;

// Every move start of each level is told, and so is every cascade end that
// ends a move and what lies between two moves; the level plays more than
// `fewest` moves and more than three such ends.
void expectMovesTold(std::initializer_list<int> numbers, int fewest) {
  for (const int number : numbers) {
    SeededLevel played(number);
    ASSERT_NE(played.finder, nullptr);
    PlayedLevel& game = played.game;
    const controllers::CycleEndController& cycle = *game.timeline->cycleEndController;
    int moves = 0;
    int ends = 0;
    for (int m = 0; m < 8 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
      EXPECT_TRUE(cycle.lastStartNamed()) << "level " << number << " move " << m;
      // The level's start, before the first move, is not told.
      if (m > 0) {
        EXPECT_TRUE(played.finder->changesTold(game.timeline->modelChanges())) << "level " << number << " move " << m;
      }
      int ended = game.timeline->cycleEndedCount();
      game.stepEach([&] {
        if (game.timeline->cycleEndedCount() == ended) return;
        ended = game.timeline->cycleEndedCount();
        if (game.status() != 0) return;
        EXPECT_TRUE(cycle.lastFinishNamed()) << "level " << number << " move " << m;
        ++ends;
      });
      ++moves;
    }
    EXPECT_GT(moves, fewest) << "level " << number;
    EXPECT_GT(ends, 3) << "level " << number;
  }
}

// Platform levels (63 periodical, 68 trigger-driven) and the swap-block
// level (67): every move start is told, and so is every cascade end that
// ends a move (no platform moves there: one that moves goes on).
TEST(MovingPartsNames, MoveStartsAndEndsAreTold) { expectMovesTold({63, 67, 68}, 5); }

// The ghosts' (69) and the ink's (66) move start only arms their cycle end:
// it is told, and so the first walk of a move keeps the answers.
TEST(MovingPartsNames, ArmingMechanicsStartsAreTold) {
  for (const int number : {66, 69}) {
    SeededLevel played(number);
    ASSERT_NE(played.finder, nullptr);
    PlayedLevel& game = played.game;
    const controllers::CycleEndController& cycle = *game.timeline->cycleEndController;
    int moves = 0;
    for (int m = 0; m < 6 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
      EXPECT_TRUE(cycle.lastStartNamed()) << "level " << number << " move " << m;
      game.stepEach([] {});
      ++moves;
    }
    EXPECT_GT(moves, 3) << "level " << number;
  }
}

// Horns (27), motion stones (29), ink (45), inkwells (47), sand (49) and
// water (51): their move start only arms the cycle end, and the end names
// what it writes (the bonus stones counted on, a motion stone planning its
// way out of a portal, the ink cells, the inkwells and the stones they ink,
// the stones filled). Every move start and every cycle end
// that ends a move is told, and so is what lies between two moves.
TEST(MovingPartsNames, SpreadingMechanicsEndsAreTold) { expectMovesTold({27, 29, 45, 47, 49, 51}, 4); }

// The level's end: on 20 it is judged at most moves' ends (the game end it
// files finds the level still going); on 4 (seed 3) the level is won with
// moves left and played out as bonuses. Every cycle end there is told, those
// of the play-out included, and the walks after them keep the answers.
TEST(MovingPartsNames, LevelEndsAreTold) {
  for (const auto& [number, seed] : {std::pair{4, 3}, std::pair{20, 7}}) {
    auto level = demoLevel(number);
    PlayedLevel game(*level, number, seed);
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(seed);
    game.settle();
    auto* finder = dynamic_cast<StepStonePathFinder*>(game.factory->fallController);
    ASSERT_NE(finder, nullptr);
    const controllers::CycleEndController& cycle = *game.timeline->cycleEndController;
    int ends = 0;
    int endsAtTheEnd = 0;
    int walksAtTheEnd = 0;
    int keptAtTheEnd = 0;
    for (int m = 0; m < 40 && !game.timeline->destroyed() && game.status() == 0 && game.playRandomMove(choice); ++m) {
      int ended = game.timeline->cycleEndedCount();
      int walks = finder->walks();
      int kept = finder->keptWalks();
      game.stepEach([&] {
        if (game.status() != 0) {
          walksAtTheEnd += finder->walks() - walks;
          keptAtTheEnd += finder->keptWalks() - kept;
        }
        walks = finder->walks();
        kept = finder->keptWalks();
        if (game.timeline->cycleEndedCount() == ended) return;
        ended = game.timeline->cycleEndedCount();
        EXPECT_TRUE(cycle.lastFinishNamed()) << "level " << number << " move " << m << " status " << game.status();
        ++ends;
        if (game.status() != 0) ++endsAtTheEnd;
      });
    }
    EXPECT_GT(ends, 5) << "level " << number;
    if (number == 4) {
      EXPECT_EQ(game.status(), 1);
      EXPECT_GT(endsAtTheEnd, 1);
      EXPECT_GT(walksAtTheEnd, 10);
      EXPECT_GE(keptAtTheEnd * 10, walksAtTheEnd * 9) << keptAtTheEnd << " of " << walksAtTheEnd;
    }
  }
}

// The swap-block level: the first walk after a block moved takes the
// answers of the walk before it.
TEST(MovingPartsNames, AWalkAfterASwapBlockMoveKeepsTheAnswers) {
  SeededLevel played(67);
  ASSERT_NE(played.finder, nullptr);
  PlayedLevel& game = played.game;
  const StepStonePathFinder& finder = *played.finder;
  SwapblockController* blocks = nullptr;
  for (auto* mechanic : game.timeline->cycleEndController->cycleEndMechanics())
    if (auto* found = dynamic_cast<SwapblockController*>(mechanic)) blocks = found;
  ASSERT_NE(blocks, nullptr);
  auto where = [&] {
    std::vector<const GameCell*> cells;
    for (const auto& block : blocks->getSwapblocks()) cells.push_back(block->currentCell);
    return cells;
  };
  int movesSeen = 0;
  int keptAfter = 0;
  bool waiting = false;
  for (int m = 0; m < 12 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
    std::vector<const GameCell*> before = where();
    int walks = finder.walks();
    int kept = finder.keptWalks();
    game.stepEach([&] {
      if (waiting && finder.walks() != walks) {
        EXPECT_EQ(finder.keptWalks() - kept, finder.walks() - walks) << "move " << m;
        keptAfter += finder.keptWalks() - kept == finder.walks() - walks ? 1 : 0;
        waiting = false;
      }
      const std::vector<const GameCell*> now = where();
      if (now != before) {
        ++movesSeen;
        waiting = true;
        before = now;
      }
      walks = finder.walks();
      kept = finder.keptWalks();
    });
  }
  EXPECT_GT(movesSeen, 1);
  EXPECT_GT(keptAfter, 1);
}

// Whether the fall step was told of every model change before this run; it
// names no place itself, and so is told of too.
class ToldProbe : public timeline::BaseAction {
 public:
  explicit ToldProbe(bool& told) : _told(told) {}
  void execute() override {
    timeline::actions::NamedPlacesRun run(factory->fallController);
    auto* finder = dynamic_cast<StepStonePathFinder*>(factory->fallController);
    // The run itself has moved the count by one so far.
    _told = finder && finder->changesTold(factory->timeline->modelChanges() - 1);
  }

 private:
  bool& _told;
};

// The boss level (9): the damage taken after an explosion moves counters
// and files views only, and the fall step is told of it.
TEST(MovingPartsNames, TheBossDamageIsTold) {
  SeededLevel played(9);
  ASSERT_NE(played.finder, nullptr);
  PlayedLevel& game = played.game;
  int toldAcross = 0;
  for (int m = 0; m < 6 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
    // Filed into the cascade's frames, one after another, as the damage
    // comes after each explosion.
    std::vector<std::pair<bool, bool>> seen(8);
    int frames = 0;
    game.stepEach([&] {
      if (++frames > static_cast<int>(seen.size())) return;
      auto& [before, after] = seen[static_cast<std::size_t>(frames - 1)];
      const int frame = game.timeline->currentFrame() + 1;
      game.timeline->addActionToFrame(std::make_shared<ToldProbe>(before), frame);
      game.timeline->addActionToFrame(std::make_shared<timeline::actions::BossDamageAction>(nullptr), frame);
      game.timeline->addActionToFrame(std::make_shared<ToldProbe>(after), frame);
    });
    for (const auto& [before, after] : seen) {
      if (!before) continue;
      EXPECT_TRUE(after) << "move " << m;
      ++toldAcross;
    }
  }
  EXPECT_GT(toldAcross, 2);
}

// The periodical platform levels: the first walk after a platform moved
// (the cells it left and took named, the spawn points found again, the fall
// locked for its view) takes the answers of the walk before it, unless the
// move carried a spawn cell.
TEST(MovingPartsNames, AWalkAfterAPlatformMoveKeepsTheAnswers) {
  for (const int number : {61, 63}) {
    SeededLevel played(number);
    ASSERT_NE(played.finder, nullptr);
    PlayedLevel& game = played.game;
    StepStonePathFinder& finder = *played.finder;
    PlatformController* platforms = nullptr;
    for (auto* mechanic : game.timeline->cycleEndController->cycleEndMechanics())
      if (auto* found = dynamic_cast<PlatformController*>(mechanic)) platforms = found;
    ASSERT_NE(platforms, nullptr) << "level " << number;
    auto where = [&] {
      std::vector<std::pair<int, int>> places;
      for (const auto& platform : platforms->platforms())
        for (const GameCell* cell : platform->union_()) places.emplace_back(cell->posX(), cell->posY());
      return places;
    };
    auto spawns = [&] {
      std::vector<std::pair<const GameCell*, int>> found;
      for (const auto& cell : finder.getSpawnCells()) found.emplace_back(cell.get(), cell->posX() * 64 + cell->posY());
      std::sort(found.begin(), found.end());
      return found;
    };
    int movesSeen = 0;
    int keptAfter = 0;
    int carried = 0;
    bool waiting = false;
    auto spawnsBefore = spawns();
    for (int m = 0; m < 16 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
      std::vector<std::pair<int, int>> before = where();
      int walks = finder.walks();
      int kept = finder.keptWalks();
      game.stepEach([&] {
        if (waiting && finder.walks() != walks) {
          waiting = false;
          if (spawns() != spawnsBefore)
            ++carried;
          else
            keptAfter += finder.keptWalks() - kept == finder.walks() - walks ? 1 : 0;
        }
        std::vector<std::pair<int, int>> now = where();
        if (now != before) {
          ++movesSeen;
          waiting = true;
          before = std::move(now);
        }
        walks = finder.walks();
        kept = finder.keptWalks();
        // The spawn cells as they stand before the next move.
        if (!waiting) spawnsBefore = spawns();
      });
    }
    // A cycle end between the move and the walk may write unnamed.
    EXPECT_GT(movesSeen, 3) << "level " << number;
    EXPECT_GE(keptAfter * 4, (movesSeen - carried) * 3)
        << "level " << number << ": " << keptAfter << " of " << movesSeen << ", " << carried << " carried a spawn cell";
  }
}

// The belt levels (66 periodical, 68 trigger-driven): the first walk after
// a belt moved (its cells named, the fall locked for its view) takes the
// answers of the walk before it. A belt's move is seen as its stones gone
// round: the same stones, each a cell on.
TEST(MovingPartsNames, AWalkAfterABeltMoveKeepsTheAnswers) {
  for (const int number : {66, 68}) {
    SeededLevel played(number);
    ASSERT_NE(played.finder, nullptr);
    PlayedLevel& game = played.game;
    const StepStonePathFinder& finder = *played.finder;
    ConveyorController* belts = nullptr;
    for (auto* mechanic : game.timeline->cycleEndController->cycleEndMechanics())
      if (auto* found = dynamic_cast<ConveyorController*>(mechanic)) belts = found;
    ASSERT_NE(belts, nullptr) << "level " << number;
    ASSERT_FALSE(belts->getConveyors().empty()) << "level " << number;
    auto carried = [&] {
      std::vector<const GameStone*> stones;
      for (const auto& belt : belts->getConveyors())
        for (const GameCell* cell : belt->union_()) stones.push_back(cell->getStone().get());
      return stones;
    };
    // Each belt's stones the same, in their order round it, from another cell.
    auto wentRound = [&](const std::vector<const GameStone*>& before, const std::vector<const GameStone*>& now) {
      std::size_t from = 0;
      bool moved = false;
      for (const auto& belt : belts->getConveyors()) {
        const std::size_t length = belt->union_().size();
        const auto first = before.begin() + static_cast<std::ptrdiff_t>(from);
        const auto last = first + static_cast<std::ptrdiff_t>(length);
        const auto at = std::find(first, last, now[from]);
        if (at == last || !now[from]) return false;
        const auto shift = static_cast<std::size_t>(at - first);
        for (std::size_t i = 0; i < length; ++i)
          if (now[from + i] != before[from + (i + shift) % length]) return false;
        moved = moved || shift != 0;
        from += length;
      }
      return moved;
    };
    int movesSeen = 0;
    int keptAfter = 0;
    bool waiting = false;
    for (int m = 0; m < 16 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
      std::vector<const GameStone*> before = carried();
      int walks = finder.walks();
      int kept = finder.keptWalks();
      game.stepEach([&] {
        if (waiting && finder.walks() != walks) {
          waiting = false;
          keptAfter += finder.keptWalks() - kept == finder.walks() - walks ? 1 : 0;
        }
        std::vector<const GameStone*> now = carried();
        if (wentRound(before, now)) {
          ++movesSeen;
          waiting = true;
        }
        before = std::move(now);
        walks = finder.walks();
        kept = finder.keptWalks();
      });
    }
    // The walk may come many frames later, after a cascade end that wrote
    // unnamed (a climber's, a platform's trigger) or an explosion.
    EXPECT_GT(movesSeen, 5) << "level " << number;
    EXPECT_GE(keptAfter * 3, movesSeen * 2) << "level " << number << ": " << keptAfter << " of " << movesSeen;
  }
}

// Level 34 holds columns: nearly every step of its cascades follows a hit
// there, and the walks keep their answers across them (before the hits named
// their places, about one walk in four started without them).
TEST(MovingPartsNames, AWalkAfterAHitOnAColumnBoardKeepsTheAnswers) {
  SeededLevel played(34);
  ASSERT_NE(played.finder, nullptr);
  PlayedLevel& game = played.game;
  ASSERT_NE(game.factory->columnController, nullptr);
  ASSERT_TRUE(game.factory->columnController->hasColumns());
  const StepStonePathFinder& finder = *played.finder;
  const int walks = finder.walks();
  const int kept = finder.keptWalks();
  for (int m = 0; m < 16 && game.status() == 0 && game.playRandomMove(played.choice); ++m) game.settle();
  const int walked = finder.walks() - walks;
  const int keptWalks = finder.keptWalks() - kept;
  EXPECT_GT(walked, 100);
  EXPECT_GE(keptWalks * 20, walked * 19) << keptWalks << " of " << walked << " walks kept their answers";
}

// The walks from each frame in which `state` changed (the change may come
// before the frame's own walk) to the first walk after it, over 16 moves:
// how many such changes there were and after how many all those walks kept
// their answers.
template <class State>
std::pair<int, int> keptAfterChanges(SeededLevel& played, State state) {
  PlayedLevel& game = played.game;
  const StepStonePathFinder& finder = *played.finder;
  int changes = 0;
  int keptAfter = 0;
  bool waiting = false;
  int walksFrom = 0;
  int keptFrom = 0;
  int walksAtChange = 0;
  auto before = state();
  for (int m = 0; m < 16 && game.status() == 0 && game.playRandomMove(played.choice); ++m) {
    int walks = finder.walks();
    int kept = finder.keptWalks();
    game.stepEach([&] {
      auto now = state();
      if (waiting && finder.walks() > walksAtChange) {
        waiting = false;
        keptAfter += finder.keptWalks() - keptFrom == finder.walks() - walksFrom ? 1 : 0;
      }
      if (now != before && !waiting) {
        ++changes;
        waiting = true;
        walksFrom = walks;
        keptFrom = kept;
        walksAtChange = finder.walks();
      }
      before = std::move(now);
      walks = finder.walks();
      kept = finder.keptWalks();
    });
  }
  return {changes, keptAfter};
}

// A platform trigger's own hit (level 68) and a flower's (level 21, its
// petals taken) write only at the hit stone's place: the walks across them
// keep their answers (before, they named nothing, and each such walk started
// without them).
TEST(MovingPartsNames, AWalkAfterATriggerOrFlowerHitKeepsTheAnswers) {
  {
    SeededLevel played(68);
    ASSERT_NE(played.finder, nullptr);
    const auto* triggers = played.game.factory->platformTriggerController;
    ASSERT_NE(triggers, nullptr);
    ASSERT_TRUE(triggers->canExecute());
    const auto [hits, kept] = keptAfterChanges(played, [&] {
      std::vector<int> found;
      for (const auto& stone : triggers->stones())
        found.push_back(stone->getLevel() + 100 * stone->platformTrigger->cyclesCount +
                        (stone->platformTrigger->activated ? 10000 : 0));
      return found;
    });
    EXPECT_GT(hits, 5);
    EXPECT_GE(kept * 4, hits * 3) << "triggers: " << kept << " of " << hits << " hits";
  }
  {
    SeededLevel played(21);
    ASSERT_NE(played.finder, nullptr);
    const GameField& field = *played.game.field;
    const auto [hits, kept] = keptAfterChanges(played, [&] {
      std::vector<int> found;
      for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
          if (const GameStonePtr& stone = field.getStone(x, y); stone && stone->stoneType() == StoneType::FLOWER)
            found.push_back(x + 16 * y + 256 * stone->getLevel() +
                            4096 * (stone->removedColorIndexes ? static_cast<int>(stone->removedColorIndexes->size()) : 0));
      return found;
    });
    EXPECT_GT(hits, 5);
    EXPECT_GE(kept * 4, hits * 3) << "flowers: " << kept << " of " << hits << " hits";
  }
}

}  // namespace
