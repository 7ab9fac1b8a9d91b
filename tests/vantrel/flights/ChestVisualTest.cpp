// The chest's visual with the demo art: its frame by level, the items of
// its next drop in the title's slots, and the chest flight starting from
// an item's slot.
#include <memory>
#include <string>
#include <vector>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/game/Delayed.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "pollek/graphics/gfx/PollekChestGfx.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/ChestGfx.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/tweens/TweenChest.h"
#include "vantrel/support/DemoArtFixture.h"

namespace {

using pollek::graphics::gfx::PollekChestGfx;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::stonesComponents::ChestData;
using vantrel::graphics::gfx::ChestGfx;

// Checks what the chest's display object shows for a level and a drop. A test fills the shared
// data through drop(), builds the visual with show() and reads back its animation, layer, items
// and armature slots. The visual and the test hold the same data object, so a later drop() is what
// an explode() at the full level rebuilds the items from. The last test leaves the chest member
// empty: it reaches the visual through a stone wrapper, then hands that wrapper to a flight.
class ChestVisual : public graphicstest::DemoArtTest {
 protected:
  void SetUp() override {
    DemoArtTest::SetUp();
    data = std::make_shared<ChestData>();
    // Makes level 2 the full level and level 1 the one below it, which the frame and layer checks
    // count on.
    data->levelCount = 2;
  }
  void TearDown() override {
    // Some tests leave this member empty, hence the guard. The visual is destroyed while the base
    // fixture is still up.
    if (chest) chest->destroy();
    chest.reset();
    DemoArtTest::TearDown();
  }
  // The drop: one stone per kind given.
  void drop(const std::vector<const StoneType*>& kinds) {
    // Replaces the map instead of adding to it, so a second call in one test starts from nothing.
    // Order and repeats are kept: {RED, RED} makes two entries.
    data->drop = std::make_shared<ChestData::DropMap>();
    for (const auto* kind : kinds) data->drop->emplace_back(nullptr, std::make_shared<GameStone>(kind, 0, 0));
  }
  // The default argument is evaluated at the call, so two calls make two visuals. Data, layer and
  // level are set before beginCreate(). The result is not stored here: callers assign it to chest,
  // where slotShows() and TearDown() look for it.
  std::shared_ptr<ChestGfx> show(int level, std::shared_ptr<ChestGfx> visual = std::make_shared<PollekChestGfx>()) {
    visual->setChestData(data);
    visual->setDefaulLayer("layer_field_stone_top");
    visual->setLevel(level);
    visual->beginCreate();
    return visual;
  }
  // Null when the bone is missing, has no slot, or shows something that is no display object.
  // Needs chest to be set and to have its armature. The pointer is borrowed, meant for comparing
  // identity.
  lumen::display::DisplayObject* slotShows(const std::string& bone) {
    auto* b = chest->armature()->getBone(bone);
    return b && b->slot() ? dynamic_cast<lumen::display::DisplayObject*>(b->slot()->currentDisplay().get()) : nullptr;
  }

  std::shared_ptr<ChestData> data;
  std::shared_ptr<ChestGfx> chest;
};

TEST_F(ChestVisual, ItemsSitInTheSlotsOfTheirCountAndABigDropShowsItsFirstThree) {
  const struct {
    int items;
    std::vector<std::string> slots;
  } cases[] = {{1, {"13"}}, {2, {"14", "15"}}, {3, {"13", "14", "15"}}, {4, {"13", "14", "15"}}, {6, {"13", "14", "15"}}};
  const StoneType* kinds[] = {StoneType::RED, StoneType::BLUE, StoneType::GREEN,
                              StoneType::YELLOW, StoneType::PURPLE, StoneType::ORANGE};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    drop(std::vector<const StoneType*>(kinds, kinds + c.items));
    chest = show(2);
    ASSERT_TRUE(chest->armature());
    ASSERT_TRUE(chest->items());
    // The loop below indexes items() by the number of slots, so a list of another size has to stop
    // the test here.
    ASSERT_EQ(chest->items()->size(), c.slots.size());
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      // Compares addresses: the slot must hold the very object listed in items(), not a lookalike.
      EXPECT_EQ(slotShows(c.slots[i]), (*chest->items())[i].get()) << c.slots[i];
      // With six kinds dropped the three keys are those of the red, blue and green stones, so the
      // front of the drop is shown, in its order.
      EXPECT_EQ((*chest->items())[i]->key, (*data->drop)[i].second->stoneType()->name());
    }
    // TearDown() sees just the last value of chest, so this round's visual is destroyed before the
    // next show() overwrites it.
    chest->destroy();
    chest.reset();
  }
}

