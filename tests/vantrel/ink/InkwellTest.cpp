/*
 * Plays turns of the inkwell controller and checks when a splash happens, which stones it picks
 * and in what order, and how the result is counted and shown. InkwellLevel sets the two inkwell
 * settings and seeds the random generator; after a turn, chosen(), inkedCells() and the recorded
 * timeline tell what was done. Several tests build a twin level with the same seed and compare the
 * next number drawn from both generators, so that a single draw too many or too few is noticed.
 * Later draws of a level depend on that stream, which makes the number of draws part of the
 * behaviour under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/misc/ArrayUtils.h"
#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/actions/InkwellSpawnInkAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/InkwellSpawnInkViewAction.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/misc/sort/GameStoneByPrioritySorter.h"
#include "vantrel/support/SpreadingLevel.h"

namespace spreadtest {
namespace {

using controllers::InkController;
using controllers::InkwellController;
using mechtest::Legend;
using mechtest::Level;

// The sort of stone decides its antiPriority in a splash, and lower goes first: K and M get 1,
// plain colours 2 and L 3.
const Legend STONES = {{'W', R"({"inkwell":1})"},
                       {'w', R"({"inkwell":1,"sandLevel":1})"},
                       {'K', R"({"red":1,"effect_key":1})"},
                       {'M', R"({"green":1,"mark":1})"},
                       {'L', R"({"lock":1})"}};

// "move" says on which counted turns a splash falls, "count" how many cells each inkwell may ink.
struct InkwellLevel {
  InkwellLevel(std::initializer_list<std::string> rows, int move, int count, int seed = 5)
      : level(rows, STONES,
              [&](vantrel::FieldBuilderDO& input) {
                input.inkwellData = std::make_shared<vantrel::dataSourcesObjs::InkWellDataSource>(move, count);
              },
              0, [](inject::Injector& injector) { mapSpreading(injector, false); }) {
    // Seeded once the level is built, so draws made during set-up do not matter and two levels
    // with the same seed start level with each other.
    level.get<generators::RandomGenerator>()->initSeed(seed);
  }
  std::shared_ptr<InkwellController> inkwells() { return level.get<InkwellController>(); }
  RecordingTimeline& timeline() { return static_cast<RecordingTimeline&>(*level.timeline); }
  int inkedCells() const {
    int n = 0;
    for (int y = 0; y < level.field->height(); ++y)
      for (int x = 0; x < level.field->width(); ++x)
        if (GameCell* cell = level.field->getCell(x, y)) n += cell->hasInk() ? 1 : 0;
    return n;
  }
  // The chosen stones as "x,y/priority".
  std::vector<std::string> chosen() {
    // The order is kept, as several tests depend on it. The priority is read from the stone
    // itself, so call this before another turn ranks the stones again.
    std::vector<std::string> text;
    for (const auto& stone : inkwells()->stonesToSpawn())
      text.push_back(std::to_string(stone->posX()) + "," + std::to_string(stone->posY()) + "/" +
                     std::to_string(stone->antiPriority));
    return text;
  }
  Level level;
};

// In the first case mode 2 answers "idle" and is not counted, while mode 1 is. The counted turns
// are therefore the first, third, fourth, fifth, sixth and seventh, and the third and sixth of
// these, the fourth and seventh in the list, splash. A splash under USER_MOVE answers NONE
// although its cell is inked, so the answer alone does not tell whether one took place.
TEST(Inkwells, AnInkwellSplashesEveryMoveThCountedTurn) {
  struct Case {
    const char* name;
    const char* board;
    int move, count;
    std::vector<int> modes;
    const char* reason;
    const char* answers;
    int inked;
  } cases[] = {
      {"move 3: the third and sixth counted turns; boosters' cycles do not count", "W??", 3, 1, {0, 2, 0, 0, 1, 0, 0},
       "CASCADE_END", "NONE idle NONE BREAK NONE NONE BREAK ", 2},
      {"a splash at a cycle end forced by a new move", "W??", 1, 1, {0}, timeline::ICycleEndController::USER_MOVE,
       "NONE ", 1},
      {"count 0 splashes on nothing", "W??", 1, 0, {0, 0}, "CASCADE_END", "NONE NONE ", 0},
      {"an inkwell under sand never splashes", "w??", 1, 1, {0, 0}, "CASCADE_END", "NONE NONE ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InkwellLevel level({c.board, "???"}, c.move, c.count);
    auto inkwells = level.inkwells();
    ASSERT_TRUE(inkwells->canExecute());
    std::string answers;
    for (int mode : c.modes) answers += turn(*inkwells, mode, c.reason) + " ";
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(level.inkedCells(), c.inked);
    EXPECT_EQ(level.level.counter->getValue(InkController::INK_ELEMENT), c.inked);
  }
}

// With "move" 2 only the second and fourth turns splash. Three places go to K, M and one of the
// eight regular stones; the second splash finds seven regular stones left and takes three of
// those. L ranks behind them and is not reached.
TEST(Inkwells, KeysAndMarkedStonesAreTakenFirstThenRegularStonesAtRandom) {
  InkwellLevel level({"WKM?", "?L??", "????"}, 2, 3);
  auto inkwells = level.inkwells();
  EXPECT_EQ(turn(*inkwells), "NONE");
  EXPECT_EQ(level.inkedCells(), 0);
  EXPECT_EQ(turn(*inkwells), "BREAK");
  std::vector<std::string> first = level.chosen();
  ASSERT_EQ(first.size(), 3u);
  // K and M share priority 1, so the shuffle decides which comes first. Only these two are sorted;
  // the third entry must stay the regular stone.
  std::sort(first.begin(), first.begin() + 2);
  EXPECT_EQ(first[0], "1,0/1");
  EXPECT_EQ(first[1], "2,0/1");
  EXPECT_EQ(first[2].back(), '2');
  EXPECT_EQ(level.inkedCells(), 3);
  // Inked stones are no candidates any more: the next splash takes regular stones only.
  EXPECT_EQ(turn(*inkwells), "NONE");
  EXPECT_EQ(turn(*inkwells), "BREAK");
  for (const std::string& stone : level.chosen()) {
    EXPECT_EQ(stone.back(), '2') << stone;
    EXPECT_EQ(std::count(first.begin(), first.end(), stone), 0) << stone;
  }
  EXPECT_EQ(level.inkedCells(), 6);
}

// Five candidates for five places: nothing is cut, so there is no shuffle. The key comes first,
// then the regular stones column by column from the top, then the lock.
TEST(Inkwells, FewCandidatesAreAllTakenInGroupAndColumnOrderWithoutADraw) {
  InkwellLevel level({"WRG", "KBL"}, 1, 5);
  InkwellLevel twin({"WRG", "KBL"}, 1, 5);
  EXPECT_EQ(turn(*level.inkwells()), "BREAK");
  EXPECT_EQ(level.chosen(), (std::vector<std::string>{"0,1/1", "1,0/2", "1,1/2", "2,0/2", "2,1/3"}));
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {1, 1}, {2, 0}}) EXPECT_TRUE(level.level.field->getCell(x, y)->hasInk());
  // The twin has taken no turn, so its generator stands where the seed put it. Equal numbers mean
  // that the choice drew nothing, and the wide range makes a chance match very unlikely.
  EXPECT_EQ(level.level.get<generators::RandomGenerator>()->nextInt(1 << 30),
            twin.level.get<generators::RandomGenerator>()->nextInt(1 << 30));
}

TEST(Inkwells, ATurnWithoutASplashStillShufflesItsCandidates) {
  // No inkwell is due in the first turn of "move" 2: the choice runs with a
  // maximum of 0, so the candidates are shuffled and all cut away. The level's
  // stream moves on as that shuffle draws, and every later draw depends on it.
  struct Case {
    const char* name;
    const char* top;
    const char* bottom;
    std::size_t candidates;
  } cases[] = {
      {"five regular stones", "W??", "???", 5},
      {"nothing ink may reach", "WWW", "WWW", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InkwellLevel level({c.top, c.bottom}, 2, 1);
    InkwellLevel twin({c.top, c.bottom}, 2, 1);
    // Five candidates for no place are more than fit, so they are shuffled, unlike the five for
    // five places in the test above.
    EXPECT_EQ(turn(*level.inkwells()), "NONE");
    EXPECT_EQ(level.inkedCells(), 0);
    EXPECT_EQ(level.inkwells()->stonesForInkwell().size(), c.candidates);
    EXPECT_TRUE(level.inkwells()->stonesToSpawn().empty());
    // Distinct elements: the random order draws for every comparison of two.
    std::vector<int> shuffled(c.candidates);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    // Repeats the draws on the twin's stream. With no candidates there are no two elements to
    // compare, and both streams stay where they were.
    vantrel::misc::ArrayUtils::randomSort(shuffled, twin.level.get<generators::RandomGenerator>().get());
    EXPECT_EQ(level.level.get<generators::RandomGenerator>()->nextInt(1 << 30),
              twin.level.get<generators::RandomGenerator>()->nextInt(1 << 30));
  }
}

// The first board has two keys and nine regular stones for four places, so two regular stones get
// in. The other has four keys and seven regular stones for five places, so one does.
TEST(Inkwells, ACutSplashTakesTheFrontOfTheCandidatesShuffledAndSortedWhole) {
  // Keys and regular stones for fewer places: the cut falls among the
  // regular stones, so the front's order is the shuffle's and the unstable
  // sort's, and the stream moves on by the whole shuffle's draws.
  struct Case {
    std::initializer_list<std::string> rows;
    int count;
    int seed;
  } cases[] = {
      {{"WK?K", "????", "????"}, 4, 5},
      {{"WKK?", "?K??", "??K?"}, 5, 11},
      {{"WKK?", "?K??", "??K?"}, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << *c.rows.begin() << " count " << c.count << " seed " << c.seed);
    InkwellLevel level(c.rows, 1, c.count, c.seed);
    InkwellLevel twin(c.rows, 1, c.count, c.seed);
    EXPECT_EQ(turn(*level.inkwells()), "BREAK");
    // The twin only gathers its candidates and takes no turn; the choice is then repeated by hand
    // on its own generator.
    twin.inkwells()->updateStonesForInkwell();
    InkwellController::StoneList expected;
    // Keys go in first, and within each group the gathered order is kept. This matters because the
    // shuffle starts from this order, and another start would end in another result. Two groups
    // are enough, as these boards have no locks or marks.
    for (bool keys : {true, false})
      for (const auto& stone : twin.inkwells()->stonesForInkwell())
        if ((stone->effect() == StoneEffect::KEY) == keys) {
          stone->antiPriority = keys ? 1 : 2;
          expected.push_back(stone);
        }
    // Shuffle, sort, then cut, in this order. Cutting first would draw fewer numbers, and another
    // sort could leave stones of equal priority in a different order.
    vantrel::misc::ArrayUtils::randomSort(expected, twin.level.get<generators::RandomGenerator>().get());
    vantrel::misc::sort::GameStoneByPrioritySorter byPriority;
    vantrel::misc::ArrayUtils::sortArray(expected, byPriority);
    expected.resize(static_cast<std::size_t>(c.count));
    // The expected stones belong to the twin's board, so they are compared by place and priority,
    // not by pointer.
    std::vector<std::string> places;
    for (const auto& stone : expected)
      places.push_back(std::to_string(stone->posX()) + "," + std::to_string(stone->posY()) + "/" +
                       std::to_string(stone->antiPriority));
    EXPECT_EQ(level.chosen(), places);
    EXPECT_EQ(level.level.get<generators::RandomGenerator>()->nextInt(1 << 30),
              twin.level.get<generators::RandomGenerator>()->nextInt(1 << 30));
  }
}

// Two inkwells with count 2 have four places to give. The list is split in order: entries 0 and 1
// belong to the inkwell at 0,0, entries 2 and 3 to the one at 0,1.
TEST(Inkwells, TwoInkwellsShareTheChosenCellsInRunsOfCount) {
  InkwellLevel level({"WRGP", "WYO#"}, 1, 2);
  EXPECT_EQ(turn(*level.inkwells()), "BREAK");
  const auto chosen = level.inkwells()->stonesToSpawn();
  ASSERT_EQ(chosen.size(), 4u);
  EXPECT_EQ(level.inkedCells(), 4);
  RecordingTimeline& timeline = level.timeline();
  EXPECT_EQ(timeline.count("BlockersUpdateBossHealthAction"), 1);
  EXPECT_EQ(timeline.count("PlayConcrateEffectAction"), 2) << "one splash effect per inkwell";
  ASSERT_EQ(timeline.all<timeline::actions::view::DeactivateFieldAction>().size(), 1u);
  EXPECT_EQ(timeline.all<timeline::actions::view::DeactivateFieldAction>()[0]->lockFlag(), "SPAWN_INK");
  EXPECT_EQ(timeline.count("InkwellSpawnInkViewAction"), 0) << "the drops fly 0.4 s later";
  vantrel::graphics::InteractionController& input = *level.level.factory->interactionController;
  EXPECT_TRUE(input.isLocked("SPAWN_INK"));

  // At 0.01 s a frame, 41 frames take the clock just past the 0.4 s delay.
  level.level.frames(41);
  auto flights = timeline.all<timeline::actions::view::InkwellSpawnInkViewAction>();
  ASSERT_EQ(flights.size(), 4u);
  for (std::size_t n = 0; n < flights.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(flights[n]->inkwell(), level.level.at(0, n < 2 ? 0 : 1));
    EXPECT_EQ(flights[n]->cell(), level.level.field->getCell(chosen[n]->posX(), chosen[n]->posY()));
  }
  auto unlock = timeline.all<timeline::actions::view::ActivateFieldAction>();
  ASSERT_EQ(unlock.size(), 1u);
  EXPECT_EQ(unlock[0]->unlockFlag(), "SPAWN_INK");
  EXPECT_EQ(timeline.count("UpdateCellsAction"), 4);
  // Each drop flies for its own distance; the board opens when the longest has landed.
  float longest = 0;
  for (const auto& flight : flights) longest = std::max(longest, flight->getDuration());
  EXPECT_GT(longest, 0.5f) << "the far corner is more than two cells and a half away";
  // A longest flight of 0.6 s gives 60 frames: after 58 the board must still be locked, and three
  // more, 61 in all, must open it. The slack on both sides absorbs rounding.
  const int frames = static_cast<int>(std::ceil(longest / 0.01f));
  level.level.frames(frames - 2);
  EXPECT_TRUE(input.isLocked("SPAWN_INK")) << "until the longest flight has landed";
  level.level.frames(3);
  EXPECT_FALSE(input.isLocked("SPAWN_INK"));
}

// Count 9 is more than the board offers, so each stone that qualifies is taken: M and the three in
// the lower row. M is green as well as marked and must not come in a second time as a regular
// stone.
TEST(Inkwells, RoadCellsAreSkippedAndAStoneIsChosenOnlyOnce) {
  InkwellLevel level({"WMR", "???"}, 1, 9);
  level.level.field->getCell(2, 0)->motionData = std::make_shared<stonesComponents::MotionData>();
  EXPECT_EQ(turn(*level.inkwells()), "BREAK");
  const std::vector<std::string> chosen = level.chosen();
  EXPECT_EQ(chosen.size(), 4u);
  EXPECT_EQ(std::count(chosen.begin(), chosen.end(), "1,0/1"), 1);
  EXPECT_FALSE(level.level.field->getCell(2, 0)->hasInk());
}

TEST(Inkwells, AfterACameraMoveOnlyWhatWasInViewBeforeTakesPart) {
  InkwellLevel level({"W??", "???"}, 1, 9);
  auto inkwells = level.inkwells();
  GameStonePtr sanded = level.level.at(1, 1);
  // Sand keeps this stone out of the candidates gathered at the camera move. Lifting it afterwards
  // plays the part of a stone that comes into view.
  sanded->sandLevel = 1;
  // Start and end of the cycle are called one by one here, because the camera move has to fall
  // between them.
  ASSERT_TRUE(inkwells->doExecuteCycleStart(0, 0));
  inkwells->executeCycleStartMechanic();
  inkwells->cameraIsChanging();
  inkwells->cameraWasChanged();
  // Came into view with the camera: a new inkwell and a new candidate.
  GameStonePtr lateInkwell = level.level.at(2, 1);
  lateInkwell->stoneType(StoneType::INKWELL);
  sanded->sandLevel = 0;
  ASSERT_TRUE(inkwells->doExecuteCycleEnd("CASCADE_END", 0)) << "the camera move does not disarm the splash";
  EXPECT_EQ(inkwells->executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(inkwells->inkwellsSpawned().size(), 1u);
  EXPECT_EQ(lateInkwell->inkwellCounter, 0);
  EXPECT_FALSE(level.level.field->getCell(1, 1)->hasInk());
  // A stone must qualify both before the camera move and now. Four did before; the one at 2,1 has
  // since become an inkwell, which leaves 1,0, 2,0 and 0,1.
  EXPECT_EQ(level.inkedCells(), 3);
  // The lists are gone after the turn.
  EXPECT_EQ(turn(*inkwells), "BREAK");
  EXPECT_EQ(inkwells->inkwellsSpawned().size(), 2u);
  EXPECT_TRUE(level.level.field->getCell(1, 1)->hasInk());
}

// No turn is taken here, so the ink comes from the destruction and not from a splash. It is
// counted at once, and that gives the ink controller its turns.
TEST(Inkwells, ADestroyedInkwellLeavesInkOnItsCell) {
  InkwellLevel level({"?W?", "???"}, 1, 1);
  GameCell* cell = level.level.field->getCell(1, 0);
  level.level.explode(std::make_shared<Explosion>(level.level.at(1, 0), ExplosionEffect::NONE));
  EXPECT_EQ(cell->inkLevel, 1);
  EXPECT_EQ(cell->inkCounter, 0);
  EXPECT_EQ(level.level.counter->getValue(InkController::INK_ELEMENT), 1);
  EXPECT_TRUE(level.level.get<InkController>()->canExecute());
  bool redrawn = false;
  for (const auto& entry : level.timeline().filed)
    redrawn = redrawn || (entry.name == "UpdateCellsAction" && entry.delay == 0.2f);
  EXPECT_TRUE(redrawn);
}

TEST(Inkwells, NegativeSettingsAreLoggedAndReadAsOne) {
  // Declared before the level, so that lines logged while the level is being built are caught too.
  LogCapture log;
  InkwellLevel level({"W??", "???"}, -2, -4);
  EXPECT_EQ(level.inkwells()->inkwellMove(), 1);
  EXPECT_EQ(level.inkwells()->inkwellCount(), 1);
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 2);
  EXPECT_EQ(turn(*level.inkwells()), "BREAK");
  EXPECT_EQ(level.inkedCells(), 1);
}

}  // namespace
}  // namespace spreadtest
