// Blocker hits of the neighbours of an exploding stone.
#include <gtest/gtest.h>

#include "vantrel/exploder/ExploderFixture.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"

namespace explodertest {
namespace {

// The row is listed before the column, so the root's children are (2,2), (3,2), (1,1) and (1,0).
// The plate at (2,1) touches both (2,2) and (1,1). The first of them claims it, and by the time
// (1,1) is updated the plate is already in the tree, so it is recorded once.
TEST(BarrierExploder, MatchHitsEachTouchingBlockerOnceChildrenLaterThanTheRoot) {
  ExploderLevel level;
  level.draw({"GRBY",
              "GRGB",
              "YRRR"});
  auto plate = level.put(2, 1, StoneType::PLATE);  // touches two stones of the match
  level.put(0, 1, StoneType::MILK);
  level.put(0, 2, StoneType::HORN);
  auto combination = line(level, {1, 2}, {{2, 2}, {3, 2}}, {{1, 1}, {1, 0}});
  auto root = level.exploder->explodeCombination(*combination);
  // The children go before the root. Updating the root appends the horn's explosion to this same
  // list, so with the root first the loop would also visit the horn, and the recorded order would
  // change.
  for (const auto& child : root->explosions()) level.barriers->update(child);
  level.barriers->update(root);

  EXPECT_EQ(level.recorder->text(), "2,1@0.11 0,1@0.11 0,2@0.1");
  const auto& first = root->explosions()[0]->explosions();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->stone(), plate);
  EXPECT_EQ(first[0]->effect(), ExplosionEffect::BARRIER);
  EXPECT_EQ(first[0]->parentExplosion.lock(), root->explosions()[0]);
  // Index 2 is (1,1), the first stone of the column, and the milk at (0,1) is its left neighbour.
  EXPECT_EQ(root->explosions()[2]->explosions()[0]->effect(), ExplosionEffect::MILK);
  ASSERT_EQ(root->explosions().size(), 5u) << "the root's own hit joins its children";
  EXPECT_EQ(root->explosions()[4]->stone()->stoneType(), StoneType::HORN);
}

// One row of the rules table: a blocker beside an exploding red stone, the circumstances of that
// explosion, and whether the blocker must be hit.
struct Neighbour {
  const char* name;
  const StoneType* type;
  // Effect of the explosion above the one being updated. The updated explosion itself has effect
  // NONE in all cases, so a line or super case shows that the rules look at the parent.
  const ExplosionEffect* parentEffect;
  // Becomes barrierExploderFlag, one bit for each group of blockers. 15 allows all four groups; 14
  // lacks bit 1 and spares the plate, 11 lacks bit 4 and spares the swirl, and 8 alone still hits
  // flowers but not water.
  int mask;
  bool hit;
  // Changes the neighbour after it is on the board, for example by adding a layer. Null leaves the
  // stone as it was created.
  std::function<void(GameStone&)> dress = nullptr;
  // Adds the neighbour to the parent's children before the update. That stops the hit on a plate
  // or water, while a flower without a net is hit all the same.
  bool alreadyInTree = false;
  // What the Columns double answers to availableExplode. When true, even a ghost of level 2 is
  // hit.
  bool columnsAllow = false;
};

class NeighbourRules : public ::testing::TestWithParam<Neighbour> {};

// Each case with the answering column controller (every neighbour takes the
// full rules) and with the engine's own one and no columns (most are turned
// away before the explosion tree is walked): the same hits either way.
void expectGroupRules(const Neighbour& c, bool plainColumns) {
  ExploderLevel level(plainColumns);
  level.draw({"GGG",
              "GRG",
              "GBG"});
  // Has no effect when plainColumns is set, because the level then maps a different controller.
  // This is why the caller skips that run for cases that need a true answer.
  level.columns->answer = c.columnsAllow;
  // The neighbour lies directly above the centre (1,1). The other three sides are plain green
  // stones without layers, so any recorded entry belongs to this neighbour and one entry is the
  // most a case can expect.
  auto neighbour = level.put(1, 0, c.type);
  if (c.dress) c.dress(*neighbour);
  auto parent = level.exploder->createExplosion(level.field->getStone(1, 2), c.parentEffect);
  auto explosion = level.exploder->createExplosion(level.field->getStone(1, 1), ExplosionEffect::NONE);
  // The upward link is set as well as the child entry below. The rules need the way up to read the
  // parent's effect and to find a neighbour that explodes elsewhere in the same tree.
  explosion->parentExplosion = parent;
  explosion->barrierExploderFlag = c.mask;
  parent->pushExplosion(explosion);
  if (c.alreadyInTree) parent->addExplosion(neighbour);
  level.barriers->update(explosion);
  EXPECT_EQ(level.recorder->entries.size(), c.hit ? 1u : 0u) << c.name << (plainColumns ? " (no columns)" : "");
}

TEST_P(NeighbourRules, GroupRulesDecide) {
  expectGroupRules(GetParam(), false);
  // Without columns only the column case answers otherwise.
  if (!GetParam().columnsAllow) expectGroupRules(GetParam(), true);
}

const auto withNet = [](GameStone& s) { s.netLevel = 1; };

// Most refusals differ from a case that hits in one value, so a failure points at one rule. The
// plate is hit with NONE and 15; changing just the parent effect to VERTICAL, the mask to 14, or
// the tree flag to true turns the hit off.
INSTANTIATE_TEST_SUITE_P(
    Groups, NeighbourRules,
    ::testing::Values(
        Neighbour{"plate", StoneType::PLATE, ExplosionEffect::NONE, 15, true},
        Neighbour{"plate_under_a_line", StoneType::PLATE, ExplosionEffect::VERTICAL, 15, false},
        Neighbour{"plate_without_group_a", StoneType::PLATE, ExplosionEffect::NONE, 14, false},
        Neighbour{"plate_already_exploding", StoneType::PLATE, ExplosionEffect::NONE, 15, false, nullptr, true},
        Neighbour{"ghost_of_two", StoneType::GHOST, ExplosionEffect::NONE, 15, false,
                  [](GameStone& s) { s.setLevel(2); }},
        Neighbour{"ghost_of_two_on_a_living_column", StoneType::GHOST, ExplosionEffect::NONE, 15, true,
                  [](GameStone& s) { s.setLevel(2); }, false, true},
        Neighbour{"first_level_ghost", StoneType::GHOST, ExplosionEffect::NONE, 15, true},
        Neighbour{"water_under_a_line", StoneType::WATER, ExplosionEffect::VERTICAL, 15, true},
        Neighbour{"water_under_a_pair_of_supers", StoneType::WATER, ExplosionEffect::SUPER_SUPER, 15, false},
        Neighbour{"water_already_exploding", StoneType::WATER, ExplosionEffect::NONE, 15, false, nullptr, true},
        Neighbour{"amber", StoneType::GREEN, ExplosionEffect::BOMB, 15, true, [](GameStone& s) { s.amberLevel = 1; }},
        Neighbour{"ink_on_a_stone", StoneType::GREEN, ExplosionEffect::BOMB, 15, true,
                  [](GameStone& s) { s.inkElementLevel = 1; }},
        Neighbour{"ink_on_a_lock", StoneType::LOCK, ExplosionEffect::BOMB, 15, false,
                  [](GameStone& s) { s.inkElementLevel = 1; }},
        Neighbour{"swirl", StoneType::SWIRL, ExplosionEffect::NONE, 15, true},
        Neighbour{"swirl_under_a_super", StoneType::SWIRL, ExplosionEffect::SUPER, 15, false},
        Neighbour{"swirl_without_group_c", StoneType::SWIRL, ExplosionEffect::NONE, 11, false},
        Neighbour{"flower_under_a_line", StoneType::FLOWER, ExplosionEffect::VERTICAL, 15, true},
        Neighbour{"flower_already_exploding", StoneType::FLOWER, ExplosionEffect::NONE, 15, true, nullptr, true},
        Neighbour{"flowers_only", StoneType::FLOWER, ExplosionEffect::VERTICAL, 8, true},
        Neighbour{"flowers_only_spares_water", StoneType::WATER, ExplosionEffect::VERTICAL, 8, false},
        Neighbour{"netted_flower_under_a_line", StoneType::FLOWER, ExplosionEffect::VERTICAL, 15, false, withNet},
        Neighbour{"netted_flower", StoneType::FLOWER, ExplosionEffect::NONE, 15, true, withNet},
        Neighbour{"netted_flower_already_exploding", StoneType::FLOWER, ExplosionEffect::NONE, 15, false, withNet,
                  true},
        Neighbour{"nothing_at_all", StoneType::PLATE, ExplosionEffect::NONE, 0, false},
        Neighbour{"empty_place", StoneType::EMPTY, ExplosionEffect::NONE, 15, false},
        // The quick look past plain sides still sees a layer or a trigger on
        // an empty place.
        Neighbour{"amber_on_an_empty_place", StoneType::EMPTY, ExplosionEffect::BOMB, 15, true,
                  [](GameStone& s) { s.amberLevel = 1; }},
        Neighbour{"trigger_on_an_empty_place", StoneType::EMPTY, ExplosionEffect::NONE, 15, true,
                  [](GameStone& s) {
                    // The trigger object has to exist before its activeType can be set through the
                    // pointer.
                    s.platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>();
                    s.platformTrigger->activeType = std::make_shared<data::StoneTypeCount>(StoneType::RANDOM, 1);
                  }},
        Neighbour{"netted_stone", StoneType::GREEN, ExplosionEffect::NONE, 15, false, withNet},
        Neighbour{"trigger_waiting_for_any_colour", StoneType::PLATFORM_BTN, ExplosionEffect::NONE, 15, true,
                  [](GameStone& s) {
                    // RANDOM as the awaited type accepts the red stone exploding at the centre.
                    // The next case waits for BLUE, which red does not satisfy, so there the same
                    // button is left alone.
                    s.platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>();
                    s.platformTrigger->activeType = std::make_shared<data::StoneTypeCount>(StoneType::RANDOM, 1);
                  }},
        Neighbour{"trigger_waiting_for_another_colour", StoneType::PLATFORM_BTN, ExplosionEffect::NONE, 15, false,
                  [](GameStone& s) {
                    s.platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>();
                    s.platformTrigger->activeType = std::make_shared<data::StoneTypeCount>(StoneType::BLUE, 1);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BarrierExploder, NeighboursInFixedOrderInsideTheActiveAreaOnly) {
  ExploderLevel level;
  level.draw({"GGGG",
              "GRGG",
              "GGGG"});
  // Narrows the active area to columns 0 to 2 of a board four columns wide, so x = 3 exists but
  // lies outside.
  level.field->activeArea()->setTo(0, 0, 3, 3);
  // The plates are put down right, left, below, above, while the expected hits run above, below,
  // left, right. The order therefore comes from the exploder and not from the order of placement.
  for (auto [x, y] : {std::pair{2, 1}, {0, 1}, {1, 2}, {1, 0}}) level.put(x, y, StoneType::PLATE);
  level.put(3, 1, StoneType::PLATE);
  auto root = level.exploder->createExplosion(level.field->getStone(1, 1), ExplosionEffect::NONE);
  level.barriers->update(root);
  EXPECT_EQ(level.recorder->text(), "1,0@0.1 1,2@0.1 0,1@0.1 2,1@0.1");

  // From (2,1) the plate at (3,1) lies outside the active area.
  level.recorder->entries.clear();
  level.barriers->update(level.exploder->createExplosion(level.field->getStone(1, 0), ExplosionEffect::NONE));
  level.put(2, 0, StoneType::RED);
  // Replaces the plate at (2,1) with a red stone that can act as a source. Its sides inside the
  // area are now plain stones, which leaves the plate at (3,1) as the sole candidate.
  auto edge = level.exploder->createExplosion(level.put(2, 1, StoneType::RED), ExplosionEffect::NONE);
  // Drops whatever the update from (1,0) recorded, so that the empty text below speaks for the
  // edge stone alone.
  level.recorder->entries.clear();
  level.barriers->update(edge);
  EXPECT_EQ(level.recorder->text(), "");
}

TEST(BarrierExploder, SourceThatCannotReachItsNeighboursHitsNone) {
  struct Case {
    const char* name;
    // Receives both the explosion and its stone, because the bonus pair is marked on the explosion
    // while the other cases change the stone.
    std::function<void(Explosion&, GameStone&)> spoil;
  };
  const Case cases[] = {
      {"netted source", [](Explosion&, GameStone& s) { s.netLevel = 1; }},
      {"sand on the source", [](Explosion&, GameStone& s) { s.sandLevel = 1; }},
      {"source that cannot match", [](Explosion&, GameStone& s) { s.stoneType(StoneType::LOCK); }},
      {"bonus pair", [](Explosion& e, GameStone&) { e.isSuper(true); }},
  };
  for (const Case& c : cases) {
    ExploderLevel level;
    level.draw({"GRG"});
    level.put(0, 0, StoneType::PLATE);
    level.put(2, 0, StoneType::WATER);
    auto root = level.exploder->createExplosion(level.field->getStone(1, 0), ExplosionEffect::NONE);
    // The source is spoiled after its explosion exists, so update() has to go by the state at the
    // moment of the hit, not at creation.
    c.spoil(*root, *root->stone());
    level.barriers->update(root);
    EXPECT_TRUE(level.recorder->entries.empty()) << c.name;
  }
}

TEST(BarrierExploder, CreatedBonusIsTheSourceStone) {
  ExploderLevel level;
  level.draw({"GRG"});
  level.put(0, 0, StoneType::PLATE);
  auto root = level.exploder->createExplosion(level.field->getStone(1, 0), ExplosionEffect::NONE);
  // A net on the source stops its hits, as the netted case of the previous test shows. Here the
  // created bonus at the same cell has no net and is judged in its place, so the plate is hit.
  root->stone()->netLevel = 1;
  root->createdBonus(std::make_shared<GameStone>(StoneType::RED, 1, 0, StoneEffect::VERTICAL));
  level.barriers->update(root);
  EXPECT_EQ(level.recorder->text(), "0,0@0.1");
}

TEST(BarrierExploder, NeighbourExplodingWithADelayedGroupIsNotHitAgain) {
  ExploderLevel level;
  level.draw({"GRG"});
  auto plate = level.put(0, 0, StoneType::PLATE);
  auto root = level.exploder->createExplosion(level.field->getStone(1, 0), ExplosionEffect::NONE);
  auto together = level.exploder->createExplosion(plate, ExplosionEffect::NONE);
  root->delayedExplosion = true;
  // delayedTogether is optional and has to be given a list before anything can be pushed. The
  // plate's explosion is not a child of the root, so this list is the one link between them.
  root->delayedTogether.emplace();
  root->delayedTogether->push_back(together);
  EXPECT_TRUE(level.barriers->explodedByParentExplosion(*root, plate.get()));
  // With the last argument false the delayed group is left out of the search, and the plate no
  // longer counts as exploding.
  EXPECT_FALSE(level.barriers->explodedByParentExplosion(*root, plate.get(), false));
  level.barriers->update(root);
  EXPECT_TRUE(level.recorder->entries.empty());
}

}  // namespace
}  // namespace explodertest
