/*
 * Plays the transition animations from the decoded state loader bundle and checks that they
 * finish. The fixture decodes the bundle into a library and runs frames until it is ready. The
 * tests then start an animation with a callback that sets a flag, and advance the juggler in small
 * steps until the flag is set or time runs out. Resize events are sent in between to check how the
 * vehicle follows the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatesFixture.h"
#include "display/display/BaseLayer.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "pollek/states/loadViews/PollekTranslationAnimation.h"
#include "support/DemoFonts.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"

namespace {

using namespace statestest;
using pollek::states::loadViews::PollekCloudsAnimation;
using pollek::states::loadViews::PollekTranslationAnimation;
using vantrel::domain::Transition;

// The demo pack's "lumenLibs/stateLoader.zip", as the title's core loader
// registers it.
struct StateLoaderBundleTest : StatesTest {
  void SetUp() override {
    StatesTest::SetUp();
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder decoder;
    decoder.decode(foundation::Value(testsupport::packFile(M3_TEST_CONTENT_DIR, "lumenLibs/stateLoader.zip")),
                   PollekCloudsAnimation::LIBRARY);
    for (int i = 0; i < 20 && !ready(); ++i) scene.frame();
  }
  void TearDown() override {
    vantrel::loader::AssetManager::reset();
    StatesTest::TearDown();
  }
  static bool ready() {
    auto library = vantrel::loader::AssetManager::getByName(PollekCloudsAnimation::LIBRARY);
    return library && library->isReady();
  }
  // Runs the clock until the flag is set or the seconds are up.
  bool runUntil(const bool& done, float seconds) {
    // Advances in steps of a thirtieth of a second, so 3 seconds is about 90 steps. The flag is
    // taken by reference because the callback sets it during step(); a copy would never change.
    for (float t = 0; t < seconds && !done; t += 1 / 30.f) step(1 / 30.f);
    return done;
  }
};

TEST_F(StateLoaderBundleTest, TheCurtainPlaysEachOfItsAnimationsToTheEnd) {
  ASSERT_TRUE(ready());
  auto curtain = PollekCloudsAnimation::getInstance();
  ASSERT_NE(curtain->back(), nullptr);
  EXPECT_EQ(curtain->back()->name(), "CurtainsAnimation");
  EXPECT_EQ(curtain->back()->parent(), layers->stateLoaderLayer.get());
  using Play = void (PollekCloudsAnimation::*)(PollekCloudsAnimation::Done);
  // Member pointers let one loop run them all. The two transition halves run at 1280 by 720 and
  // again at 1024 by 768, on the same curtain instance.
  const std::vector<std::pair<Play, std::vector<int>>> plays = {
      {&PollekCloudsAnimation::playAppear, {1280, 720}},
      {&PollekCloudsAnimation::playDisappearTransitionStart, {1280, 720}},
      {&PollekCloudsAnimation::playDisappearTransitionEnd, {1280, 720}},
      {&PollekCloudsAnimation::playDisappearTransitionStart, {1024, 768}},
      {&PollekCloudsAnimation::playDisappearTransitionEnd, {1024, 768}},
      {&PollekCloudsAnimation::playDisappear, {1280, 720}},
  };
  for (const auto& [play, size] : plays) {
    resize(size[0], size[1]);
    bool done = false;
    ((*curtain).*play)(PollekCloudsAnimation::Done::lambda([&] { done = true; }));
    EXPECT_TRUE(runUntil(done, 3)) << curtain->back()->lastAnimationPlayed();
  }
}

TEST_F(StateLoaderBundleTest, EachTransportHasItsVehicleAcrossTheBottomOfTheScreen) {
  ASSERT_TRUE(ready());
  for (const Transition* transition : {Transition::SUB, Transition::TRAIN, Transition::BLEEP, Transition::CAR}) {
    SCOPED_TRACE(transition->name);
    auto vehicle = std::make_shared<PollekTranslationAnimation>();
    // From the second transport on, the stage is still 1000 by 700 from the end of the previous
    // pass, so it is set back before measuring.
    resize(1280, 720);
    EXPECT_FLOAT_EQ(vehicle->scaleX(), 1280 / 1200.f);
    EXPECT_FLOAT_EQ(vehicle->y(), 720);
    EXPECT_FLOAT_EQ(vehicle->x(), 0);
    bool done = false;
    ASSERT_TRUE(vehicle->playAnimation(transition, [&] { done = true; }));
    const std::string name = PollekTranslationAnimation::ANIMATION_TRANSLATION().at(transition);
    EXPECT_EQ(vehicle->clip()->lastAnimationPlayed(), name);
    EXPECT_EQ(vehicle->clip()->parent(), vehicle.get());
    resize(720, 1280);
    // The scale is stage width over 1200: 720 / 1200 = 0.6. The y stays on the bottom edge, now
    // 1280.
    EXPECT_FLOAT_EQ(vehicle->scaleY(), 0.6f);
    EXPECT_FLOAT_EQ(vehicle->y(), 1280);
    EXPECT_TRUE(runUntil(done, 3));
    vehicle->dispose();
    resize(1000, 700);  // no longer listening
    // A live listener would have set 1000 / 1200, about 0.83.
    EXPECT_FLOAT_EQ(vehicle->scaleX(), 0.6f);
  }
  // These two have no vehicle, so playAnimation must refuse and leave the clip unset.
  for (const Transition* none : {Transition::NONE, Transition::GRANNY}) {
    PollekTranslationAnimation vehicle;
    EXPECT_FALSE(vehicle.playAnimation(none, [] {}));
    EXPECT_EQ(vehicle.clip(), nullptr);
  }
}

}  // namespace
