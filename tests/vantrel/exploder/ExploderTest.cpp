// Explosion trees, their schedule and one hit of a stone.
#include <gtest/gtest.h>

#include "vantrel/exploder/ExploderFixture.h"
#include "vantrel/bossfight/BossFightFixture.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/events/ExploderEvent.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/graphics/FlyToPanelData.h"

namespace explodertest {
namespace {

using controllers::InkController;
using controllers::SandController;

// Joins the requirement types of the fly items with blanks, in the order they were added, so a
// comparison also checks that order.
std::string flyTypes(const Explosion& explosion) {
  std::string out;
  for (const auto& item : explosion.flyEffects()) out += (out.empty() ? "" : " ") + item->requirementType;
  return out;
}

TEST(ExplodeCombinations, ThreeInARowIsARootWithTwoChildrenScheduledChildrenFirst) {
  ExploderLevel level;
  level.draw({"RRR"});
  level.exploder->explodeCombinations({line(level, {1, 0}, {{0, 0}, {2, 0}})});
  EXPECT_EQ(level.recorder->text(), "0,0@0 2,0@0 1,0@0");
  // The root is the last entry because its children are scheduled before it.
  auto* root = dynamic_cast<ExplodeAction*>(level.recorder->entries.back().action.get());
  ASSERT_TRUE(root);
  EXPECT_EQ(fixture::positions(root->explosion()->explosions()), "0,0 2,0");
  for (const auto& child : root->explosion()->explosions()) EXPECT_EQ(child->parentExplosion.lock(), root->explosion());
}

// The heroes beside the board hear that explosions are shown, with the
// explosions and the combinations that made them; without a listener no
// event is built.
TEST(ExplodeCombinations, ShownExplosionsAreToldOnTheLevelsBusOncePerCall) {
  ExploderLevel level;
  level.draw({"RRR", "GGG"});
  foundation::events::EventDispatcher bus;
  // The factory holds a raw pointer to a local bus. The bus is declared after the level and so is
  // destroyed first, which is why the pointer is set back to null at the end.
  level.factory->ed = &bus;
  // Runs while nobody listens. The list heard later must contain the second call alone.
  level.exploder->explodeCombinations({line(level, {1, 0}, {{0, 0}, {2, 0}})});
  std::vector<std::string> heard;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& event) {
    auto* shown = dynamic_cast<events::ExploderEvent*>(&event);
    ASSERT_TRUE(shown && shown->explosions() && shown->combinations());
    std::string roots;
    roots = fixture::positions(*shown->explosions());
    heard.push_back(roots + "; combinations " + std::to_string(shown->combinations()->size()));
  });
  bus.addEventListener(events::ExploderEvent::EXPLOSION_VIEW, listener);
  level.exploder->explodeCombinations({line(level, {1, 1}, {{0, 1}, {2, 1}})});
  // One event for the call, naming the root at (1,1) but not its two children, together with the
  // single combination behind it.
  EXPECT_EQ(heard, std::vector<std::string>{"1,1; combinations 1"});
  bus.removeEventListener(events::ExploderEvent::EXPLOSION_VIEW, listener);
  level.factory->ed = nullptr;
}

TEST(ExplodeCombinations, ChildrenCountFromTheirParentsTimePlusTheConfiguredDelays) {
  ExploderLevel level;
  level.draw({"RRR", "GGG"});
  level.timings->childDelay = 0.05f;
  level.timings->startDuration = 0.1f;
  auto first = line(level, {1, 0}, {{0, 0}, {2, 0}});
  first->explosionDelay = 0.3f;
  // With a start effect the first match is slowed by startDuration; the second has none and gets
  // just the child delay.
  first->startEffect = StartEffect::LOLLIPOP;
  auto second = line(level, {1, 1}, {{0, 1}, {2, 1}});
  auto roots = level.exploder->createExplosions({first, second});
  // Returns the time of the latest action in the trees. The root's own action is entered at 0.3,
  // because the start-effect time pushes back its children and not the root itself.
  const float latest = level.exploder->createExplodeActionsRecurcive(roots, 0);
  // The first root goes off at 0.3 + 0.1; its children 0.05 later each. The
  // second root does not wait for the first.
  EXPECT_EQ(level.recorder->text(), "0,0@0.45 2,0@0.45 1,0@0.3 0,1@0.05 2,1@0.05 1,1@0");
  // The larger of the two trees' ends, 0.45 and 0.05.
  EXPECT_FLOAT_EQ(latest, 0.45f);
  // Without explosions the start time passed in comes back unchanged.
  EXPECT_FLOAT_EQ(level.exploder->createExplodeActionsRecurcive({}, 0.7f), 0.7f);
}

