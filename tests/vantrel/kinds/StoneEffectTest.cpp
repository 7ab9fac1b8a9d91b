/*
 * Fixes the table of stone effects: ids, names, priorities, lookups and group predicates. Effects
 * are shared constants compared by pointer, and ids count up from 1 in the order of creation, so
 * inserting an effect in the middle shifts all the later ids. Finding an effect by name is
 * deliberately narrower than finding it by id, and the tests spell out which effects the name
 * lookup leaves out. Effects made at run time draw from the same id counter but stay out of both
 * lookups.
 */
#include <gtest/gtest.h>

#include <string>

#include "vantrel/game/StoneEffect.h"

using vantrel::game::StoneEffect;

namespace {
// Copies taken during static initialisation, before any test runs. BIG_BOMB suits this because its
// skip flag is true: memory that was still zeroed would read as false and give the problem away.
const std::string kBigBombAtStart = std::string(StoneEffect::BIG_BOMB->name());
const bool kBigBombSkipsAtStart = StoneEffect::BIG_BOMB->skipViewUpdate();
}  // namespace

TEST(StoneEffect, UsableFromOtherStaticInitialisers) {
  EXPECT_EQ(kBigBombAtStart, "effect_bomb_big");
  EXPECT_TRUE(kBigBombSkipsAtStart);
}

TEST(StoneEffect, NamedInstancesInCreationOrder) {
  struct Row {
    const StoneEffect* effect;
    const char* name;
    int priority;
    bool skip;
    // Tells whether getEffect finds the effect by its name; if false, the effect exists but its
    // name leads to NONE.
    bool byName;
  };
  // The row order is itself under test: BIG_BOMB stands at index 6 and must have id 7. Priorities
  // may repeat, as with 5 for VERTICAL and HORIZONTAL, and -1 is what an effect gets when none is
  // given. Rows that skip the view update are not found by name; CLEW is not found either,
  // although it does not skip.
  const Row rows[] = {
      {StoneEffect::NONE, "effect_none", 7, false, true},
      {StoneEffect::VERTICAL, "effect_vertical", 5, false, true},
      {StoneEffect::HORIZONTAL, "effect_horizontal", 5, false, true},
      {StoneEffect::BOMB, "effect_bomb", 4, false, true},
      {StoneEffect::SQUARE, "effect_square", 6, false, true},
      {StoneEffect::DIAGONAL, "effect_diagonal_cross", 3, false, true},
      {StoneEffect::BIG_BOMB, "effect_bomb_big", -1, true, false},
      {StoneEffect::SUPER, "effect_super", 2, false, true},
      {StoneEffect::ICE_CREAM, "effect_ice_cream", 1, false, true},
      {StoneEffect::CLEW, "effect_claw", -1, false, false},
      {StoneEffect::MILK_2, "effect_milk_2", -1, false, true},
      {StoneEffect::MILK_3, "effect_milk_3", -1, false, true},
      {StoneEffect::SQUARE_BOMB, "effect_square_bomb", -1, true, false},
      {StoneEffect::SQUARE_VERTICAL, "effect_square_vertical", -1, true, false},
      {StoneEffect::SQUARE_HORIZONTAL, "effect_square_horizontal", -1, true, false},
      {StoneEffect::SQUARE_DIAGONAL, "effect_square_diagonal", -1, true, false},
      {StoneEffect::SQUARE_SQUARE, "effect_square_square", -1, true, false},
      {StoneEffect::SUPER_BOMB, "super_bomb", -1, true, false},
      {StoneEffect::SWIPE, "effect_swipe", 3, false, true},
      {StoneEffect::KEY, "effect_key", -1, false, true},
      {StoneEffect::ENERGY, "effect_energy", -1, false, true},
      {StoneEffect::CLIMB, "effect_climb", -1, false, true},
      {StoneEffect::FLOWER_1, "effect_flower_1", -1, false, true},
      {StoneEffect::FLOWER_2, "effect_flower_2", -1, false, true},
      {StoneEffect::FLOWER_3, "effect_flower_3", -1, false, true},
      {StoneEffect::MOTION_1, "effect_motion_1", -1, false, true},
      {StoneEffect::MOTION_2, "effect_motion_2", -1, false, true},
      {StoneEffect::MOTION_3, "effect_motion_3", -1, false, true},
      {StoneEffect::MOTION_4, "effect_motion_4", -1, false, true},
      {StoneEffect::MOTION_5, "effect_motion_5", -1, false, true},
      {StoneEffect::VIRTUAL_LINE, "effect_line", -1, false, true},
  };
  // Guards the table, so that a row lost in editing is reported by its count and not as a run of
  // shifted ids.
  ASSERT_EQ(std::size(rows), 31u);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.effect->id(), static_cast<int>(i + 1));
    EXPECT_EQ(StoneEffect::byId(r.effect->id()), r.effect);
    EXPECT_EQ(r.effect->name(), r.name);
    EXPECT_EQ(r.effect->combinationPriority(), r.priority);
    EXPECT_EQ(r.effect->skipViewUpdate(), r.skip);
    // Compares two truth values, so it fails in both directions: when a listed name is not found
    // and when an excluded one suddenly is.
    EXPECT_EQ(StoneEffect::getEffect(r.name) == r.effect, r.byName);
  }
}

