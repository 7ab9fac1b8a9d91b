// A trial move on the board copy plays as the same move plays on the level:
// on every mechanics demo level, mid-game, the copy's trial ends on the board
// that a second level, built from the same seed and played to the same
// position, reaches with that move once its explosions are over (before any
// stone falls and before the cycle-end mechanics run, where the copy stops).
// Where the copy stops short by its own rule (it plays no view action), the
// test names that rule for the places it accounts for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "vantrel/game/selector/Area.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/CloneStonePathFinder.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/cloneField/CloneGame.h"
#include "vantrel/game/cloneField/CycleEndControllerClone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace clonetest {
namespace {

using namespace vantrel::game;
using unitTest::CloneGameBuilder;
using unitTest::behaviorPatterns::CombinationData;
using unitTest::behaviorPatterns::HintsManager;

// Tried in turn: a seed whose start deal already wins the level (its start
// cascade takes the goal) leaves no position to try a move in.
constexpr std::int32_t SEEDS[] = {31, 32, 33};

// Makes a juggler the current display clock for a scope.
struct OnClock {
  explicit OnClock(lumen::animation::Juggler& clock) : previous(lumen::animation::Juggler::current()) {
    lumen::animation::Juggler::setCurrent(&clock);
  }
  ~OnClock() { lumen::animation::Juggler::setCurrent(previous); }
  lumen::animation::Juggler* previous;
};

// The level after `moves` moves of the seeded player.
struct Position {
  Position(const vantrel::DataSources& source, int number, int moves, std::int32_t seed)
      : clock(juggler), game(source, number, seed), seed(seed) {
    game.settle();
    generators::RandomGenerator choice;
    choice.initSeed(number);
    for (int n = 0; n < moves && game.status() == 0; ++n) {
      if (!game.playRandomMove(choice)) break;
      game.settle();
      ++played;
    }
    hints = game.injector->getInstance<HintsManager>().get();
    hints->stopAnalyzeCombinations();
  }
  lumen::animation::Juggler juggler;
  OnClock clock;
  playtest::PlayedLevel game;
  HintsManager* hints = nullptr;
  std::int32_t seed;
  int played = 0;
};

// The moves listed on the board, its stones' last moves left as they were.
std::vector<std::shared_ptr<Combination>> swapsOf(playtest::PlayedLevel& game) {
  std::vector<std::pair<GameStone*, const Direction*>> kept;
  for (int x = 0; x < game.field->width(); ++x)
    for (int y = 0; y < game.field->height(); ++y)
      if (game.field->getCell(x, y))
        if (const GameStonePtr& stone = game.field->getStone(x, y)) kept.emplace_back(stone.get(), stone->lastMove);
  std::vector<std::shared_ptr<Combination>> swaps;
  for (const auto& move : game.possibleMoves())
    if (move->direction() != nullptr && move->stone() != nullptr) swaps.push_back(move);
  for (const auto& [stone, last] : kept) stone->lastMove = last;
  return swaps;
}

// What each place of the active area holds, as the board hash reads it (the
// copy is aligned there only).
std::vector<std::string> placesOf(const GameField& field) {
  std::vector<std::string> places;
  const selector::Area& area = *field.activeArea();
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      if (!area.contains(x, y)) continue;
      const GameCell* cell = field.getCell(x, y);
      const GameStone* stone = cell ? field.getStone(x, y).get() : nullptr;
      std::string place = std::to_string(x) + "," + std::to_string(y) + " ";
      if (stone)
        place += std::string(stone->stoneType()->name()) + "/" +
                 std::string(stone->effect() ? stone->effect()->name() : "-") + " level " +
                 std::to_string(stone->getLevel()) + " blockers " + std::to_string(stone->getBlockersLevel());
      places.push_back(cell ? place : "");
    }
  return places;
}

std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const std::vector<std::string>& before) {
  std::string all;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) all += "\n  copy " + a[i] + " | level " + b[i] + " | before " + (i < before.size() ? before[i] : "");
  if (!all.empty()) return all;
  return a.size() == b.size() ? "" : "sizes";
}

struct Ending {
  std::uint64_t hash = 0;
  std::vector<std::string> places;
  // By place: a motion stone stands at a portal's entrance. Its passage
  // plays in view actions (Motion*PortalIn/Out carry it on), which the copy
  // never runs: on the copy it waits there where the level takes it through.
  std::vector<bool> atPortal;
};

// FNV-1a over the places.
std::uint64_t hashOf(const std::vector<std::string>& places) {
  std::uint64_t h = 1469598103934665603ull;
  for (const std::string& place : places)
    for (char c : place + ";") {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
  return h;
}

Ending endingOf(const GameField& field) {
  Ending end;
  end.places = placesOf(field);
  end.hash = hashOf(end.places);
  const selector::Area& area = *field.activeArea();
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      if (!area.contains(x, y)) continue;
      const GameCell* cell = field.getCell(x, y);
      const GameStone* stone = cell ? field.getStone(x, y).get() : nullptr;
      end.atPortal.push_back(stone != nullptr && stone->stoneType() == StoneType::MOTION && cell->motionData &&
                             cell->motionData->motionType == stonesComponents::MotionData::TYPE_PORTAL_IN);
    }
  return end;
}

// The places where the two differ are all motion stones the copy holds at a
// portal's entrance (and the level does not).
bool onlyPortalWaits(const Ending& copy, const Ending& level) {
  bool any = false;
  for (std::size_t i = 0; i < copy.places.size() && i < level.places.size(); ++i) {
    if (copy.places[i] == level.places[i]) continue;
    if (!copy.atPortal[i] || level.atPortal[i]) return false;
    any = true;
  }
  return any && copy.places.size() == level.places.size();
}

