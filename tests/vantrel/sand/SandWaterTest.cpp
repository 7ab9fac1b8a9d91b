/*
 * Plays single moves of the sand and water controllers on tiny lettered boards and compares the
 * board, counters, boss and recorded timeline with expected numbers. SpreadLevel builds the board,
 * and its move() takes one controller through cycle start, explosions and cycle end, so that what
 * the move cleared can decide whether anything spreads. The table tests build a fresh level for
 * each case, so no state leaks between rows. Sounds replaces the sound manager in the shared
 * M3Repository for as long as it lives, so it must exist before the move whose sounds are counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/support/SpreadingLevel.h"

namespace spreadtest {
namespace {

using controllers::SandController;
using controllers::WaterController;
using mechtest::Legend;
using mechtest::Level;

// S and T differ only in sand level, which lets a test see whether a target copies its source. N
// is sand under a net, and the digits are water of that level.
const Legend STONES = {{'S', R"({"red":1,"sandLevel":1})"},
                       {'T', R"({"red":1,"sandLevel":2})"},
                       {'N', R"({"green":1,"sandLevel":1,"netLevel":1})"},
                       {'1', R"({"water":1})"},
                       {'2', R"({"water":2})"},
                       {'I', R"({"red":1,"ink":1})"}};

struct SpreadLevel {
  explicit SpreadLevel(std::initializer_list<std::string> rows, bool boss = false, int seed = 3)
      : level(rows, STONES, [](vantrel::FieldBuilderDO&) {}, 0,
              [boss](inject::Injector& injector) { mapSpreading(injector, boss); }) {
    // The generator comes out of the level's injector, so it can be seeded only once the level is
    // built. The fixed seed repeats the same random picks in each run.
    level.get<generators::RandomGenerator>()->initSeed(seed);
  }
  std::shared_ptr<SandController> sand() { return level.get<SandController>(); }
  std::shared_ptr<WaterController> water() { return level.get<WaterController>(); }
  // An unchecked cast: it holds only while the level's timeline really is a RecordingTimeline.
  RecordingTimeline& timeline() { return static_cast<RecordingTimeline&>(*level.timeline); }
  // Also unchecked. The tests call it only on levels built with boss set to true; keep to that
  // when adding one.
  Boss& boss() { return static_cast<Boss&>(*level.get<core::controllers::bossFight::BossFightController>()); }
  const GameStonePtr& at(int x, int y) const { return level.at(x, y); }
  // One move's cycle: its explosions land between the cycle's start and end.
  template <class Mechanic>
  std::string move(Mechanic& mechanic, const std::vector<std::pair<int, int>>& hits = {}) {
    // A refused start returns before the hits, so they are not exploded at all.
    if (!mechanic.doExecuteCycleStart(0, 0)) return "idle";
    mechanic.executeCycleStartMechanic();
    // Hits are column and row. The stone is looked up when its turn comes, so a later hit meets
    // the board the earlier ones left.
    for (auto [x, y] : hits) level.explode(std::make_shared<Explosion>(level.at(x, y), ExplosionEffect::NONE));
    // "idle" means that a phase was refused. A test that expects "NONE" therefore also proves that
    // both phases ran.
    return mechanic.doExecuteCycleEnd("CASCADE_END", 0) ? mechanic.executeCycleEndMechanic() : "idle";
  }
  Level level;
};

// Records the ids in call order and does not call the base class, so nothing is played.
class CountingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

// Installs the recorder for one scope. The destructor sets the manager to null rather than
// restoring an earlier one, so two of these must not be nested.
struct Sounds {
  Sounds() { vantrel::domain::M3Repository::getInstance()->soundManager(sounds); }
  ~Sounds() { vantrel::domain::M3Repository::getInstance()->soundManager(nullptr); }
  // Initialized before the constructor body runs, although it is declared below it, so the
  // repository receives a ready recorder.
  std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();
};

using Change = std::function<void(GameStone&, GameCell&)>;

// Captures the pointer, not the stone type itself, so the type must outlive the returned function;
// the callers pass StoneType's own constants.
Change kind(const StoneType* type) {
  return [type](GameStone& stone, GameCell&) { stone.stoneType(type); };
}

TEST(Sand, SandSpreadsOnlyOntoAStoneThatCanTakeIt) {
  struct Case {
    const char* name;
    Change change;
    int sand;
  } cases[] = {
      {"a regular stone", [](GameStone&, GameCell&) {}, 1},
      {"water", kind(StoneType::WATER), 0},
      {"a fish", kind(StoneType::FISH), 0},
      {"a plate", kind(StoneType::PLATE), 0},
      {"a lock", kind(StoneType::LOCK), 0},
      {"a horn", kind(StoneType::HORN), 0},
      {"a ghost", kind(StoneType::GHOST), 0},
      {"a rune", kind(StoneType::RUNE_CLAW), 0},
      {"an empty place", kind(StoneType::EMPTY), 0},
      {"a net", [](GameStone& s, GameCell&) { s.netLevel = 1; }, 0},
      {"amber", [](GameStone& s, GameCell&) { s.amberLevel = 1; }, 0},
      {"an ink element", [](GameStone& s, GameCell&) { s.inkElementLevel = 1; }, 0},
      {"a stone in a match", [](GameStone& s, GameCell&) { s.lockCombination = true; }, 0},
      {"a bare mirror cell", [](GameStone&, GameCell& c) { c.mirror = true; }, 0},
      {"a mirror cell with ice", [](GameStone&, GameCell& c) { c.mirror = true; c.iceLevel = 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sand has a single neighbour, so the result depends on whether that stone can take sand
    // and not on the random pick.
    SpreadLevel level({"S?"});
    c.change(*level.at(1, 0), *level.level.field->getCell(1, 0));
    // The result is "NONE" whether or not sand spread; only the level checked next tells the two
    // apart.
    EXPECT_EQ(level.move(*level.sand()), "NONE");
    EXPECT_EQ(level.at(1, 0)->sandLevel, c.sand);
  }
}

TEST(Sand, AMoveThatClearsSandStopsTheSpread) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> board;
    std::pair<int, int> hit;
    int grown;
  } cases[] = {
      {"nothing cleared: one neighbour gets sand", {"?S?", "R?G"}, {2, 1}, 1},
      {"a sand layer cleared anywhere: no spread", {"?S?S", "R?G?"}, {3, 0}, -1},
      {"a netted sand stone loses its net, not its sand: the spread goes on", {"N?S?", "????"}, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpreadLevel level(c.board);
    auto sand = level.sand();
    // Taken from the controller before the move. In the netted case it is 2, the N and the S, and
    // one spread makes it 3, so two sources still add one stone.
    const int before = sand->sandCount();
    level.move(*sand, {c.hit});
    // Counted from the board itself, so the last check shows that the controller's own total kept
    // up with both the loss and the growth.
    int now = 0;
    for (int y = 0; y < level.level.field->height(); ++y)
      for (int x = 0; x < level.level.field->width(); ++x)
        if (level.at(x, y) && level.at(x, y)->isSand()) ++now;
    EXPECT_EQ(now - before, c.grown);
    EXPECT_EQ(sand->sandCount(), now);
  }
}

TEST(Sand, ANettedSandStoneNeverSpreadsAndTheTargetTakesTheSourcesLevel) {
  SpreadLevel netted({"N?"});
  netted.move(*netted.sand());
  EXPECT_EQ(netted.at(1, 0)->sandLevel, 0);

  SpreadLevel deep({"T?"});
  deep.move(*deep.sand());
  // The source T has level 2, so the new sand starts at 2, not 1.
  EXPECT_EQ(deep.at(1, 0)->sandLevel, 2);
  EXPECT_EQ(deep.timeline().count("PlayConcrateEffectAction"), 1);
  // Recorded even though this level was built with boss left false.
  EXPECT_EQ(deep.timeline().count("BlockersUpdateBossHealthAction"), 1);
}

TEST(Sand, TheCountDamagesTheBossOnGrowthAndThePanelCountsOnlyFromAShownCount) {
  SpreadLevel level({"S?", "??"}, true);
  auto sand = level.sand();
  Boss& boss = level.boss();
  // The starting sand is counted when the level is set up, and this first count must not hurt the
  // boss.
  EXPECT_EQ(level.level.counter->getValue(SandController::DESTROY_SAND), 1);
  EXPECT_EQ(boss.damageUpdates, 0) << "the level's first count";
  level.move(*sand);
  EXPECT_EQ(level.level.counter->getValue(SandController::DESTROY_SAND), 2);
  // The boss has a counter of its own, which has to follow the level's.
  EXPECT_EQ(boss.counter->getValue(SandController::DESTROY_SAND), 2);
  EXPECT_EQ(boss.damageUpdates, 1);
  auto panel = level.timeline().all<timeline::actions::view::UpdateCounterAction>();
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0]->key(), "destroySand");
  // One stone gained sand, so the panel action carries 1 and not the new total of 2.
  EXPECT_EQ(panel[0]->count(), 1);

  // A level that starts without sand and gets it from the boss: damage, no panel count.
  SpreadLevel bare({"??", "??"}, true);
  EXPECT_FALSE(bare.sand()->canExecute());
  bare.at(0, 0)->sandLevel = 1;
  // The sand level was written straight into the stone, so the controller learns of it only
  // through this call.
  bare.sand()->updateSandCount(true);
  EXPECT_TRUE(bare.sand()->canExecute());
  EXPECT_EQ(bare.level.counter->getValue(SandController::DESTROY_SAND), 1);
  EXPECT_EQ(bare.boss().damageUpdates, 1);
  EXPECT_EQ(bare.timeline().count("UpdateCounterAction"), 0);
}

// In these boards a standing level-2 water gives two changes per move: one new and one thickened,
// or two thickened when no neighbour is free. Without it there is one new water. Each change plays
// one sound.
TEST(Water, WaterSpreadsAndThickensWhileALevelTwoWaterStands) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> board;
    bool blockNeighbour;
    int newWater;  // the new water's level at (1,1), 0 for none
    int thickened;
    int sounds;
  } cases[] = {
      {"a free neighbour: one new water, one thickened", {"12", "1R"}, false, 1, 1, 2},
      {"no free neighbour: both level-1 waters thicken", {"12", "1R"}, true, 0, 2, 2},
      {"only level-1 water: it spreads, never thickens", {"11", "1R"}, false, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sounds sounds;
    SpreadLevel level(c.board);
    // The neighbour is the only free stone beside the waters.
    if (c.blockNeighbour) level.at(1, 1)->mark = true;
    // Looks at the three starting waters and leaves out (1,1), so new water there cannot pass for
    // a thickened one.
    auto levelTwo = [&] {
      int n = 0;
      for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}}) n += level.at(x, y)->getLevel() == 2 ? 1 : 0;
      return n;
    };
    const int before = levelTwo();
    EXPECT_EQ(level.move(*level.water()), "NONE");
    const GameStone& neighbour = *level.at(1, 1);
    // The level is read only from water; any other stone counts as 0.
    EXPECT_EQ(neighbour.stoneType() == StoneType::WATER ? neighbour.getLevel() : 0, c.newWater);
    EXPECT_EQ(levelTwo() - before, c.thickened);
    EXPECT_EQ(sounds.sounds->played, std::vector<std::string>(static_cast<std::size_t>(c.sounds), "water"));
    // The list holds new and thickened stones together: 1 + 1, 0 + 2 and 1 + 0 in the three cases.
    EXPECT_EQ(level.water()->fillWaterStones().size(), static_cast<std::size_t>(c.newWater + c.thickened));
  }
}

TEST(Water, WaterSpreadsOnlyOntoAStoneThatCanTakeItAndNotAfterWaterWasCleared) {
  struct Case {
    const char* name;
    Change change;
    bool clearWater;
    bool spreads;
  } cases[] = {
      {"a regular stone", [](GameStone&, GameCell&) {}, false, true},
      {"a key", [](GameStone& s, GameCell&) { s.effect(StoneEffect::KEY); }, false, false},
      {"a marked stone", [](GameStone& s, GameCell&) { s.mark = true; }, false, false},
      {"glass", kind(StoneType::GLASS), false, false},
      {"a barrier", kind(StoneType::LOCK), false, false},
      {"sand", [](GameStone& s, GameCell&) { s.sandLevel = 1; }, false, false},
      {"a bare mirror cell", [](GameStone&, GameCell& c) { c.mirror = true; }, false, false},
      {"water cleared in the move", [](GameStone&, GameCell&) {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpreadLevel level({"1?", "?1"});
    c.change(*level.at(1, 0), *level.level.field->getCell(1, 0));
    // Both ? places touch both waters. Marking this one leaves (1,0) as the only possible target,
    // whatever the random pick.
    level.at(0, 1)->mark = true;
    std::vector<std::pair<int, int>> hits;
    // The water at (0,0) still stands beside the free stone, so a missing spread comes from the
    // clearing and not from a lack of sources.
    if (c.clearWater) hits.push_back({1, 1});
    level.move(*level.water(), hits);
    EXPECT_EQ(level.at(1, 0)->stoneType() == StoneType::WATER, c.spreads);
  }
}

TEST(Water, NewWaterWashesInkOutAndEveryCountChangeDamagesTheBoss) {
  SpreadLevel level({"12", "1R"}, true);
  Boss& boss = level.boss();
  // The one new water raises this goal from 5 to 6, and its damage of 3 is the amount the boss
  // gains.
  auto goal = std::make_shared<requirements::LevelRequirement>(
      foundation::Value::map({{"type", "water"}, {"count", 5}, {"damage", 3}}));
  boss.goals.push_back(goal);
  auto water = level.water();
  EXPECT_EQ(level.level.counter->getValue("water"), 3);
  EXPECT_EQ(boss.damageUpdates, 0);
  GameCell* inked = level.level.field->getCell(1, 1);
  // The ink lies in the cell under the only free stone, so the spread has to land on it.
  inked->inkLevel = 1;

  level.move(*water);
  EXPECT_EQ(inked->inkLevel, 0);
  EXPECT_EQ(level.level.counter->getValue("water"), 4);
  EXPECT_EQ(boss.counter->getValue("water"), 4);
  EXPECT_EQ(boss.damageUpdates, 1);
  // Only the new level-1 water heals the boss; the thickened one does not.
  EXPECT_EQ(boss.bossGoal->getCount(), 103);
  EXPECT_EQ(goal->getCount(), 6);
  auto panel = level.timeline().all<timeline::actions::view::UpdateCounterAction>();
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0]->key(), "water");
  // The action carries 2, the new water plus the thickened one, while the total rose only from 3
  // to 4.
  EXPECT_EQ(panel[0]->count(), 2);

  // A loss damages the boss as well.
  level.at(1, 1)->stoneType(StoneType::RED);
  // Changing the stone type directly does not recount, so the drop from 4 to 3 and the second
  // damage update come from this call.
  water->updateWaterCount();
  EXPECT_EQ(level.level.counter->getValue("water"), 3);
  EXPECT_EQ(boss.damageUpdates, 2);
}

TEST(Water, InkWashedOutLeavesTheInkTotalAtOnce) {
  // The ink goal is met once no ink is left: washing the last ink out meets it
  // in that same cycle, not at the next hit.
  SpreadLevel level({"1I"});
  // Checked first so that the 0 at the end is a real change and not a counter that never saw the
  // ink.
  EXPECT_EQ(level.level.counter->getValue(controllers::InkController::INK_ELEMENT), 1);
  level.move(*level.water());
  EXPECT_EQ(level.at(1, 0)->stoneType(), StoneType::WATER);
  EXPECT_FALSE(level.level.field->getCell(1, 0)->hasInk());
  EXPECT_EQ(level.level.counter->getValue(controllers::InkController::INK_ELEMENT), 0);
}

}  // namespace
}  // namespace spreadtest
