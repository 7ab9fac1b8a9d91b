// The swap that opens a warm move allocates nothing of its own: its action,
// the views and redraw it files, the matches it finds, the explosion's action
// and list, the analytics event and the cycle's start with its log line (kept
// unformatted) and the move's start values all reuse what earlier moves left.
// A swap of two bonuses is played but not counted: the pair rules still make
// their combinations anew.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/LogWatch.h"
#include "foundation/MemoryLog.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/reflection/DescribeTypeRTTIReflector.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/graphics/layers/PollekScoreLayer.h"
#include "pollek/support/PlayedLevel.h"
#include "support/CountingAllocator.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/timeline/actions/MotionMoveAction.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"
#include "vantrel/game/timeline/actions/view/ShowEffectAnimationAction.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/states/BonusState.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/graphics/layers/ScoreLayer.h"

namespace {

using namespace playtest;
using namespace vantrel::game;
using testsupport::allocations;

// Stands in the cycle-start list for the hints and forwards to them,
// keeping what they allocate apart: their share is left to their side.
struct HintsShare : timeline::ICycleStartController {
  timeline::ICycleStartController* hints = nullptr;
  long made = 0;
  bool doExecuteCycleStart(int mode, int levelState) override { return hints->doExecuteCycleStart(mode, levelState); }
  void executeCycleStartMechanic() override {
    const long before = allocations.load();
    hints->executeCycleStartMechanic();
    made += allocations.load() - before;
  }
};

struct Tally {
  long swaps = 0;
  long pairs = 0;
  long swapAllocations = 0;
  long hintsAllocations = 0;
  long moveAllocations = 0;
};

// Plays the seeded player's moves on a fresh board; past the first `warm`
// ones (the board's counters meet their keys, the spare lists fill), counts
// the allocations of up to `counted` swaps and of their whole moves.
Tally playWarmMoves(int number, int seed, int warm, int counted) {
  Tally tally;
  PlayedLevel played(*demoLevel(number), number, seed);
  played.settle();
  generators::RandomGenerator choice;
  choice.initSeed(seed);
  // A watcher reads every logged line at once; the game's own runs have none.
  auto watcher = foundation::setLogWatcher(nullptr);
  HintsShare share;
  auto& starts = const_cast<controllers::CycleEndController::CycleStartList&>(
      played.timeline->cycleEndController->cycleStartMechanics());
  for (auto*& entry : starts)
    if (dynamic_cast<unitTest::behaviorPatterns::HintsManager*>(entry) != nullptr) {
      share.hints = entry;
      entry = &share;
    }
  for (int n = 0; n < warm + counted && played.status() == 0 && played.movesLeft() > 0; ++n) {
    GameStonePtr stone;
    const Direction* direction = nullptr;
    bool pair = false;
    {
      const auto moves = played.field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance);
      if (moves.empty()) break;
      const auto& move = moves[static_cast<std::size_t>(choice.nextInt(static_cast<int>(moves.size())))];
      stone = move->stone()->sharedFromThis<GameStone>();
      direction = move->direction();
      pair = move->isSuper();
    }
    const long before = allocations.load();
    const long hintsBefore = share.made;
    played.drag(stone, direction);
    const long hinted = share.made - hintsBefore;
    const long swapped = allocations.load() - hinted;
    played.settle();
    if (n + 1 == warm) {
      // Two lists that grow by one entry a move for the whole run (by
      // doubling: seldom) are given their room here, so that only the
      // move's own work is counted: the memory log's deferred lines, which
      // a read places and empties, and the analytics' move list.
      foundation::MemoryLog::instance().lines();
      auto& movesList = vantrel::analytics::CategoryLevels::availableMovesList;
      movesList.reserve(movesList.size() + static_cast<std::size_t>(counted));
    }
    if (n < warm) continue;
    if (pair) {
      ++tally.pairs;
      continue;
    }
    ++tally.swaps;
    tally.swapAllocations += swapped - before;
    tally.hintsAllocations += hinted;
    tally.moveAllocations += allocations.load() - before;
  }
  for (auto*& entry : starts)
    if (entry == &share) entry = share.hints;
  foundation::setLogWatcher(watcher);
  return tally;
}