TEST_F(ChestVisual, TheEngineTableAndTheTitleTableNameTheirSlots) {
  // Neither object gets data or is created first: the names depend on index and total alone.
  const ChestGfx engine;
  const PollekChestGfx title;
  const struct {
    // A total of 4 answers the empty name even for index 0, so the slots of a larger drop can't be
    // looked up with its full count. An index at or past the total, or below zero, is empty too.
    int index, total;
    const char *engineSlot, *titleSlot;
  } cases[] = {{0, 1, "9", "13"}, {0, 2, "10", "14"}, {1, 2, "11", "15"}, {0, 3, "9", "13"},
               {2, 3, "11", "15"}, {0, 4, "", ""},    {3, 3, "", ""},    {-1, 1, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine.getName(c.index, c.total), c.engineSlot) << c.index << "/" << c.total;
    EXPECT_EQ(title.getName(c.index, c.total), c.titleSlot) << c.index << "/" << c.total;
  }
}

TEST_F(ChestVisual, FrameLayerAndItemsFollowTheLevel) {
  drop({StoneType::RED, StoneType::BLUE});
  chest = show(2);
  EXPECT_EQ(chest->currentAnimation(), "chestLvl2");
  // Full: under whatever flies over it.
  EXPECT_EQ(chest->defaultLayer(), "layer_field_stone_middle");
  // A hit at the full level rebuilds the items from the drop, then plays the lost level.
  drop({StoneType::GREEN});
  // explode() comes before the level changes: it plays the animation of level 2, the level being
  // lost, and stoneLevel(1) must not cut that short.
  chest->explode();
  chest->stoneLevel(1);
  EXPECT_EQ(chest->currentAnimation(), "chestDestroyLvl2");
  ASSERT_EQ(chest->items()->size(), 1u);
  EXPECT_EQ((*chest->items())[0]->key, "green");
  EXPECT_EQ(chest->defaultLayer(), "layer_field_stone_top");
  // Below the full level a hit keeps them.
  const auto kept = (*chest->items())[0];
  step(0.5f, 2);
  EXPECT_EQ(chest->currentAnimation(), "chestLvl1");
  // Two reds stand in the data now, so a rebuild at this level would replace the kept green item.
  drop({StoneType::RED, StoneType::RED});
  chest->explode();
  EXPECT_EQ((*chest->items())[0], kept);
  EXPECT_EQ(chest->currentAnimation(), "chestDestroyLvl1");
}

TEST_F(ChestVisual, TheGlowPlaysOnceAndStopsTheReturnToTheFrame) {
  drop({StoneType::RED});
  chest = show(2);
  chest->explode();
  chest->stoneLevel(1);
  // Called while the destroy animation is still on, which the glow replaces at once.
  chest->glowStart();
  EXPECT_EQ(chest->currentAnimation(), "chestLvl1Glow");
  // The pending return to the level frame is gone, and a second call
  // leaves the glow running.
  step(0.5f, 2);
  // The same step without a glow ended on "chestLvl1" in the test above.
  chest->glowStart();
  EXPECT_EQ(chest->currentAnimation(), "chestLvl1Glow");
}