TEST(ExplodeCombinations, FallIsLockedUntilTheLastNodeOfTheSubtree) {
  ExploderLevel level;
  level.draw({"RRR"});
  level.timings->childDelay = 0.2f;
  auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}});
  // This effect makes the scheduler add a lock and an unlock of the fall around the root's
  // subtree. A plain match, as in the first test, adds neither.
  combination->setEffect(ExplosionEffect::ICE_CREAM_SUPER);
  level.exploder->explodeCombinations({combination});
  // The release is due at 0.2, the time of the last child, while the lock is due at once.
  EXPECT_EQ(level.recorder->text(), "0,0@0.2 2,0@0.2 1,0@0 lock@0 unlock@0.2");

  // Without children the release comes at the node's own start plus its
  // start-effect duration.
  level.recorder->entries.clear();
  level.timings->startDuration = 0.25f;
  auto single = level.exploder->createExplosion(level.field->getStone(0, 0), ExplosionEffect::NONE);
  // The start effect alone is enough to ask for the lock here, as the explosion's effect is NONE.
  single->startEffect = StartEffect::LOLLIPOP_ICE_CREAM;
  single->delay(0.1f);
  level.exploder->createExplodeActionsRecurcive({single}, 0);
  // The release is 0.1 of own delay plus 0.25 of start effect. The lock stays at 0, the start time
  // passed in, and does not wait for the node's delay.
  EXPECT_EQ(level.recorder->text(), "0,0@0.1 lock@0 unlock@0.35");
}

TEST(ExplodeCombination, RootTakesTheCombinationsValuesChildrenOnlyTheirOwn) {
  ExploderLevel level;
  level.draw({"RRRG"});
  auto spawn = std::make_shared<GameStone>(StoneType::BLUE, 2, 0);
  auto combination = std::make_shared<Combination>(level.at(1, 0), Direction::LEFT, nullptr, nullptr,
                                                   ExplosionEffect::BOMB, std::string("match"), nullptr, true);
  // Replaces the stones of a combination built without row or column. (0,0) is listed twice on
  // purpose, at both ends.
  auto row = stonesAt(level, {{0, 0}, {2, 0}, {0, 0}});
  combination->stones(&row);
  combination->explosionDelay = 0.4f;
  combination->isSuper(true);
  combination->userMarch(true);
  combination->barrierExploderFlag = 8;
  combination->otherStone = level.at(3, 0);
  combination->subType("bombBomb");
  // The spawned stone and the start effect are registered for single stones, and each must reach
  // just the child that explodes that stone.
  combination->addSpawnedStones(level.at(2, 0), spawn);
  combination->addStartEffectStones(level.at(0, 0), StartEffect::SUPER_CHILD);

  // Builds the tree without scheduling it, so the values can be read straight from the nodes.
  auto root = level.exploder->explodeCombination(*combination);

  EXPECT_EQ(root->effect(), ExplosionEffect::BOMB);
  EXPECT_FLOAT_EQ(root->delay(), 0.4f);
  EXPECT_TRUE(root->isSuper());
  EXPECT_EQ(root->direction, Direction::LEFT);
  EXPECT_EQ(root->otherStone.get(), level.at(3, 0));
  EXPECT_EQ(root->subType(), "bombBomb");
  EXPECT_EQ(root->soundToPlay(), "match");
  EXPECT_TRUE(root->fromBooster);
  // A stone listed twice is hit twice.
  ASSERT_EQ(fixture::positions(root->explosions()), "0,0 2,0 0,0");
  // This is the child at (2,0), which has a spawned stone but no start effect. Delay, pair mark
  // and direction stay with the root, while the user's move, the blocker mask and the sound are
  // handed down to it.
  const auto& child = root->explosions()[1];
  EXPECT_EQ(child->spawnStone(), spawn);
  EXPECT_EQ(root->explosions()[0]->startEffect, StartEffect::SUPER_CHILD);
  EXPECT_EQ(child->startEffect, nullptr);
  EXPECT_FLOAT_EQ(child->delay(), 0);
  EXPECT_FALSE(child->isSuper());
  EXPECT_EQ(child->direction, nullptr);
  EXPECT_TRUE(child->userMarch());
  EXPECT_EQ(child->barrierExploderFlag, 8);
  EXPECT_EQ(child->soundToPlay(), "match");
}

