// The swap booster's character: its clip flies in, picks up the view on the
// right cell, then the one on the left, swaps at the midpoint and drops both,
// which land on their stones' new cells before the model ends the swap;
// the callback runs once, when both have landed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/support/RigBundle.h"
#include "vantrel/animators/AnimatorsFixture.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/timeline/actions/PersonageBunusSwapAction.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace {

using vantrel::game::timeline::actions::PersonageBunusSwapAction;

// Every animation lasts 0.6 s: played at their own pace the steps before
// the drop would take far longer than the swap's 1.8 s.
const char* kSwapKit = R"(skeleton boosterSwap frameRate=10 version=1.0 transforms=local
image hand shape=circle color=#ffffff w=8 h=8
armature BoosterSwap
bone root
bone 1 parent=root x=-20 y=10
bone 2 parent=root x=20 y=10
skin default
slot 1 parent=1 z=0
display hand type=image pX=4 pY=4
slot 2 parent=2 z=1
display hand type=image pX=4 pY=4
animation PauseRight duration=6 loop=1
animation Right duration=6 loop=1
animation PauseLeft duration=6 loop=1
animation Left duration=6 loop=1
animation PauseCenter duration=6 loop=1
animation Swap duration=6 loop=1
animation End duration=6 loop=1
)";

bool inside(const lumen::display::DisplayObject* view, const lumen::display::DisplayObject* clip) {
  for (const lumen::display::DisplayObject* p = view->parent(); p; p = p->parent())
    if (p == clip) return true;
  return false;
}

struct Watched : PersonageBunusSwapAction {
  using PersonageBunusSwapAction::PersonageBunusSwapAction;
  void completeAnimation() override {
    if (onComplete) onComplete();
    PersonageBunusSwapAction::completeAnimation();
  }
  std::function<void()> onComplete;
};

class CharacterSwap : public animatortest::AnimatorsTest {
 protected:
  void SetUp() override {
    AnimatorsTest::SetUp();
    common = std::make_shared<vantrel::loader::ExtLumenFactory>();
    common->readGfxObkect(animtest::bundleFromSource(kSwapKit));
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(common);
    vantrel::loader::AssetManager::addLibrary("COMMON", library);
  }
  void TearDown() override {
    vantrel::loader::AssetManager::removeLibrary("COMMON");
    AnimatorsTest::TearDown();
  }
  std::shared_ptr<vantrel::loader::ExtLumenFactory> common;
};

TEST_F(CharacterSwap, TheClipCarriesBothViewsToTheirNewCellsAndLandsThemInTime) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;  // as the booster hands them over
  };
  const Case cases[] = {
      {"far apart in a row, the left one first", 0, 0, 3, 0},
      {"the right one first", 3, 1, 0, 0},
      {"one column: the second given is the right one", 1, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewsOf({"RGBY", "BYRG", "RGBY"});
    auto one = stone(c.x1, c.y1), two = stone(c.x2, c.y2);
    vantrel::graphics::StoneWrapper* viewOfOne = &view(c.x1, c.y1);
    vantrel::graphics::StoneWrapper* viewOfTwo = &view(c.x2, c.y2);
    table->swapStones(one, two);  // the model swaps first
    auto swap = std::make_shared<Watched>(one, two);
    swap->factory = &level;

    std::vector<std::string> phases;
    int completions = 0, landedAtFrame = -1, frame = 0;
    swap->onComplete = [&] {
      ++completions;
      landedAtFrame = frame;
      for (const auto& [v, s] : {std::pair{viewOfOne, one}, std::pair{viewOfTwo, two}}) {
        EXPECT_NEAR(v->x(), centre(s->posX()), 0.5f) << "on its new cell when the callback runs";
        EXPECT_NEAR(v->y(), centre(s->posY()), 0.5f);
      }
    };
    int callbacks = 0;
    swap->makeAnimation([&] { ++callbacks; });
    ASSERT_TRUE(swap->clip());
    EXPECT_LT(swap->timeScale(), 1.f) << "steps shortened to fit";
    const bool oneIsRight = c.x2 > c.x1;  // one stands on x2 now
    EXPECT_EQ(swap->rightStone(), oneIsRight ? one : two);
    vantrel::graphics::StoneWrapper* pickedFirst = oneIsRight ? viewOfTwo : viewOfOne;  // still on the right cell
    vantrel::loader::RigAnimationClip* clip = swap->clip();
    vantrel::graphics::StoneWrapper* pickedSecond = pickedFirst == viewOfOne ? viewOfTwo : viewOfOne;
    // Who the clip carries while it flies to the left cell, and at the swap.
    std::string carried;
    for (; frame < 300; ++frame) {
      if (swap->clip() && (phases.empty() || phases.back() != clip->lastAnimationPlayed())) {
        phases.push_back(clip->lastAnimationPlayed());
        if (phases.back() == "PauseLeft" || phases.back() == "Swap")
          carried += std::string(inside(pickedFirst, clip) ? "1" : "-") + (inside(pickedSecond, clip) ? "2 " : "- ");
      }
      step(0.01f);
    }
    EXPECT_EQ(carried, "1- 12 ") << "the view on the right cell first, then the other";
    EXPECT_EQ(phases, (std::vector<std::string>{"PauseRight", "Right", "PauseLeft", "Left", "PauseCenter", "Swap", "End"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_LE(landedAtFrame, 171) << "down before the model ends the swap at 1.8 s";
    EXPECT_LE(swap->landingTime(), PersonageBunusSwapAction::SWAP_TIME - PersonageBunusSwapAction::LANDING_MARGIN + 1e-4f);
    EXPECT_FALSE(swap->clip()) << "the clip leaves after its flight off";
  }
}

}  // namespace