// The board the copy ends a trial of `move` on.
Ending trialOnCopy(Position& at, const std::shared_ptr<Combination>& move) {
  CloneGameBuilder* builder = at.hints->getCloneGameBulder();
  Ending end;
  bool done = false;
  builder->setCallback(CloneGameBuilder::CompleteCallback::lambda([&](std::shared_ptr<CombinationData>) { done = true; }));
  // Ahead of the copy's own listener, which aligns it again at once.
  auto atEnd = foundation::events::EventListener::lambda(
      [&](foundation::events::Event&) { end = endingOf(*builder->getField()); });
  builder->game()->dispatcher()->addEventListener("CASCADE_COMPLETE", atEnd, false, 100);
  builder->activate();
  builder->startCreateCombinationData(move);
  for (int n = 0; n < 200 && !done; ++n) at.juggler.advanceTime(1.0f / 60.0f);
  builder->game()->dispatcher()->removeEventListener("CASCADE_COMPLETE", atEnd);
  builder->resetCreateCombinationData();
  EXPECT_TRUE(done) << move->debugInfoString();
  return end;
}

// The board a second level reaches with `move` when nothing falls and no
// cycle-end mechanic runs.
Ending moveOnLevel(const vantrel::DataSources& source, int number, const Position& at,
                          const Combination& move) {
  Position level(source, number, at.played, at.seed);
  EXPECT_EQ(level.game.hash(), at.game.hash()) << "the second level did not reach the position";
  {
    auto& r1 = *level.game.injector->getInstance<generators::RandomGenerator>();
    auto& r2 = *at.game.injector->getInstance<generators::RandomGenerator>();
    generators::MathRandomStone p1, p2;
    p1.applyFrom(*r1.seedRandom);
    p2.applyFrom(*r2.seedRandom);
    EXPECT_EQ(p1.nextInt(100000), p2.nextInt(100000)) << "the second level draws other numbers";
  }
  timeline::ActionsFactory& factory = *level.game.factory;
  AbstractStonePathfinder* falls = factory.fallController;
  controllers::CycleEndController* cycle = level.game.timeline->cycleEndController;
  auto still = level.game.injector->instantiateUnmapped<CloneStonePathFinder>();
  cloneField::CycleEndControllerClone noMechanics;
  factory.fallController = still.get();
  level.game.timeline->cycleEndController = &noMechanics;
  const GameStone* stone = move.stone();
  // Where the copy stops too: the cycle's end, whatever waits on after it.
  Ending end;
  bool ended = false;
  level.game.onCascadeEnd = [&] {
    if (!ended) end = endingOf(*level.game.field);
    ended = true;
  };
  level.game.drag(level.game.field->getStone(stone->posX(), stone->posY()), move.direction());
  level.game.settle(2000);
  level.game.onCascadeEnd = nullptr;
  EXPECT_TRUE(ended);
  level.game.timeline->cycleEndController = cycle;
  factory.fallController = falls;
  EXPECT_FALSE(at.juggler.contains(level.game.timeline)) << "B on A's clock";
  return end;
}

class MechanicsTrial : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { tween::Tween::destroy(); }
  void TearDown() override { tween::Tween::destroy(); }
};

TEST_P(MechanicsTrial, EndsOnTheBoardTheLevelReachesWithTheMove) {
  const int number = GetParam();
  auto source = playtest::demoLevel(number);
  int compared = 0;
  int portalWaits = 0;
  for (std::int32_t seed : SEEDS) {
    // A level won in one move is tried at its start.
    for (int moves : {1, 4, 0}) {
      if (moves == 0 && compared > 0) break;
      Position at(*source, number, moves, seed);
      ASSERT_NE(at.hints->getCloneGameBulder(), nullptr);
      if (at.game.status() != 0) continue;
      auto swaps = swapsOf(at.game);
      generators::RandomGenerator pick;
      pick.initSeed(number * 10 + moves);
      for (int n = 0; n < 2 && !swaps.empty(); ++n) {
        const std::size_t i = static_cast<std::size_t>(pick.nextInt(static_cast<int>(swaps.size())));
        const auto move = swaps[i];
        swaps.erase(swaps.begin() + static_cast<std::ptrdiff_t>(i));
        const std::vector<std::string> before = placesOf(*at.game.field);
        const Ending copy = trialOnCopy(at, move);
        const Ending level = moveOnLevel(*source, number, at, *move);
        ++compared;
        if (copy.hash != level.hash && onlyPortalWaits(copy, level)) {
          ++portalWaits;
          continue;
        }
        EXPECT_EQ(copy.hash, level.hash) << "level " << number << " seed " << seed << " after " << at.played
                                         << " moves, " << move->debugInfoString() << ": "
                                         << firstDifference(copy.places, level.places, before);
      }
    }
    if (compared > 0) break;
  }
  EXPECT_GT(compared, 0) << "level " << number << " never stands open for a move";
  // The rule accounts for some trials, never for all of them.
  EXPECT_LT(portalWaits, compared) << "level " << number;
  if (portalWaits > 0) RecordProperty("portalWaits", portalWaits);
}

std::vector<int> mechanicsLevels() {
  std::vector<int> numbers;
  for (int n : playtest::demoLevelNumbers()) {
    const std::string location = playtest::demoLevelFile(n).parent_path().filename().string();
    const int id = std::stoi(location.substr(location.find('_') + 1));
    if (id >= 3 && id <= 10) numbers.push_back(n);
  }
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, MechanicsTrial, ::testing::ValuesIn(mechanicsLevels()));

}  // namespace
}  // namespace clonetest