TEST(ExplodeCombination, DestroyedStonesGetNoChildAndADestroyedCentreOnlyItsRoot) {
  ExploderLevel level;
  level.draw({"RRR"});
  // A stone at level 0 counts as destroyed. Here that applies to the centre and to one end,
  // leaving (0,0) as the one stone that still gets a child.
  level.at(1, 0)->setLevel(0);
  level.at(2, 0)->setLevel(0);
  auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}});
  combination->explosionDelay = 0.4f;
  combination->isSuper(true);
  combination->subType("bombBomb");
  // Set to 0 so that it differs from the default: reading 15 below proves that the root of a
  // destroyed centre did not take the value over.
  combination->barrierExploderFlag = 0;
  auto root = level.exploder->explodeCombination(*combination);
  EXPECT_FLOAT_EQ(root->delay(), 0);
  EXPECT_FALSE(root->isSuper());
  EXPECT_EQ(root->barrierExploderFlag, 15);
  // The sub type is the exception and is copied even when the centre is destroyed.
  EXPECT_EQ(root->subType(), "bombBomb");
  EXPECT_EQ(fixture::positions(root->explosions()), "0,0");
}

// The layers on one stone before a hit, and what that hit must show and count.
struct Layers {
  const char* name;
  int amber, ink, net, sand;
  const StoneType* type;
  // The stone's own level. For EMPTY_NET it is the number of nets left, since that type is itself
  // the net and netLevel stays 0.
  int level;
  const PrepareEffect* prepare;
  // The level before the hit: amber of two layers is shown with level 2, not with the 1 that
  // remains.
  int prepareLevel;
  const char* counted;  // the counter the peeled layer raises, or none
};

class HitLayers : public ::testing::TestWithParam<Layers> {};

TEST_P(HitLayers, OneHitPeelsTheFirstLayerAndCountsItWhenGone) {
  const Layers& c = GetParam();
  ExploderLevel level;
  level.draw({"R"});
  auto stone = level.put(0, 0, c.type);
  stone->amberLevel = c.amber;
  stone->inkElementLevel = c.ink;
  stone->netLevel = c.net;
  stone->sandLevel = c.sand;
  stone->setLevel(c.level);
  auto explosion = level.exploder->createExplosion(stone, ExplosionEffect::NONE);
  // False marks the hit as not regular, which is what the score is told; the layers are peeled in
  // the same way.
  level.exploder->explodeStone(explosion, false);

  ASSERT_TRUE(explosion->prepareEffects()) << c.name;
  ASSERT_EQ(explosion->prepareEffects()->size(), 1u);
  EXPECT_EQ(explosion->prepareEffects()->front()->effect, c.prepare) << c.name;
  EXPECT_EQ(explosion->prepareEffects()->front()->level, c.prepareLevel) << c.name;
  ASSERT_EQ(stone->listPrepareEffects.size(), 1u);
  EXPECT_TRUE(explosion->showView());
  // All four counters are compared in each case, so a hit that counted the wrong layer, or two
  // layers at once, fails. When counted is null they must all stay at 0.
  for (const char* key : {"destroyAmber", "destroyNet", SandController::SAND_DESTROY, InkController::INK_ELEMENT_DESTROY})
    EXPECT_EQ(level.counter->getValue(key), c.counted && std::string(c.counted) == key ? 1 : 0) << c.name << " " << key;
}