TEST(WarmMoveAllocation, TheSwapOfAWarmMoveOnPlainDemoLevelsAllocatesNothingBesidesTheHints) {
  struct Case {
    int level;
    int seed;
  };
  long moves = 0;
  long made = 0;
  long hinted = 0;
  // Every plain level 1-12, with seeds whose boards last past the warm moves.
  for (const Case& c : {Case{6, 7},  Case{6, 23},  Case{8, 7},  Case{8, 23},  Case{1, 7},  Case{1, 23},
                        Case{2, 23}, Case{3, 7},   Case{3, 23}, Case{4, 7},   Case{4, 41}, Case{5, 7},
                        Case{5, 23}, Case{7, 7},   Case{7, 23}, Case{9, 7},   Case{9, 41}, Case{10, 7},
                        Case{10, 23}, Case{11, 7}, Case{11, 23}, Case{12, 7}, Case{12, 59}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(c.seed));
    const Tally tally = playWarmMoves(c.level, c.seed, 16, 8);
    ASSERT_GT(tally.swaps, 0);
    EXPECT_EQ(tally.swapAllocations, 0);
    moves += tally.swaps;
    made += tally.moveAllocations;
    hinted += tally.hintsAllocations;
  }
  // The rest of the move (explosions, effects, falls, the hints' analysis)
  // is shown, not judged here: bench_move_allocations counts it per level.
  RecordProperty("allocationsPerWarmMove", static_cast<int>(made / moves));
  RecordProperty("hintsAllocationsAtTheCycleStartPerSwap", static_cast<int>(hinted / moves));
}

// The first swap on a thread's first board (every kept store new, filled by
// the board's set-up alone) allocates nothing of its own either.
TEST(WarmMoveAllocation, TheFirstSwapOfAThreadsFirstBoardAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  Tally tally;
  std::thread([&tally] { tally = playWarmMoves(4, 7, 0, 1); }).join();
  ASSERT_EQ(tally.swaps, 1);
  EXPECT_EQ(tally.swapAllocations, 0);
}

// A level played alone in a fresh thread: its whole moves, cascades and
// spawns included, take the stones, lists and blocks its set-up kept for
// them. 20 holds many combinations at once, 29 moves a motion stone down
// its road, 47 splashes ink and 49 spreads sand.
TEST(WarmMoveAllocation, ALevelPlayedAloneInAFreshThreadAllocatesNothingInItsMoves) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  for (const int level : {9, 69, 20, 29, 47, 49}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Tally tally;
    std::thread([&tally, level] { tally = playWarmMoves(level, 7, 0, 40); }).join();
    ASSERT_GT(tally.swaps, 0);
    EXPECT_EQ(tally.moveAllocations, 0);
  }
}

// The hints copy a motion stone's info onto the trial board's, whose info
// may have held a shorter road, and onto itself: neither copy grows a list.
TEST(WarmMoveAllocation, AMotionStonesRoadCopiedOntoAShorterOrItsOwnListAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  std::thread([] {
    auto road = vantrel::game::stones::MotionStoneInfo::construct();
    auto shorter = vantrel::game::stones::MotionStoneInfo::construct();
    auto& info = static_cast<vantrel::game::stones::MotionStoneInfo&>(*road);
    info.roadCells.assign(60, nullptr);
    static_cast<vantrel::game::stones::MotionStoneInfo&>(*shorter).roadCells.assign(3, nullptr);
    const long before = testsupport::allocations.load();
    info.cloneTo(shorter.get(), nullptr);
    info.cloneTo(road.get(), nullptr);
    EXPECT_EQ(testsupport::allocations.load() - before, 0);
    EXPECT_EQ(static_cast<vantrel::game::stones::MotionStoneInfo&>(*shorter).roadCells.size(), 60u);
    EXPECT_EQ(info.roadCells.size(), 60u);
  }).join();
}

