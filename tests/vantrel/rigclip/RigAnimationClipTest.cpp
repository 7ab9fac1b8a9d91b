// Skeletal clips played from the demo pack: the common clips of the
// "COMMON" bundle (read through the bundle's own zip) and the tutorial hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "content/tools/rig/RigSource.h"
#include "display/animation/Juggler.h"
#include "display/support/LumenScene.h"
#include "display/textures/LumenTexture.h"
#include "foundation/errors/Error.h"
#include "vantrel/game/timeline/actions/StartBoostersReleaseAction.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/TextureLoadHelper.h"
#include "vantrel/loader/ZipAssetWrapper.h"

namespace {

namespace fs = std::filesystem;
using vantrel::loader::ExtLumenFactory;
using vantrel::loader::RigAnimationClip;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> bytesOf(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

struct Clips : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<ExtLumenFactory> common = std::make_shared<ExtLumenFactory>();
  std::shared_ptr<ExtLumenFactory> hand = std::make_shared<ExtLumenFactory>();

  void SetUp() override {
    vantrel::loader::ZipAssetWrapper zip(readFile(fs::path(M3_TEST_CONTENT_DIR) / "lumenLibs" / "common.zip"));
    std::shared_ptr<lumen::textures::LumenTexture> texture;
    vantrel::loader::TextureLoadHelper::loadTexture(zip, "texture", [&](auto t) { texture = std::move(t); });
    ASSERT_TRUE(texture);
    common->gfxParseFiles(bytesOf(zip.getBytes("skeleton.amf3")), bytesOf(zip.getBytes("texture.amf3")), texture);
    ASSERT_TRUE(common->getSkeletonData("common"));
    ASSERT_TRUE(hand->loadSkeletonFiles((fs::path(M3_TEST_CONTENT_DIR) / "skeletons").string(), "HelperHand"))
        << hand->loadError();
  }
  void TearDown() override {
    common->dispose();
    hand->dispose();
  }

  std::shared_ptr<RigAnimationClip> clip(const std::shared_ptr<ExtLumenFactory>& factory, const std::string& name,
                                         bool onStage = true) {
    auto c = std::make_shared<RigAnimationClip>();
    EXPECT_TRUE(c->initialize(factory, name)) << name;
    if (onStage) scene.root->addChild(c);
    return c;
  }
  // Frames of 1/60 s on the display clock.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) scene.frame(1.0 / 60.0);
  }
};

TEST_F(Clips, NamedAnimationsTakeTheTimeTheirDataGives) {
  struct Case {
    bool commonClip;
    const char* armature;
    const char* animation;
    float seconds;  // frames / frame rate
    int animations;
  } cases[] = {
      {true, "winStar", "winStar_start", 12.0f / 24, 2}, {true, "winStar", "winStar", 36.0f / 24, 2},
      {true, "rewardBadge", "appear", 18.0f / 24, 2},    {true, "rewardBadge", "idle", 30.0f / 24, 2},
      {true, "sparkle", "idle", 16.0f / 24, 1},          {false, "HelperHand", "idle", 60.0f / 30, 17},
      {false, "HelperHand", "tap", 24.0f / 30, 17},       {false, "HelperHand", "move", 40.0f / 30, 17},
      {false, "HelperHand", "swipe_left", 40.0f / 30, 17},
  };
  for (const Case& c : cases) {
    auto played = clip(c.commonClip ? common : hand, c.armature);
    EXPECT_EQ(played->name(), c.armature);
    EXPECT_EQ(played->behaviorsCount(), c.animations) << c.armature;
    EXPECT_FALSE(played->isInJuggler());
    played->gotoAndPlay(c.animation);
    EXPECT_TRUE(played->isInJuggler());
    EXPECT_EQ(played->getCurrentState(), c.animation);
    EXPECT_EQ(played->lastAnimationPlayed(), c.animation);
    // Durations are kept in whole milliseconds.
    EXPECT_NEAR(played->totalTime(), c.seconds, 1e-3) << c.armature << " " << c.animation;
    run(12);
    EXPECT_NEAR(played->currentTime(), 0.2f, 0.02f) << c.armature << " " << c.animation;
    played->removeFromParent(true);
  }
}