// The mixed cases fix the order: amber and ink each come off before a net, and a net before sand.
// A counter rises only with the last layer, so amber of two and a net of level 2 leave it
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Layers, HitLayers,
    ::testing::Values(Layers{"amber_over_net", 1, 0, 1, 0, StoneType::RED, 1, PrepareEffect::AMBER, 1, "destroyAmber"},
                      Layers{"amber_of_two", 2, 0, 0, 0, StoneType::RED, 1, PrepareEffect::AMBER, 2, nullptr},
                      Layers{"ink_over_net", 0, 1, 1, 0, StoneType::RED, 1, PrepareEffect::INK_ELEMENT, 1,
                             "ink_element_destroy"},
                      Layers{"net_over_sand", 0, 0, 1, 1, StoneType::RED, 1, PrepareEffect::NET, 1, "destroyNet"},
                      Layers{"sand", 0, 0, 0, 1, StoneType::RED, 1, PrepareEffect::SAND, 1, "destroySand_destroy"},
                      Layers{"empty_net_1", 0, 0, 0, 0, StoneType::EMPTY_NET, 1, PrepareEffect::NET, 1, "destroyNet"},
                      Layers{"empty_net_2", 0, 0, 0, 0, StoneType::EMPTY_NET, 2, PrepareEffect::NET, 2, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExplodeStone, ScoresBeforeTheHitAndRecountsSand) {
  ExploderLevel level;
  level.draw({"R"});
  level.at(0, 0)->sandLevel = 1;
  auto explosion = level.exploder->createExplosion(level.field->getStone(0, 0), ExplosionEffect::NONE);
  // Removes entries written while the level was set up, so the journal can be compared as a whole.
  level.journal.clear();
  level.exploder->explodeStone(explosion, true);
  // The order is part of the check: the score is added before the sand is taken off and counted
  // again.
  EXPECT_EQ(level.journal, (fieldtest::Journal{"score.addScoreForStone regular=1", "sand 00"}));
  EXPECT_EQ(level.score->lastExplosion, explosion);
  EXPECT_TRUE(level.at(0, 0)->lastStepMove) << "the stone can match again";
  // The hit was used up by the sand, so the red stone beneath survives.
  EXPECT_FALSE(level.at(0, 0)->isDestroyed());
}

TEST(ExplodeStone, DelayedStoneRemembersTheTreeAndTheTime) {
  ExploderLevel level;
  level.draw({"RR"});
  // The delayed stone takes its explodeTime from the timeline, hence a value that differs from the
  // default of 0.
  level.recorder->time = 1.5f;
  auto bomb = level.put(0, 0, StoneType::RED, StoneEffect::BOMB);
  bomb->setLevel(2);
  // The stone refers to its parent explosion weakly, so this local pointer keeps the parent alive
  // until the check.
  auto parent = level.exploder->createExplosion(level.field->getStone(1, 0), ExplosionEffect::NONE);
  auto explosion = level.exploder->createExplosion(bomb, ExplosionEffect::NONE);
  explosion->parentExplosion = parent;
  level.journal.clear();
  level.exploder->explodeStone(explosion, false);
  EXPECT_TRUE(bomb->isDelayedExplosion());
  EXPECT_EQ(bomb->parentExplosion.lock(), parent);
  EXPECT_FLOAT_EQ(bomb->explodeTime, 1.5f);
  // The score is the first entry even though the stone does not vanish with this hit.
  EXPECT_EQ(level.journal.front(), "score.addScoreForStone regular=0");
}

// A kind of stone with the fly items and counter values its destruction must leave. Counters that
// are not listed in a case are not checked.
struct Counted {
  const char* name;
  const StoneType* type;
  bool duplicate, mark;
  const char* flyItems;
  std::vector<std::pair<const char*, int>> counters;
  const StoneEffect* effect = nullptr;
};

class StoneCounts : public ::testing::TestWithParam<Counted> {};

TEST_P(StoneCounts, DestroyedStoneRaisesItsCounters) {
  const Counted& c = GetParam();
  ExploderLevel level;
  level.draw({"R"});
  // All the types have an open goal, so a fly item that does not appear was held back by the rule
  // for that kind and not for lack of a goal. Milk, for instance, raises its counter but sends no
  // item.
  for (const char* type : {"red", "water", "milk", "super", "swipe", "mark", "bombBomb", "effect_bomb"})
    level.goals->add(type);
  auto stone = level.put(0, 0, c.type, c.effect);
  stone->duplicate = c.duplicate;
  stone->mark = c.mark;
  // Names the effect that gets credit for the hit, counted under "effect_bomb". The explosion's
  // sub type is counted under its own name.
  stone->counterEffect = StoneEffect::BOMB;
  auto explosion = level.exploder->createExplosion(stone, ExplosionEffect::NONE);
  explosion->subType("bombBomb");
  level.exploder->explodeStone(explosion, false);
  ASSERT_TRUE(stone->isDestroyed());
  EXPECT_EQ(flyTypes(*explosion), c.flyItems) << c.name;
  // The items are kept on the stone as well as on the explosion.
  EXPECT_EQ(stone->flyEffects.size(), explosion->flyEffects().size());
  for (auto [key, value] : c.counters) EXPECT_EQ(level.counter->getValue(key), value) << c.name << " " << key;
}

// A plain red stone raises its colour, the effect and the sub type by one and lowers stone_count.
// Water lowers "water" and raises "water_destroy". A super counts as "super" and not by colour.
// For a duplicate just the sub type counts, and stone_count stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoneCounts,
    ::testing::Values(
        Counted{"regular", StoneType::RED, false, false, "effect_bomb red bombBomb",
                {{"red", 1}, {"effect_bomb", 1}, {"stone_count", -1}, {"bombBomb", 1}, {"mark", 0}}},
        Counted{"marked", StoneType::RED, false, true, "effect_bomb red mark bombBomb",
                {{"red", 1}, {"mark", 1}, {"stone_count", -1}}},
        Counted{"water", StoneType::WATER, false, false, "effect_bomb water bombBomb",
                {{"water", -1}, {"water_destroy", 1}, {"stone_count", -1}}},
        Counted{"milk", StoneType::MILK, false, false, "effect_bomb bombBomb", {{"milk", 1}, {"stone_count", -1}}},
        Counted{"super", StoneType::RED, false, false, "effect_bomb bombBomb", {{"super", 1}, {"red", 0}},
                StoneEffect::SUPER},
        Counted{"duplicate", StoneType::RED, true, true, "bombBomb",
                {{"red", 0}, {"mark", 0}, {"effect_bomb", 0}, {"stone_count", 0}, {"bombBomb", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Explodes the stone at (0, y) of a two-stone column, counted as a bomb's hit.
void hitAsBomb(ExploderLevel& level, int y) {
  auto stone = level.field->getStone(0, y);
  // Set again for each hit, because destroying a stone clears it.
  stone->counterEffect = StoneEffect::BOMB;
  level.exploder->explodeStone(level.exploder->createExplosion(stone, ExplosionEffect::NONE), false);
}

// The exploder remembers where its counters' entries sit: a counter emptied
// and refilled between two hits still counts each once, in the right entry.
TEST(ExplodeStone, CountsLandInTheirEntriesAfterTheCounterIsRefilled) {
  ExploderLevel level;
  level.draw({"R", "R"});
  const auto hit = [&level](int y) { hitAsBomb(level, y); };
  hit(0);
  EXPECT_EQ(level.counter->getValue("effect_bomb"), 1);
  level.counter->clear();
  // "other" now comes first, so the entries sit at different places than during the first hit, and
  // "effect_bomb" does not exist at all. A count added at an old place could land in "other",
  // which must still be 7 at the end.
  level.counter->setCounterValue("other", 7);
  level.counter->setCounterValue("red", 0);
  hit(1);
  EXPECT_EQ(level.counter->getValue("effect_bomb"), 1);
  EXPECT_EQ(level.counter->getValue("red"), 1);
  EXPECT_EQ(level.counter->getValue("other"), 7);
}

// With the engine's own goal controller and no goal for the kind, the hits
// after the ones that found the counter's entries add their counts at the
// kept places in one go; a counter refilled in between sends them back to
// finding them.
TEST(ExplodeStone, StonesWithoutGoalsCountEveryHitAtTheirEntries) {
  ExploderLevel level(false, true);
  level.draw({"R", "R", "R", "R", "R", "R"});
  const auto hit = [&level](int y) { hitAsBomb(level, y); };
  // Three hits, so that at least one comes after the counter's entries have been found.
  for (int y = 0; y < 3; ++y) hit(y);
  EXPECT_EQ(level.counter->getValue("red"), 3);
  EXPECT_EQ(level.counter->getValue("effect_bomb"), 3);
  EXPECT_EQ(level.counter->getValue("stone_count"), -3);
  // The shorter way of counting still has to clear the stone's counterEffect, and without a goal
  // it must not leave a fly item behind.
  EXPECT_EQ(level.at(0, 2)->counterEffect, nullptr);
  EXPECT_TRUE(level.at(0, 2)->flyEffects.empty());
  level.counter->clear();
  level.counter->setCounterValue("other", 7);
  // Starts from 10, so the three remaining hits bring it to 7; "red" and "effect_bomb" start anew
  // and reach 3.
  level.counter->setCounterValue("stone_count", 10);
  for (int y = 3; y < 6; ++y) hit(y);
  EXPECT_EQ(level.counter->getValue("red"), 3);
  EXPECT_EQ(level.counter->getValue("effect_bomb"), 3);
  EXPECT_EQ(level.counter->getValue("stone_count"), 7);
  EXPECT_EQ(level.counter->getValue("other"), 7);
}

// A copy taken over, in place or by sharing the source's map, may hold the
// same keys at other places.
TEST(ExplodeStone, CountsLandInTheirEntriesAfterACopyReordersTheKeys) {
  for (const bool fast : {false, true}) {
    ExploderLevel level;
    level.draw({"R", "R"});
    const auto hit = [&level](int y) { hitAsBomb(level, y); };
    // Makes the exploder find its entries before the counter's content is replaced.
    hit(0);
    LevelCounter source;
    // Each key gets a different starting value, so a count added to the wrong entry shows: 5
    // becomes 4, 2 becomes 3 and 3 becomes 4.
    source.setCounterValue("stone_count", 5);
    source.setCounterValue("red", 2);
    source.setCounterValue("effect_bomb", 3);
    level.counter->applyCopy(source, fast);
    hit(1);
    EXPECT_EQ(level.counter->getValue("stone_count"), 4) << fast;
    EXPECT_EQ(level.counter->getValue("red"), 3) << fast;
    EXPECT_EQ(level.counter->getValue("effect_bomb"), 4) << fast;
  }
}

TEST(ExplodeStone, GhostLeftWithoutLevelIsCounted) {
  ExploderLevel level;
  level.draw({"H"});
  auto explosion = level.exploder->createExplosion(level.field->getStone(0, 0), ExplosionEffect::NONE);
  level.exploder->explodeStone(explosion, false);
  // Even a ghost's single hit here must reach this counter once its level is used up.
  EXPECT_EQ(level.counter->getValue("ghosts_level_count"), 1);
}

TEST(AddFlyEffect, OnlyForAnOpenGoalUnlessAFlowerSendsIt) {
  ExploderLevel level;
  level.draw({"R"});
  level.goals->add("red");
  level.goals->completeType = "red";
  auto explosion = level.exploder->createExplosion(level.field->getStone(0, 0), ExplosionEffect::NONE);
  // There is no goal for "blue", and the goal for "red" is marked complete, so neither of these
  // two calls adds an item.
  level.exploder->addFlyEffect(*explosion, nullptr, std::string("blue"));
  level.exploder->addFlyEffect(*explosion, nullptr, std::string("red"));
  EXPECT_TRUE(explosion->flyEffects().empty());
  // From here on the goals are asked for the opponent's side.
  level.field->player = false;
  // Without a type the goal is looked up under the empty string. None exists yet, so even a flower
  // adds nothing; after the goal is added the same call succeeds.
  level.exploder->addFlyEffect(*explosion, StoneType::FLOWER, std::nullopt);
  level.goals->add("");
  level.exploder->addFlyEffect(*explosion, StoneType::FLOWER, std::nullopt);
  // A flower sends its item although the "red" goal is complete, which the plain call above could
  // not do. This is the second of the two items.
  level.exploder->addFlyEffect(*explosion, StoneType::FLOWER, std::string("red"));
  ASSERT_EQ(explosion->flyEffects().size(), 2u);
  EXPECT_EQ(explosion->flyEffects()[1]->flowerType, StoneType::FLOWER);
  EXPECT_EQ(explosion->flyEffects()[1]->requirement, level.goals->goals["red"]);
  EXPECT_EQ(explosion->flyEffects()[1]->stone.lock(), explosion->stone());
  EXPECT_EQ(level.goals->asked,
            (std::vector<std::string>{"blue", "red", " opponent", " opponent", "red opponent"}));
}

TEST(AddDelays, RepeatedHitsOfOneStoneAreStaggered) {
  ExploderLevel level;
  level.draw({"RRG"});
  auto first = level.field->getStone(0, 0);
  auto root = level.exploder->createExplosion(first, ExplosionEffect::NONE);
  auto again = root->addExplosion(first);
  auto other = root->addExplosion(level.field->getStone(1, 0));
  // Nested below the second hit, so the tree has three levels and the stagger has to be carried
  // from one level to the next.
  auto third = again->addExplosion(first);
  auto locked = level.field->getStone(2, 0);
  // A stone with lockExplode set is left out of the stagger, so both of its hits keep a delay of
  // 0.
  locked->lockExplode = true;
  auto lockedFirst = root->addExplosion(locked);
  auto lockedAgain = root->addExplosion(locked);
  level.exploder->addDelays(*root);
  EXPECT_FLOAT_EQ(root->delay(), 0);
  // Each further hit of the same stone comes 0.5 later than the one before: 0, 0.5, 1.0. Another
  // stone in the same tree starts at 0.
  EXPECT_FLOAT_EQ(again->delay(), 0.5f);
  EXPECT_FLOAT_EQ(third->delay(), 1.0f);
  EXPECT_FLOAT_EQ(other->delay(), 0);
  EXPECT_FLOAT_EQ(lockedFirst->delay(), 0);
  EXPECT_FLOAT_EQ(lockedAgain->delay(), 0);
}

// In a boss fight the goal a destroyed stone's item names comes from the
// active tasks: asked again for a kind under the same tasks, the kept answer
// serves; the first ask after the tasks change must see the change.
TEST(AddStoneCouts, InABossFightAKindAskedAgainFliesOnlyWhileItsTaskIsActive) {
  // Allows one active task at a time, so exactly one of the two colours can be flying to its goal.
  const std::string boss = R"({"type":"boss_fight","count":100,"bossSettings":{"maxActiveTacks":1}})";
  const auto task = [](const char* stone, int queue) {
    return std::string(R"({"type":"stone","stone":")") + stone + R"(","count":10,"damage":5,"queue":)" +
           std::to_string(queue) + "}";
  };
  // Blue is listed first but has the higher queue number, so the red task is the active one at the
  // start.
  bossfighttest::Fight f({"RGBY", "GBYR", "BYRG", "YRGB"}, {boss, task("blue", 2), task("red", 1)});
  const auto flight = [&f](std::string_view kind) { return bossfighttest::flightOf(f, kind); };
  // Asked twice in a row: the first call works the answer out and the second gets the kept one.
  // "none" has to be kept as faithfully as a colour.
  EXPECT_EQ(flight("blue"), "none");
  EXPECT_EQ(flight("blue"), "none");
  EXPECT_EQ(flight("red"), "red");
  EXPECT_EQ(flight("red"), "red");
  // Collects the full count of the red task, so that the blue one can take its place.
  f.collect("red", 10);
  f.pass();
  // Confirms that the active task has really changed. If it had not, the answers below would prove
  // nothing about kept ones being renewed.
  ASSERT_EQ(f.countdowns(), "blue=0 ");
  // Each kind's first ask under the new task, then the kept answer.
  EXPECT_EQ(flight("blue"), "blue");
  EXPECT_EQ(flight("red"), "none");
  EXPECT_EQ(flight("blue"), "blue");
  EXPECT_EQ(flight("red"), "none");
}

}  // namespace
}  // namespace explodertest
