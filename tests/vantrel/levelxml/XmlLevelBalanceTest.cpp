// The balance block of an XML level: stone groups and entries, runes with a
// move count, drop lines in both forms, eases and special arrows.
#include <gtest/gtest.h>

#include <string>

#include "foundation/Value.h"
#include "foundation/misc/XMLManager.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/DataSourcesXMLParser.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

using foundation::Value;
using vantrel::DataSourcesXMLParser;
using vantrel::dataSourcesObjs::BalanceDataSource;
using vantrel::dataSourcesObjs::ParsedStoneDataSource;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::misc::XMLManager;
using vantrel::misc::XMLParseError;

namespace {

// The schema has no width, which marks the old level format with coordinates counted from 1.
const char* const kOldSchema = "<schema><cell><posX>1</posX><posY>1</posY><cfg><stone>red</stone></cfg></cell></schema>";
// A width marks the newer format, whose coordinates are taken as written.
const char* const kSizedSchema = "<schema><width>9</width></schema>";

// Wraps a balance fragment in a complete level and parses it. The schema matters even for balance
// tests, because it decides whether drop line positions are shifted; the default leaves them
// alone.
std::shared_ptr<BalanceDataSource> balance(const std::string& inner, const char* schema = kSizedSchema) {
  return DataSourcesXMLParser().parseBalanceData(
      XMLManager::XMLStringToObject(std::string("<level>") + schema + "<balance>" + inner + "</balance></level>"));
}

// The entries of a one-stone group.
std::shared_ptr<ParsedStoneDataSource> entry(const std::string& element) {
  // The size check is an `EXPECT` because `ASSERT` macros need a function returning void. If the
  // group is empty, `at(0)` throws instead of reading past the end. The returned pointer shares
  // ownership, so the entry outlives the parsed balance.
  const auto parsed = balance("<stones>" + element + "</stones>");
  EXPECT_EQ(parsed->stones->children.size(), 1u);
  return parsed->stones->children.at(0);
}

}  // namespace

// Only `percent` is written, so the other values show what an entry has without attributes.
// `onStart` is not a fixed default: it follows from the stone kind, true for a regular colour such
// as red and false for a chest.
TEST(XmlBalanceStones, entryKeepsRecordDefaultsAndStartsRegularColoursOnTheBoard) {
  auto red = entry(R"(<red percent="30"/>)");
  EXPECT_EQ(red->type, StoneType::RED);
  EXPECT_EQ(red->percent, 30);
  EXPECT_EQ(red->level, 1);
  EXPECT_EQ(red->startFall, 1);
  EXPECT_EQ(red->effect, nullptr);
  EXPECT_EQ(red->minMaxOnCameras, nullptr);
  EXPECT_TRUE(red->onStart);

  // A written true or false overrides the rule of the kind in both directions.
  EXPECT_FALSE(entry(R"(<red onStart="false"/>)")->onStart);
  EXPECT_TRUE(entry(R"(<chest onStart="true"/>)")->onStart);
  // A number for onStart gives way to the kind's rule.
  EXPECT_FALSE(entry(R"(<chest onStart="1"/>)")->onStart);
  // The 0 does not switch red off, just as the 1 above does not switch the chest on.
  EXPECT_TRUE(entry(R"(<red onStart="0"/>)")->onStart);
}

// One entry carries numbers, flags, an effect and child elements together, so the checks cover how
// each sort of value is converted.
TEST(XmlBalanceStones, entryNumbersFlagsEffectsAndCameraOverrides) {
  auto fish = entry(R"(<fish percent="0.5" period="2.5" count="3.5" isPeriod="true" displayArt="1" effect="effect_bomb" )"
                    R"(rndColors="red,blue" minMaxAllField="true"><minMaxOnCameras cameraPosX="9" cameraPosY="0" minimum="2" onField="4"/>)"
                    R"(<minMaxOnCameras cameraPosX="18"/></fish>)");
  // `percent` keeps its fraction, unlike `period` and `count`, which become whole numbers.
  EXPECT_EQ(fish->percent, 0.5);
  EXPECT_EQ(fish->period, 2);  // half to even
  // 3.5 goes to the even neighbour 4, while 2.5 above went down to 2; rounding halves up would
  // have given 3 there.
  EXPECT_EQ(fish->count, 4);
  EXPECT_TRUE(fish->isPeriod);
  // The flag is written as 1 and is true, whereas `onStart` passes over a number.
  EXPECT_TRUE(fish->displayArt);
  EXPECT_TRUE(fish->minMaxAllField);
  EXPECT_EQ(fish->effect, StoneEffect::BOMB);
  EXPECT_EQ(fish->rndColors, "red,blue");
  ASSERT_NE(fish->minMaxOnCameras, nullptr);
  // Repeated `minMaxOnCameras` children are gathered into one list in the order they are written.
  // Without any such child the pointer stays null, so it has to be checked before use.
  ASSERT_EQ(fish->minMaxOnCameras->size(), 2u);
  EXPECT_EQ((*fish->minMaxOnCameras)[0]->onField, 4);
  EXPECT_EQ((*fish->minMaxOnCameras)[1]->cameraPosX, 18);

  // A true or false where a number belongs is an error and not read as 1 or 0.
  EXPECT_THROW(entry(R"(<red level="true"/>)"), XMLParseError);
}