// Every named animation of every demo skeleton, against its readable source:
// duration in frames over the skeleton's frame rate; one-shot animations
// complete (and call back once), looping ones play on.
TEST_F(Clips, EveryDemoAnimationTakesTheTimeItsSourceGives) {
  int animations = 0;
  for (const auto& entry : fs::directory_iterator(M3_TEST_SKELETON_SOURCES)) {
    if (entry.path().extension() != ".rig") continue;
    const auto source = contenttools::readRigSourceFile(entry.path().string());
    if (source.all("armature").empty()) continue;
    auto factory = std::make_shared<ExtLumenFactory>();
    ASSERT_TRUE(factory->loadSkeletonFiles((fs::path(M3_TEST_CONTENT_DIR) / "skeletons").string(),
                                           entry.path().stem().string()))
        << factory->loadError();
    const double frameRate = source.number("frameRate", 24);
    for (const auto* armature : source.all("armature")) {
      auto played = clip(factory, armature->name);
      for (const auto* animation : armature->all("animation")) {
        SCOPED_TRACE(armature->name + " " + animation->name);
        int calls = 0;
        played->gotoAndPlay(animation->name, RigAnimationClip::OWN_PLAY_TIMES, [&] { ++calls; });
        EXPECT_NEAR(played->totalTime(), animation->number("duration", 0) / frameRate, 1e-3);
        // A pose of one frame plays once whatever its play count says.
        const bool once = animation->number("loop", 0) == 1 || animation->number("duration", 0) == 1;
        // Long enough for the fade-in and the animation, twice over.
        for (int i = 0; i < 4 && calls == 0; ++i) played->advanceTime(played->totalTime() + 0.35f);
        EXPECT_EQ(calls, once ? 1 : 0);
        ++animations;
      }
      played->removeFromParent(true);
    }
    factory->dispose();
  }
  EXPECT_GT(animations, 100);
}

TEST_F(Clips, AGivenDurationStretchesTheAnimationAndItsCallback) {
  auto badge = clip(common, "rewardBadge");
  int calls = 0;
  badge->gotoAndPlayFade("appear", 0, 1.5f, 1, [&] { ++calls; });
  EXPECT_NEAR(badge->totalTime(), 1.5f, 1e-3);
  run(84);  // 1.4 s
  EXPECT_EQ(calls, 0);
  run(12);
  EXPECT_EQ(calls, 1);
}

TEST_F(Clips, AnEmptyNamePlaysTheFirstAnimation) {
  auto badge = clip(common, "rewardBadge");
  badge->gotoAndPlay("");
  EXPECT_EQ(badge->getCurrentState(), "appear");
  EXPECT_EQ(badge->lastAnimationPlayed(), "");
}

TEST_F(Clips, TheCompletionCallbackRunsOnceAtTheFirstCompleteAdvance) {
  auto badge = clip(common, "rewardBadge");
  int calls = 0;
  float timeAtCall = 0;
  badge->gotoAndPlay("appear", 1, [&] {
    ++calls;
    timeAtCall = badge->currentTime();
  });
  run(90);  // a fade-in and 0.75 s of animation, then more frames
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(timeAtCall, 0.75f, 1e-3);

  // A second play before completion replaces the callback; one without a
  // callback removes it.
  int first = 0, second = 0;
  badge->gotoAndPlay("appear", 1, [&] { ++first; });
  badge->gotoAndPlay("appear", 1, [&] { ++second; });
  run(90);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  badge->gotoAndPlay("appear", 1, [&] { ++first; });
  badge->gotoAndPlay("appear", 1);
  run(90);
  EXPECT_EQ(first, 0);

  // A callback may start the next animation with a callback of its own.
  int chained = 0;
  badge->gotoAndPlay("appear", 1, [&] {
    badge->gotoAndPlay("idle", 1, [&] { ++chained; });
  });
  run(90);
  EXPECT_EQ(badge->getCurrentState(), "idle");
  EXPECT_EQ(chained, 0);
  run(120);
  EXPECT_EQ(chained, 1);
}

