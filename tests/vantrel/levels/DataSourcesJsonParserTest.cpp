/*
 * Feeds small JSON texts to one shared parser object and checks the record that comes back for
 * each block of a level. A test decodes its text to a Value, passes it to a single parse method
 * and reads the fields of the result, so blocks are tested apart from each other. The early tests
 * fix the defaults for left-out blocks and fields and the conversions from text or fractions to
 * whole numbers. The last test covers the opposite side: descriptions that cannot be read must end
 * in a JsonFormatError, not in a default.
 */
#include <gtest/gtest.h>

#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/JsonFormatError.h"
#include "vantrel/DataSourcesJsonParser.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/windows/ComixDialogData.h"

using foundation::Value;
using vantrel::DataSourcesJsonParser;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

namespace {

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Shared by the tests. It lives at namespace scope, so the lambdas in the error table further down
// can call it without capturing anything.
DataSourcesJsonParser parser;

TEST(DataSourcesJsonParserTest, SimpleBlocksAndTheirDefaults) {
  const Value empty = json("{}");
  EXPECT_EQ(parser.parseMechanicsMode(empty), "dynamic");
  EXPECT_EQ(parser.parseMechanicsMode(json(R"({"mechanicsMode":"old"})")), "old");
  // A mode the parser does not know falls back to the default instead of being passed through.
  EXPECT_EQ(parser.parseMechanicsMode(json(R"({"mechanicsMode":"fast"})")), "dynamic");

  EXPECT_TRUE(parser.parseEvilHandData(empty));
  EXPECT_FALSE(parser.parseEvilHandData(json(R"({"evilHand":false})")));

  // A horn block that is present but leaves out count reads 0 for it, while a level without the
  // block gets 1 and 1. The default belongs to the whole block, not to the single field.
  auto horn = parser.parseHornData(json(R"({"horn":{"move":3}})"));
  EXPECT_EQ(horn->move, 3);
  EXPECT_EQ(horn->count, 0);
  EXPECT_EQ(parser.parseHornData(empty)->move, 1);
  EXPECT_EQ(parser.parseHornData(empty)->count, 1);
  EXPECT_EQ(parser.parseInkwellData(empty)->count, 1);

  // The flag is a number here, and 1 and 1.0 must both switch it on, since a JSON writer may put
  // out either.
  for (const char* text : {R"({"hardLevel":1})", R"({"hardLevel":1.0})"}) EXPECT_TRUE(parser.parseHardLevelData(json(text)));
  EXPECT_FALSE(parser.parseHardLevelData(json(R"({"hardLevel":0})")));
  EXPECT_FALSE(parser.parseHardLevelData(empty));

  // The id may be a number or numeric text: "12" gives 12 just as 7 gives 7.
  EXPECT_EQ(parser.parseBackgroundData(json(R"({"img":"12"})")), 12);
  EXPECT_EQ(parser.parseBackgroundData(json(R"({"img":7})")), 7);
  EXPECT_EQ(parser.parseStarsData(empty)->gold, 0);
  EXPECT_EQ(parser.parseStarsData(json(R"({"stars":{"bronze":1,"silver":2,"gold":3}})"))->silver, 2);
  EXPECT_EQ(parser.parseComixData(empty), vantrel::windows::ComixDialogData::NONE);
  EXPECT_EQ(parser.parseComixData(json(R"({"comix":"no such comic"})")), vantrel::windows::ComixDialogData::NONE);
  EXPECT_EQ(parser.parsePostersLimitData(json(R"({"postersLimit":{"b":2,"a":"3"}})")).at("a"), 3);
  // Without its block this one is a null pointer, while stars and ghost come back as records with
  // zeros or an empty list. Callers must test it before use.
  EXPECT_EQ(parser.parseBoostersData(empty), nullptr);

  // The text names 3 before 1, yet the first target has id 1, so the order of the text is not
  // kept.
  auto ghost = parser.parseGhostData(json(R"({"ghost":{"period":2,"targets":"3,1"}})"));
  EXPECT_EQ(ghost->period, 2);
  ASSERT_EQ(ghost->targets.size(), 2u);
  EXPECT_EQ(ghost->targets[0]->id(), 1);
  EXPECT_TRUE(parser.parseGhostData(empty)->targets.empty());

  // The lookup by two zeros finds the entry whose camera and move are both 0 and returns its
  // mechanic, 7.
  auto preview = parser.parseMechanicsPreview(json(R"({"tutorials":[{"camera":0,"mechanic":7,"move":0}]})"));
  EXPECT_EQ(preview->getPreviewMechanicId(0, 0), 7);
}

// The fraction is cut off, not rounded: x 2.9 gives column 2, where rounding would give 3. The
// cell's cfg stays a generic value that is read by key. The same level text then serves the size
// parser, where the left-out activeHeight reads 0.
TEST(DataSourcesJsonParserTest, BoardCellsDropTheFraction) {
  const Value level = json(R"({"schema":{"width":9,"height":8,"activeWidth":7,"cells":[{"x":2.9,"y":1,"cfg":{"a":1}}]}})");
  auto cells = parser.parseLevelData(level);
  ASSERT_EQ(cells->size(), 1u);
  EXPECT_EQ((*cells)[0]->posX, 2);
  EXPECT_EQ((*cells)[0]->posY, 1);
  EXPECT_EQ((*cells)[0]->cfg["a"].toInt(), 1);
  auto size = parser.parseLevelSize(level);
  EXPECT_EQ(size->width, 9);
  EXPECT_EQ(size->activeWidth, 7);
  EXPECT_EQ(size->activeHeight, 0);
}

// Stones may be given as a bare list or as an object that wraps the list together with its
// settings. The bare list has no place for settings, so random is 0 and weighted is false.
TEST(DataSourcesJsonParserTest, StoneGroupsAsListOrObject) {
  auto list = parser.parseBalanceObj(json(R"({"stones":[{"type":"red","percent":30}],"allowSimplification":true})"));
  EXPECT_TRUE(list->allowSimplification);
  ASSERT_EQ(list->stones->children.size(), 1u);
  EXPECT_EQ(list->stones->random, 0);
  EXPECT_FALSE(list->stones->weighted);
  auto red = list->stones->children[0];
  EXPECT_EQ(red->type, StoneType::RED);
  EXPECT_DOUBLE_EQ(red->percent, 30);
  // Left out, as in XML: the record's level and first fall move, and a
  // regular colour starts on the board.
  EXPECT_EQ(red->level, 1);
  EXPECT_EQ(red->startFall, 1);
  EXPECT_TRUE(red->onStart);
  EXPECT_EQ(red->effect, nullptr);
  EXPECT_EQ(red->rndColors, "");
  EXPECT_EQ(red->minMaxOnCameras, nullptr);

  auto object = parser.parseBalanceObj(
      json(R"({"stones":{"stones":[{"type":"red","percent":10},{"type":"blue","percent":50},{"type":"red","percent":50}],)"
           R"("random":"5","weighted":true}})"));
  EXPECT_EQ(object->stones->random, 5);
  EXPECT_TRUE(object->stones->weighted);
  // The children come out with the highest percent first. The text order red 10, blue 50, red 50
  // becomes blue 50, red 50, red 10.
  const auto& sorted = object->stones->children;
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0]->type, StoneType::BLUE);
  EXPECT_EQ(sorted[1]->type, StoneType::RED);
  EXPECT_DOUBLE_EQ(sorted[2]->percent, 10);

  // The lookup by name gives NONE for "mark", yet the parsed stone carries an effect of that name.
  // Sending this name through the plain lookup would break the first two checks.
  auto mark = parser.getParsedStoneObject(json(R"({"type":"red","effect":"mark"})"));
  ASSERT_NE(mark->effect, nullptr);
  EXPECT_EQ(mark->effect->name(), "mark");
  EXPECT_EQ(StoneEffect::getEffect("mark"), StoneEffect::NONE);

  // The camera entries name their place x and y, which land in cameraPosX and cameraPosY. The
  // special arrows are kept under their JSON key exactly as written. A balance without camera
  // stones leaves a null pointer, not an empty list.
  auto cameras = parser.parseBalanceObj(json(R"({"stonesOnCameras":[{"x":1,"y":2,"stones":[{"type":"green"}]}],)"
                                             R"("specialArrows":{"a_1_2":{"stones":[{"type":"blue"}]}}})"));
  ASSERT_EQ(cameras->stonesOnCameras->size(), 1u);
  EXPECT_EQ((*cameras->stonesOnCameras)[0]->cameraPosY, 2);
  EXPECT_EQ((*cameras->stonesOnCameras)[0]->stones->children.size(), 1u);
  EXPECT_EQ(cameras->specialArrows.at("a_1_2")->stones->children[0]->type, StoneType::BLUE);
  EXPECT_EQ(parser.parseBalanceObj(json("{}"))->stonesOnCameras, nullptr);
}