// Entries are lenient about names: an unknown attribute costs one log line and the remaining ones
// are still read. The group element is strict, and an unknown attribute there throws.
TEST(XmlBalanceStones, unknownEntryAttributeIsLoggedAndSkipped) {
  // The capture has to exist before the parse, or the line would be missed.
  LogCapture log;
  auto red = entry(R"(<red colour="blue" percent="20"/>)");
  EXPECT_EQ(log.count("ERROR: Data not have Field -> colour"), 1);
  EXPECT_EQ(red->percent, 20);
}

// Here the separate `mark` effects must survive the parser, so the pointers are compared as well
// as the names.
TEST(XmlBalanceStones, everyMarkEntryGetsItsOwnEffect) {
  const auto parsed = balance(R"(<stones><red effect="mark"/><blue effect="mark"/></stones>)");
  const auto& c = parsed->stones->children;
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0]->effect->name(), "mark");
  EXPECT_EQ(c[1]->effect->name(), "mark");
  EXPECT_NE(c[0]->effect, c[1]->effect);
}

// The entries are written as red 10, blue 50, red 50 and come out as blue 50, red 50, red 10, so
// the parser sorts the group after reading it.
TEST(XmlBalanceStones, groupSettingsAndEntriesInStoneOrder) {
  const auto parsed = balance(
      R"(<stones random="3" weighted="true" uniqueStonePercent="12.5" fallingStart="false">)"
      R"(<red percent="10"/><blue percent="50"/><red percent="50"/></stones>)");
  const auto& stones = *parsed->stones;
  EXPECT_EQ(stones.random, 3);
  EXPECT_TRUE(stones.weighted);
  // 12.5 is rounded to the even 12, so unlike the `percent` of an entry this setting is whole.
  EXPECT_EQ(stones.uniqueStonePercent, 12);
  ASSERT_EQ(stones.children.size(), 3u);
  EXPECT_EQ(stones.children[0]->type, StoneType::BLUE);
  EXPECT_EQ(stones.children[1]->percent, 50);
  EXPECT_EQ(stones.children[2]->percent, 10);
}

// Each `stonesOnCameras` element holds a camera position and a stones group of its own. An empty
// `stones` child is accepted, but leaving it out is an error.
TEST(XmlBalanceStones, perCameraGroupsByPosition) {
  const auto parsed = balance(
      R"(<stonesOnCameras cameraPosX="9" cameraPosY="0"><stones random="2"><green/></stones></stonesOnCameras>)"
      R"(<stonesOnCameras cameraPosX="0" cameraPosY="9"><stones/></stonesOnCameras>)");
  ASSERT_NE(parsed->stonesOnCameras, nullptr);
  ASSERT_EQ(parsed->stonesOnCameras->size(), 2u);
  const auto& first = *(*parsed->stonesOnCameras)[0];
  EXPECT_EQ(first.cameraPosX, 9);
  EXPECT_EQ(first.stones->random, 2);
  EXPECT_EQ(first.stones->children[0]->type, StoneType::GREEN);
  EXPECT_EQ((*parsed->stonesOnCameras)[1]->cameraPosY, 9);
}

// Parts that are left out are empty rather than null, apart from `stonesOnCameras`, which is the
// one to test for null.
TEST(XmlBalanceStones, onlyStonesLeavesTheOtherPartsAtTheirDefaults) {
  const auto parsed = balance(R"(<stones><red/></stones>)");
  EXPECT_EQ(parsed->stonesOnCameras, nullptr);
  EXPECT_TRUE(parsed->runes->children.empty());
  EXPECT_TRUE(parsed->dropStones->children.empty());
  EXPECT_TRUE(parsed->eases.empty());
  EXPECT_TRUE(parsed->specialArrows.empty());
  EXPECT_FALSE(parsed->allowSimplification);
  EXPECT_FALSE(parsed->easeUnique);
}

