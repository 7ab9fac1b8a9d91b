// The flower: petals by colour, removed one by one, the main armature's
// state for the petals gone, the pauses it asks of the wrapper, and every
// petal back in its pool, also one still playing its removal.
#include <gtest/gtest.h>

#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/gfx/FlowerGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "MechKit.h"

namespace mechvisualstest {
namespace {

using vantrel::game::StoneType;
using vantrel::game::stonesComponents::FlowerColorsData;
using vantrel::game::stonesComponents::RemovedColorIndexes;
using vantrel::graphics::gfx::FlowerGfx;
using vantrel::graphics::gfx::PlayAnimationData;

const char* const kMain = "flower_effect_flower_3";

Arm petal(const std::string& colour) {
  const std::string id = colour + "_color_flower";
  return {id, {{id, 24, 0}, {id + "_create", 6, 1}, {id + "_active", 6, 1}, {id + "_effect", 6, 1}, {id + "_destroy", 12, 1}}};
}

class FlowerVisualTest : public MechKitTest {
 protected:
  void SetUp() override {
    MechKitTest::SetUp();
    // The state animations of a few removal orders; "_2_0" is left out.
    load({{kMain,
           {{kMain, 24, 0}, {std::string(kMain) + "_0", 6, 1}, {std::string(kMain) + "_0_2", 6, 1},
            {std::string(kMain) + "_0_2_1", 6, 1}, {std::string(kMain) + "_2", 6, 1}, {std::string(kMain) + "_destroy", 12, 1}},
           {"1", "2", "3"}},
          petal("red"), petal("green"), petal("blue")});
    colours = std::make_shared<FlowerColorsData>();
    colours->stoneTypes = {StoneType::RED, StoneType::GREEN, StoneType::BLUE};
    removed = std::make_shared<RemovedColorIndexes>();
  }
  std::shared_ptr<FlowerGfx> flower() {
    auto gfx = std::make_shared<FlowerGfx>();
    gfx->setColors(colours, removed);
    gfx->setEffect("effect_flower_3");
    gfx->setLevel(3);
    gfx->beginCreate();
    gfx->playAnimation(PlayAnimationData(FlowerGfx::CREATE, 0));
    step(kFrame, 8);
    return gfx;
  }
  // A hit marks the petals removed; the wrapper hands them over and explodes.
  float hitRemoving(FlowerGfx& gfx, std::initializer_list<int> indexes) {
    for (int i : indexes) removed->set(i, nullptr);
    gfx.setColors(colours, removed);
    gfx.explode();
    return gfx.destroyPause();
  }
  std::string petalAnimation(const FlowerGfx& gfx, int index) const {
    auto it = gfx.petals().find(index);
    if (it == gfx.petals().end()) return "";
    return it->second->armature()->animation()->lastAnimationName();
  }

  std::shared_ptr<FlowerColorsData> colours;
  std::shared_ptr<RemovedColorIndexes> removed;
};

// Petals by colour in their slots, created and looping; then removed one
// by one: the order, the state animation, the pause, the petals left.
TEST_F(FlowerVisualTest, PetalsByColourAreRemovedOneByOne) {
  const auto warm = idle();
  auto gfx = flower();
  EXPECT_EQ(gfx->armatureObject()->key, kMain);
  EXPECT_EQ(gfx->defaultLayer(), "layer_field_stone_flower");
  ASSERT_EQ(gfx->petals().size(), 3u);
  const char* colour[] = {"red", "green", "blue"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gfx->petals().at(i)->key, std::string(colour[i]) + "_color_flower");
    EXPECT_TRUE(gfx->petals().at(i)->visible());
    EXPECT_EQ(petalAnimation(*gfx, i), std::string(colour[i]) + "_color_flower") << "created, then its idle loop";
  }

  // One hit, two petals: the first goes at once, the second 0.3 s later.
  EXPECT_NEAR(hitRemoving(*gfx, {0, 2}), 0.8f + 1.1f, 1e-5);
  EXPECT_EQ(gfx->petals().size(), 2u);
  EXPECT_EQ(gfx->postfix(), "_0");
  EXPECT_EQ(gfx->currentAnimation(), std::string(kMain) + "_0");
  step(0.31f);
  EXPECT_EQ(gfx->petals().size(), 1u);
  EXPECT_EQ(gfx->postfix(), "_0_2");
  EXPECT_NEAR(gfx->destroyPause(), 0.8f, 1e-5);
  step(kFrame, 14);
  EXPECT_EQ(gfx->heldPetals(), 1u) << "the removed petals went back after their destroy";
  EXPECT_EQ(gfx->currentAnimation(), std::string(kMain) + "_0_2");
  step(0.25f);
  EXPECT_EQ(petalAnimation(*gfx, 1), "green_color_flower") << "the last petal idles again";

