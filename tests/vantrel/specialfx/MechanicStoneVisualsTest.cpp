// The mechanic stones' visuals in their states: the level picture, the
// destroy animation by level and the picture left after it, the craft's
// idle play, the inkwell's spread, the magic ball's friend and the ice
// cream's idle and hint.
#include <cmath>
#include <functional>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/gfx/MechanicStoneGfx.h"
#include "vantrel/specialfx/SpecialFxFixture.h"

namespace specialfxtest {
namespace {

namespace gfx = vantrel::graphics::gfx;

class MechanicStoneVisuals : public SpecialFxTest {
 protected:
  // The level is set before beginCreate, so the visual is created at that level. Keeping it in
  // shown lets TearDown destroy it.
  template <class T>
  std::shared_ptr<T> show(int level) {
    auto visual = std::make_shared<T>();
    visual->setLevel(level);
    visual->beginCreate();
    shown.push_back(visual);
    return visual;
  }
  // The visuals are destroyed before the base teardown, which removes the library and then tears
  // down the graphics beneath them.
  void TearDown() override {
    for (auto& v : shown) v->destroy();
    shown.clear();
    SpecialFxTest::TearDown();
  }
  std::vector<std::shared_ptr<gfx::ArmatureGfx>> shown;
};

TEST_F(MechanicStoneVisuals, EachLevelShowsItsPictureAndExplodesWithItsOwnAnimation) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<gfx::ArmatureMultilevelGfx>()> make;
    std::string picture, destroy, layer;
  };
  const std::string bottom = "layer_field_stone_bottom", middle = "layer_field_stone_middle";
  // Each make is a function, so a visual is created only inside the loop, under the trace that
  // names its case.
  const Case cases[] = {
      {"craft 2", [&] { return show<gfx::CraftGfx>(2); }, "craftLvl2", "craftDestroyLvl2", bottom},
      {"fish 0", [&] { return show<gfx::FishGfx>(0); }, "", "iceCubeDestroyFishLvl1", bottom},
      {"fish 3", [&] { return show<gfx::FishGfx>(3); }, "iceCubeLvl3", "iceCubeDestroyFishLvl3", bottom},
      {"horn 2", [&] { return show<gfx::HornGfx>(2); }, "ruporLvl2", "ruporLvl2Destroy", bottom},
      {"inkwell 1", [&] { return show<gfx::InkwellGfx>(1); }, "inkwellLvl1", "inkwellDestroyLvl1", middle},
      {"magic ball 2", [&] { return show<gfx::MilkGfx>(2); }, "MagicBallIdleLvl2", "MagicBallDestroyLvl2", ""},
      {"magic ball 0", [&] { return show<gfx::MilkGfx>(0); }, "", "MagicBallDestroyLvl1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto visual = c.make();
    ASSERT_NE(visual->armatureObject(), nullptr);
    // An empty picture means that no animation name is demanded. Fish and magic ball at level 0
    // still have a destroy animation, the one named for level 1.
    if (!c.picture.empty()) { EXPECT_EQ(visual->currentAnimation(), c.picture); }
    EXPECT_EQ(visual->explodeName(), c.destroy);
    EXPECT_EQ(visual->defaultLayer(), c.layer);
  }
}

TEST_F(MechanicStoneVisuals, AfterItsDestroyAnimationAStoneShowsThePictureOfTheLevelItKept) {
  auto craft = show<gfx::CraftGfx>(2);
  craft->explode();
  EXPECT_EQ(craft->currentAnimation(), "craftDestroyLvl2");
  // The level changes while the destroy animation is still playing. That animation has 6 frames at
  // 10 a second, so the 0.6 s run below reaches its end, and only then is the picture for level 1
  // expected.
  craft->setLevel(1);
  run(0.6f);
  EXPECT_EQ(craft->currentAnimation(), "craftLvl1");
  auto horn = show<gfx::HornGfx>(1);
  horn->explode();
  // Level 0 has no picture to switch to, so the finished destroy animation stays the current one.
  horn->setLevel(0);
  run(0.6f);
  EXPECT_EQ(horn->currentAnimation(), "ruporLvl1Destroy") << "nothing left to show";
  EXPECT_TRUE(std::isnan(horn->playAnimation(gfx::PlayAnimationData("Wave", 0)))) << "the wave is the effect's";
}

TEST_F(MechanicStoneVisuals, TheCraftsIdlePlayWaitsForItsDestroyAndForItsPicture) {
  auto craft = show<gfx::CraftGfx>(2);
  // craftLvl2 has 8 frames at 10 a second, which gives 0.8 s.
  EXPECT_NEAR(craft->playEffect(), 0.8, 1e-4) << "its level picture's length";
  craft->explode();
  EXPECT_EQ(craft->playEffect(), 0) << "while it is destroyed";
  // Lets the 0.6 s destroy animation finish, so that the next zero can come only from the visual
  // being hidden.
  run(0.6f);
  craft->setGfxVisible(false);
  EXPECT_EQ(craft->playEffect(), 0) << "while hidden";
  auto clone = std::dynamic_pointer_cast<gfx::CraftGfx>(craft->clone());
  ASSERT_NE(clone, nullptr);
  // The copy was not made by show, so it is added by hand to be destroyed in TearDown.
  shown.push_back(clone);
  EXPECT_EQ(clone->level(), 2);
}

TEST_F(MechanicStoneVisuals, ASecondSpreadWhileTheInkwellSpreadsIsIgnored) {
  auto inkwell = show<gfx::InkwellGfx>(1);
  inkwell->playOnceAnimation();
  EXPECT_TRUE(inkwell->spreading());
  EXPECT_EQ(inkwell->currentAnimation(), "inkwellSpreadLvl1");
  // The spread lasts 7 frames, or 0.7 s. The second call comes at 0.3 s and the check at 0.8 s: a
  // restarted spread would run until 1.0 s and still be going, while the first one has ended.
  run(0.3f);
  inkwell->playOnceAnimation();
  run(0.5f);
  EXPECT_FALSE(inkwell->spreading());
  EXPECT_EQ(inkwell->currentAnimation(), "inkwellLvl1") << "back to its level picture after one spread";
}

TEST_F(MechanicStoneVisuals, AMagicBallShowsItsFriendOnlyAboveLevelZero) {
  std::shared_ptr<lumen::textures::LumenTexture> texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(50, 50, std::vector<std::uint8_t>(50 * 50 * 4, 255))));
  // Built without show, because the friend has to be set before beginCreate runs.
  auto ball = std::make_shared<gfx::MilkGfx>();
  shown.push_back(ball);
  ball->setFriend(texture);
  ball->setLevel(0);
  ball->beginCreate();
  EXPECT_EQ(ball->friendImage(), nullptr);
  ball->setLevel(2);
  ball->beginCreate();
  ASSERT_NE(ball->friendImage(), nullptr);
  EXPECT_EQ(ball->getChildIndex(ball->friendImage()), 0) << "under the armature";
  // The texture is 50 pixels wide but is shown at 38, so the size comes from the visual and not
  // from the picture.
  EXPECT_FLOAT_EQ(ball->friendImage()->width(), 38);
  EXPECT_FLOAT_EQ(ball->friendImage()->x(), -18);
  EXPECT_FLOAT_EQ(ball->friendImage()->y(), -22);
  auto clone = std::dynamic_pointer_cast<gfx::MilkGfx>(ball->clone());
  shown.push_back(clone);
  ASSERT_NE(clone->friendImage(), nullptr) << "the copy shows the same friend";
  // Lowering the level is enough to remove the friend; beginCreate is not called again here.
  ball->setLevel(0);
  EXPECT_EQ(ball->friendImage(), nullptr);
}

TEST_F(MechanicStoneVisuals, TheIceCreamPlaysItsIdleAndReturnsToItsPictureOnAHint) {
  auto ice = show<gfx::IceCreamGfx>(1);
  EXPECT_EQ(ice->currentAnimation(), "iceCreamStone");
  // The idle has 12 frames at 10 a second, so playEffect returns 1.2 s, and it has also switched
  // the current animation by the time it returns.
  EXPECT_NEAR(ice->playEffect(), 1.2, 1e-4);
  EXPECT_EQ(ice->currentAnimation(), "iceCreamStoneIdle");
  // No frame is run in between, so the hint has to break off the idle at once instead of waiting
  // for its end.
  ice->onPlayHint();
  EXPECT_EQ(ice->currentAnimation(), "iceCreamStone");
  EXPECT_EQ(ice->explodeDuration(), 0) << "no destroy animation";
}

}  // namespace
}  // namespace specialfxtest