TEST(DataSourcesJsonParserTest, DropCellsRunesAndEases) {
  auto drops = parser.parseBalanceObj(json(
      R"({"dropStones":[{"posX":1,"posY":0,"red":[{"order":2}],"blue":[{"order":1,"effect":"effect_bomb"}]}],)"
      R"("runes":{"runeOnField":"2","runes":[{"type":"red","percent":5},{"type":"blue","percent":5}]},)"
      R"("eases":{"low":{"r":1,"sm":"2"},"high":{"ai":"40"},"other":{}}})"));
  // A drop cell groups its stones by colour in the text, and the parser flattens the groups into
  // one list sorted by order. Blue with order 1 therefore precedes red with order 2, though red is
  // written first. A left-out effect stays without a value instead of becoming an empty text.
  const auto& cell = drops->dropStones->children.at(0);
  EXPECT_EQ(cell->posX, 1);
  ASSERT_EQ(cell->list.size(), 2u);
  EXPECT_EQ(cell->list[0]->type, "blue");
  EXPECT_EQ(cell->list[0]->effect, "effect_bomb");
  EXPECT_EQ(cell->list[1]->type, "red");
  EXPECT_FALSE(cell->list[1]->effect.has_value());

  EXPECT_EQ(drops->runes->runeOnField, 2);
  ASSERT_EQ(drops->runes->children.size(), 2u);
  // Both runes have 5 percent and red is written first, yet blue comes out first, so a tie is not
  // settled by the order of the text.
  EXPECT_EQ(drops->runes->children[0]->type, StoneType::BLUE);

  // Three entries are written and two records come out: "other", with its empty body, leaves none.
  // The loop looks at the key because the test does not rely on the order of the records. For
  // "low" the left-out ai reads 100.
  ASSERT_EQ(drops->eases.size(), 2u);
  for (const auto& ease : drops->eases) {
    if (ease->key == "low") {
      EXPECT_EQ(ease->ai, 100);
      EXPECT_EQ(ease->sm, 2);
      EXPECT_EQ(ease->r, 1);
    } else {
      EXPECT_EQ(ease->key, "high");
      EXPECT_EQ(ease->ai, 40);
    }
  }
}