TEST_F(Clips, IntroThenLoop) {
  auto star = clip(common, "winStar");
  star->playIntroAndLoop();
  EXPECT_EQ(star->getCurrentState(), "winStar_start");
  run(40);  // past the 0.5 s intro
  EXPECT_EQ(star->getCurrentState(), "winStar");
  EXPECT_NEAR(star->totalTime(), 1.5f, 1e-3);
  run(200);  // the loop plays on
  EXPECT_EQ(star->getCurrentState(), "winStar");
  EXPECT_FALSE(star->armature()->animation()->isComplete());

  // The loop's name can differ from the armature's.
  auto named = clip(common, "winStar");
  named->animationName("winStar");
  EXPECT_EQ(named->animationName(), "winStar");
  named->playIntroAndLoop();
  EXPECT_EQ(named->getCurrentState(), "winStar_start");

  // Taken off the stage during the intro: the loop does not start.
  auto gone = clip(common, "winStar");
  gone->playIntroAndLoop();
  gone->removeFromParent();
  run(40);
  EXPECT_EQ(gone->getCurrentState(), "winStar_start");

  // Without an intro animation nothing plays at all.
  auto badge = clip(common, "rewardBadge");
  badge->playIntroAndLoop();
  EXPECT_EQ(badge->getCurrentState(), "");
  EXPECT_FALSE(badge->isInJuggler());
  badge->animationName("idle");
  badge->playIntroAndLoop();
  EXPECT_EQ(badge->getCurrentState(), "");
}

