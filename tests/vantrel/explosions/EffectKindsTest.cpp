/*
 * Pins down the fixed effect kinds of four classes: their names, flags, counter keys and text
 * forms. ExplosionEffect and StartEffect are walked by index through at() and COUNT, so their
 * creation order is part of what is checked. PrepareEffect and ConcreteEffect are checked against
 * tables of rows instead. Kinds are shared objects compared by address, and one string is built
 * from them before main runs to prove they exist that early.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StartEffect.h"

using vantrel::game::ConcreteEffect;
using vantrel::game::ExplosionEffect;
using vantrel::game::PrepareEffect;
using vantrel::game::PrepareEffectData;
using vantrel::game::StartEffect;

namespace {
using E = ExplosionEffect;

// Walks the kinds by index and gathers the names of those the predicate accepts. It takes a plain
// function pointer, so the lambdas passed in can't capture. The set drops creation order and would
// merge two kinds of the same name; the distinct-name check in the next test rules that out.
std::set<std::string> namesWhere(bool (*flag)(const E*)) {
  std::set<std::string> names;
  for (int i = 0; i < E::COUNT; ++i)
    if (flag(E::at(i))) names.insert(std::string(E::at(i)->name()));
  return names;
}

// Read during this file's static initialisation: the kinds must already be
// there, whatever order the linker gives the files.
const std::string earlyNames = std::string(E::MILK->name()) + "," + std::string(StartEffect::WAND->name()) + "," +
                               std::string(PrepareEffect::TRIGER->name()) + "," + (E::ICE_CREAM_SUPER->lockFall ? "1" : "0");
}  // namespace

// The string was put together before main, so a kind still null then would be dereferenced before
// any test ran. The closing 1 is a flag, which shows that the kinds' fields are set by then as
// well as their names.
TEST(EffectKinds, ReadableFromOtherStaticInitialisers) { EXPECT_EQ(earlyNames, "milk,WAND,triger,1"); }

TEST(ExplosionEffect, InstancesInCreationOrderWithTheirNames) {
  // The position in this array is the index at() must answer to: INVISIBLE is 0, MILK is 23 and
  // DESTROY_BONUSES is 37. Moving a kind in the creation order means moving it here.
  const E* expected[] = {E::INVISIBLE,  E::NONE,           E::BARRIER,        E::VERTICAL,
                         E::HORIZONTAL, E::BOMB,           E::BIG_BOMB,       E::CROSS,
                         E::CROSS_DIAGONAL, E::DIAGONAL,   E::BIG_CROSS,      E::SUPER,
                         E::SUPER_SUPER, E::SUPER_LINE,    E::SUPER_DIAGONAL, E::SUPER_SQUARE,
                         E::SUPER_BOMB, E::ICE_CREAM_ROLL, E::ICE_CREAM_ROLL_BONUS, E::ICE_CREAM_SUPER,
                         E::MARK,       E::SQUARE,         E::PAW,            E::MILK,
                         E::RUNE,       E::CHEST,          E::SWIPE,          E::KEY,
                         E::GLASS,      E::BOSS_AI_BONUS,  E::ENERGY,         E::COMBINE_TWEEN,
                         E::CLIMB_FLY,  E::INKWELL,        E::EXCALIBUR,      E::SPAWN_STONE,
                         E::LOLLIPOP,   E::DESTROY_BONUSES};
  // Adding a kind without listing it stops the build here; it also keeps expected[i] within bounds
  // in the loop below.
  static_assert(std::size(expected) == E::COUNT);
  std::set<std::string> names;
  for (int i = 0; i < E::COUNT; ++i) {
    EXPECT_EQ(E::at(i), expected[i]) << i;
    names.insert(std::string(expected[i]->name()));
  }
  // A name used twice would leave the set smaller than COUNT.
  EXPECT_EQ(names.size(), static_cast<size_t>(E::COUNT));
  // Indexes just outside either end give null, not a wrapped or clamped kind.
  EXPECT_EQ(E::at(-1), nullptr);
  EXPECT_EQ(E::at(E::COUNT), nullptr);
  EXPECT_TRUE(E::inited);

  EXPECT_EQ(E::NONE->name(), "NONE");
  EXPECT_EQ(E::DESTROY_BONUSES->name(), "DESTROY_BONUSES");
  // The text form wraps name(), not the constant's identifier, hence the lower-case milk.
  EXPECT_EQ(E::MILK->toString(), "ExplosionEffect{milk}");
  EXPECT_EQ(E::ICE_CREAM_SUPER->toString(), "ExplosionEffect{ICE_CREAM_SUPER}");
}

TEST(ExplosionEffect, FlagsSetOnExactlyTheirKinds) {
  using Set = std::set<std::string>;
  // Whole sets are compared, so a kind that gains a flag fails just as one that loses it.
  EXPECT_EQ(namesWhere([](const E* e) { return e->waitForExplosion; }),
            (Set{"BOSS_AI_BONUS", "RUNE", "SUPER", "SUPER_SUPER", "SUPER_LINE", "SUPER_DIAGONAL", "SUPER_SQUARE",
                 "SUPER_BOMB"}));
  EXPECT_EQ(namesWhere([](const E* e) { return e->aGroup; }),
            (Set{"EXCALIBUR", "NONE", "SUPER", "SQUARE", "KEY", "SWIPE", "ENERGY", "COMBINE_TWEEN"}));
  // The same kinds as aGroup less SUPER and SQUARE, six against eight.
  EXPECT_EQ(namesWhere([](const E* e) { return e->cGroup; }),
            (Set{"EXCALIBUR", "NONE", "KEY", "SWIPE", "ENERGY", "COMBINE_TWEEN"}));
  EXPECT_EQ(namesWhere([](const E* e) { return e->rolled; }), (Set{"ICE_CREAM_ROLL", "ICE_CREAM_ROLL_BONUS"}));
  // SUPER itself is not centered, though the five kinds prefixed with SUPER_ are.
  EXPECT_EQ(namesWhere([](const E* e) { return e->centered; }),
            (Set{"SQUARE", "ICE_CREAM_SUPER", "SUPER_DIAGONAL", "SUPER_SQUARE", "SUPER_LINE", "SUPER_BOMB",
                 "SUPER_SUPER"}));
  EXPECT_EQ(namesWhere([](const E* e) { return e->lockFall; }), (Set{"ICE_CREAM_SUPER"}));
  EXPECT_EQ(namesWhere([](const E* e) { return e->witoutCell; }), (Set{"ICE_CREAM_SUPER", "BOSS_AI_BONUS"}));
  // Finds which kinds have a delay at all; the two values are checked below with float tolerance.
  EXPECT_EQ(namesWhere([](const E* e) { return e->delay != 0; }), (Set{"BARRIER", "milk"}));
  EXPECT_FLOAT_EQ(E::BARRIER->delay, 0.12f);
  EXPECT_FLOAT_EQ(E::MILK->delay, 0.12f);
}

TEST(StartEffect, NamesFlagsAndText) {
  const StartEffect* expected[] = {
      StartEffect::CROSS_CHILD,          StartEffect::SUPER_CHILD,         StartEffect::SQUARE_BONUS_CHILD,
      StartEffect::SQUARE_SQUARE_CHILD,  StartEffect::SQUARE_CHILD,        StartEffect::PAW_CHILD,
      StartEffect::HORN_CHILD,           StartEffect::KEY_CHILD,           StartEffect::ENERGY_CHILD,
      StartEffect::EXCALIBUR,            StartEffect::LOLLIPOP,            StartEffect::LOLLIPOP_SUPER,
      StartEffect::LOLLIPOP_ICE_CREAM,   StartEffect::SQUARE_START_BOOSTER, StartEffect::SPAWN_START_BOOSTER,
      StartEffect::WAND};
  // Ties the list to COUNT, so a new start effect has to be placed in it by its creation index.
  static_assert(std::size(expected) == StartEffect::COUNT);
  std::set<std::string> names;
  for (int i = 0; i < StartEffect::COUNT; ++i) {
    const StartEffect* e = StartEffect::at(i);
    EXPECT_EQ(e, expected[i]) << i;
    names.insert(std::string(e->name()));
    // Only the lollipop on an ice cream holds falling back.
    EXPECT_EQ(e->lockFall, e == StartEffect::LOLLIPOP_ICE_CREAM) << e->name();
    EXPECT_FALSE(e->centered) << e->name();
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(StartEffect::COUNT));
  EXPECT_EQ(StartEffect::at(StartEffect::COUNT), nullptr);
  EXPECT_TRUE(StartEffect::inited);
  // Called when inited is already true, and must still return true; the checks after it read the
  // kinds again.
  EXPECT_TRUE(StartEffect::initEffectsParams());
  EXPECT_EQ(StartEffect::SQUARE_CHILD->toString(), "StartEffect{SQUARE_CHILD}");
  EXPECT_FALSE(StartEffect::LOLLIPOP_ICE_CREAM->centered);

  // Effects can also be made outside the built-in set; leaving out the second argument leaves
  // lockFall off.
  StartEffect plain("custom");
  StartEffect locking("locking", true);
  EXPECT_EQ(plain.toString(), "StartEffect{custom}");
  EXPECT_FALSE(plain.lockFall);
  EXPECT_TRUE(locking.lockFall);
}

TEST(PrepareEffect, BuiltInsHaveNamesAndNoCounter) {
  struct Row {
    const PrepareEffect* effect;
    const char* name;
  } rows[] = {{PrepareEffect::NET, "net_1"},
              {PrepareEffect::AMBER, "amber"},
              {PrepareEffect::INK_ELEMENT, "ink_element"},
              {PrepareEffect::SAND, "sand"},
              {PrepareEffect::TRIGER, "triger"}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.effect->name(), r.name);
    // Null, not an empty string, stands for having no counter.
    EXPECT_EQ(r.effect->counterKey(), nullptr) << r.name;
    EXPECT_FALSE(r.effect->incrementCounter()) << r.name;
  }

  // Giving a key is what turns incrementCounter() on; the one-argument form below leaves it off.
  PrepareEffect counted("web", std::string("web_destroy"));
  EXPECT_TRUE(counted.incrementCounter());
  // Compares the characters, as counterKey() returns a C string and EXPECT_EQ would compare
  // addresses.
  EXPECT_STREQ(counted.counterKey(), "web_destroy");
  EXPECT_EQ(counted.name(), "web");
  EXPECT_FALSE(PrepareEffect("bare").incrementCounter());

  // The data refers to the shared kind itself, so the effect is compared by address; hide starts
  // false when not given.
  PrepareEffectData data(PrepareEffect::AMBER, 2);
  EXPECT_EQ(data.effect, PrepareEffect::AMBER);
  EXPECT_EQ(data.level, 2);
  EXPECT_FALSE(data.hide);
}

TEST(ConcreteEffect, NamesAndCounterKeys) {
  struct Row {
    const ConcreteEffect* effect;
    const char* name;
    // Null where the effect has no counter. A key need not equal the name: ice_destroyed counts
    // under ice, and ink under ink_element_destroy.
    const char* counterKey;
  } rows[] = {
      {ConcreteEffect::ICE, "ice", nullptr},
      {ConcreteEffect::ICE_DESTROYED, "ice_destroyed", "ice"},
      {ConcreteEffect::PORTAL_IN, "portal_in", nullptr},
      {ConcreteEffect::POSTER, "poster", nullptr},
      {ConcreteEffect::RUNE_ARROW, "rune_arrow", nullptr},
      {ConcreteEffect::WAND, "wand", nullptr},
      {ConcreteEffect::HORN, "horn", nullptr},
      {ConcreteEffect::PUDDLE, "puddle", "puddle"},
      {ConcreteEffect::PUDDLE_CREATE, "puddle_create", nullptr},
      {ConcreteEffect::COLOR, "color_change", nullptr},
      {ConcreteEffect::SAND_CREATE, "sand_create", nullptr},
      {ConcreteEffect::INK, "ink", "ink_element_destroy"},
      {ConcreteEffect::INK_CREATE, "ink_create", nullptr},
      {ConcreteEffect::INKWELL_SPREAD, "inkwell_spread", nullptr},
      {ConcreteEffect::INK_CREATE_FROM_SPOT, "ink_create_from_spot", nullptr},
      {ConcreteEffect::INK_ELEMENT_CREATE, "ink_element_create", nullptr},
      {ConcreteEffect::FLOWER_TO_PANEL, "flower_to_panel", nullptr},
      {ConcreteEffect::COLUMN_DAMAGE, "column_damage", nullptr},
      {ConcreteEffect::COLUMN_DESTROY, "column_destroy", nullptr},
  };
  // Gathers addresses, so two constants pointing at one object would show up as a smaller set.
  std::set<const ConcreteEffect*> distinct;
  for (const auto& r : rows) {
    distinct.insert(r.effect);
    EXPECT_EQ(r.effect->name(), r.name);
    if (r.counterKey)
      EXPECT_STREQ(r.effect->counterKey(), r.counterKey) << r.name;
    else
      EXPECT_EQ(r.effect->counterKey(), nullptr) << r.name;
  }
  // No COUNT is compared here, so a new ConcreteEffect kind is checked once its row is added by
  // hand.
  EXPECT_EQ(distinct.size(), std::size(rows));
}
