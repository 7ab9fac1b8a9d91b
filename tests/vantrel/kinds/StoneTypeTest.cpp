/*
 * Fixes the kinds of stones: their ids, the flags that sort them into groups, and the ways to find
 * one by name, by id or by a random number. Kinds are shared constants compared by pointer,
 * numbered from 1 in the order of creation. The two name lookups differ on purpose: getStoneType
 * is exact and falls back to EMPTY, while findStoneType ignores case, searches only the list it is
 * given and answers nullptr. The flag tests compare whole sets, so adding a kind to a group means
 * changing the expected set here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vantrel/game/StoneType.h"

using vantrel::game::StoneType;

namespace {

// Read during this file's static initialisation: the kinds must already be
// complete whatever order the files are initialised in.
const std::string kRedAtStart = std::string(StoneType::RED->name());
// The last kind in id order, so a correct value means that the numbering had already run to its
// end.
const int kFlowerIdAtStart = StoneType::FLOWER->id();
// Reads a flag and not just the object, so the step that sets the flags must have run by then as
// well.
const bool kRedMatchesAtStart = StoneType::RED->canMatch;

// Collects the names of all kinds for which flag is true. The set sorts them, so expected names
// may be listed in any order, and a failure prints readable names instead of pointers.
std::set<std::string> namesWhere(bool (*flag)(const StoneType*)) {
  std::set<std::string> out;
  for (const StoneType* t : StoneType::values())
    if (flag(t)) out.insert(std::string(t->name()));
  return out;
}

}  // namespace

TEST(StoneType, UsableFromOtherStaticInitialisers) {
  EXPECT_EQ(kRedAtStart, "red");
  EXPECT_EQ(kFlowerIdAtStart, 38);
  EXPECT_TRUE(kRedMatchesAtStart);
}

TEST(StoneType, IdsFollowCreationOrder) {
  // Index 0 belongs to id 1, which is why the loop reads names[id - 1]. A new kind placed anywhere
  // but at the end renumbers those after it.
  const char* names[] = {"regular_any", "random_type", "platform_btn", "platform_lever", "red", "blue", "green",
                         "yellow", "orange", "purple", "pink", "empty", "empty_net", "empty_column", "super",
                         "ice_cream", "plate", "water", "lock", "rune_claw", "rune_ball", "rune_paw", "rune_eye",
                         "runeany", "milk", "swirl", "fish", "chest", "swipe", "horn", "craft", "craft_destroyed",
                         "glass", "blocker_moved", "inkwell", "motion", "ghost", "flower"};
  ASSERT_EQ(StoneType::values().size(), 38u);
  for (int id = 1; id <= 38; ++id) {
    const StoneType* t = StoneType::byId(id);
    // Must be an ASSERT, since the next line dereferences t.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id(), id);
    EXPECT_EQ(t->name(), names[id - 1]);
  }
  EXPECT_EQ(StoneType::RED->id(), 5);
  EXPECT_EQ(StoneType::FLOWER->id(), 38);
  EXPECT_EQ(StoneType::byId(0), nullptr);
  EXPECT_EQ(StoneType::byId(39), nullptr);
  // One past the last id, 38. The exact number holds only as long as nothing else in the same test
  // program creates a kind before this test.
  EXPECT_EQ(StoneType::ID_HELPER, 39);
}

TEST(StoneType, FlagsOfTheStaticDefaults) {
  using S = std::set<std::string>;
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->rune; }), (S{"rune_claw", "rune_ball", "rune_paw", "rune_eye"}));
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->barrier; }),
            (S{"ghost", "flower", "inkwell", "empty_net", "lock", "horn", "chest", "fish", "plate", "water",
               "platform_lever", "platform_btn"}));
  // All seven regular colours can match, but so can four kinds that are not regular: random_type,
  // glass, craft and craft_destroyed. The two flags are therefore not interchangeable.
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->canMatch; }),
            (S{"red", "blue", "green", "yellow", "orange", "purple", "pink", "random_type", "glass", "craft",
               "craft_destroyed"}));
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->regular; }),
            (S{"red", "blue", "green", "yellow", "orange", "purple", "pink"}));
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->isSuperStone; }), (S{"super", "ice_cream", "swipe"}));
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->isRoll; }), (S{"ice_cream"}));
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->skipViewUpdate; }), (S{"empty", "random_type", "craft_destroyed"}));

  // RUNE_ANY and REGULAR_ANY are not members of the groups they are named after, and neither of
  // them can match.
  EXPECT_FALSE(StoneType::isRune(StoneType::RUNE_ANY));
  EXPECT_FALSE(StoneType::isRegular(StoneType::REGULAR_ANY));
  EXPECT_FALSE(StoneType::isCanMatch(StoneType::RUNE_ANY));
  EXPECT_FALSE(StoneType::isCanMatch(StoneType::REGULAR_ANY));
  EXPECT_TRUE(StoneType::isSuper(StoneType::SWIPE));
  EXPECT_TRUE(StoneType::isBarrier(StoneType::GHOST));

  // Setting the flags again changes nothing.
  EXPECT_TRUE(StoneType::initStoneParams());
  EXPECT_EQ(namesWhere([](const StoneType* t) { return t->regular; }).size(), 7u);
}

TEST(StoneType, GetStoneTypeIsExactAndFallsBackToEmpty) {
  struct Case {
    const char* name;
    const StoneType* expected;
  };
  // The exact name counts, so another case, a trailing space or an extra underscore leads to
  // EMPTY. So do milk, empty_column and craft_destroyed, which are real kinds that this lookup
  // does not know.
  const Case cases[] = {
      {"red", StoneType::RED},         {"runeany", StoneType::RUNE_ANY}, {"random_type", StoneType::RANDOM},
      {"flower", StoneType::FLOWER},   {"Red", StoneType::EMPTY},        {"", StoneType::EMPTY},
      {"milk", StoneType::EMPTY},      {"empty_column", StoneType::EMPTY}, {"craft_destroyed", StoneType::EMPTY},
      {"rune_any", StoneType::EMPTY},  {"red ", StoneType::EMPTY},
  };
  for (const Case& c : cases) EXPECT_EQ(StoneType::getStoneType(c.name), c.expected) << '"' << c.name << '"';
  // Every other kind is found by its id and hands out the named instance.
  int found = 0;
  for (const StoneType* t : StoneType::values())
    if (StoneType::getStoneType(t->name()) == t) ++found;
  // 38 kinds less milk, empty_column and craft_destroyed. EMPTY counts as found, since its own
  // name leads to EMPTY as well.
  EXPECT_EQ(found, 35);
  EXPECT_EQ(StoneType::getStoneType(std::string("swirl")), StoneType::getStoneType("swirl"));
  const char* absent = nullptr;
  EXPECT_EQ(StoneType::getStoneType(absent), StoneType::EMPTY);
}

TEST(StoneType, FindStoneTypeIgnoresCaseWithinTheList) {
  EXPECT_EQ(StoneType::findStoneType("RED", StoneType::regularsTypes()), StoneType::RED);
  EXPECT_EQ(StoneType::findStoneType("pUrPlE", StoneType::regularsTypes()), StoneType::PURPLE);
  EXPECT_EQ(StoneType::findStoneType("ghost", StoneType::regularsTypes()), nullptr);
  // MILK can be found here, though getStoneType does not know it, because this search goes by the
  // list passed in.
  EXPECT_EQ(StoneType::findStoneType("milk", StoneType::values()), StoneType::MILK);
  // The whole name has to fit; the beginning of "red" is not enough.
  EXPECT_EQ(StoneType::findStoneType("re", StoneType::regularsTypes()), nullptr);
}

TEST(StoneType, RegularListsAndRandomRegular) {
  const auto& regulars = StoneType::regularsTypes();
  EXPECT_EQ(regulars, (std::vector<const StoneType*>{StoneType::RED, StoneType::BLUE, StoneType::GREEN, StoneType::YELLOW,
                                                     StoneType::ORANGE, StoneType::PURPLE, StoneType::PINK}));
  // The same list object is returned on each call, not a fresh copy.
  EXPECT_EQ(&regulars, &StoneType::regularsTypes());
  // RUNE_EYE comes before RUNE_PAW here, the reverse of their id order, so this list cannot be
  // derived from the ids.
  EXPECT_EQ(StoneType::runes(), (std::vector<const StoneType*>{StoneType::RUNE_CLAW, StoneType::RUNE_BALL,
                                                              StoneType::RUNE_EYE, StoneType::RUNE_PAW}));

  EXPECT_EQ(StoneType::getRandomRegular(0.0), StoneType::RED);
  // The number is scaled by the seven colours and cut to an index: 0.5 * 7 = 3.5 gives index 3,
  // YELLOW, and 0.999 * 7 = 6.993 gives index 6, PINK.
  EXPECT_EQ(StoneType::getRandomRegular(0.5), StoneType::YELLOW);
  EXPECT_EQ(StoneType::getRandomRegular(0.999), StoneType::PINK);
  // A lower bound belongs to the next colour: 1/7 * 7 = 1, so the index is already 1.
  EXPECT_EQ(StoneType::getRandomRegular(1.0 / 7), StoneType::BLUE);
  // Out-of-range numbers stay inside the list.
  EXPECT_EQ(StoneType::getRandomRegular(1.0), StoneType::PINK);
  EXPECT_EQ(StoneType::getRandomRegular(-0.5), StoneType::RED);
}

TEST(StoneType, BuildMakesAnIdentitySet) {
  // RED is given twice but stored once, so three pointers make two entries.
  auto set = StoneType::build({StoneType::RED, StoneType::GHOST, StoneType::RED});
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.at(StoneType::RED));
  EXPECT_TRUE(set.at(StoneType::GHOST));
  // Uses count because at() would throw for a key that is absent.
  EXPECT_EQ(set.count(StoneType::BLUE), 0u);
}

TEST(StoneType, EngineTimingDefaults) {
  // The title changes some of these; the engine leaves them at the defaults.
  for (const StoneType* t : StoneType::values()) {
    EXPECT_FALSE(t->waitForExplosion) << t->name();
    // Comparing floats exactly works here because the delay is expected to be the very same
    // constant, not the result of a calculation.
    EXPECT_EQ(t->unlockFallDelay, 0.15f) << t->name();
  }
}