// When `moveCount` is present, each rune becomes periodic and gets a part of `runeOnField` in
// proportion to its `count`. The period is the move count, except that 0 turns into 9999.
TEST(XmlBalanceRunes, moveCountSharesTheRunesOnTheBoard) {
  struct Case {
    const char* runes;
    int clawOnField, ballOnField, period;
  };
  // The results can add up to more than `runeOnField`: in the second case both runes get 1
  // although the limit is 1. The third case leaves out both counts, and each rune falls back to 1,
  // not to a share of the 5.
  const Case cases[] = {
      // 3 x 1/2 = 1.5 rounds up to 2 for the first; the second is lowered to the 1 left.
      {R"(<runes runeOnField="3" moveCount="0"><rune_claw count="1"/><rune_ball count="1"/></runes>)", 2, 1, 9999},
      // The second share is lowered to 0, then raised to at least 1.
      {R"(<runes runeOnField="1" moveCount="4"><rune_claw count="1"/><rune_ball count="1"/></runes>)", 1, 1, 4},
      // Counts summing to 0 share nothing.
      {R"(<runes runeOnField="5" moveCount="2"><rune_claw/><rune_ball/></runes>)", 1, 1, 2},
  };
  for (const Case& c : cases) {
    const auto runes = balance(c.runes)->runes;
    ASSERT_EQ(runes->children.size(), 2u) << c.runes;
    for (const auto& rune : runes->children) {
      EXPECT_TRUE(rune->isPeriod) << c.runes;
      EXPECT_EQ(rune->period, c.period) << c.runes;
      // The expected number is picked by rune type, so the table does not depend on how the
      // children are sorted.
      EXPECT_EQ(rune->onField, rune->type == StoneType::RUNE_CLAW ? c.clawOnField : c.ballOnField) << c.runes;
    }
  }
}

// Without `moveCount` nothing is shared out: `runeOnField` is only stored, and each rune keeps
// what its own attributes say.
TEST(XmlBalanceRunes, withoutMoveCountEntriesKeepTheirOwnNumbers) {
  const auto runes = balance(
      R"(<runes runeOnField="4"><rune_paw period="6" onField="2" percent="5"/><rune_claw percent="5"/><rune_paw/></runes>)")
                         ->runes;
  EXPECT_EQ(runes->runeOnField, 4);
  ASSERT_EQ(runes->children.size(), 2u);  // a second element of one kind is ignored
  // Claw and paw tie at 5 percent, so the type decides and the claw moves ahead of the paw written
  // before it.
  EXPECT_EQ(runes->children[0]->type, StoneType::RUNE_CLAW);
  const auto& paw = runes->children[1];
  // The 6 and 2 belong to the first paw element; the bare one after it does not reset them.
  EXPECT_EQ(paw->period, 6);
  EXPECT_EQ(paw->onField, 2);
  // Having a `period` does not make the rune periodic; that flag is separate.
  EXPECT_FALSE(paw->isPeriod);

  // Runes refuse unknown attributes of the group and stones that are not runes.
  EXPECT_THROW(balance(R"(<runes speed="4"/>)"), XMLParseError);
  EXPECT_THROW(balance(R"(<runes><red/></runes>)"), XMLParseError);
}

// The list form names the stones in one attribute. In an old-format level the position counts from
// 1 and is lowered by one, so 3,1 becomes 2,0.
TEST(XmlBalanceDrops, listFormIsShiftedOnlyInOldFormatLevels) {
  const std::string line = R"(<dropStones><line posX="3" posY="1" list="red,blue"/></dropStones>)";
  const auto old = balance(line, kOldSchema)->dropStones->children.at(0);
  EXPECT_EQ(old->posX, 2);
  EXPECT_EQ(old->posY, 0);
  ASSERT_EQ(old->list.size(), 2u);
  EXPECT_EQ(old->list[0]->type, "red");
  // The place in the list becomes the order, counted from 0: red is 0 and blue is 1. This form
  // gives the items no effect.
  EXPECT_EQ(old->list[1]->order, 1);
  EXPECT_FALSE(old->list[1]->effect);

  // The same line under a schema with a width stays at 3.
  EXPECT_EQ(balance(line)->dropStones->children.at(0)->posX, 3);
  // Inside a special arrow the same line is not shifted even though the level is in the old
  // format, so only the drop lines of the level's own balance are.
  const auto arrows = balance("<specialArrows><arrow_3_1>" + line + "</arrow_3_1></specialArrows>", kOldSchema);
  ASSERT_EQ(arrows->specialArrows.count("arrow_3_1"), 1u);
  const auto nested = arrows->specialArrows.at("arrow_3_1")->dropStones->children.at(0);
  EXPECT_EQ(nested->posX, 3);
  EXPECT_EQ(nested->posY, 1);
}

