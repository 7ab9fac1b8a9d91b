// The XML level description outside the balance block: board, simple blocks,
// goals, cameras, previews and what makes a description unreadable.
#include <gtest/gtest.h>

#include <string>

#include "foundation/Value.h"
#include "foundation/misc/XMLManager.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/DataSourcesXMLParser.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicItemDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/windows/ComixDialogData.h"

using foundation::Value;
using vantrel::DataSourcesXMLParser;
using vantrel::misc::XMLManager;
using vantrel::misc::XMLParseError;

namespace {

// The tree of a level whose root holds `body`.
Value level(const std::string& body) { return XMLManager::XMLStringToObject("<level>" + body + "</level>"); }

// The cell sits at 1,1 so that a shift to 0,0 in the old format is visible.
const char* const kCell = "<cell><posX>1</posX><posY>1</posY><cfg><stone>red</stone></cfg></cell>";

}  // namespace

// The missing width alone decides the format. The board is then 9 by 9 and each cell position is
// lowered by one, so the cell at 1,1 ends at 0,0.
TEST(XmlLevelBoard, oldFormatWithoutWidthIsNineByNineAndOneBased) {
  DataSourcesXMLParser parser;
  const Value oldLevel = level(std::string("<schema>") + kCell + "</schema>");
  auto size = parser.parseLevelSize(oldLevel);
  EXPECT_EQ(size->width, 9);
  EXPECT_EQ(size->activeHeight, 9);
  auto cells = parser.parseLevelData(oldLevel);
  ASSERT_EQ(cells->size(), 1u);
  EXPECT_EQ((*cells)[0]->posX, 0);
  EXPECT_EQ((*cells)[0]->posY, 0);

  // With a width the sizes come from the schema and the cell stays at 1. The active height of 9 is
  // smaller than the height of 12, which shows that the two are read separately.
  const Value sized = level(std::string("<schema><width>7</width><height>12</height><activeWidth>7</activeWidth>"
                                        "<activeHeight>9</activeHeight>") +
                            kCell + "</schema>");
  size = parser.parseLevelSize(sized);
  EXPECT_EQ(size->height, 12);
  EXPECT_EQ(size->activeHeight, 9);
  EXPECT_EQ((*parser.parseLevelData(sized))[0]->posX, 1);

  // With a width, the other three sizes must be there too.
  EXPECT_THROW(parser.parseLevelSize(level(std::string("<schema><width>7</width>") + kCell + "</schema>")),
               XMLParseError);
}

// A cell's `cfg` is kept as a generic map and not checked against known names, so even an element
// called `null` becomes a normal key.
TEST(XmlLevelBoard, cellConfigKeepsTheTreeValuesFirstChildOfEachName) {
  DataSourcesXMLParser parser;
  const Value tree = level(
      "<schema><width>3</width><height>3</height><activeWidth>3</activeWidth><activeHeight>3</activeHeight>"
      "<cell><posX>2.9</posX><posY>0</posY><cfg><stone>red</stone><ice>2</ice><null>true</null><iceLevel>05</iceLevel>"
      "<chest/><stone>blue</stone></cfg></cell></schema>");
  const auto cell = parser.parseLevelData(tree)->at(0);
  // The fraction is cut off: 2.9 becomes 2, not 3.
  EXPECT_EQ(cell->posX, 2);
  // `stone` appears twice and the first one wins, so the later blue is ignored.
  EXPECT_EQ(cell->cfg["stone"].asString(), "red");
  EXPECT_EQ(cell->cfg["ice"].asNumber(), 2);
  EXPECT_TRUE(cell->cfg["null"].asBool());
  // The leading zero keeps `05` as text, while the `2` of `ice` becomes a number. Code reading
  // `cfg` has to expect both kinds.
  EXPECT_EQ(cell->cfg["iceLevel"].asString(), "05");
  // An empty element is present but has no value, so `has` is the way to ask for it; testing the
  // value would treat the chest as missing.
  EXPECT_TRUE(cell->cfg.has("chest"));
  EXPECT_TRUE(cell->cfg["chest"].isNone());
}