TEST_F(Clips, BoneContainers) {
  auto badge = clip(common, "rewardBadge");
  badge->gotoAndPlay("idle");
  run(1);
  // A slot showing an image: a container takes the image's place.
  auto* label = badge->getBoneSlot("label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(badge->getBoneSlot("label"), label);
  EXPECT_FALSE(label->treeSortingEnabled());
  EXPECT_EQ(badge->armature()->getSlot("label")->display(), label);
  EXPECT_EQ(label->parent(), badge->armature()->display());

  // A bone without a slot gets one named after it; the container sits in
  // the slot's display, which follows the bone's parent.
  auto* icon = badge->getBoneSlot("icon");
  ASSERT_NE(icon, nullptr);
  rig::fast::FastSlot* created = badge->armature()->getSlot("icon_created");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(icon->parent(), created->display());
  EXPECT_EQ(created->display()->parent(), badge->armature()->display());
  EXPECT_EQ(badge->getBoneSlot("icon"), icon);

  // The container moves with its bone: "idle" lifts the badge by 4.
  run(36);
  const float lifted = label->y();
  badge->gotoAndPlay("idle", -99999);
  run(8);
  EXPECT_NE(label->y(), lifted);

  EXPECT_EQ(badge->getBoneSlot("nose"), nullptr);
}

TEST_F(Clips, ChildArmatures) {
  auto badge = clip(common, "rewardBadge");
  rig::fast::FastArmature* shine = badge->getChildArmature("shine");
  ASSERT_NE(shine, nullptr);
  EXPECT_TRUE(shine->animation()->hasAnimation("idle"));
  EXPECT_THROW(badge->getChildArmature("back"), foundation::errors::Error);
  EXPECT_THROW(badge->getChildArmature("icon"), foundation::errors::Error);
  EXPECT_THROW(badge->getChildArmature("nose"), foundation::errors::Error);
}

TEST_F(Clips, BuildsPartialAndMeshArmaturesAndRefusesUnknownOnes) {
  RigAnimationClip missing;
  EXPECT_FALSE(missing.initialize(common, "nothing"));
  EXPECT_EQ(missing.armature(), nullptr);
  EXPECT_EQ(missing.behaviorsCount(), 0);

  const std::vector<std::string> onlyTap{"tap"};
  auto partial = std::make_shared<RigAnimationClip>();
  ASSERT_TRUE(partial->initialize(hand, "HelperHand", foundation::Value(), &onlyTap));
  EXPECT_TRUE(partial->armature()->isPartial());
  partial->gotoAndPlay("tap");
  EXPECT_NEAR(partial->totalTime(), 0.8f, 1e-3);

  auto mesh = std::make_shared<RigAnimationClip>();
  ASSERT_TRUE(mesh->initialize(hand, "HelperHand", foundation::Value(), nullptr, true));
  EXPECT_EQ(mesh->armature()->displayType, 1);
}

TEST_F(Clips, DestroyStopsTheClockAndDisposesTheArmature) {
  auto star = clip(common, "winStar");
  int calls = 0;
  star->gotoAndPlay("winStar_start", 1, [&] { ++calls; });
  auto* juggler = lumen::animation::Juggler::current();
  ASSERT_NE(juggler, nullptr);
  EXPECT_TRUE(juggler->contains(star.get()));
  star->destroy();
  EXPECT_FALSE(juggler->contains(star.get()));
  EXPECT_FALSE(star->isInJuggler());
  EXPECT_EQ(star->armature(), nullptr);
  EXPECT_EQ(star->behaviorsCount(), 0);
  EXPECT_EQ(star->totalTime(), 0);
  star->advanceTime(1);
  star->destroy();
  run(40);
  EXPECT_EQ(calls, 0);
  EXPECT_THROW(star->gotoAndPlay("winStar"), foundation::errors::Error);

  // Disposing the parent destroys the clip the same way.
  auto badge = clip(common, "rewardBadge");
  badge->gotoAndPlay("idle");
  scene.root->removeChildren(0, -1, true);
  EXPECT_EQ(badge->armature(), nullptr);
  EXPECT_FALSE(juggler->contains(badge.get()));

  RigAnimationClip clickable;
  EXPECT_TRUE(clickable.touchGroup);
  clickable.setClickable(false);
  EXPECT_FALSE(clickable.touchable);
}

// The start boosters' clip: every animation its steps ask for, the bones
// that carry the boosters, and no animation longer than the step it plays in
// (the boosters' times are fixed; the clip must fit them).
TEST_F(Clips, TheBoostersClipFitsTheBoostersFixedTimes) {
  using Release = vantrel::game::timeline::actions::StartBoostersReleaseAction;
  auto played = clip(common, "BoostersStart");
  ASSERT_TRUE(played->armature());
  for (const char* bone : {"1", "2", "3"}) EXPECT_TRUE(played->armature()->getSlot(bone)) << bone;
  const std::pair<std::string, float> fits[] = {
      {"start", Release::START_TIME}, {"show1", Release::SHOW_TIMES[0]}, {"show2", Release::SHOW_TIMES[1]},
      {"show3", Release::SHOW_TIMES[2]}, {"cycleIn1", Release::CYCLE_IN}, {"cycleIn2", Release::CYCLE_IN},
      {"cycleIn3", Release::CYCLE_IN}, {"cycleOut1", Release::CYCLE_OUT}, {"cycleOut2", Release::CYCLE_OUT},
      {"cycleOut3", Release::CYCLE_OUT}, {"end", Release::PAUSE}};
  EXPECT_EQ(played->behaviorsCount(), static_cast<int>(std::size(fits)));
  for (const auto& [name, most] : fits) {
    played->gotoAndPlay(name);
    EXPECT_EQ(played->getCurrentState(), name);
    EXPECT_GT(played->totalTime(), 0.f) << name;
    EXPECT_LE(played->totalTime(), most + 1e-3f) << name;
  }
  played->removeFromParent(true);
}

}  // namespace
