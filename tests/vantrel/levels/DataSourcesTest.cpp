/*
 * Loads whole levels through parseData and checks what the getters of DataSources then hand out.
 * The first character of the text decides between the XML and the JSON reader, and both must lead
 * to the same records, the same defaults and the same limits. Two large constants hold one level
 * in both forms, and a shared helper compares groups of stones field by field. Reading and judging
 * are separate steps: parseData throws on a text it cannot read, while unplayableReason is asked
 * afterwards and explains in words why a level that was read cannot be played. The closing tests
 * pin the exact error messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/DataSources.h"
#include "vantrel/IDataSourcesParser.h"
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
#include "vantrel/dataSourcesObjs/PreviewMechanicItemDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/windows/ComixDialogData.h"

using vantrel::DataSources;

namespace {

// A small level with the required blocks and just two optional ones, mechanicsMode and img. The
// tests that use it count on one cell, two goals and "boss_fight" as the second goal.
const char* LEVEL =
    R"({"mechanicsMode":"old","schema":{"width":2,"height":3,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},)"
    R"("requirements":[{"type":"stone","stone":"red","count":5},{"type":"boss_fight","count":1}],"img":4})";

TEST(DataSourcesTest, JsonLevelFillsEveryBlock) {
  DataSources data;
  // Before any parse the cell list is empty but already there, so it can be used without a null
  // check.
  EXPECT_TRUE(data.levelData()->empty());
  data.parseData(LEVEL);
  EXPECT_EQ(data.mechanicsMode(), "old");
  EXPECT_EQ(data.levelData()->size(), 1u);
  EXPECT_EQ(data.levelSize()->height, 3);
  EXPECT_EQ(data.backgroundId(), 4);
  // The text has no horn, evil hand, comix, cameras or boosters, so these lines check that
  // parseData fills in the defaults of such blocks too.
  EXPECT_EQ(data.horn()->count, 1);
  EXPECT_TRUE(data.isEvilHandEnabled());
  EXPECT_EQ(data.comixData(), vantrel::windows::ComixDialogData::NONE);
  EXPECT_EQ(data.cameras()->mode, "default");
  EXPECT_EQ(data.boosters(), nullptr);
  // The question is answered by the goal's type text. A DataSources that has parsed nothing has no
  // goals and answers false instead of failing.
  EXPECT_TRUE(data.hasRequirement("boss_fight"));
  EXPECT_FALSE(data.hasRequirement("moves"));
  EXPECT_FALSE(DataSources().hasRequirement("boss_fight"));
}

TEST(DataSourcesTest, GoalsAreHandedOutAsCopies) {
  DataSources data;
  data.parseData(LEVEL);
  auto first = data.requirements();
  auto second = data.requirements();
  ASSERT_EQ(first.size(), 2u);
  // The copies are of the list, not of the goals: both lists point to the same goal objects, so a
  // change made to a goal through one list shows in the other.
  EXPECT_EQ(first[1], second[1]);
  // Removing an entry from one handed-out list must leave the stored list and the other copy at
  // two goals.
  first.erase(first.begin());
  EXPECT_EQ(data.requirements().size(), 2u);
  EXPECT_EQ(second.size(), 2u);
}

TEST(DataSourcesTest, OnlyALeadingBracketMeansXml) {
  // The XML reader takes the first block and then misses the board.
  DataSources xml;
  EXPECT_THROW(xml.parseData("<level><mechanicsMode>old</mechanicsMode></level>"), vantrel::misc::XMLParseError);
  // The mode read before the exception stays in the object. After a failed parseData a DataSources
  // can thus be partly filled and should not be taken for either an empty or a complete level.
  EXPECT_EQ(xml.mechanicsMode(), "old");

  // " <" goes to the JSON reader, which finds no object and so no board.
  DataSources json;
  EXPECT_THROW(json.parseData(" <level><mechanicsMode>old</mechanicsMode></level>"), vantrel::misc::JsonFormatError);
  EXPECT_EQ(json.mechanicsMode(), "dynamic");
}

// One level in both forms. Stone entries spell out every number, since the
// two forms default missing ones differently.
const char* XML_LEVEL =
    "<level><mechanicsMode>old</mechanicsMode>"
    "<schema><width>5</width><height>6</height><activeWidth>5</activeWidth><activeHeight>4</activeHeight>"
    "<cell><posX>1</posX><posY>2</posY><cfg><stone>red</stone><ice>2</ice></cfg></cell>"
    "<cell><posX>3</posX><posY>0</posY><cfg><stone>blue</stone></cfg></cell></schema>"
    "<cameras mode=\"manual\" levelPreview=\"true\" manualPreview=\"1:2;3:4\">"
    "<camera id=\"0\" posX=\"0\" posY=\"1\" triggerMode=\"OR\" destroyBlockers=\"true\" ghostPeriod=\"3\" "
    "ghostOnFieldCount=\"2\" activeRequirement=\"true\"><requirement type=\"stone\" stone=\"red\" count=\"10\"/>"
    "</camera><camera id=\"1\" posX=\"0\" posY=\"5\"/></cameras>"
    "<balance><allowSimplification>true</allowSimplification>"
    "<stones random=\"3\" weighted=\"true\" uniqueStonePercent=\"20\" fallingUniqueStones=\"true\" fallingStart=\"true\">"
    "<red percent=\"50\" period=\"2\" minimum=\"1\" onField=\"4\" count=\"0\" level=\"1\" startFall=\"1\" "
    "onStart=\"true\" rndColors=\"rg\"><minMaxOnCameras cameraPosX=\"0\" cameraPosY=\"5\" minimum=\"2\" onField=\"3\"/>"
    "</red><blue percent=\"50\" level=\"2\" startFall=\"1\" onStart=\"false\" effect=\"effect_bomb\"/>"
    "<green percent=\"12.5\" level=\"1\" startFall=\"2\" onStart=\"true\" isPeriod=\"true\"/></stones>"
    "<stonesOnCameras cameraPosX=\"0\" cameraPosY=\"5\"><stones random=\"1\">"
    "<red percent=\"20\" level=\"1\" startFall=\"1\" onStart=\"true\"/></stones></stonesOnCameras>"
    "<runes runeOnField=\"2\"><rune_claw percent=\"30\" count=\"1\" level=\"1\" startFall=\"1\" onStart=\"false\"/>"
    "<rune_eye percent=\"60\" count=\"2\" level=\"1\" startFall=\"1\" onStart=\"false\"/></runes>"
    "<dropStones><line posX=\"2\" posY=\"0\"><red order=\"1\"/><blue order=\"0\" effect=\"effect_bomb\"/></line></dropStones>"
    "<eases><low sm=\"1\" ai=\"50\" r=\"2\" c1=\"3\" c2=\"4\" t1=\"a\" t2=\"b\"/></eases></balance>"
    "<requirements id=\"req\"><requirement type=\"stone\" stone=\"red\" count=\"30\"/>"
    "<requirement type=\"jelly\" count=\"4\"><area x=\"1\" y=\"2\" boundsX=\"3\" boundsY=\"4\"/></requirement>"
    "</requirements>"
    "<stars bronze=\"100\" silver=\"200\" gold=\"300\"/><img>4</img><saveColor>true</saveColor>"
    "<tutorials><item camera=\"1\" mechanic=\"7\" move=\"2\"/></tutorials><horn move=\"3\" count=\"2\"/>"
    "<helpParticles>true</helpParticles><comix>boss_01</comix><randomizeColor>true</randomizeColor>"
    "<evilHand>false</evilHand><inkwell move=\"4\" count=\"5\"/><postersLimit><horizontal>3</horizontal></postersLimit>"
    "<climbPenalty>2</climbPenalty><climbNeighbourOnly>true</climbNeighbourOnly>"
    "<ghost period=\"5\" onFieldCount=\"2\" levelCount=\"9\" targets=\"2,1\"/><motionPriorityFree>true</motionPriorityFree>"
    "<levelVersion>7</levelVersion>"
    "<startBoosters>{\"firstMove\":2,\"startBoosters\":[{\"type\":\"makeSuper\",\"available\":true,\"count\":2}]}"
    "</startBoosters><hardLevel>1</hardLevel></level>";

// The same level as XML_LEVEL, so a value changed in one must be changed in the other. The shapes
// differ: a stone's kind is a tag name in XML and a "type" field here, cell and camera places have
// other names, and activeRequirement moves from the camera tag to the single goal. The boosters
// are plain JSON here, while the XML holds them as JSON text inside a tag.
const char* JSON_LEVEL = R"({"mechanicsMode":"old",
  "schema":{"width":5,"height":6,"activeWidth":5,"activeHeight":4,
    "cells":[{"x":1,"y":2,"cfg":{"stone":"red","ice":2}},{"x":3,"y":0,"cfg":{"stone":"blue"}}]},
  "cameras":{"mode":"manual","levelPreview":true,"manualPreview":"1:2;3:4","cameras":[
    {"posX":0,"posY":1,"triggerMode":"OR","destroyBlockers":true,"ghostPeriod":3,"ghostOnFieldCount":2,
     "requirements":[{"activeRequirement":true,"requirement":{"type":"stone","stone":"red","count":10}}]},
    {"posX":0,"posY":5}]},
  "balance":{"allowSimplification":true,
    "stones":{"random":3,"weighted":true,"uniqueStonePercent":20,"fallingUniqueStones":true,"fallingStart":true,
      "stones":[
        {"type":"red","percent":50,"period":2,"minimum":1,"onField":4,"count":0,"level":1,"startFall":1,"onStart":true,
         "rndColors":"rg","minMaxOnCameras":[{"cameraPosX":0,"cameraPosY":5,"minimum":2,"onField":3}]},
        {"type":"blue","percent":50,"level":2,"startFall":1,"onStart":false,"effect":"effect_bomb"},
        {"type":"green","percent":12.5,"level":1,"startFall":2,"onStart":true,"isPeriod":true}]},
    "stonesOnCameras":[{"x":0,"y":5,"stones":{"random":1,"stones":[
        {"type":"red","percent":20,"level":1,"startFall":1,"onStart":true}]}}],
    "runes":{"runeOnField":2,"runes":[
        {"type":"rune_claw","percent":30,"count":1,"level":1,"startFall":1,"onStart":false},
        {"type":"rune_eye","percent":60,"count":2,"level":1,"startFall":1,"onStart":false}]},
    "dropStones":[{"posX":2,"posY":0,"red":[{"order":1}],"blue":[{"order":0,"effect":"effect_bomb"}]}],
    "eases":{"low":{"sm":1,"ai":50,"r":2,"c1":3,"c2":4,"t1":"a","t2":"b"}}},
  "requirements":[{"type":"stone","stone":"red","count":30},
    {"type":"jelly","count":4,"area":{"x":1,"y":2,"boundsX":3,"boundsY":4}}],
  "stars":{"bronze":100,"silver":200,"gold":300},"img":4,"saveColor":true,
  "tutorials":[{"camera":1,"mechanic":7,"move":2}],"horn":{"move":3,"count":2},"helpParticles":true,
  "comix":"boss_01","randomizeColor":true,"evilHand":false,"inkwell":{"move":4,"count":5},
  "postersLimit":{"horizontal":3},"climbPenalty":2,"climbNeighbourOnly":true,
  "ghost":{"period":5,"onFieldCount":2,"levelCount":9,"targets":"2,1"},"motionPriorityFree":true,
  "levelVersion":7,"startBoosters":{"firstMove":2,"startBoosters":[{"type":"makeSuper","available":true,"count":2}]},
  "hardLevel":1})";

using vantrel::dataSourcesObjs::BalanceStonesDataSource;

// Compares by position, so the two readers must also put the stones in the same order. A failed
// ASSERT leaves this function but not the calling test; the caller's trace tells which group of
// stones was being compared.
void expectSameStones(const BalanceStonesDataSource& a, const BalanceStonesDataSource& b) {
  EXPECT_EQ(a.random, b.random);
  EXPECT_EQ(a.weighted, b.weighted);
  EXPECT_EQ(a.fallingUniqueStones, b.fallingUniqueStones);
  EXPECT_EQ(a.fallingStart, b.fallingStart);
  EXPECT_EQ(a.uniqueStonePercent, b.uniqueStonePercent);
  // The loop indexes both lists with the length of the first, so unequal lengths must stop the
  // comparison here.
  ASSERT_EQ(a.children.size(), b.children.size());
  for (std::size_t i = 0; i < a.children.size(); ++i) {
    const auto& x = *a.children[i];
    const auto& y = *b.children[i];
    SCOPED_TRACE(x.type->name());
    // Types and effects are compared as pointers, so both readers must hand out the same shared
    // instances. Two null effects count as equal.
    EXPECT_EQ(x.type, y.type);
    EXPECT_EQ(x.effect, y.effect);
    // Exact comparison works for the percents in these levels: they are whole numbers or 12.5,
    // which a binary floating-point number holds without rounding.
    EXPECT_EQ(x.percent, y.percent);
    EXPECT_EQ(x.period, y.period);
    EXPECT_EQ(x.minimum, y.minimum);
    EXPECT_EQ(x.onField, y.onField);
    EXPECT_EQ(x.count, y.count);
    EXPECT_EQ(x.level, y.level);
    EXPECT_EQ(x.startFall, y.startFall);
    EXPECT_EQ(x.isPeriod, y.isPeriod);
    EXPECT_EQ(x.onStart, y.onStart);
    EXPECT_EQ(x.minMaxAllField, y.minMaxAllField);
    EXPECT_EQ(x.rndColors, y.rndColors);
    // A null list and an empty list are different results. Both sides must agree on which it is
    // before either is dereferenced.
    ASSERT_EQ(x.minMaxOnCameras == nullptr, y.minMaxOnCameras == nullptr);
    if (x.minMaxOnCameras) {
      ASSERT_EQ(x.minMaxOnCameras->size(), y.minMaxOnCameras->size());
      for (std::size_t k = 0; k < x.minMaxOnCameras->size(); ++k)
        EXPECT_TRUE(vantrel::dataSourcesObjs::ParsedMinMaxOnCameraDataSource::compare(*(*x.minMaxOnCameras)[k],
                                                                                        *(*y.minMaxOnCameras)[k]));
    }
  }
}

// Sets most comparisons between the two objects rather than against literals. A few literals are
// added where both readers could otherwise agree on a default and still pass.
TEST(DataSourcesTest, XmlAndJsonFormsOfOneLevelGiveTheSameRecords) {
  DataSources xml;
  xml.parseData(XML_LEVEL);
  DataSources json;
  json.parseData(JSON_LEVEL);

  // The literal shows that the mode was really read; two objects that both fell back to "dynamic"
  // would satisfy the next line alone.
  EXPECT_EQ(xml.mechanicsMode(), "old");
  EXPECT_EQ(xml.mechanicsMode(), json.mechanicsMode());
  // Both sizes are fixed at 2 first because the loop below runs to 2 and not to the length of a
  // list.
  ASSERT_EQ(xml.levelData()->size(), 2u);
  ASSERT_EQ(json.levelData()->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& x = *xml.levelData()->at(i);
    const auto& y = *json.levelData()->at(i);
    EXPECT_EQ(x.posX, y.posX);
    EXPECT_EQ(x.posY, y.posY);
    // XML holds the ice value as the text 2 and JSON as a number, yet the two cfg values must be
    // deeply equal. The XML side is printed on failure, since the values are nested.
    EXPECT_TRUE(x.cfg.deepEquals(y.cfg)) << x.cfg.toString();
  }
  EXPECT_EQ(xml.levelSize()->width, json.levelSize()->width);
  EXPECT_EQ(xml.levelSize()->height, json.levelSize()->height);
  EXPECT_EQ(xml.levelSize()->activeWidth, json.levelSize()->activeWidth);
  EXPECT_EQ(xml.levelSize()->activeHeight, json.levelSize()->activeHeight);

  // Cameras.
  const auto& xc = *xml.cameras();
  const auto& jc = *json.cameras();
  EXPECT_EQ(xc.mode, "manual");
  EXPECT_EQ(xc.mode, jc.mode);
  EXPECT_EQ(xc.levelPreview, jc.levelPreview);
  // The preview path is a null pointer in a level that gives none, so both are tested before their
  // sizes are read.
  ASSERT_TRUE(xc.manualPreview && jc.manualPreview);
  ASSERT_EQ(xc.manualPreview->size(), jc.manualPreview->size());
  for (std::size_t i = 0; i < xc.manualPreview->size(); ++i) {
    EXPECT_EQ((*xc.manualPreview)[i]->x, (*jc.manualPreview)[i]->x);
    EXPECT_EQ((*xc.manualPreview)[i]->y, (*jc.manualPreview)[i]->y);
  }
  ASSERT_EQ(xc.list.size(), 2u);
  ASSERT_EQ(jc.list.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& x = *xc.list[i];
    const auto& y = *jc.list[i];
    EXPECT_EQ(x.posX(), y.posX());
    EXPECT_EQ(x.posY(), y.posY());
    EXPECT_EQ(x.triggerMode(), y.triggerMode());
    EXPECT_EQ(x.destroyBlockers(), y.destroyBlockers());
    EXPECT_EQ(x.ghostPeriod(), y.ghostPeriod());
    EXPECT_EQ(x.ghostOnFieldCount(), y.ghostOnFieldCount());
    // The first camera has one goal and the second none. The second leaves the loop body early,
    // since calling front on its empty list would be undefined.
    ASSERT_EQ(x.requirements()->size(), i == 0 ? 1u : 0u);
    ASSERT_EQ(y.requirements()->size(), x.requirements()->size());
    if (i != 0) continue;
    const auto& xr = *x.requirements()->front();
    const auto& yr = *y.requirements()->front();
    // XML carries this flag on the camera tag, JSON on the entry around the goal. Both must end up
    // on the goal's own record.
    EXPECT_EQ(xr.activeRequirement(), yr.activeRequirement());
    EXPECT_EQ(xr.checkFeasibility(), yr.checkFeasibility());
    EXPECT_EQ(xr.requirement()->getType(), yr.requirement()->getType());
    EXPECT_EQ(xr.requirement()->getCount(), yr.requirement()->getCount());
    EXPECT_EQ(xr.requirement()->getStone(), yr.requirement()->getStone());
  }

  // Balance.
  const auto& xb = *xml.balanceData();
  const auto& jb = *json.balanceData();
  EXPECT_EQ(xb.allowSimplification, jb.allowSimplification);
  // Neither text sets easeUnique, so this compares the defaults of the two readers.
  EXPECT_EQ(xb.easeUnique, jb.easeUnique);
  {
    // The braces end the trace together with the comparison; without them later failures would
    // also be labelled "stones".
    SCOPED_TRACE("stones");
    expectSameStones(*xb.stones, *jb.stones);
  }
  ASSERT_TRUE(xb.stonesOnCameras && jb.stonesOnCameras);
  ASSERT_EQ(xb.stonesOnCameras->size(), 1u);
  ASSERT_EQ(jb.stonesOnCameras->size(), 1u);
  EXPECT_EQ(xb.stonesOnCameras->front()->cameraPosX, jb.stonesOnCameras->front()->cameraPosX);
  EXPECT_EQ(xb.stonesOnCameras->front()->cameraPosY, jb.stonesOnCameras->front()->cameraPosY);
  {
    SCOPED_TRACE("stones on camera");
    expectSameStones(*xb.stonesOnCameras->front()->stones, *jb.stonesOnCameras->front()->stones);
  }
  EXPECT_EQ(xb.runes->runeOnField, jb.runes->runeOnField);
  {
    SCOPED_TRACE("runes");
    // The runes record is not of the type the helper takes, so its children are put into two
    // temporary stone groups. The other settings of both groups keep their initial values and
    // compare equal, which leaves the children to decide. The count of runes on the field is
    // compared separately above.
    BalanceStonesDataSource xr;
    BalanceStonesDataSource jr;
    xr.children = xb.runes->children;
    jr.children = jb.runes->children;
    expectSameStones(xr, jr);
  }
  ASSERT_EQ(xb.dropStones->children.size(), 1u);
  ASSERT_EQ(jb.dropStones->children.size(), 1u);
  const auto& xd = *xb.dropStones->children.front();
  const auto& jd = *jb.dropStones->children.front();
  EXPECT_EQ(xd.posX, jd.posX);
  EXPECT_EQ(xd.posY, jd.posY);
  // The helper does not cover drop stones, whose type is plain text, so they are compared here.
  // The text writes red with order 1 before blue with order 0, and both readers must arrive at the
  // same sequence.
  ASSERT_EQ(xd.list.size(), jd.list.size());
  for (std::size_t i = 0; i < xd.list.size(); ++i) {
    EXPECT_EQ(xd.list[i]->type, jd.list[i]->type);
    EXPECT_EQ(xd.list[i]->order, jd.list[i]->order);
    EXPECT_EQ(xd.list[i]->effect, jd.list[i]->effect);
  }
  ASSERT_EQ(xb.eases.size(), 1u);
  ASSERT_EQ(jb.eases.size(), 1u);
  const auto& xe = *xb.eases.front();
  const auto& je = *jb.eases.front();
  // The ties bundle references to the fields, so eight values are compared in one step without
  // copying the texts.
  EXPECT_EQ(std::tie(xe.key, xe.r, xe.c1, xe.c2, xe.t1, xe.t2, xe.sm, xe.ai),
            std::tie(je.key, je.r, je.c1, je.c2, je.t1, je.t2, je.sm, je.ai));

  // Goals.
  const auto xg = xml.requirements();
  // The getter returns the list by value, so it is kept in a local instead of being fetched again
  // for each access.
  const auto jg = json.requirements();
  ASSERT_EQ(xg.size(), 2u);
  ASSERT_EQ(jg.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(xg[i]->getType(), jg[i]->getType());
    EXPECT_EQ(xg[i]->getCount(), jg[i]->getCount());
    EXPECT_EQ(xg[i]->getStone(), jg[i]->getStone());
  }
  // Of the two goals the second has an area. It is fetched here as a generic parameter and cast
  // back, and the assertion below stops the test if either cast gives null.
  const auto xa = xg[1]->getParam("area").as<vantrel::game::selector::Area>();
  const auto ja = jg[1]->getParam("area").as<vantrel::game::selector::Area>();
  ASSERT_TRUE(xa && ja);
  // The two areas are separate objects, so their text forms are compared instead of their
  // pointers.
  EXPECT_EQ(xa->toString(), ja->toString());

  // The simple blocks.
  EXPECT_EQ(xml.starsData()->gold, json.starsData()->gold);
  EXPECT_EQ(xml.starsData()->bronze, json.starsData()->bronze);
  EXPECT_EQ(xml.backgroundId(), json.backgroundId());
  EXPECT_EQ(xml.saveColor(), json.saveColor());
  ASSERT_EQ(xml.mechanicsPreview()->items.size(), 1u);
  ASSERT_EQ(json.mechanicsPreview()->items.size(), 1u);
  const auto& xp = *xml.mechanicsPreview()->items.front();
  const auto& jp = *json.mechanicsPreview()->items.front();
  // The preview entry has different numbers for camera, mechanic and move (1, 7, 2), so a mix-up
  // of fields in one reader would show.
  EXPECT_EQ(std::tie(xp.camera, xp.mechanic, xp.move), std::tie(jp.camera, jp.mechanic, jp.move));
  EXPECT_EQ(xml.horn()->move, json.horn()->move);
  EXPECT_EQ(xml.horn()->count, json.horn()->count);
  EXPECT_EQ(xml.helpParticles(), json.helpParticles());
  // An unknown comic name gives NONE without an error, so the literal is needed to show that
  // "boss_01" was recognised and not dropped by both readers.
  EXPECT_EQ(xml.comixData(), vantrel::windows::ComixDialogData::BOSS_01);
  EXPECT_EQ(xml.comixData(), json.comixData());
  EXPECT_EQ(xml.randomizeColor(), json.randomizeColor());
  // The level switches the evil hand off because on is the default; a reader that overlooked the
  // block would answer true.
  EXPECT_EQ(xml.isEvilHandEnabled(), json.isEvilHandEnabled());
  EXPECT_EQ(xml.inkwell()->move, json.inkwell()->move);
  EXPECT_EQ(xml.inkwell()->count, json.inkwell()->count);
  EXPECT_EQ(xml.postersLimit(), json.postersLimit());
  EXPECT_EQ(xml.climbPenalty(), json.climbPenalty());
  EXPECT_EQ(xml.climbNeighbourOnly(), json.climbNeighbourOnly());
  EXPECT_EQ(xml.ghostData()->period, json.ghostData()->period);
  EXPECT_EQ(xml.ghostData()->onFieldCount, json.ghostData()->onFieldCount);
  EXPECT_EQ(xml.ghostData()->levelCount, json.ghostData()->levelCount);
  // The lists hold pointers, so they are equal when both readers yield the same target instances
  // in the same order.
  EXPECT_EQ(xml.ghostData()->targets, json.ghostData()->targets);
  EXPECT_EQ(xml.motionPriorityFree(), json.motionPriorityFree());
  EXPECT_EQ(xml.levelVersion(), json.levelVersion());
  // A level without boosters gives null, so both sides must be present before their fields are
  // read.
  ASSERT_TRUE(xml.boosters() && json.boosters());
  EXPECT_EQ(xml.boosters()->firstMove, json.boosters()->firstMove);
  EXPECT_EQ(xml.boosters()->isAvailableOnLevel(), json.boosters()->isAvailableOnLevel());
  // The booster is looked up by its type name, and the result is tested for null on both sides
  // before count is read.
  ASSERT_TRUE(xml.boosters()->getData("makeSuper") && json.boosters()->getData("makeSuper"));
  EXPECT_EQ(xml.boosters()->getData("makeSuper")->count, json.boosters()->getData("makeSuper")->count);
  EXPECT_TRUE(xml.hardLevel());
  EXPECT_EQ(xml.hardLevel(), json.hardLevel());
}

TEST(DataSourcesTest, StoneEntriesThatLeaveOutNumbersAndFlagsReadAlikeInBothForms) {
  // The board's stones, a rune and a special drop source's stones, none
  // with a level, a first fall move or (but one) a start flag.
  DataSources xml;
  xml.parseData(
      "<level><schema><width>3</width><height>2</height><activeWidth>3</activeWidth><activeHeight>2</activeHeight>"
      "<cell><posX>0</posX><posY>0</posY><cfg/></cell></schema><balance>"
      "<stones><red percent=\"40\"/><blue effect=\"effect_bomb\"/><green percent=\"20\" onStart=\"false\"/>"
      "<glass percent=\"5\"/></stones><runes runeOnField=\"1\"><rune_eye percent=\"30\" count=\"1\"/></runes>"
      "<specialArrows><arrow_2_1><stones><yellow percent=\"50\" displayArt=\"true\"/></stones></arrow_2_1>"
      "</specialArrows></balance><requirements id=\"req\"/></level>");
  DataSources json;
  json.parseData(R"({"schema":{"width":3,"height":2,"activeWidth":3,"activeHeight":2,"cells":[{"x":0,"y":0,"cfg":{}}]},
    "balance":{"stones":[{"type":"red","percent":40},{"type":"blue","effect":"effect_bomb"},
        {"type":"green","percent":20,"onStart":false},{"type":"glass","percent":5}],
      "runes":{"runeOnField":1,"runes":[{"type":"rune_eye","percent":30,"count":1}]},
      "specialArrows":{"arrow_2_1":{"stones":[{"type":"yellow","percent":50,"displayArt":true}]}}},
    "requirements":[]})");
  // One body checks both objects against literals, which shows the defaults themselves and not
  // just that the forms agree. The trace tells the two apart by address.
  for (const DataSources* data : {&xml, &json}) {
    SCOPED_TRACE(data == &xml ? "xml" : "json");
    const auto& stones = data->balanceData()->stones->children;
    ASSERT_EQ(stones.size(), 4u);
    for (const auto& stone : stones) {
      SCOPED_TRACE(stone->type->name());
      EXPECT_EQ(stone->level, 1);
      EXPECT_EQ(stone->startFall, 1);
      // Red and blue leave the flag out and start on the board as regular colours. Green would
      // too, but says false. Glass leaves it out as well and still gets false, so the default
      // depends on the kind of stone.
      EXPECT_EQ(stone->onStart, stone->type == vantrel::game::StoneType::RED || stone->type == vantrel::game::StoneType::BLUE);
    }
    // Blue has no percent and gets 1. With the highest percent first the order is 40, 20, 5, 1,
    // which puts blue at the end although it is written second.
    EXPECT_DOUBLE_EQ(stones.back()->percent, 1) << "an entry without a percent";
    const auto& rune = *data->balanceData()->runes->children.at(0);
    // A rune gets the same level and first fall move as a colour, but does not start on the board
    // unless told to.
    EXPECT_EQ(std::tie(rune.level, rune.startFall, rune.onStart), std::make_tuple(1, 1, false));
    // The source is found under its tag name in XML and under its key in JSON, so both must keep
    // that text unchanged.
    const auto& arrow = data->balanceData()->specialArrows.at("arrow_2_1");
    const auto& drop = *arrow->stones->children.at(0);
    EXPECT_EQ(std::tie(drop.level, drop.startFall, drop.onStart, drop.displayArt),
              std::make_tuple(1, 1, true, true));
  }
  // The loop looked at a few fields; this compares the remaining ones, such as period and minimum,
  // which neither text sets.
  expectSameStones(*xml.balanceData()->stones, *json.balanceData()->stones);
  expectSameStones(*xml.balanceData()->specialArrows.at("arrow_2_1")->stones,
                   *json.balanceData()->specialArrows.at("arrow_2_1")->stones);
}

// Only board, balance and goals are given, the last two empty. Whatever else a getter returns is a
// default and must not depend on the form of the level.
TEST(DataSourcesTest, BothFormsGiveTheSameDefaultsForLeftOutBlocks) {
  DataSources xml;
  xml.parseData(
      "<level><schema><width>1</width><height>1</height><activeWidth>1</activeWidth><activeHeight>1</activeHeight>"
      "<cell><posX>0</posX><posY>0</posY><cfg/></cell></schema><balance/><requirements id=\"req\"/></level>");
  DataSources json;
  json.parseData(R"({"schema":{"width":1,"height":1,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},"requirements":[]})");
  for (const DataSources* data : {&xml, &json}) {
    SCOPED_TRACE(data == &xml ? "xml" : "json");
    EXPECT_EQ(data->mechanicsMode(), "dynamic");
    EXPECT_EQ(data->comixData(), vantrel::windows::ComixDialogData::NONE);
    EXPECT_TRUE(data->isEvilHandEnabled());
    // With the whole block left out, move and count are both 1, not 0.
    EXPECT_EQ(std::tie(data->horn()->move, data->horn()->count), std::make_tuple(1, 1));
    EXPECT_EQ(std::tie(data->inkwell()->move, data->inkwell()->count), std::make_tuple(1, 1));
    EXPECT_EQ(std::tie(data->starsData()->bronze, data->starsData()->silver, data->starsData()->gold),
              std::make_tuple(0, 0, 0));
    EXPECT_TRUE(data->postersLimit().empty());
    // Boosters, the preview path and the camera stones are null when left out; the ghost, the
    // cameras and the stones are records with empty lists. Code that reads a level relies on this
    // difference to know what it must test first.
    EXPECT_EQ(data->boosters(), nullptr);
    EXPECT_FALSE(data->hardLevel());
    EXPECT_EQ(data->backgroundId(), 0);
    EXPECT_EQ(data->levelVersion(), 0);
    EXPECT_TRUE(data->mechanicsPreview()->items.empty());
    EXPECT_TRUE(data->ghostData()->targets.empty());
    EXPECT_EQ(data->cameras()->mode, "default");
    EXPECT_FALSE(data->cameras()->levelPreview);
    EXPECT_EQ(data->cameras()->manualPreview, nullptr);
    EXPECT_TRUE(data->cameras()->list.empty());
    EXPECT_EQ(data->balanceData()->stonesOnCameras, nullptr);
    EXPECT_TRUE(data->balanceData()->stones->children.empty());
    EXPECT_TRUE(data->requirements().empty());
  }
}

}  // namespace

namespace {

TEST(DataSourcesTest, AnXmlBoardBeyondTheBoundIsRefusedWhenItsSizeIsRead) {
  // Builds a level in which just the board size varies. The active area stays at 7 by 7, so it
  // cannot be the cause of a refusal.
  auto xml = [](int width, int height) {
    return "<level><schema><width>" + std::to_string(width) + "</width><height>" + std::to_string(height) +
           "</height><activeWidth>7</activeWidth><activeHeight>7</activeHeight>"
           "<cell><posX>0</posX><posY>0</posY><cfg><red>1</red></cfg></cell></schema>"
           "<balance><stones><red percent=\"50\"/></stones></balance><requirements id=\"req\"/></level>";
  };
  DataSources edge;
  // The bound is inclusive: 32 columns and 128 rows together are still read.
  EXPECT_NO_THROW(edge.parseData(xml(32, 128)));
  // The first two pairs exceed one side by one while the other side is small. The last has
  // 10,000,000,000 cells, more than a 32-bit number holds, and must be refused by its sides just
  // like the others.
  for (auto [width, height] : {std::pair{33, 7}, std::pair{7, 129}, std::pair{100000, 100000}}) {
    DataSources level;
    // The message is compared as well as the type, hence a try block. A level that is read without
    // an exception would reach the catch-free end silently, so the failure is added by hand.
    try {
      level.parseData(xml(width, height));
      ADD_FAILURE() << width << "x" << height << " was read";
    } catch (const vantrel::misc::XMLParseError& e) {
      EXPECT_EQ(std::string(e.what()), "Level description: the board is " + std::to_string(width) + "x" +
                                           std::to_string(height) + "; a board has at most 32 columns and 128 rows");
    }
  }
}

TEST(DataSourcesTest, UnplayableReasonTellsWhyALevelCannotBePlayed) {
  // The three middle texts are pieces of JSON that the loop joins into one level. An empty reason
  // means that the level can be played.
  struct Case {
    const char* name;
    std::string schema;
    std::string stones;
    std::string requirements;
    std::string reason;
  };
  // The second cell has isNull as the text "0", which must not make it a hole.
  const std::string cells = R"("cells":[{"x":0,"y":0,"cfg":{"unused":1}},{"x":1,"y":1,"cfg":{"isNull":"0"}}])";
  const std::string board = R"("width":3,"height":2,"activeWidth":3,"activeHeight":2,)" + cells;
  const std::string colours = R"([{"type":"red","percent":25},{"type":"blue","percent":25},)"
                              R"({"type":"green","percent":25}])";
  const std::string four = R"([{"type":"red","percent":25},{"type":"blue","percent":25},)"
                           R"({"type":"green","percent":25},{"type":"yellow","percent":25}])";
  const std::string goals = R"([{"type":"moves","count":20},{"type":"scores","count":100}])";
  // Puts the goal under test behind a valid moves goal, so that the check for moves is passed and
  // the other goal decides the result.
  auto withGoal = [](const std::string& goal) { return R"([{"type":"moves","count":20},)" + goal + "]"; };
  // Several rows also fix the order of the checks. "no width at all" and "holes only" leave out
  // the active sizes too, yet the board and then its cells are reported first. A level with no
  // goals is reported as having no moves. In "holes only" one cell is marked as a hole and the
  // other lies at x 3, outside columns 0 to 2. Two red entries count as one colour, and "random"
  // counts as none. Purple is accepted as a goal once a cell places it, though the balance never
  // makes it.
  const std::vector<Case> cases{
      {"playable", board, four, goals, ""},
      {"no columns", R"("width":0,"height":2,"activeWidth":3,"activeHeight":2,"cells":[{"x":0,"y":0,"cfg":{}}])",
       four, goals, "the board is 0x2; it needs at least one column and one row"},
      {"no width at all", R"("height":2,"cells":[{"x":0,"y":0,"cfg":{}}])", four, goals,
       "the board is 0x2; it needs at least one column and one row"},
      {"holes only", R"("width":3,"height":2,"cells":[{"x":3,"y":0,"cfg":{}},{"x":0,"y":0,"cfg":{"isNull":1}}])",
       four, goals, "no cell of the 3x2 board can be played (every cell is a hole or missing)"},
      {"no cells", R"("width":3,"height":2,"cells":[])", four, goals,
       "no cell of the 3x2 board can be played (every cell is a hole or missing)"},
      {"an active area without columns", R"("width":3,"height":2,"activeWidth":0,"activeHeight":2,)" + cells,
       four, goals, "the active area is 0x2; it needs at least one column and one row"},
      {"no active height", R"("width":3,"height":2,"activeWidth":3,)" + cells, four, goals,
       "the active area is 3x0; it needs at least one column and one row"},
      {"an active area past the bound", R"("width":13,"height":12,"activeWidth":13,"activeHeight":12,)" + cells,
       four, goals, "the active area is 13x12; an active area has at most 12 columns and 12 rows"},
      {"no colour", board, R"([{"type":"random","percent":50}])", goals,
       "the balance names no colour to generate stones from"},
      {"one colour", board, R"([{"type":"red","percent":50},{"type":"red","percent":50}])", goals,
       "the balance names 1 colour; a level needs at least 3"},
      {"two colours", board, R"([{"type":"red","percent":50},{"type":"blue","percent":50}])", goals,
       "the balance names 2 colours; a level needs at least 3"},
      {"three colours", board, colours, goals, ""},
      {"no moves goal", board, four, R"([{"type":"scores","count":100}])",
       "the level gives no moves (it has no \"moves\" goal)"},
      {"zero moves", board, four, R"([{"type":"moves","count":0},{"type":"scores","count":100}])",
       "the level gives 0 moves; it needs at least one"},
      {"negative moves", board, four, R"([{"type":"moves","count":-5},{"type":"scores","count":100}])",
       "the level gives -5 moves; it needs at least one"},
      {"moves without a count", board, four, R"([{"type":"moves"},{"type":"scores","count":100}])",
       "the level gives 0 moves; it needs at least one"},
      {"moves only", board, four, R"([{"type":"moves","count":20}])", "the level has no goal besides its moves"},
      {"no goals at all", board, four, "[]", "the level gives no moves (it has no \"moves\" goal)"},
      {"an unknown goal type", board, four, withGoal(R"({"type":"treasure","count":3})"),
       "the goal type \"treasure\" is unknown; no move can reach it"},
      {"a stone goal without a stone", board, four, withGoal(R"({"type":"stone","count":3})"),
       "a \"stone\" goal names no stone"},
      {"a stone goal of no kind", board, four, withGoal(R"({"type":"stone","stone":"pebble","count":3})"),
       "the goal stone \"pebble\" is no kind of stone"},
      {"a colour the balance never makes", board, four,
       withGoal(R"({"type":"stone","stone":"purple","count":3})"),
       "the goal stone \"purple\" is a colour the balance never makes"},
      {"a colour the balance makes", board, four, withGoal(R"({"type":"stone","stone":"blue","count":3})"), ""},
      {"a colour a cell places",
       R"("width":3,"height":2,"activeWidth":3,"activeHeight":2,"cells":[{"x":0,"y":0,"cfg":{"stone":"purple"}}])",
       four, withGoal(R"({"type":"stone","stone":"purple","count":1})"), ""},
      {"a kind that is no colour", board, four, withGoal(R"({"type":"stone","stone":"ghost","count":3})"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSources level;
    // These levels are all read without an exception, even the one with a board of 0 columns;
    // being unplayable is not a format error.
    level.parseData(R"({"schema":{)" + c.schema + R"(},"balance":{"stones":)" + c.stones +
                    R"(},"requirements":)" + c.requirements + "}");
    // The whole sentence is compared, including the singular "1 colour" and the plural "2
    // colours", so a change of wording has to be made here too.
    EXPECT_EQ(level.unplayableReason(4), c.reason);
  }
}

TEST(DataSourcesTest, ALevelListsAtMostTheBoundOfGoals) {
  // Writes the given number of goals in either form. JSON needs a comma before every goal but the
  // first, while XML tags simply follow one another.
  auto goals = [](std::size_t count, bool xml) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
      list += xml ? R"(<requirement type="scores" count="10"/>)" : std::string(i ? "," : "") + R"({"type":"scores"})";
    return list;
  };
  // The level sizes come from the constant, but the expected message spells out 65 and 64.
  // Changing the constant therefore also means changing the message below.
  const std::size_t bound = vantrel::IDataSourcesParser::MAX_GOALS;
  for (const bool xml : {true, false}) {
    SCOPED_TRACE(xml ? "XML" : "JSON");
    // The JSON form has no cells and no stones. That is enough here, since parseData reads such a
    // level and leaves the question of playability to a later call.
    auto level = [&](std::size_t count) {
      return xml ? "<level><schema><width>3</width><height>2</height><activeWidth>3</activeWidth><activeHeight>2"
                   "</activeHeight><cell><posX>0</posX><posY>0</posY><cfg><red>1</red></cfg></cell></schema>"
                   "<balance><stones><red percent=\"50\"/></stones></balance><requirements id=\"req\">" +
                       goals(count, true) + "</requirements></level>"
                 : R"({"schema":{"width":3,"height":2,"cells":[]},"balance":{"stones":[]},"requirements":[)" +
                       goals(count, false) + "]}";
    };
    DataSources edge;
    // Exactly the bound is accepted, and the goals are counted to show that none was dropped on
    // the way.
    EXPECT_NO_THROW(edge.parseData(level(bound)));
    EXPECT_EQ(edge.requirements().size(), bound);
    DataSources over;
    // Stays empty if nothing is thrown, and the comparison with the message then fails, so no
    // separate failure is needed.
    std::string error;
    try {
      over.parseData(level(bound + 1));
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(error, "Level description: the level lists 65 goals; a level has at most 64");
    // Refused before a goal is built.
    EXPECT_TRUE(over.requirements().empty());
  }
}

TEST(DataSourcesTest, BrokenJsonIsReportedWithWhereTheReaderStopped) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Bytes are counted from 0. The first text is 22 bytes long, so stopping at byte 22 means its
  // end; in the second the question mark is byte 11. In the last text the brackets start at byte 5
  // and the object itself is level 1, so 511 brackets reach level 512 and the next one, at byte 5
  // + 511 = 516, is too deep. The quoted excerpt is cut to 20 characters.
  const Case cases[] = {
      {R"({"schema": {"width": 7)", "Level description: broken JSON at byte 22 (the text ends there)"},
      {R"({"schema": ?})", "Level description: broken JSON at byte 11: \"?}\""},
      {"[1, 2]", "Level description: the JSON text is not an object"},
      {"  ", "Level description: the JSON text is empty"},
      {"{\"a\":" + std::string(600, '['), "Level description: the JSON text nests deeper than 512 levels, at byte " +
                                              std::to_string(5 + 511) + ": \"" + std::string(20, '[') + "\""},
  };
  for (const Case& c : cases) {
    // Shortened to 30 characters so that the text with 600 brackets does not flood the failure
    // output.
    SCOPED_TRACE(c.text.substr(0, 30));
    DataSources level;
    try {
      level.parseData(c.text);
      ADD_FAILURE() << "read";
    } catch (const vantrel::misc::JsonFormatError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