// These blocks are required or must have a fixed form. The failures are of three sorts: a missing
// block, a block without its content, and text or attributes where something else belongs.
TEST(XmlLevelBoard, unreadableDescriptionsThrow) {
  DataSourcesXMLParser parser;
  const std::string noCfg = "<schema><cell><posX>1</posX></cell></schema>";
  const std::string attrInCfg = "<schema><cell><cfg stone=\"red\"/></cell></schema>";
  EXPECT_THROW(parser.parseLevelSize(level("<stars/>")), XMLParseError);
  // A schema with a size but no cells is refused when the cells are read.
  EXPECT_THROW(parser.parseLevelData(level("<schema><width>3</width></schema>")), XMLParseError);
  EXPECT_THROW(parser.parseLevelData(level(noCfg)), XMLParseError);
  EXPECT_THROW(parser.parseLevelData(level(attrInCfg)), XMLParseError);
  // Board size, balance and goals have no fallback, unlike the optional blocks, which take
  // defaults when absent.
  EXPECT_THROW(parser.parseBalanceData(level(kCell)), XMLParseError);
  EXPECT_THROW(parser.parseRequirementsData(level(kCell)), XMLParseError);
  // An empty `tutorials` element is an error.
  EXPECT_THROW(parser.parseMechanicsPreview(level("<tutorials/>")), XMLParseError);
  EXPECT_THROW(parser.parseBackgroundData(level("<img>back</img>")), XMLParseError);
  EXPECT_THROW(parser.parseStarsData(level("<stars gold=\"1x\"/>")), XMLParseError);
  // The horn takes its numbers from attributes, so a child element is refused instead of being
  // read as the same setting.
  EXPECT_THROW(parser.parseHornData(level("<horn><move>3</move></horn>")), XMLParseError);
}

// A level holding only `img` shows what each optional block gives when it is absent. The absent
// value differs by block: a default, an empty map, or null for the boosters.
TEST(XmlLevelBlocks, flagsModesAndDefaults) {
  DataSourcesXMLParser parser;
  const Value none = level("<img>4</img>");
  EXPECT_EQ(parser.parseMechanicsMode(none), "dynamic");
  // The evil hand is on unless the level turns it off, the opposite of the save colour flag.
  EXPECT_TRUE(parser.parseEvilHandData(none));
  EXPECT_FALSE(parser.parseSaveColorData(none));
  EXPECT_EQ(parser.parseBackgroundData(none), 4);
  EXPECT_EQ(parser.parseLevelVersionData(none), 0);
  EXPECT_EQ(parser.parseComixData(none), vantrel::windows::ComixDialogData::NONE);
  EXPECT_EQ(parser.parseBoostersData(none), nullptr);
  EXPECT_TRUE(parser.parsePostersLimitData(none).empty());
  auto horn = parser.parseHornData(none);
  auto inkwell = parser.parseInkwellData(none);
  // Only the total of the four numbers is fixed here, so a change to one that is balanced by
  // another would pass.
  EXPECT_EQ(horn->move + horn->count + inkwell->move + inkwell->count, 4);
  EXPECT_EQ(parser.parseStarsData(none)->gold, 0);

  // Only `old` selects the old mode; any other text falls back to `dynamic` without an error.
  for (const auto& [text, mode] : {std::pair{"old", "old"}, {"dynamic", "dynamic"}, {"new", "dynamic"}, {"", "dynamic"}})
    EXPECT_EQ(parser.parseMechanicsMode(level(std::string("<mechanicsMode>") + text + "</mechanicsMode>")), mode)
        << text;

  EXPECT_FALSE(parser.parseEvilHandData(level("<evilHand>false</evilHand>")));
  // A flag has to be written as true or false, so 0 is an error and not off.
  EXPECT_THROW(parser.parseEvilHandData(level("<evilHand>0</evilHand>")), XMLParseError);
  EXPECT_TRUE(parser.parseSaveColorData(level("<saveColor>true</saveColor>")));
  // The penalty is cut to a whole number, 3.7 to 3, while the star scores below are rounded.
  EXPECT_EQ(parser.parseClimbPenaltyData(level("<climbPenalty>3.7</climbPenalty>")), 3);
  EXPECT_EQ(parser.parseComixData(level("<comix>boss_01</comix>")), vantrel::windows::ComixDialogData::BOSS_01);
  // An unknown comic name gives `NONE` and does not fail the level.
  EXPECT_EQ(parser.parseComixData(level("<comix>boss_99</comix>")), vantrel::windows::ComixDialogData::NONE);

  horn = parser.parseHornData(level("<horn move=\"3\"/>"));
  EXPECT_EQ(horn->move, 3);
  // A horn element that lacks `count` gives 0, so leaving out the attribute is not the same as
  // leaving out the block.
  EXPECT_EQ(horn->count, 0);

  auto stars = parser.parseStarsData(level("<stars bronze=\"100\" silver=\"2.5\" gold=\"0\"/>"));
  EXPECT_EQ(stars->bronze, 100);
  EXPECT_EQ(stars->silver, 2);  // half to even
  EXPECT_EQ(stars->gold, 0);

  const auto limits = parser.parsePostersLimitData(level("<postersLimit><big>2</big><small>0x10</small></postersLimit>"));
  // The map is keyed by element name, and its numbers may be written in hexadecimal: `0x10` is 16.
  EXPECT_EQ(limits.at("big"), 2);
  EXPECT_EQ(limits.at("small"), 16);
}