TEST(DataSourcesJsonParserTest, CamerasWithGoalsAndPreviewPath) {
  auto none = parser.parseCamerasData(json("{}"));
  EXPECT_EQ(none->mode, "default");
  EXPECT_TRUE(none->list.empty());
  EXPECT_EQ(none->manualPreview, nullptr);

  auto cameras = parser.parseCamerasData(json(
      R"({"cameras":{"mode":"slide","levelPreview":true,"manualPreview":"1:2;3:4;","cameras":[)"
      R"({"posX":0,"posY":3,"requirements":[{"requirement":{"type":"stone","stone":"red","count":4},"activeRequirement":true}]},)"
      R"({"posX":5,"triggerMode":"OR","destroyBlockers":true,"ghostPeriod":2}]}})"));
  EXPECT_EQ(cameras->mode, "slide");
  EXPECT_TRUE(cameras->levelPreview);
  ASSERT_NE(cameras->manualPreview, nullptr);
  // Cutting "1:2;3:4;" at the semicolons gives "1:2", "3:4" and an empty piece. The empty piece is
  // kept as a point, so the size is 3 and not 2.
  ASSERT_EQ(cameras->manualPreview->size(), 3u);
  EXPECT_EQ((*cameras->manualPreview)[1]->x, 3);
  EXPECT_EQ((*cameras->manualPreview)[1]->y, 4);
  EXPECT_EQ((*cameras->manualPreview)[2]->x, 0);  // the trailing ";"

  // The first camera leaves out triggerMode and gets "AND". Its goal sits one level deeper than a
  // level goal, next to flags of its own, and a flag that is not written, such as
  // checkFeasibility, reads false.
  ASSERT_EQ(cameras->list.size(), 2u);
  const auto& first = cameras->list[0];
  EXPECT_EQ(first->posY(), 3);
  EXPECT_EQ(first->triggerMode(), "AND");
  ASSERT_EQ(first->requirements()->size(), 1u);
  const auto& goal = (*first->requirements())[0];
  EXPECT_TRUE(goal->activeRequirement());
  EXPECT_FALSE(goal->checkFeasibility());
  EXPECT_EQ(goal->requirement()->getCount(), 4);
  const auto& second = cameras->list[1];
  EXPECT_EQ(second->triggerMode(), "OR");
  EXPECT_TRUE(second->destroyBlockers());
  EXPECT_EQ(second->ghostPeriod(), 2);
  // A camera without goals has an empty list behind a valid pointer.
  EXPECT_TRUE(second->requirements()->empty());
}

