/*
 * Feeds cell configs to the table and checks what they leave on the cell and on its stone. The
 * table looks up a parser for each key and applies the keys in their written order, so a later key
 * can undo or limit an earlier one. Tests use the fixture's apply and stoneAfter for a fresh
 * start, or call configureCell again on the same cell to see what a second config changes. The
 * fixture's generator gives answers set by the test and keeps a list of the questions it was
 * asked, which grows until the test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/vantrel/components/LogCapture.h"
#include "tests/vantrel/parsers/ParsersFixture.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"
#include "vantrel/game/tableParsers/LevelCellKeys.h"
#include "vantrel/game/tableParsers/NullParser.h"
#include "vantrel/game/tableParsers/RuneParser.h"
#include "vantrel/game/tableParsers/StoneEffectParser.h"
#include "vantrel/game/tableParsers/StoneTypeParser.h"
#include "vantrel/graphics/StoneFriendManager.h"

using namespace vantrel::game;
using namespace vantrel::game::tableParsers;
using foundation::Value;

TEST(LevelCellKeys, TableHoldsEveryKeyOnce) {
  const auto& parsers = FieldTable::configParsers();
  EXPECT_EQ(parsers.size(), 86u);
  // Keys known to have no parser must stay out of the table; a cell that uses one gets a log line
  // and nothing else.
  for (const auto& key : LevelCellKeys::withoutParser()) EXPECT_EQ(parsers.count(key), 0u) << key;
  EXPECT_TRUE(dynamic_cast<StoneEffectParser*>(parsers.at("effect_diagonal_cross").get()));
  EXPECT_TRUE(dynamic_cast<StoneTypeParser*>(parsers.at("platform_lever").get()));
  EXPECT_TRUE(dynamic_cast<RuneParser*>(parsers.at("runeany").get()));
  // These keys have a parser that does nothing, so they pass without being logged as unknown.
  // pattern, for one, takes effect through the colour key beside it.
  for (const char* key : {"pattern", "flower", "milk", "swipe"})
    EXPECT_TRUE(dynamic_cast<NullParser*>(parsers.at(key).get())) << key;
  // The two ends of a teleport share one parser object.
  EXPECT_EQ(parsers.at("teleportIn"), parsers.at("teleportOut"));
  EXPECT_EQ(parsers.at("red"), parsers.at("ghost"));  // stateless: one instance per class

  // The vocabulary of the level files, spelled out: a renamed kind or effect
  // id would silently turn its key into an unknown one.
  const char* vocabulary[] = {
      "ice", "puddle", "cellColor", "poster", "mark", "netLevel", "amberLevel", "unused", "runeEscape", "dropArrow",
      "teleportIn", "teleportOut", "clinchId", "chestData", "motionData", "climbData", "flowerColorsData",
      "withoutStone", "direction", "pattern", "sandLevel", "ink", "inkElementLevel", "roadType", "allowedMove",
      "platformData", "conveyorData", "columnData", "swapblocksData", "conveyorEmpty", "platformEmpty",
      "platformTriggerData", "ghostSpawn", "mirror", "blockEmptyFall", "borderType", "isNull",
      "effect_super", "effect_ice_cream", "effect_bomb", "effect_horizontal", "effect_vertical",
      "effect_diagonal_cross", "effect_square", "effect_swipe", "effect_key", "effect_milk_2", "effect_milk_3",
      "effect_energy", "effect_climb", "effect_flower_1", "effect_flower_2", "effect_flower_3",
      "empty", "red", "blue", "green", "orange", "yellow", "purple", "pink", "random_type", "rune_eye", "rune_paw",
      "rune_ball", "rune_claw", "swirl", "empty_net", "water", "plate", "fish", "craft", "blocker_moved", "glass",
      "chest", "horn", "lock", "inkwell", "motion", "platform_btn", "platform_lever", "ghost",
      "runeany", "flower", "milk", "swipe"};
  // The 86 names listed are distinct and the table has 86 entries. As the next loop finds each
  // name in the table, no unlisted key can be in it. A new key therefore needs a change here and
  // in the count above.
  EXPECT_EQ(std::size(vocabulary), 86u);
  for (const char* key : vocabulary) EXPECT_EQ(parsers.count(key), 1u) << key;
  // Names of kinds and effects that are not keys themselves. An effect needs its prefix:
  // effect_bomb has a parser, bomb has none.
  for (const char* key : {"super", "bomb", "horizontal", "vertical", "regular_any", "empty_column", "ice_cream",
                          "craft_destroyed"})
    EXPECT_EQ(parsers.count(key), 0u) << key;
}

// A colour key gives its colour when colours are saved and RANDOM otherwise. The first flag after
// the config saves colours, and the second lends the generator, which can replace the colour
// through a pattern.
TEST_F(ParsersTest, ColourKeysFollowSaveColorPatternAndWithoutStone) {
  // Pattern 3 is the one number bound to a colour here, so pattern 4 below falls back to the
  // colour of the key.
  generator.patterns[3] = StoneType::PURPLE;
  EXPECT_EQ(stoneAfter(R"({"red": 0})")->stoneType(), StoneType::RANDOM);
  EXPECT_EQ(stoneAfter(R"({"red": 0})", true)->stoneType(), StoneType::RED);
  EXPECT_EQ(stoneAfter(R"({"red": 0, "pattern": 3})", true, true)->stoneType(), StoneType::PURPLE);
  // One question so far: the colour keys without a pattern did not ask the generator.
  EXPECT_EQ(generator.patternAsks, std::vector<int>{3});
  EXPECT_EQ(stoneAfter(R"({"red": 0, "pattern": 4})", true, true)->stoneType(), StoneType::RED);  // nothing bound
  EXPECT_EQ(stoneAfter(R"({"pattern": 3, "red": 0})", true)->stoneType(), StoneType::RED);        // no generator
  EXPECT_EQ(stoneAfter(R"({"blue": 0, "withoutStone": true})", true)->stoneType(), StoneType::RANDOM);
  // The same pair of keys in the other order. withoutStone has to win whether the colour comes
  // before or after it.
  EXPECT_EQ(stoneAfter(R"({"withoutStone": true, "blue": 0})", true)->stoneType(), StoneType::RANDOM);
  EXPECT_EQ(stoneAfter(R"({"random_type": 0})", true)->stoneType(), StoneType::RANDOM);
}

// The value of a kind key becomes the stone's level, and a number given as text is read too. empty
// ignores its value: 5 still gives level 1.
TEST_F(ParsersTest, KindKeysTakeTheirLevel) {
  const struct {
    const char* cfg;
    const StoneType* kind;
    int level;
  } cases[] = {
      {R"({"chest": 2})", StoneType::CHEST, 2},
      {R"({"lock": "3"})", StoneType::LOCK, 3},
      {R"({"empty": 5})", StoneType::EMPTY, 1},
      {R"({"glass": 1, "blue": 0})", StoneType::RANDOM, 1},  // the later colour key wins
  };
  for (const auto& c : cases) {
    // Colours are not saved in this call, so in the last case the blue key turns the glass into
    // RANDOM and not into BLUE.
    GameStone* stone = stoneAfter(c.cfg);
    EXPECT_EQ(stone->getStoneType(), c.kind) << c.cfg;
    EXPECT_EQ(stone->internalLevel(), c.level) << c.cfg;
  }
}

namespace {

// Stands in for the maker of friend pictures and counts how often a picture is asked for.
class CountingFriends : public vantrel::graphics::StoneFriendManager {
 public:
  // The result shares ownership of token but points to it as if it were a texture. No texture is
  // built or destroyed, and the pointer may be compared with null but must not be read through.
  std::shared_ptr<lumen::textures::LumenTexture> generateFriend() override {
    ++calls;
    // A token only: the picture is never drawn here.
    return std::shared_ptr<lumen::textures::LumenTexture>(
        token, reinterpret_cast<lumen::textures::LumenTexture*>(token.get()));
  }
  std::shared_ptr<int> token = std::make_shared<int>(0);
  int calls = 0;
};

}  // namespace

// One effect key can set several things: effect_milk_2 gives the kind MILK, the effect MILK_2,
// level 2 and a friend picture.
TEST_F(ParsersTest, EffectKeysSetKindsFriendsAndSwipeCount) {
  auto friends = std::make_shared<CountingFriends>();
  // The repository is shared by the whole process, so the manager set here is taken out again once
  // the milk checks are done. Otherwise later tests would still find it.
  vantrel::domain::M3Repository::getInstance()->stoneFriendManager(friends);

  GameStone* milk = stoneAfter(R"({"effect_milk_2": 1})");
  EXPECT_EQ(milk->getStoneType(), StoneType::MILK);
  EXPECT_EQ(milk->effect(), StoneEffect::MILK_2);
  EXPECT_EQ(milk->getLevel(), 2);
  ASSERT_NE(milk->friend_, nullptr);
  EXPECT_EQ(friends->calls, 1);
  // A stone that has its picture keeps it.
  table.configureCell(table.getCell(1, 1), json(R"({"effect_milk_3": 1})"));
  EXPECT_EQ(friends->calls, 1);
  // The second config raised the level from 2 to 3 while the number of calls stayed at 1, so the
  // stone was changed in place and kept its picture.
  EXPECT_EQ(table.getCell(1, 1)->getStone()->getLevel(), 3);
  vantrel::domain::M3Repository::getInstance()->stoneFriendManager(nullptr);

  GameStone* flower = stoneAfter(R"({"effect_flower_3": 1})");
  EXPECT_EQ(flower->getStoneType(), StoneType::FLOWER);
  EXPECT_EQ(flower->getLevel(), 3);

  // The counter is static and keeps its value between tests, so the check compares it with the
  // value read just before.
  const int swipes = vantrel::analytics::CategoryLevels::createdSwipesCount;
  EXPECT_EQ(stoneAfter(R"({"effect_swipe": 1})")->effect(), StoneEffect::SWIPE);
  EXPECT_EQ(vantrel::analytics::CategoryLevels::createdSwipesCount, swipes + 1);
  // The effect is added to a stone that already has a colour, and true works as well as 1.
  EXPECT_EQ(stoneAfter(R"({"red": 0, "effect_bomb": true})", true)->effect(), StoneEffect::BOMB);
}

TEST_F(ParsersTest, AnyRuneComesFromTheGenerator) {
  // Without a generator the stone stays a rune of no particular kind.
  EXPECT_EQ(stoneAfter(R"({"runeany": 1})")->getStoneType(), StoneType::RUNE_ANY);
  generator.rune = std::make_shared<GameStone>(StoneType::RUNE_PAW, 0, 0);
  EXPECT_EQ(stoneAfter(R"({"runeany": 1})", false, true)->stoneType(), StoneType::RUNE_PAW);
  // The generator was asked once. The call above did not reach it, since no generator was lent
  // there.
  EXPECT_EQ(generator.runeAsks, (std::vector<std::pair<bool, bool>>{{true, false}}));
  // A generator with no rune to give leaves the stone as the earlier key made it, so the chest
  // survives.
  generator.rune = nullptr;
  EXPECT_EQ(stoneAfter(R"({"chest": 1, "runeany": 1})", false, true)->getStoneType(), StoneType::CHEST);
}

// The arrow may be given as a number or a name: 1 is REGULAR and 0 is NONE. The special kinds also
// need a list of stones, which comes from the generator.
TEST_F(ParsersTest, DropArrows) {
  EXPECT_EQ(apply(R"({"dropArrow": 1})")->dropData->getDropArrow(), CellDropArrowType::REGULAR);
  EXPECT_EQ(apply(R"({"dropArrow": 0})")->dropData->getDropArrow(), CellDropArrowType::NONE);
  // Without a generator a special arrow has no list, so readers of getSpecialDropStones must
  // expect null.
  EXPECT_EQ(apply(R"({"dropArrow": "special_single"})")->dropData->getSpecialDropStones(), nullptr);

  generator.arrowStones = std::make_shared<FakeGenerator::StoneList>();
  generator.arrowStones->push_back(std::make_shared<GameStone>(StoneType::RED, 0, 0));
  GameCell* cell = apply(R"({"dropArrow": "special"})", false, true, 2, 3);
  EXPECT_EQ(cell->dropData->getDropArrow(), CellDropArrowType::SPECIAL);
  // The pointers are equal: the cell shares the generator's list and does not copy it.
  EXPECT_EQ(cell->dropData->getSpecialDropStones(), generator.arrowStones);
  // The question carries the position of the cell, here column 2 and row 3.
  EXPECT_EQ(generator.arrowAsks, (std::vector<std::pair<int, int>>{{2, 3}}));

  // A second arrow updates the same record; NONE asks the generator nothing.
  auto* record = cell->dropData.get();
  // configureCell is called directly, because a fresh cell would hide whether the record is
  // reused.
  table.configureCell(cell, json(R"({"dropArrow": "none"})"));
  EXPECT_EQ(cell->dropData.get(), record);
  EXPECT_EQ(record->getDropArrow(), CellDropArrowType::NONE);
  EXPECT_EQ(generator.arrowAsks.size(), 1u);
}

// Four lower-case names are known. Other values, such as LEFT in capitals, null or a number, give
// BOTTOM.
TEST_F(ParsersTest, FallDirection) {
  const struct {
    const char* cfg;
    const Direction* direction;
  } cases[] = {
      {R"({"direction": "left"})", Direction::LEFT},   {R"({"direction": "right"})", Direction::RIGHT},
      {R"({"direction": "top"})", Direction::TOP},     {R"({"direction": "bottom"})", Direction::BOTTOM},
      {R"({"direction": "LEFT"})", Direction::BOTTOM}, {R"({"direction": null})", Direction::BOTTOM},
      {R"({"direction": 3})", Direction::BOTTOM},
  };
  GameCell* cell = table.getCell(1, 1);
  for (const auto& c : cases) {
    // The cell starts with a direction other than the expected one, so a parser that did nothing
    // would fail. RIGHT is used, or LEFT when RIGHT is expected.
    cell->setDirection(Direction::RIGHT == c.direction ? Direction::LEFT : Direction::RIGHT);
    table.configureCell(cell, json(c.cfg));
    EXPECT_EQ(cell->getDirection(), c.direction) << c.cfg;
  }
}

TEST_F(ParsersTest, NullAndUnusedCells) {
  auto* normal = apply(R"({"isNull": 2, "red": 0})", true);
  // isNull takes effect at 1; a value of 2 leaves the cell in play.
  EXPECT_FALSE(normal->isNull);
  auto* off = apply(R"({"red": 0, "isNull": 1})", true);
  EXPECT_TRUE(off->isNull);
  // Switching the cell off does not touch the stone that is already on it.
  EXPECT_EQ(off->getStone()->getStoneType(), StoneType::RED);
  auto* unused = apply(R"({"unused": 0})");
  // unused works by being there, even with the value 0. It switches the cell off and also makes
  // its stone EMPTY, which isNull does not.
  EXPECT_TRUE(unused->isNull);
  EXPECT_EQ(unused->getStone()->getStoneType(), StoneType::EMPTY);
  EXPECT_EQ(unused->getStone()->posX(), 1);
}

// inkLevel is the value of the ink key, while inkCounter also depends on the stone and on the
// order of the keys. Ink of level 1 on a free stone gives 1, and amber, a plate, a net or sand
// brings 0. In the fifth case inkElementLevel has set the counter to 1 before the ink is read, and
// the net does not take it back.
TEST_F(ParsersTest, InkCounter) {
  const struct {
    const char* cfg;
    int level;
    int counter;
  } cases[] = {
      {R"({"ink": 1})", 1, 1},
      {R"({"amberLevel": 1, "ink": 2})", 2, 0},
      {R"({"plate": 1, "ink": 1})", 1, 0},
      {R"({"netLevel": 1, "ink": 1})", 1, 0},
      {R"({"netLevel": 1, "inkElementLevel": 1, "ink": 1})", 1, 1},
      {R"({"ink": 1, "sandLevel": 1})", 1, 0},  // a blocker after the ink stops it
      {R"({"inkElementLevel": 1})", 0, 1},
      {R"({"inkElementLevel": 2})", 0, 0},
  };
  for (const auto& c : cases) {
    // The cases need a fresh cell from apply: a level left over from the sixth one would show in
    // the seventh, which expects 0.
    GameCell* cell = apply(c.cfg);
    EXPECT_EQ(cell->inkLevel, c.level) << c.cfg;
    EXPECT_EQ(cell->inkCounter, c.counter) << c.cfg;
  }
}

// A poster is named by its width and height, and its cell is the top left corner. If it would
// reach past the table, the cell gets no poster.
TEST_F(ParsersTest, PostersStayInsideTheTable) {
  table.resize(4, 4);
  GameCell* cell = apply(R"({"poster": "poster2x3"})", false, false, 2, 1);
  ASSERT_NE(cell->poster, nullptr);
  // Two columns from 2 and three rows from 1 end at (2 + 2 - 1, 1 + 3 - 1) = (3, 3), the last cell
  // of the table.
  EXPECT_EQ(cell->poster->cellBottomRight(), table.getCell(3, 3));
  // Two columns from column 3 would need column 4, and in the next line two rows from row 3 would
  // need row 4. The table ends at 3 both ways.
  EXPECT_EQ(apply(R"({"poster": "poster2x1"})", false, false, 3, 0)->poster, nullptr);
  EXPECT_EQ(apply(R"({"poster": "poster1x2"})", false, false, 0, 3)->poster, nullptr);
  // The capture starts after the two posters that did not fit, so the count below belongs to
  // poster9x9.
  LogCapture log;
  EXPECT_EQ(apply(R"({"poster": "poster9x9"})", false, false, 0, 0)->poster, nullptr);
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 1);
}

TEST_F(ParsersTest, CellAndStoneSettings) {
  GameCell* cell = apply(R"({"ice": 2, "puddle": 1, "cellColor": "colorCell2", "runeEscape": 1, "teleportIn": 4,
                             "teleportOut": 5, "clinchId": 6, "roadType": 7, "ghostSpawn": 8, "borderType": 9,
                             "mirror": true, "blockEmptyFall": true, "conveyorEmpty": true, "platformEmpty": true,
                             "mark": true, "allowedMove": false, "netLevel": 2, "amberLevel": 3, "sandLevel": 4})");
  EXPECT_EQ(cell->iceLevel, 2);
  EXPECT_EQ(cell->puddleLevel, 1);
  EXPECT_EQ(cell->cellColor, CellColor::DARKNESS);
  EXPECT_TRUE(cell->isRuneEscape);
  // The parser also enters the cell in the table's own list of rune escapes, so the flag and the
  // list have to be kept in step.
  EXPECT_EQ(table.runeEscapeCells().size(), 1u);
  EXPECT_EQ(cell->teleportInId, 4);
  EXPECT_EQ(cell->teleportOutId, 5);
  EXPECT_EQ(cell->clinchId, 6);
  EXPECT_EQ(cell->roadType, 7);
  EXPECT_EQ(cell->ghostSpawn, 8);
  EXPECT_EQ(cell->borderType, 9);
  EXPECT_TRUE(cell->mirror && cell->blockEmptyFall && cell->conveyorEmpty && cell->platformEmpty);
  // The keys checked from here on are written to the stone, not to the cell.
  const GameStone& stone = *cell->getStone();
  EXPECT_TRUE(stone.mark);
  EXPECT_FALSE(stone.allowedMove);
  EXPECT_EQ(stone.netLevel, 2);
  EXPECT_EQ(stone.amberLevel, 3);
  EXPECT_EQ(stone.sandLevel, 4);
  // colorCell3 stands for no colour and gives null. runeEscape needs the value 1, so 2 does not
  // make the cell an escape.
  EXPECT_EQ(apply(R"({"cellColor": "colorCell3", "runeEscape": 2})")->cellColor, nullptr);
  EXPECT_FALSE(table.getCell(1, 1)->isRuneEscape);
}

// A record may be written as a map or as a JSON text inside a string, and both have to fill the
// same fields. Three of the records here are texts: climbData, swapblocksData and chestData.
TEST_F(ParsersTest, RecordKeysFromMapsAndJsonTexts) {
  GameCell* cell = apply(json(R"({"motionData": {"motionType": 2}, "climbData": "{\"type\": 1}",
                                  "platformData": {"period": 3}, "conveyorData": {"speed": 2},
                                  "columnData": {"type": "progress"},
                                  "swapblocksData": "{\"swapblocks\": [{\"movable\": true}]}",
                                  "chestData": "{\"levelCount\": 3}", "flowerColorsData": {"id": 2},
                                  "platformTriggerData": {"id": 5}})"));
  // motionType 2 makes the motion cell a locked one.
  EXPECT_TRUE(cell->motionData->locked);
  EXPECT_EQ(cell->climb->type, 1);
  // A single number for period becomes a list of one entry.
  EXPECT_EQ(cell->platformData->period, std::vector<int>{3});
  EXPECT_EQ(cell->conveyorData->speed, 2);
  EXPECT_EQ(cell->columnData->type, "progress");
  ASSERT_NE(cell->swapblocks->target(), nullptr);
  const GameStone& stone = *cell->getStone();
  EXPECT_EQ(stone.chestData->levelCount, 3);
  EXPECT_EQ(stone.flowerColors->id, 2);
  // flowerColorsData also gives the stone an empty list of removed colours, so code that adds to
  // that list finds it there.
  ASSERT_NE(stone.removedColorIndexes, nullptr);
  EXPECT_TRUE(stone.removedColorIndexes->empty());
  EXPECT_EQ(stone.platformTrigger->id, 5);

  // A text that is no JSON object gives the record's defaults.
  LogCapture log;
  GameCell* broken = apply(json(R"({"platformData": "[1, 2]", "chestData": "{\"counts\": 1-2}", "climbData": ""})"));
  // The defaults are usable values: a period of one step and a speed of 1. The record itself is
  // still created, so the cell has platformData even though its text was unreadable.
  EXPECT_EQ(broken->platformData->period, std::vector<int>{1});
  EXPECT_EQ(broken->platformData->speed, 1);
  EXPECT_EQ(broken->getStone()->chestData->levelCount, 0);
  EXPECT_EQ(broken->climb->type, 0);
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 2);
}

// Keys meant for the stone have to pass over a cell without one, and keys meant for the cell still
// have to work after them.
TEST_F(ParsersTest, StoneKeysDoNothingWithoutAStone) {
  GameCell* cell = table.getCell(2, 2);
  // Has to come before the config, as the fixture's cells start with a stone.
  cell->putStone(nullptr);
  table.configureCell(cell, json(R"({"red": 0, "chest": 2, "effect_bomb": 1, "runeany": 1, "mark": true,
                                     "netLevel": 1, "chestData": {}, "flowerColorsData": {}, "withoutStone": 1,
                                     "platformTriggerData": {}, "allowedMove": true, "inkElementLevel": 1,
                                     "ink": 2, "ice": 1})"));
  // No key creates a stone, not even a colour or a kind.
  EXPECT_EQ(cell->getStone(), nullptr);
  // The level belongs to the cell and is set to 2. The counter stays at 0 with no stone to count
  // for.
  EXPECT_EQ(cell->inkLevel, 2);
  EXPECT_EQ(cell->inkCounter, 0);
  // ice is the last key, so reaching it shows that the stone keys before it did not stop the run.
  EXPECT_EQ(cell->iceLevel, 1);
}

TEST_F(ParsersTest, KeysWithoutParserAreLoggedAndSkipped) {
  LogCapture log;
  GameCell* cell = apply(R"({"super": 1, "ice_cream": 1, "ice": 2, "Red": 0})");
  EXPECT_EQ(cell->iceLevel, 2);
  // super, ice_cream and Red are unknown, the last because keys are case-sensitive. ice stands
  // between them and is still applied.
  EXPECT_EQ(log.count("[ERROR] unknown key:"), 3);
  EXPECT_EQ(log.count("unknown key:,super,value:,1"), 1);
}