// Both `1` and `01` count, so this is not a plain text match. The word `true` is not accepted as a
// mark, and it yields false instead of an error.
TEST(XmlLevelBlocks, hardLevelMarkIsALeadingOne) {
  DataSourcesXMLParser parser;
  for (const auto& [text, hard] : {std::pair{"1", true}, {"01", true}, {"0", false}, {"2", false}, {"true", false}})
    EXPECT_EQ(parser.parseHardLevelData(level(std::string("<hardLevel>") + text + "</hardLevel>")), hard) << text;
  EXPECT_FALSE(parser.parseHardLevelData(level("<img>1</img>")));
}

// The element holds JSON as text, so it goes through two readers: the XML one for the level and a
// JSON one for the boosters.
TEST(XmlLevelBlocks, startBoostersFromTheJsonText) {
  DataSourcesXMLParser parser;
  auto boosters = parser.parseBoostersData(level(
      R"(<startBoosters>{"firstMove":3,"startBoosters":[{"type":"makeSuper","available":true}]}</startBoosters>)"));
  ASSERT_NE(boosters, nullptr);
  EXPECT_EQ(boosters->firstMove, 3);
  EXPECT_TRUE(boosters->isAvailable("makeSuper"));

  // An empty list and two unreadable texts lead to the same outcome, a record without boosters.
  // Broken JSON must not let an exception out and so make the whole level unreadable.
  for (const char* text : {R"({"startBoosters":[]})", "not json", "{\"firstMove\": 1.2.3}"}) {
    boosters = parser.parseBoostersData(level(std::string("<startBoosters>") + text + "</startBoosters>"));
    ASSERT_NE(boosters, nullptr) << text;
    EXPECT_TRUE(boosters->startBoosters.empty()) << text;
  }
  // An element without text counts as no block and gives null, so callers must tell null from an
  // empty record.
  EXPECT_EQ(parser.parseBoostersData(level("<startBoosters/>")), nullptr);
}