TEST(StoneEffect, GetEffectFallsBackToNone) {
  EXPECT_EQ(StoneEffect::getEffect("effect_diagonal_cross"), StoneEffect::DIAGONAL);
  EXPECT_EQ(StoneEffect::getEffect("effect_line"), StoneEffect::VIRTUAL_LINE);
  EXPECT_EQ(StoneEffect::getEffect(std::string("effect_climb")), StoneEffect::CLIMB);
  // Mixes names of existing effects that are kept out of the lookup with an empty name, a wrong
  // case and an unknown word. The answer is NONE for all of them, so a caller cannot tell these
  // cases apart.
  for (const char* name : {"effect_bomb_big", "super_bomb", "effect_claw", "", "EFFECT_BOMB", "mark"})
    EXPECT_EQ(StoneEffect::getEffect(name), StoneEffect::NONE) << '"' << name << '"';
  // A missing name, given as a null pointer or an empty optional, is accepted and handled like an
  // unknown one.
  EXPECT_EQ(StoneEffect::getEffect(nullptr), StoneEffect::NONE);
  EXPECT_EQ(StoneEffect::getEffect(std::nullopt), StoneEffect::NONE);
}

TEST(StoneEffect, MotionEffectsAndRandomLine) {
  EXPECT_EQ(StoneEffect::getMotionEffect(1), StoneEffect::MOTION_1);
  EXPECT_EQ(StoneEffect::getMotionEffect(3), StoneEffect::MOTION_3);
  EXPECT_EQ(StoneEffect::getMotionEffect(5), StoneEffect::MOTION_5);
  // Outside 1 to 5 the answer is nullptr and not NONE, unlike getEffect, so callers must test for
  // it.
  EXPECT_EQ(StoneEffect::getMotionEffect(0), nullptr);
  EXPECT_EQ(StoneEffect::getMotionEffect(6), nullptr);
  EXPECT_EQ(StoneEffect::getMotionEffect(-1), nullptr);

  EXPECT_EQ(StoneEffect::getRandomLine(0.0), StoneEffect::VERTICAL);
  // The middle value still belongs to VERTICAL; only numbers above 0.5 give HORIZONTAL.
  EXPECT_EQ(StoneEffect::getRandomLine(0.5), StoneEffect::VERTICAL);
  EXPECT_EQ(StoneEffect::getRandomLine(0.5000001), StoneEffect::HORIZONTAL);
  EXPECT_EQ(StoneEffect::getRandomLine(0.99), StoneEffect::HORIZONTAL);
}

TEST(StoneEffect, GroupPredicates) {
  using E = StoneEffect;
  struct Case {
    bool (*pred)(const StoneEffect*);
    const char* what;
    std::vector<const StoneEffect*> members;
  };
  // Some groups are wider than their names suggest. SQUARE_HORIZONTAL counts as horizontal but not
  // as a line, and BIG_BOMB is delayed but not a bomb. The regular bonuses are the bonuses without
  // SUPER, ICE_CREAM and SWIPE.
  const Case cases[] = {
      {E::isNone, "isNone", {E::NONE}},
      {E::isBonus, "isBonus", {E::VERTICAL, E::HORIZONTAL, E::BOMB, E::SUPER, E::ICE_CREAM, E::SQUARE, E::DIAGONAL, E::SWIPE}},
      {E::isRegularBonus, "isRegularBonus", {E::VERTICAL, E::HORIZONTAL, E::BOMB, E::SQUARE, E::DIAGONAL}},
      {E::isLine, "isLine", {E::VERTICAL, E::HORIZONTAL}},
      {E::isHorizontal, "isHorizontal", {E::HORIZONTAL, E::SQUARE_HORIZONTAL}},
      {E::isVertical, "isVertical", {E::VERTICAL, E::SQUARE_VERTICAL}},
      {E::isBomb, "isBomb", {E::BOMB}},
      {E::isDelayed, "isDelayed", {E::BOMB, E::BIG_BOMB}},
      {E::isSquare, "isSquare", {E::SQUARE}},
      {E::isDiagonal, "isDiagonal", {E::DIAGONAL}},
      {E::isSuper, "isSuper", {E::SUPER}},
      {E::isIceCream, "isIceCream", {E::ICE_CREAM}},
      {E::isClaw, "isClaw", {E::CLEW}},
      {E::isFlowers, "isFlowers", {E::FLOWER_1, E::FLOWER_2, E::FLOWER_3}},
  };
  for (const Case& c : cases) {
    // Every id is tried against every predicate, so an effect that wrongly joins a group is caught
    // as well as one that is missing.
    for (int id = 1; id <= StoneEffect::COUNT; ++id) {
      const StoneEffect* e = StoneEffect::byId(id);
      const bool member = std::find(c.members.begin(), c.members.end(), e) != c.members.end();
      EXPECT_EQ(c.pred(e), member) << c.what << " of " << e->name();
    }
    // Null belongs to no group, not even to isNone: no effect and the NONE effect are different
    // things.
    EXPECT_FALSE(c.pred(nullptr)) << c.what << " of no effect";
  }
}

TEST(StoneEffect, RunTimeInstanceTakesNextIdAndStaysOutOfLookups) {
  // The counter holds the next id to be given out. The 31 named effects leave it at 32, but
  // effects created elsewhere in the same run may have pushed it further, so the checks below are
  // relative to the value read here.
  const int next = StoneEffect::ID_HELPER;
  EXPECT_GE(next, 32);
  StoneEffect mark(std::string("mark"));
  StoneEffect other("other", 9);
  EXPECT_EQ(mark.id(), next);
  EXPECT_EQ(other.id(), next + 1);
  EXPECT_EQ(mark.name(), "mark");
  EXPECT_EQ(mark.combinationPriority(), -1);
  EXPECT_EQ(other.combinationPriority(), 9);
  EXPECT_FALSE(mark.skipViewUpdate());
  EXPECT_EQ(StoneEffect::getEffect("mark"), StoneEffect::NONE);
  // The id is real, but byId knows only the named effects, so an id alone does not lead back to a
  // run-time effect.
  EXPECT_EQ(StoneEffect::byId(mark.id()), nullptr);
  EXPECT_FALSE(StoneEffect::isBonus(&mark));
}