// A level's combo banners are built with its score layer, before the first
// move: a praise on a warm board builds none and allocates nothing.
TEST(WarmMoveAllocation, APraiseBannerShownOnAWarmBoardAllocatesNothing) {
  PlayedLevel played(*demoLevel(4), 4, 7);
  played.settle();
  // The layer the level's actions show their praise on.
  auto* scores = dynamic_cast<pollek::graphics::layers::PollekScoreLayer*>(played.factory->scoreLayer);
  ASSERT_NE(scores, nullptr);
  const auto& cache = scores->complementCache();
  ASSERT_EQ(cache.size(), 4u);
  std::vector<const void*> built;
  for (const char* key : {"Complements_1", "Complements_2", "Complements_3", "Complements_4"}) {
    ASSERT_EQ(cache.count(key), 1u) << key;
    built.push_back(cache.at(key).get());
  }
  if (pollek::graphics::layers::PollekScoreLayer::remakesBanners()) GTEST_SKIP() << "the check build builds one beside";
  // The first show gives the layer's child list its room.
  scores->showComplement(10000);
  const long before = allocations.load();
  for (const int combo : {2500, 5000, 7500, 10000}) scores->showComplement(combo);
  EXPECT_EQ(allocations.load() - before, 0);
  std::size_t i = 0;
  for (const char* key : {"Complements_1", "Complements_2", "Complements_3", "Complements_4"})
    EXPECT_EQ(cache.at(key).get(), built[i++]) << key;
}

// What a level makes only late in play has its class read with the level:
// the view state of its end and a motion stone's move. A process's first
// board then reads no class in a move, to its end and play-out included.
TEST(WarmMoveAllocation, TheClassesALevelMakesLateAreReadWithItsSetUp) {
  using inject::reflection::DescribeTypeRTTIReflector;
  // A level of motion stones, played from its first move on.
  constexpr int LEVEL = 29;
  PlayedLevel played(*demoLevel(LEVEL), LEVEL, 7);
  played.settle();
  const std::size_t reads = DescribeTypeRTTIReflector::metadataReads;
  generators::RandomGenerator choice;
  choice.initSeed(7);
  int moves = 0;
  for (; moves < 60 && played.status() == 0 && played.movesLeft() > 0; ++moves) {
    const auto found = played.field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance);
    if (found.empty()) break;
    const auto& move = found[static_cast<std::size_t>(choice.nextInt(static_cast<int>(found.size())))];
    GameStonePtr stone = move->stone()->sharedFromThis<GameStone>();
    played.drag(stone, move->direction());
    played.settle();
  }
  ASSERT_GT(moves, 0);
  EXPECT_EQ(DescribeTypeRTTIReflector::metadataReads, reads);

  // Whether or not the seed's moves reached them: the end's state, and the
  // move a motion action makes, as they are made.
  vantrel::graphics::FieldWrapper* board = played.factory->fieldWrapper;
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board->getState(vantrel::graphics::states::BonusState::NAME), nullptr);
  const std::string moveClass = played.factory->constants ? played.factory->constants->moveClass()
                                                          : timeline::actions::MotionMoveAction::DEFAULT_MOVE_CLASS;
  auto motion = core::controllers::motion::MotionMove::create(moveClass, std::make_shared<GameStone>(StoneType::MOTION, 0, 0));
  ASSERT_NE(motion, nullptr);
  played.injector->getTypeDescription(inject::reflection::ClassRegistry::instance().classOf(*motion));
  EXPECT_EQ(DescribeTypeRTTIReflector::metadataReads, reads);
}

// A title board's collector has its checkers from its making (a list an
// earlier board left, or eight new ones), not from a move's first question.
TEST(WarmMoveAllocation, ATitleCollectorsFirstBonusQuestionAllocatesNothing) {
  pollek::game::PollekBonusCollector collector;
  const long before = allocations.load();
  EXPECT_EQ(collector.effectsCheckers().size(), 8u);
  EXPECT_EQ(allocations.load() - before, 0);
}

// The landings' room (kept with a level's set-up) fits what a landing
// makes: 64 landings at once, each with its burst, take idle blocks only.
TEST(WarmMoveAllocation, ACascadesChestLandingsTakeTheRoomKeptForThem) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  using timeline::actions::view::ChestSpawnEndViewAction;
  using timeline::actions::view::ShowEffectAnimationAction;
  ChestSpawnEndViewAction::keepRoom();
  const std::string landing = ChestSpawnEndViewAction::LANDING_EFFECT;
  std::vector<std::shared_ptr<ChestSpawnEndViewAction>> landings;
  std::vector<std::shared_ptr<ShowEffectAnimationAction>> bursts;
  landings.reserve(64);
  bursts.reserve(64);
  const long before = allocations.load();
  for (int i = 0; i < 64; ++i) {
    landings.push_back(foundation::memory::makeRecycled<ChestSpawnEndViewAction>(nullptr, nullptr));
    bursts.push_back(foundation::memory::makeRecycled<ShowEffectAnimationAction>(i % 9, i / 9, landing, 0.f));
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