// The schema is the old one on purpose, to show that the position stays at 4,2. The items are
// sorted after reading: both reds have order 1 and precede the blue with order 2, and the plain
// red moves ahead of the one with an effect.
TEST(XmlBalanceDrops, elementFormInDropOrder) {
  const auto cell = balance(
      R"(<dropStones><line posX="4" posY="2"><blue order="2"/><red order="1" effect="effect_bomb"/><red order="1"/></line></dropStones>)",
      kOldSchema)->dropStones->children.at(0);
  EXPECT_EQ(cell->posX, 4);  // never shifted in element form
  ASSERT_EQ(cell->list.size(), 3u);
  EXPECT_EQ(cell->list[0]->type, "red");
  EXPECT_FALSE(cell->list[0]->effect);
  EXPECT_EQ(cell->list[1]->effect, "effect_bomb");
  EXPECT_EQ(cell->list[2]->type, "blue");
}

// `extreme` is not a known ease and is dropped without an error, which leaves two records from
// three elements.
TEST(XmlBalanceEases, knownNamesOnlyAndAiDefaultsTo100) {
  const auto eases = balance(
      R"(<eases><low r="2" c1="10" c2="5" t1="red" t2="blue" sm="3"/><high ai=""/><extreme r="1"/></eases>)")
                         ->eases;
  ASSERT_EQ(eases.size(), 2u);
  EXPECT_EQ(eases[0]->key, "low");
  EXPECT_EQ(eases[0]->r, 2);
  EXPECT_EQ(eases[0]->t2, "blue");
  EXPECT_EQ(eases[0]->sm, 3);
  EXPECT_EQ(eases[0]->ai, 100);
  EXPECT_EQ(eases[1]->ai, 100);
  // A written `ai` takes precedence over the default of 100.
  EXPECT_EQ(balance(R"(<eases><low ai="40"/></eases>)")->eases.at(0)->ai, 40);
}

// Each child of `specialArrows` is parsed as a complete balance, which may hold special arrows
// again. The element name is the map key as it stands, so `inner_0_0` works as well as
// `arrow_1_0`.
TEST(XmlBalanceSpecialArrows, nestedBalancesAndSimplification) {
  const auto parsed = balance(
      R"(<allowSimplification>true</allowSimplification><specialArrows><arrow_1_0><stones><red/></stones>)"
      R"(<runes runeOnField="2"><rune_eye/></runes></arrow_1_0><arrow_2_0><specialArrows><inner_0_0><stones/></inner_0_0>)"
      R"(</specialArrows></arrow_2_0></specialArrows>)");
  EXPECT_TRUE(parsed->allowSimplification);
  ASSERT_EQ(parsed->specialArrows.size(), 2u);
  const auto& first = parsed->specialArrows.at("arrow_1_0");
  EXPECT_EQ(first->stones->children.at(0)->type, StoneType::RED);
  EXPECT_EQ(first->runes->runeOnField, 2);
  EXPECT_EQ(parsed->specialArrows.at("arrow_2_0")->specialArrows.count("inner_0_0"), 1u);
}

// Each fragment is broken in one way and must end in an `XMLParseError`; none may be skipped or
// replaced by a default.
TEST(XmlBalanceFailures, malformedPartsThrow) {
  const char* const broken[] = {
      R"(<stones speed="3"/>)",                                      // no field of the group
      R"(<stones weighted="yes"/>)",                                 // a flag that is neither
      R"(<stones><foo/></stones>)",                                  // no stone kind
      R"(<stones red="5"/>)",                                        // an attribute where entries belong
      R"(<dropStones posX="1"/>)",                                   // attribute of the drop list
      R"(<dropStones><cell/></dropStones>)",                         // child other than a line
      R"(<dropStones><line posX="1" extra="2"><red/></line></dropStones>)",
      R"(<stonesOnCameras cameraPosX="1"/>)",                        // no stones child
      R"(<allowSimplification>1</allowSimplification>)",
      R"(<specialArrows ok="1"/>)",
  };
  // The fragment is streamed into the message, since otherwise a failure would not tell which one
  // was accepted.
  for (const char* part : broken) EXPECT_THROW(balance(part), XMLParseError) << part;
}