TEST_F(ChestVisual, ItemArtIsNamedByKindMarkAndColour) {
  auto stone = [](const StoneType* type, const vantrel::game::StoneEffect* effect = nullptr) {
    return std::make_shared<GameStone>(type, 0, 0, effect);
  };
  // Glass by type, yet it answers "markInChest": the mark goes before the type.
  auto marked = stone(StoneType::GLASS);
  marked->mark = true;
  auto light = stone(StoneType::RED);
  // The cell colour also goes before the type, so these two red stones don't answer "red".
  light->spawnCellColor = vantrel::game::CellColor::LIGHT;
  auto dark = stone(StoneType::RED);
  dark->spawnCellColor = vantrel::game::CellColor::DARKNESS;
  auto glass = stone(StoneType::GLASS);
  const struct {
    std::shared_ptr<GameStone> stone;
    const char *gfx, *animation;
  } cases[] = {
      {marked, "markInChest", "markInChest"},
      {stone(StoneType::SUPER), "super", "superStoneIdle"},
      {stone(StoneType::ICE_CREAM), "ice_cream_chest", "ice_cream_chest"},
      {light, "colorCell1Accruals", "colorCell1Accruals"},
      {dark, "colorCell2Accruals", "colorCell2Accruals"},
      {stone(StoneType::FLOWER), "flower_effect_chest", "flower_effect_chest"},
      {stone(StoneType::RED), "red", "red"},
      {stone(StoneType::BLUE, vantrel::game::StoneEffect::BOMB), "blue_effect_bomb", "blue_effect_bomb"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChestGfx::getGfxName(*c.stone), c.gfx);
    EXPECT_EQ(ChestGfx::getAnimationName(*c.stone), c.animation);
  }
  // Checked apart from the table because the name ends in the stone's own level, read at run time.
  EXPECT_EQ(ChestGfx::getAnimationName(*glass), "glassLvl" + std::to_string(glass->getLevel()));
}

TEST_F(ChestVisual, TheChestStonesViewIsTheTitlesChestAndItsItemFliesOutOfItsSlot) {
  pollek::graphics::PollekStoneViewClassMap classes;
  vantrel::graphics::StoneViewFactory::initialize(classes);
  drop({StoneType::RED, StoneType::BLUE, StoneType::GREEN});
  auto chestStone = std::make_shared<GameStone>(StoneType::CHEST, 0, 0);
  chestStone->chestData = data;
  chestStone->setLevel(2);
  auto wrapper = std::make_shared<vantrel::graphics::StoneWrapper>(chestStone, nullptr, nullptr, assets.get(), 32, 32);
  wrapper->update();
  // The cast fails unless the class map made the factory build the title's class. The pointer is
  // borrowed from the wrapper, so it is not used after dispose().
  auto* view = dynamic_cast<PollekChestGfx*>(wrapper->view().get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->currentAnimation(), "chestLvl2");
  ASSERT_TRUE(view->items());
  EXPECT_EQ(view->items()->size(), 3u);
  // The total comes first here and the index second, the other way round from getName().
  const auto slot = view->getPosition(3, 2);
  EXPECT_NEAR(slot.x, 15, 1);
  EXPECT_NEAR(slot.y, -12, 1);
  auto item = vantrel::graphics::pools::EffectsPool::getFromPool("markInChest", true);
  ASSERT_TRUE(item);
  auto layer = std::make_shared<lumen::display::Sprite>();
  layer->addChild(item);
  auto flight = std::make_shared<vantrel::game::data::ChestExplostionData>(chestStone, nullptr, nullptr, 2, 3, nullptr);
  // The flight finds the item's slot through this wrapper, so it is set before start().
  flight->wrapper = wrapper;
  auto tween = std::make_shared<vantrel::graphics::tweens::TweenChest>();
  tween->start(item, {100, 100}, {300, 400}, std::any(flight));
  step(0.3f);
  EXPECT_FALSE(item->visible());
  // Now 0.605 s in, just after the item appears, so its starting place can be read before the
  // curve moves it.
  step(0.305f);
  // Shown at its slot, shifted right as the third item, 50 units higher,
  // until its curve (from the given point) takes it on the next frame.
  EXPECT_TRUE(item->visible());
  // With the slot near (15, -12) this is about x = 100 + 15 + 10 = 125 and y = 100 - 12 - 50 = 38.
  EXPECT_NEAR(item->x(), 100 + slot.x + 10, 1);
  EXPECT_NEAR(item->y(), 100 + slot.y - 50, 1);
  tween->destroy();
  layer->removeChildren();
  wrapper->dispose();
}

}  // namespace
