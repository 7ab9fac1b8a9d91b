/*
 * Checks how a stone's wrapper keeps its visual, its blocker overlays and its teleport copy in
 * step with the stone. The tests change the stone first and then call the layer or the wrapper,
 * since a view follows the model only on such a call. Red stones are mapped to a small visual
 * defined here, which has levels, a fixed explosion time and a creation counter; blue stones keep
 * the plain visual, so both paths can be compared.
 */
#include <gtest/gtest.h>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneViewClassMap.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/StoneBlockerLayer.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::graphics::StoneViewFactory;
using vantrel::graphics::gfx::BaseStoneGfx;
using vantrel::graphics::gfx::SimpleStoneGfx;
using vantrel::graphics::gfx::StoneBlockerGfx;

namespace stonelayertest {
namespace {

// A visual that steps down its levels one hit at a time and can be copied.
class LevelGfx : public BaseStoneGfx {
 public:
  // Returning true makes each explosion lower the visual by one level instead of jumping to the
  // stone's level.
  bool needSetCurrentLevel() const override { return true; }
  float explodeDuration() const override { return 0.25f; }
  std::shared_ptr<BaseStoneGfx> clone() override { return std::make_shared<LevelGfx>(); }
  // Counts how often the visual is dressed, which tells a rebuild apart from an update that
  // changed nothing.
  void beginCreate() override { ++created; }
  int created = 0;
};

class RedIsLevelGfx : public vantrel::graphics::StoneViewClassMap {
 public:
  const ClassMap& classMap() override {
    // The map is static because the method returns a reference, which has to stay valid after the
    // call.
    static const ClassMap map = {{StoneType::RED, vantrel::graphics::StoneGfxClass::of<LevelGfx>("LevelGfx")}};
    return map;
  }
};

class StoneWrapperTest : public StoneLayerTest {
 protected:
  void SetUp() override {
    StoneLayerTest::SetUp();
    // This runs after the base set-up and before a test calls board(), so the views made later
    // already use the red mapping.
    StoneViewFactory::initialize(classes);
  }
  RedIsLevelGfx classes;
};

TEST_F(StoneWrapperTest, TheVisualIsRebuiltWhenItsClassChangesAndDressedAgainWhenNot) {
  board({"B", "R"});
  auto blue = layer->addStone(stone(0, 0));
  auto* plain = dynamic_cast<SimpleStoneGfx*>(blue->view().get());
  ASSERT_NE(plain, nullptr);
  // Effect and type change together and are applied by one update. The wrapper stays the same
  // object and only the visual inside it is replaced.
  stone(0, 0)->effect(StoneEffect::VERTICAL);
  stone(0, 0)->stoneType(StoneType::RED);
  layer->updateStone(stone(0, 0).get());
  EXPECT_NE(dynamic_cast<LevelGfx*>(blue->view().get()), nullptr) << "a red stone has its own visual class";
  EXPECT_EQ(blue->stoneType(), StoneType::RED);

  auto red = layer->addStone(stone(0, 1));
  BaseStoneGfx* visual = red->view().get();
  stone(0, 1)->effect(StoneEffect::VERTICAL);
  layer->updateStone(stone(0, 1).get());
  EXPECT_EQ(red->view().get(), visual) << "same class: the same visual";
  // The first count comes from making the view and the second from dressing it for the new effect.
  EXPECT_EQ(static_cast<LevelGfx*>(visual)->created, 2);
  EXPECT_EQ(visual->effect(), "effect_vertical");
  layer->updateStone(stone(0, 1).get());
  EXPECT_EQ(static_cast<LevelGfx*>(visual)->created, 2) << "nothing changed: no rebuild";
}

TEST_F(StoneWrapperTest, HighAmberHidesTheVisualButNotTheOverlay) {
  board({"B"});
  // The limit lies between 2 and 3: at amber level 3 the stone's picture is hidden under its
  // overlay, and at level 2 it shows again.
  stone(0, 0)->amberLevel = 3;
  auto view = layer->addStone(stone(0, 0));
  auto* picture = dynamic_cast<SimpleStoneGfx*>(view->view().get())->armatureObject();
  EXPECT_FALSE(picture->visible());
  ASSERT_EQ(view->getBlockers().count(StoneBlockerGfx::STONE_BLOCKER_AMBER), 1u);
  EXPECT_TRUE(view->getBlockers().at(StoneBlockerGfx::STONE_BLOCKER_AMBER)->visible());
  stone(0, 0)->amberLevel = 2;
  layer->updateStone(stone(0, 0).get());
  EXPECT_TRUE(picture->visible());
  EXPECT_EQ(view->blockersLevel(), 2);
}

TEST_F(StoneWrapperTest, AnOverlayGoesOnlyWhenBothItsLevelAndTheStonesAreSpent) {
  struct Case {
    const char* what;
    int start, now;
    bool destroyBlockers;
    bool kept;
    int level;
  };
  const Case cases[] = {
      {"one level down", 2, 1, false, true, 1},
      {"stone spent, overlay not yet", 2, 0, false, true, 1},
      {"both spent", 1, 0, false, false, 0},
      {"blockers destroyed", 2, 2, true, false, 0},
  };
  for (const Case& c : cases) {
    board({"B"});
    stone(0, 0)->sandLevel = c.start;
    auto view = layer->addStone(stone(0, 0));
    stone(0, 0)->sandLevel = c.now;
    stone(0, 0)->destroyBlockers = c.destroyBlockers;
    // One call lowers the overlay by a single level, whatever the stone's own level is. From 2
    // with the stone at 0 it goes to 1 and stays; from 1 with the stone at 0 it reaches 0 and is
    // removed. With destroyBlockers set it goes at once, even at level 2.
    view->updateSandBlocker();
    EXPECT_EQ(view->getBlockers().count(StoneBlockerGfx::STONE_BLOCKER_SAND), c.kept ? 1u : 0u) << c.what;
    // The overlay has to leave the wrapper's map and the sand layer together, or one of them would
    // keep an overlay that the other has dropped.
    EXPECT_EQ(layer->sandLayer()->getView(0, 0) != nullptr, c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(view->getBlockers().at(StoneBlockerGfx::STONE_BLOCKER_SAND)->level(), c.level) << c.what;
    }
  }
}

TEST_F(StoneWrapperTest, AStepwiseExplosionWaitsUntilTheVisualReachesTheStonesLevel) {
  board({"R"});
  // The level is set before the view is made, so the visual starts at 3.
  stone(0, 0)->setLevel(3);
  auto view = layer->addStone(stone(0, 0));
  ASSERT_EQ(view->view()->level(), 3);
  // The stone drops two levels at once, but the visual needs two explosions to follow: 3 to 2,
  // then 2 to 1. The wrapper stays tracked in between.
  stone(0, 0)->setLevel(1);
  EXPECT_FLOAT_EQ(layer->explodeStone(stone(0, 0), true), 0.25f);
  EXPECT_EQ(view->view()->level(), 2);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), view.get());
  EXPECT_FLOAT_EQ(layer->explodeStone(stone(0, 0), true), 0.25f);
  EXPECT_EQ(view->view()->level(), 1);
  // A step of 0.3 runs past the explosion's 0.25, so the end of the explosion has been handled
  // when the checks run.
  step(0.3f);
  EXPECT_FALSE(view->disposed()) << "the stone lives on: its view goes back to its layer";
  EXPECT_EQ(view->parent(), layer->getDefaultLayer(vantrel::graphics::layers::StoneLayer::MIDDLE));