// The `targets` attribute goes through the same reading as the ghost record itself, so `3,1` comes
// out with id 1 first.
TEST(XmlLevelBlocks, ghostTargetsText) {
  DataSourcesXMLParser parser;
  auto ghost = parser.parseGhostData(level(R"(<ghost period="4" onFieldCount="2.6" levelCount="9" targets="3,1"/>)"));
  EXPECT_EQ(ghost->period, 4);
  // 2.6 becomes 2, so this number is cut and not rounded to the nearest.
  EXPECT_EQ(ghost->onFieldCount, 2);
  ASSERT_EQ(ghost->targets.size(), 2u);
  EXPECT_EQ(ghost->targets[0]->id(), 1);
  EXPECT_TRUE(parser.parseGhostData(level(R"(<ghost period="4"/>)"))->targets.empty());
  // A level without a ghost still gets a record, only one with no targets, so the result can be
  // used without a null check.
  EXPECT_TRUE(parser.parseGhostData(level("<img>1</img>"))->targets.empty());
}

// A single `tutorial` number becomes one entry for camera 0 and the whole `tutorials` list is
// ignored, not appended.
TEST(XmlLevelPreview, singleTutorialWinsOverTheList) {
  DataSourcesXMLParser parser;
  auto preview = parser.parseMechanicsPreview(level(
      R"(<tutorial>5</tutorial><tutorials><item camera="1" mechanic="2" move="3"/><item camera="0" mechanic="4" move="0"/></tutorials>)"));
  ASSERT_EQ(preview->items.size(), 1u);
  EXPECT_EQ(preview->items[0]->mechanic, 5);
  EXPECT_EQ(preview->items[0]->camera, 0);

  preview = parser.parseMechanicsPreview(
      level(R"(<tutorials><item camera="1" mechanic="2" move="3"/><item camera="0" mechanic="4" move="0"/></tutorials>)"));
  ASSERT_EQ(preview->items.size(), 2u);
  EXPECT_EQ(preview->items[0]->move, 3);
  // The first entry belongs to camera 1 and move 3, so the lookup passes over it and returns
  // mechanic 4 from the second.
  EXPECT_EQ(preview->getPreviewMechanicId(0, 0), 4);
}

// Goal attributes are stored as the XML tree converted them, and a nested `area` element is turned
// into an object of its own.
TEST(XmlLevelGoals, attributesPassAsConvertedAndAreaIsBuilt) {
  const Value tree = level(
      R"(<requirements id="7"><requirement type="collect" stone="red" count="30"/>)"
      R"(<requirement type="ice" count="0"><area x="1" y="2" boundsX="4" boundsY="5"/></requirement></requirements>)");
  auto goals = DataSourcesXMLParser().parseRequirementsData(tree);
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_TRUE(goals[0]->getParam("count").isNumber());
  EXPECT_EQ(goals[0]->getCount(), 30);
  EXPECT_EQ(goals[0]->getStone(), "red");
  // `30` arrives as a number but `0` stays text, so code that reads the raw parameter must cope
  // with both.
  EXPECT_TRUE(goals[1]->getParam("count").isString());
  ASSERT_NE(goals[1]->area, nullptr);
  EXPECT_EQ(goals[1]->area->posX(), 1);
  EXPECT_EQ(goals[1]->area->boundsX(), 4);

  // The goals piece the levels manager cuts out has the goals element as its root.
  EXPECT_EQ(DataSourcesXMLParser::parseRequirements(
                XMLManager::XMLStringToObject(R"(<requirements id="7"><requirement type="move"/></requirements>)"))
                .size(),
            1u);
  // An empty goals element is a valid level without goals, whereas a missing one throws.
  EXPECT_TRUE(DataSourcesXMLParser().parseRequirementsData(level("<requirements/>")).empty());
}

