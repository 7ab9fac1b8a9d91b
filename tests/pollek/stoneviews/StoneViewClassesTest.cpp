// The title's view classes over the demo pack's art: the class chosen per
// stone kind and per moving-road cell, and what the title's visuals change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "animation/core/BaseArmature.h"
#include "animation/objects/ArmatureData.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "pollek/graphics/gfx/PollekChestGfx.h"
#include "pollek/graphics/gfx/PollekIceCreamGfx.h"
#include "pollek/graphics/gfx/PollekSimpleStoneGfx.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/gfx/ArmatureGfx.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/support/DemoArtFixture.h"

namespace stoneviewstest {
namespace {

using pollek::graphics::gfx::PollekChestGfx;
using pollek::graphics::gfx::PollekSimpleStoneGfx;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::stonesComponents::ChestData;
using vantrel::graphics::StoneViewFactory;
namespace gfx = vantrel::graphics::gfx;

// Any kind by its id, those not looked up by id too.
const StoneType* kindOf(const std::string& id) {
  // Scans the whole list by name and returns null for an unknown id, so a misspelt id in a table
  // row stops the test at its null check instead of skipping the row.
  for (const StoneType* type : StoneType::values())
    if (type->name() == id) return type;
  return nullptr;
}

// Installs the title's class map in the static view factory before the test body runs. The map is
// a member of the fixture, so it exists for as long as the body uses the factory.
class StoneViewClasses : public graphicstest::DemoArtTest {
 protected:
  void SetUp() override {
    DemoArtTest::SetUp();
    StoneViewFactory::initialize(classMap);
  }
  pollek::graphics::PollekStoneViewClassMap classMap;
};

// Every kind of stone, by id: the class the title names, or "" where the
// factory falls back to the engine's plain stone. Each builds with the
// demo art.
TEST_F(StoneViewClasses, EachStoneKindGetsTheTitlesViewClass) {
  // A row gives the level and effect only where they differ from the defaults: milk is shown at
  // level 2, fish at 4, and flower also carries an effect. An empty view means the title's map has
  // no entry for that kind.
  const struct {
    const char* type;
    const char* view;
    int level = 1;
    const vantrel::game::StoneEffect* effect = nullptr;
  } cases[] = {
      {"red", "PollekSimpleStoneGfx"},       {"blue", "PollekSimpleStoneGfx"},
      {"green", "PollekSimpleStoneGfx"},     {"yellow", "PollekSimpleStoneGfx"},
      {"orange", "PollekSimpleStoneGfx"},    {"purple", "PollekSimpleStoneGfx"},
      {"pink", "PollekSimpleStoneGfx"},      {"water", "WaterGfx"},
      {"plate", "PlateGfx"},                 {"super", "AnimatedSuperGfx"},
      {"ice_cream", "PollekIceCreamGfx"},    {"swirl", "PollekSwirlGfx"},
      {"milk", "PollekMilkGfx", 2},          {"rune_ball", "DirectionAnimateRuneGfx"},
      {"rune_claw", "DirectionAnimateRuneGfx"}, {"rune_paw", "DirectionAnimateRuneGfx"},
      {"rune_eye", "DirectionAnimateRuneGfx"},  {"fish", "FishGfx", 4},
      {"chest", "PollekChestGfx"},           {"swipe", "SwipeGfx"},
      {"horn", "HornGfx"},                   {"lock", "LockGfx"},
      {"craft", "CraftGfx", 2},              {"blocker_moved", "CraftGfx"},
      {"platform_btn", "PlatformBtnGfx"},    {"platform_lever", "PlatformLeverGfx"},
      {"glass", "GlassGfx"},                 {"empty_net", "EmptyNetGfx"},
      {"inkwell", "InkwellGfx", 3},          {"motion", "LinedMotionGfx"},
      {"ghost", "GhostGfx"},                 {"flower", "FlowerGfx", 1, vantrel::game::StoneEffect::FLOWER_1},
      {"empty_column", "EmptyColumnGfx"},    {"regular_any", ""},
      {"random_type", ""},                   {"empty", ""},
      {"runeany", ""},                      {"craft_destroyed", ""},
  };
  // A stone kind added to the engine without a row here stops the test before the loop, so no kind
  // goes unchecked unnoticed.
  ASSERT_EQ(std::size(cases), StoneType::values().size());
  std::size_t named = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const StoneType* type = kindOf(c.type);
    ASSERT_NE(type, nullptr);
    const auto* mapped = StoneViewFactory::getStoneClass(type);
    // A kind without a mapping gives a null pointer, turned into an empty string here so that it
    // compares equal to the "" of its row.
    EXPECT_EQ(mapped ? mapped->name : std::string(), c.view);
    // Counted to be held against the map's size at the end: 33 of the 38 rows name a class, so an
    // entry in the map that no row expects shows up as a difference.
    if (*c.view) ++named;
    auto view = StoneViewFactory::getView(type);
    ASSERT_NE(view, nullptr);
    // The exact dynamic type is compared, as a cast would also accept a subclass. These views are
    // only constructed: the row ends here, before any art is asked for.
    if (!*c.view) {
      // The engine's plain stone, never the title's.
      EXPECT_EQ(typeid(*view), typeid(gfx::SimpleStoneGfx));
      continue;
    }
    EXPECT_TRUE(StoneViewFactory::isCompatible(view.get(), type));
    GameStone stone(type, 0, 0);
    // Level and effect go on the stone before the update, because the view takes its picture from
    // the stone it is updated with.
    stone.setLevel(c.level);
    if (c.effect) stone.effect(c.effect);
    StoneViewFactory::update(*view, stone, *assets);
    // Creation comes after the update, so it builds what the stone asked for; the view is then
    // disposed before the next row builds its own.
    view->beginCreate();
    view->dispose();
  }
  EXPECT_EQ(named, classMap.classMap().size());
  // Checked once after all rows: a single armature that could not be built for any kind leaves its
  // id in this list.
  EXPECT_TRUE(vantrel::graphics::pools::ArmaturePool::failedIds().empty());
}

TEST_F(StoneViewClasses, RoadCellsOfTheLastThreeMotionTypesGetTheirViews) {
  const struct {
    int motionType;
    const char* view;
  } cases[] = {{0, ""}, {1, ""}, {2, "CatsMotionFinishView"}, {3, "MotionPortalInView"}, {4, "MotionPortalOutView"}};
  const auto& map = classMap.classMotionMap();
  // Types 0 and 1 are looked up too, and a missing key reads as "", which proves they have no view
  // of their own. The size check after the loop rules out keys outside 0 to 4.
  for (const auto& c : cases) {
    const auto found = map.find(c.motionType);
    EXPECT_EQ(found == map.end() ? std::string() : found->second, c.view) << c.motionType;
  }
  EXPECT_EQ(map.size(), 3u);
}

// A colour stone never shows the bonus glow; its copy is the title's stone
// with the same picture, level, layer and mark, and no glow either.
TEST_F(StoneViewClasses, TheTitlesColourStoneShowsNoGlowAndCopiesStayTheTitles) {
  GameStone stone(StoneType::GREEN, 0, 0);
  auto view = StoneViewFactory::getView(StoneType::GREEN);
  StoneViewFactory::update(*view, stone, *assets);
  auto* simple = dynamic_cast<PollekSimpleStoneGfx*>(view.get());
  ASSERT_NE(simple, nullptr);
  // Level and layer are set before creation to values the copy is compared with later, so a clone
  // that dropped either one would be noticed.
  simple->setLevel(2);
  simple->setDefaulLayer("layer_field_stone_top");
  simple->beginCreate();
  // Mark and bonus are both asked for on the same built view: the mark has to appear while the
  // bonus request is ignored, which shows that only the glow is suppressed.
  simple->updateMark(true);
  simple->updateBonus(true);
  EXPECT_FALSE(simple->bonus());
  EXPECT_TRUE(simple->mark());

  // The clone comes back as a base pointer, and the cast fails if the copy was made as the
  // engine's class instead of the title's.
  auto copy = std::dynamic_pointer_cast<PollekSimpleStoneGfx>(view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->level(), 2);
  EXPECT_EQ(copy->defaultLayer(), "layer_field_stone_top");
  EXPECT_EQ(copy->armatureId(), simple->armatureId());
  // Equal ids alone would not show that the copy has a picture, so its own armature object is
  // checked as well, down to the name of its data.
  ASSERT_NE(copy->armatureObject(), nullptr);
  EXPECT_EQ(copy->armatureObject()->armature()->armatureData()->name, "green");
  EXPECT_TRUE(copy->mark());
  EXPECT_FALSE(copy->bonus());
  // Turning the bonus off must not take the mark with it, although the bonus was never shown.
  simple->updateBonus(false);
  EXPECT_TRUE(simple->mark());
  copy->dispose();
  view->dispose();
}

class TitleChest : public StoneViewClasses {
 protected:
  // Builds a drop of the first kinds in the table, one reward each. The table holds five kinds, so
  // the argument must stay between 0 and 5.
  std::shared_ptr<ChestData> dropOf(int stones) {
    auto data = std::make_shared<ChestData>();
    data->levelCount = 2;
    data->drop = std::make_shared<ChestData::DropMap>();
    const StoneType* kinds[] = {StoneType::RED, StoneType::BLUE, StoneType::GREEN, StoneType::YELLOW, StoneType::PURPLE};
    for (int i = 0; i < stones; ++i) data->drop->emplace_back(nullptr, std::make_shared<GameStone>(kinds[i], 0, 0));
    return data;
  }
  // Data and level are set before creation, which builds the reward items and picks the animation
  // from them. The caller owns the chest and has to destroy it.
  std::shared_ptr<PollekChestGfx> show(const std::shared_ptr<ChestData>& data) {
    auto chest = std::make_shared<PollekChestGfx>();
    chest->setChestData(data);
    chest->setLevel(2);
    chest->beginCreate();
    return chest;
  }
};

// The slot table ends at three: a bigger drop shows its first three and
// tells how many it left out; up to three nothing is told.
TEST_F(TitleChest, ABigDropShowsThreeAndTellsTheRest) {
  // With 5 stones, 3 are shown and 5 - 3 = 2 are reported; with exactly 3 nothing is left out, so
  // no message is expected.
  const struct {
    int stones;
    std::size_t shown;
    const char* told;
  } cases[] = {{3, 3, nullptr}, {5, 3, "A chest shows 3 rewards; 2 more not shown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stones);
    // A new capture for each row keeps the message of one drop out of the next row's count.
    LogCapture log;
    auto chest = show(dropOf(c.stones));
    ASSERT_NE(chest->items(), nullptr);
    EXPECT_EQ(chest->items()->size(), c.shown);
    // The short text counts such messages whatever their numbers, so a second one with other
    // figures is caught; the full text then checks the numbers.
    EXPECT_EQ(log.count("more not shown"), c.told ? 1 : 0);
    if (c.told) { EXPECT_EQ(log.count(c.told), 1); }
    chest->destroy();
  }
}

TEST_F(TitleChest, ACopyIsTheTitlesChestWithTheSameLevelAndRewards) {
  auto data = dropOf(2);
  auto chest = show(data);
  auto copy = std::dynamic_pointer_cast<PollekChestGfx>(chest->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->level(), 2);
  // The animation name carries the level, so a copy at level 2 has to be playing the level 2
  // animation, not merely report the level.
  EXPECT_EQ(copy->currentAnimation(), "chestLvl2");
  ASSERT_NE(copy->items(), nullptr);
  EXPECT_EQ(copy->items()->size(), 2u);
  EXPECT_EQ(copy->getName(0, 2), "14");
  copy->destroy();
  chest->destroy();
}

// The ice cream plays the engine's two animations and reports the idle's
// length; a copy stays the title's.
TEST_F(StoneViewClasses, TheIceCreamPlaysItsIdleForItsLengthAndItsHint) {
  pollek::graphics::gfx::PollekIceCreamGfx iceCream;
  // Before creation there is no animation to measure, so the length is 0 rather than an error;
  // after it the same call starts the idle and returns a positive length.
  EXPECT_EQ(iceCream.playEffect(), 0) << "nothing built yet";
  iceCream.beginCreate();
  EXPECT_GT(iceCream.playEffect(), 0);
  EXPECT_EQ(iceCream.currentAnimation(), "iceCreamStoneIdle");
  // The hint replaces the idle that is still current from the call above, so the name has to
  // change.
  iceCream.onPlayHint();
  EXPECT_EQ(iceCream.currentAnimation(), "iceCreamStone");
  auto copy = iceCream.clone();
  EXPECT_NE(std::dynamic_pointer_cast<pollek::graphics::gfx::PollekIceCreamGfx>(copy), nullptr);
  copy->dispose();
  iceCream.dispose();
}

}  // namespace
}  // namespace stoneviewstest