  // The last petal: 1.72 s, its destroy, the state, then the main destroy.
  EXPECT_NEAR(hitRemoving(*gfx, {1}), 1.72f, 1e-5);
  EXPECT_TRUE(gfx->petals().empty());
  step(kFrame, 13);
  EXPECT_EQ(gfx->currentAnimation(), std::string(kMain) + "_0_2_1");
  step(0.25f);
  EXPECT_EQ(gfx->currentAnimation(), std::string(kMain) + "_destroy");
  gfx->dispose();
  EXPECT_EQ(idle(), warm);
}

// Petals the model already lists as removed are never made; a state the
// main armature lacks is skipped; with the flowers as a goal the petals
// vanish at once, without their destroy.
TEST_F(FlowerVisualTest, RemovedAtCreationMissingStatesAndFlightsToTheGoal) {
  const auto warm = idle();
  removed->set(1, nullptr);
  auto gfx = flower();
  EXPECT_EQ(gfx->petals().size(), 2u);
  EXPECT_EQ(gfx->petals().count(1), 0u);

  auto goal = std::make_shared<vantrel::graphics::FlyToPanelData>(nullptr, nullptr, StoneType::FLOWER, "flower_levels");
  gfx->setFlyEffects({goal});
  EXPECT_FALSE(gfx->flowerFly()) << "a record without a requirement is no goal";
  goal->requirement = std::make_shared<vantrel::game::requirements::LevelRequirement>();
  gfx->setFlyEffects({goal});
  EXPECT_TRUE(gfx->flowerFly());

  hitRemoving(*gfx, {2});
  EXPECT_EQ(gfx->heldPetals(), 1u) << "gone at once";
  step(kFrame);
  EXPECT_EQ(gfx->currentAnimation(), std::string(kMain) + "_2") << "the state runs on the next tick";
  hitRemoving(*gfx, {0});
  step(kFrame);
  EXPECT_EQ(gfx->postfix(), "_2_0");
  EXPECT_EQ(gfx->currentAnimation(), std::string(kMain) + "_2") << "no \"_2_0\" state: skipped";
  gfx->dispose();
  EXPECT_EQ(idle(), warm);
}

// A colour the pack has no petal for (level data) leaves that petal out;
// the flower still builds, plays and goes back whole.
TEST_F(FlowerVisualTest, APetalColourWithoutArtIsLeftOut) {
  const auto warm = idle();
  colours->stoneTypes = {StoneType::RED, StoneType::PINK, StoneType::BLUE};
  auto gfx = flower();
  EXPECT_EQ(gfx->petals().size(), 2u);
  EXPECT_EQ(gfx->petals().count(1), 0u);
  hitRemoving(*gfx, {1, 2});
  step(1);
  EXPECT_EQ(gfx->petals().size(), 1u);
  gfx->dispose();
  EXPECT_EQ(idle(), warm);
}

// A flower destroyed while a petal still plays its removal used to keep
// that petal (it was in neither map) out of its pool for good.
TEST_F(FlowerVisualTest, DestroyedDuringAPetalsRemovalReturnsEveryPetal) {
  const auto warm = idle();
  auto gfx = flower();
  hitRemoving(*gfx, {0});
  step(kFrame, 2);
  EXPECT_EQ(gfx->heldPetals(), 3u);
  gfx->destroy();
  EXPECT_EQ(idle(), warm);
  step(1);
  EXPECT_EQ(idle(), warm) << "no call is left to return it twice";
  gfx->dispose();
}

// Twitches and copies: a random present petal plays "active"; a copy makes
// only the petals still shown and takes the state of the petals gone.
TEST_F(FlowerVisualTest, TwitchesAndCopies) {
  auto bare = std::make_shared<FlowerGfx>();
  bare->setEffect("effect_flower_3");
  bare->beginCreate();
  EXPECT_EQ(bare->playEffect(), 0) << "no petals, nothing plays";
  bare->dispose();

  auto gfx = flower();
  EXPECT_EQ(gfx->playEffect(), 0);
  int active = 0;
  for (int i = 0; i < 3; ++i) active += petalAnimation(*gfx, i).find("_active") != std::string::npos;
  EXPECT_EQ(active, 1);
  hitRemoving(*gfx, {0});
  step(1);
  auto copy = std::dynamic_pointer_cast<FlowerGfx>(gfx->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->petals().size(), 2u);
  EXPECT_EQ(copy->currentAnimation(), std::string(kMain) + "_0");
  copy->dispose();
  gfx->dispose();
}

}  // namespace
}  // namespace mechvisualstest