TEST(DataSourcesJsonParserTest, GoalAreaBecomesAnArea) {
  auto goal = DataSourcesJsonParser::parseRequirement(
      json(R"({"type":"stone","stone":"red","count":3,"area":{"x":1,"y":2,"boundsX":4,"boundsY":5}})"));
  EXPECT_EQ(goal->getType(), "stone");
  ASSERT_NE(goal->area, nullptr);
  EXPECT_EQ(goal->area->boundsX(), 4);
  EXPECT_EQ(goal->area->posY(), 2);
}

// 32 columns and 128 rows are the largest sizes accepted; 33 and 129 are refused in the next test.
// A height of 128.9 still passes because it reads as 128.
TEST(DataSourcesJsonParserTest, BoardSizesAreNumbersOrNumericTextsUpToTheBound) {
  // Numeric text reads as in XML; a missing size reads 0 (refused later as unplayable).
  auto size = parser.parseLevelSize(json(R"({"schema":{"width":"32","height":128.9,"activeWidth":8}})"));
  EXPECT_EQ(size->width, 32);
  EXPECT_EQ(size->height, 128);
  EXPECT_EQ(size->activeWidth, 8);
  EXPECT_EQ(size->activeHeight, 0);
}

TEST(DataSourcesJsonParserTest, UnreadableDescriptionsThrowTheFormatError) {
  struct Case {
    const char* name;
    std::function<void()> parse;
  };
  // Schema, cells, balance and goals have no default, so leaving them out throws. Blocks that may
  // be left out still throw when present in the wrong shape: 1 is not taken as a boolean, nor []
  // as the runes object. For sizes a left-out field reads 0, but null, a word or true is refused.
  const std::vector<Case> cases = {
      {"no schema", [] { parser.parseLevelData(json("{}")); }},
      {"no cells", [] { parser.parseLevelData(json(R"({"schema":{}})")); }},
      {"schema not an object", [] { parser.parseLevelSize(json(R"({"schema":3})")); }},
      {"no balance", [] { parser.parseBalanceData(json("{}")); }},
      {"no goals", [] { parser.parseRequirementsData(json("{}")); }},
      {"goal list not a list", [] { parser.parseRequirementsData(json(R"({"requirements":{}})")); }},
      {"flag not a boolean", [] { parser.parseSaveColorData(json(R"({"saveColor":1})")); }},
      {"stone flag not a boolean", [] { parser.getParsedStoneObject(json(R"({"type":"red","onStart":"yes"})")); }},
      {"runes not an object", [] { parser.parseBalanceObj(json(R"({"runes":[]})")); }},
      {"cameras without list", [] { parser.parseCamerasData(json(R"({"cameras":{}})")); }},
      {"boosters without list", [] { parser.parseBoostersData(json(R"({"startBoosters":{"firstMove":1}})")); }},
      {"not a map at all", [] { parser.parseBalanceData(Value()); }},
      {"width in words", [] { parser.parseLevelSize(json(R"({"schema":{"width":"seven","height":7}})")); }},
      {"height null", [] { parser.parseLevelSize(json(R"({"schema":{"width":7,"height":null}})")); }},
      {"active width a flag", [] { parser.parseLevelSize(json(R"({"schema":{"activeWidth":true}})")); }},
      {"wider than a board may be", [] { parser.parseLevelSize(json(R"({"schema":{"width":33,"height":7}})")); }},
      {"taller than a board may be", [] { parser.parseLevelSize(json(R"({"schema":{"width":7,"height":129}})")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The exact exception type matters: a case that throws something else, or nothing, fails under
    // the name set in the trace.
    EXPECT_THROW(c.parse(), vantrel::misc::JsonFormatError);
  }
}

}  // namespace
