// The effect sub-layers that know each view's cell, so that moving cells
// can carry their effects or remove them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/effects/EffectEvent.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace {

using lumen::display::DisplayObject;
using lumen::display::Sprite;
using vantrel::game::GameCell;
using vantrel::graphics::layers::EffectData;
using vantrel::graphics::layers::EffectMovedLayer;

class MovedLayers : public ::testing::Test {
 protected:
  std::shared_ptr<Sprite> view() { return std::make_shared<Sprite>(); }
  std::vector<DisplayObject*> viewsOf(GameCell* cell) {
    std::vector<DisplayObject*> out;
    for (const EffectData& data : *layer.getListView(cell)) out.push_back(data.view.get());
    return out;
  }

  host::headless::HeadlessEngine engine;
  EffectMovedLayer layer{"layer_field_effects_cells"};
  GameCell a{0, 0};
  GameCell b{3, 4};
  GameCell empty{5, 5};
};

TEST_F(MovedLayers, ViewsGoOnTopOrAtTheirIndexAndAreListedByCell) {
  auto first = view(), second = view(), below = view(), loose = view();
  layer.addView(&a, first, true);
  layer.addView(&b, second, false, -1, true);
  layer.addView(&a, below, true, 0);
  // A view off the board is shown but belongs to no cell.
  layer.addView(nullptr, loose, true);
  EXPECT_FALSE(layer.touchable);
  EXPECT_EQ(layer.getChildAt(0), below.get());
  EXPECT_EQ(layer.getChildAt(3), loose.get());
  // In the order of adding, whatever the child order.
  EXPECT_EQ(viewsOf(&a), (std::vector<DisplayObject*>{first.get(), below.get()}));
  const auto* list = layer.getListView(&b);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_TRUE(list->front().removeView);
  EXPECT_FALSE(layer.getListView(&a)->front().removeView);
  // One list, refilled by each call.
  EXPECT_EQ(layer.getListView(&empty), list);
  EXPECT_TRUE(list->empty());
  EXPECT_EQ(layer.getView(0, 0), nullptr);
  EXPECT_FALSE(layer.getRevert());
}

TEST_F(MovedLayers, AViewThatLeavesTheLayerLosesItsRecord) {
  auto removed = view(), disposed = view(), selfRemoved = view(), moved = view(), kept = view();
  for (const auto& v : {removed, disposed, selfRemoved, moved, kept}) layer.addView(&a, v, true);
  layer.removeChild(removed.get());
  layer.removeChild(disposed.get(), true);
  // A pooled clip leaves its layer by itself when it ends.
  selfRemoved->removeFromParent();
  // Another layer takes it over, as a carrying animator does.
  Sprite other;
  other.addChild(moved);
  EXPECT_EQ(viewsOf(&a), (std::vector<DisplayObject*>{kept.get()}));
  // The clear-all of the layer leaves no record behind.
  layer.removeChildren();
  EXPECT_TRUE(viewsOf(&a).empty());
  EXPECT_TRUE(layer.effectsData().empty());
}

TEST_F(MovedLayers, AViewAddedAgainKeepsOneRecordForItsNewCell) {
  auto v = view();
  layer.addView(&a, v, true);
  layer.addView(&b, v, true, 0, true);
  EXPECT_TRUE(viewsOf(&a).empty());
  EXPECT_EQ(viewsOf(&b), (std::vector<DisplayObject*>{v.get()}));
  EXPECT_EQ(layer.numChildren(), 1);
  // Nothing happens for none.
  layer.addView(&a, nullptr, true);
  EXPECT_EQ(layer.effectsData().size(), 1u);
}

TEST(EffectsLayerTest, TheCellBlockerAndStoneEffectsRememberCells) {
  host::headless::HeadlessEngine engine;
  vantrel::graphics::layers::EffectsLayer effects;
  const struct {
    EffectMovedLayer* layer;
    const char* name;
  } cases[] = {{effects.cellEffects(), "layer_field_effects_cells"},
               {effects.blockerEffects(), "layer_field_effects_blocker"},
               {effects.stoneEffects(), "layer_field_effects_stones"}};
  for (const auto& c : cases) {
    ASSERT_NE(c.layer, nullptr) << c.name;
    EXPECT_EQ(c.layer->name(), c.name);
    EXPECT_FALSE(c.layer->touchable);
  }
}

TEST(EffectEventTest, CarriesItsCellEffectAndLevelOne) {
  const vantrel::game::ConcreteEffect* ice = vantrel::game::ConcreteEffect::ICE;
  vantrel::graphics::effects::EffectEvent plain(ice, 2, 3);
  EXPECT_EQ(plain.type(), "showEffect");
  EXPECT_FALSE(plain.bubbles());
  EXPECT_FALSE(plain.cancelable());
  EXPECT_EQ(plain.effectId(), ice);
  EXPECT_EQ(plain.posX(), 2);
  EXPECT_EQ(plain.posY(), 3);
  EXPECT_EQ(plain.level(), 1);
  auto copy = std::dynamic_pointer_cast<vantrel::graphics::effects::EffectEvent>(
      vantrel::graphics::effects::EffectEvent(ice, 4, 5, 3).clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->level(), 3);
  EXPECT_EQ(copy->posX(), 4);
}

}  // namespace