// The `id` is the index in the list. The first camera takes slot 2, the one without an id goes to
// slot 0 although it is written second, and the last reuses id 2 and replaces the first.
TEST(XmlLevelCameras, placedByIdWithTheirGoalsAndSettings) {
  DataSourcesXMLParser parser;
  auto cameras = parser.parseCamerasData(level(
      R"(<cameras mode="scroll" levelPreview="true" manualPreview="1:2;3:4;">)"
      R"(<camera id="2" posX="1"/>)"
      R"(<camera posX="2" activeRequirement="true" triggerMode="OR" ghostPeriod="3"><requirement type="collect" count="5"/></camera>)"
      R"(<camera id="2" posX="3" destroyBlockers="true"><requirements><camera_requirement checkFeasibility="true">)"
      R"(<requirement type="ice"/></camera_requirement><camera_requirement><requirement type="move"/></camera_requirement>)"
      R"(</requirements></camera></cameras>)"));
  EXPECT_EQ(cameras->mode, "scroll");
  EXPECT_TRUE(cameras->levelPreview);
  ASSERT_EQ(cameras->list.size(), 3u);
  // No camera has id 1, so its slot is null. Loops over the list have to allow for such gaps.
  EXPECT_EQ(cameras->list[1], nullptr);

  const auto& first = cameras->list[0];
  EXPECT_EQ(first->posX(), 2);
  EXPECT_EQ(first->triggerMode(), "OR");
  EXPECT_EQ(first->ghostPeriod(), 3);
  ASSERT_EQ(first->requirements()->size(), 1u);
  // A goal placed directly under the camera is wrapped in a camera requirement that takes its
  // settings from the camera element, here `activeRequirement`.
  EXPECT_TRUE((*first->requirements())[0]->activeRequirement());
  EXPECT_FALSE((*first->requirements())[0]->checkFeasibility());

  const auto& third = cameras->list[2];
  EXPECT_EQ(third->posX(), 3);
  // `AND` is the trigger mode when the attribute is absent.
  EXPECT_EQ(third->triggerMode(), "AND");
  EXPECT_TRUE(third->destroyBlockers());
  ASSERT_EQ(third->requirements()->size(), 2u);
  // In the longer form each `camera_requirement` carries its own settings, so the flag on the
  // first belongs to that one alone.
  EXPECT_TRUE((*third->requirements())[0]->checkFeasibility());
  EXPECT_EQ((*third->requirements())[1]->requirement()->getType(), "move");

  ASSERT_NE(cameras->manualPreview, nullptr);
  // Splitting `1:2;3:4;` at each semicolon gives three pieces, and the empty last one still
  // becomes a position.
  ASSERT_EQ(cameras->manualPreview->size(), 3u);
  EXPECT_EQ((*cameras->manualPreview)[1]->x, 3);
  EXPECT_EQ((*cameras->manualPreview)[1]->y, 4);
  EXPECT_EQ((*cameras->manualPreview)[2]->x, 0);  // after the trailing ";"
}

// The attributes count only when there is at least one camera: `scroll` and the preview flag are
// dropped, and the result matches that of a level with no `cameras` element.
TEST(XmlLevelCameras, withoutCameraElementsTheDefaultsStand) {
  DataSourcesXMLParser parser;
  auto cameras = parser.parseCamerasData(level(R"(<cameras mode="scroll" levelPreview="true"/>)"));
  EXPECT_EQ(cameras->mode, "default");
  EXPECT_FALSE(cameras->levelPreview);
  EXPECT_EQ(cameras->manualPreview, nullptr);
  EXPECT_TRUE(cameras->list.empty());
  EXPECT_EQ(parser.parseCamerasData(level("<img>1</img>"))->mode, "default");
}

TEST(XmlLevelCameras, idsOutsideTheListRangeFail) {
  DataSourcesXMLParser parser;
  // The id sets the length of the list, so a huge one has to be refused before the list grows to
  // match it.
  EXPECT_THROW(parser.parseCamerasData(level(R"(<cameras><camera id="2000000000"/></cameras>)")), XMLParseError);
  // A negative id cannot be an index and fails in the same way.
  EXPECT_THROW(parser.parseCamerasData(level(R"(<cameras><camera id="-1"/></cameras>)")), XMLParseError);
  // A `camera_requirement` has to contain a goal; an empty one is an error and not a condition
  // that is already met.
  EXPECT_THROW(parser.parseCamerasData(level(
                   R"(<cameras><camera><requirements><camera_requirement/></requirements></camera></cameras>)")),
               XMLParseError);
}