  // A destroyed stone's view stays on screen until its explosion ends.
  stone(0, 0)->setLevel(0);
  EXPECT_FLOAT_EQ(layer->explodeStone(stone(0, 0), false), 0.25f);
  // The layer stops tracking the view at once, although it is still on screen, so a new stone can
  // get its own view during the explosion.
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), nullptr);
  EXPECT_FALSE(view->disposed());
  step(0.3f);
  EXPECT_TRUE(view->disposed());
}

TEST_F(StoneWrapperTest, ATeleportPassageSlidesAClippedCopyOutOfTheEntrance) {
  // Clip rectangles take their stencil ids from the stage.
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  board({"R_"});
  auto view = layer->addStone(stone(0, 0));
  vantrel::game::PathItem exit;
  // The exit is given in units and not in cells: 224 and 96 are the centre of column 3, row 1.
  exit.x = 224;
  exit.y = 96;
  exit.teleportInDirection = vantrel::game::Direction::RIGHT;
  exit.teleportOutDirection = vantrel::game::Direction::BOTTOM;
  view->createFakeTeleportView(exit, true);
  ASSERT_NE(view->fakeView(), nullptr);
  // The wrapper itself jumps to the exit, and the copy stays behind at the entrance.
  EXPECT_FLOAT_EQ(view->x(), 224);
  // Half-way, each side has moved 0.5 * 64 = 32 units. The copy slides right from 32 to 64 and
  // keeps a strip 32 wide and 64 high, while the view at the exit shows 32 of its height at full
  // width.
  view->teleportEffect(0.5f);
  EXPECT_FLOAT_EQ(view->fakeView()->x(), 32 + 32);
  EXPECT_FLOAT_EQ(view->fakeView()->clipRect()->width, 32);
  EXPECT_FLOAT_EQ(view->fakeView()->clipRect()->height, 64);
  EXPECT_FLOAT_EQ(view->clipRect()->height, 32) << "the view comes out from above";
  EXPECT_FLOAT_EQ(view->clipRect()->width, 64);
  // Reading the value gives 0 even after 0.5 was set, so it can't tell how far the passage has
  // come.
  EXPECT_FLOAT_EQ(view->teleportEffect(), 0);
  // This pointer keeps the copy alive after the wrapper lets go of it, so its disposal can be
  // checked.
  auto fake = view->fakeView();
  view->completeTeleportEffect();
  EXPECT_EQ(view->fakeView(), nullptr);
  EXPECT_FALSE(view->clipRect().has_value());
  EXPECT_TRUE(fake->disposed());
  // The layer is released before lumen is disposed, while the stage is still there.
  layer.reset();
  lumen->dispose();
}

TEST_F(StoneWrapperTest, DisposingTwiceDisposesOnce) {
  board({"R"});
  stone(0, 0)->netLevel = 1;
  auto view = layer->addStone(stone(0, 0));
  ASSERT_EQ(layer->netLayer()->blockerCount(), 1u);
  // Disposing the wrapper directly also takes its overlay out of the net layer and clears its
  // stone, so the second call below has to cope with a null stone.
  view->dispose();
  EXPECT_EQ(layer->netLayer()->blockerCount(), 0u);
  EXPECT_EQ(view->stone(), nullptr);
  view->dispose();
  EXPECT_TRUE(view->disposed());
}

}  // namespace
}  // namespace stonelayertest
