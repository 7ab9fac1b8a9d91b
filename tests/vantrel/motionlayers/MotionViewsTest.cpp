// The motion lines' views: the portal entrance with its count of keys, its
// opening, the finishes' effect clips, and the layer's entry points.
#include <gtest/gtest.h>

#include <string>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/text/TextField.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/motion/CatsMotionFinishView.h"
#include "vantrel/graphics/layers/motion/CatsMotionPortalInView.h"
#include "vantrel/graphics/layers/motion/MotionFinishView.h"
#include "vantrel/graphics/layers/motion/MotionPortalInView.h"
#include "vantrel/graphics/layers/motion/MotionPortalOutView.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::Direction;
using vantrel::graphics::layers::MotionLayer;
using vantrel::graphics::layers::fastArmatureOf;
using namespace vantrel::graphics::layers::motion;

std::string clipOf(const MotionView& view) { return view.clip() ? view.clip()->id() : std::string(); }

// The display in the first slot of a bone of the view's clip.
const void* slotDisplay(const MotionView& view, const std::string& bone) {
  auto* armature = fastArmatureOf(view.clip());
  auto* found = armature ? armature->getBone(bone) : nullptr;
  return found && found->slot() ? found->slot()->display() : nullptr;
}

class MotionViewTest : public ::testing::Test {
 protected:
  demoboard::Graphics graphics;
};

TEST_F(MotionViewTest, APortalEntranceShowsTheKeysStillNeededOnItsShutClip) {
  struct Case {
    int keys;
    const char* text;
    const char* clip;
  };
  for (const Case& c : {Case{3, "3", "motion_portal_in_lvl_1"}, Case{1, "1", "motion_portal_in_lvl_1"},
                        Case{0, "", "motion_portal_in_lvl_0"}}) {
    auto view = std::make_shared<MotionPortalInView>();
    view->setLevel(c.keys);
    view->initialise();
    EXPECT_EQ(clipOf(*view), c.clip) << c.keys;
    ASSERT_NE(view->textField(), nullptr);
    EXPECT_EQ(view->textField()->text(), c.text) << c.keys;
    EXPECT_FLOAT_EQ(view->textField()->fontSize(), 24);
    // The shut clip carries the count in the slot of its text bone.
    if (c.keys > 0) {
      EXPECT_EQ(slotDisplay(*view, "textConteiner"), view->textField()) << c.keys;
    }
    view->dispose();
  }
  // The title's entrance: a smaller white count in the slot "29".
  auto cats = std::make_shared<CatsMotionPortalInView>();
  cats->setLevel(2);
  cats->initialise();
  ASSERT_NE(cats->textField(), nullptr);
  EXPECT_EQ(cats->textField()->text(), "2");
  EXPECT_FLOAT_EQ(cats->textField()->fontSize(), 20);
  EXPECT_EQ(cats->textField()->color(), 0xFFFFFFu);
  EXPECT_EQ(slotDisplay(*cats, "29"), cats->textField());
  cats->dispose();
}

// An entrance that counts its openings.
struct CountingPortal : MotionPortalInView {
  void pauseExplode() override {
    ++openings;
    MotionPortalInView::pauseExplode();
  }
  int openings = 0;
};

TEST_F(MotionViewTest, TwoExplosionsAtAPortalEntranceWithinATenthOfASecondOpenItOnce) {
  auto view = std::make_shared<CountingPortal>();
  view->setLevel(1);
  view->initialise();
  EXPECT_EQ(view->explode(), 0);
  graphics.step(0.05f);
  view->setLevel(0);
  view->explode();
  graphics.step(0.08f);
  EXPECT_EQ(view->openings, 0);
  graphics.step(0.05f);
  EXPECT_EQ(view->openings, 1);
  EXPECT_EQ(clipOf(*view), "motion_portal_in_destroy_lvl_0");
  // The open idle clip comes back 0.2 s before the opening ends.
  graphics.step(1.0f / 60, 60);
  EXPECT_EQ(view->openings, 1);
  EXPECT_EQ(clipOf(*view), "motion_portal_in_lvl_0");
  EXPECT_EQ(view->textField()->text(), "");
  view->dispose();
}

TEST_F(MotionViewTest, FinishEffectsPlayTheVariantOfTheStonesEffectThenTheIdleClipReturns) {
  auto cats = std::make_shared<CatsMotionFinishView>();
  cats->initialise();
  EXPECT_EQ(clipOf(*cats), "motion_finish");
  cats->updateEffect("effect_motion_2");
  const float length = cats->finishEffect(Direction::TOP_LEFT);
  EXPECT_GT(length, 0.1f);
  EXPECT_EQ(clipOf(*cats), "motion_finish_top_left_effect_2");
  EXPECT_EQ(cats->numChildren(), 1);
  graphics.step(1.0f / 60, static_cast<int>(length * 60) + 2);
  EXPECT_EQ(clipOf(*cats), "motion_finish");

  auto plain = std::make_shared<MotionFinishView>();
  plain->initialise();
  plain->updateEffect("effect_motion_2");
  for (const Direction* direction : {Direction::TOP_LEFT, Direction::BOTTOM}) {
    plain->finishEffect(direction);
    EXPECT_EQ(clipOf(*plain), "motion_finish_effect_2");
  }
  // Effects of other kinds have no variant.
  plain->updateEffect("effect_energy");
  EXPECT_EQ(plain->typePostfix(), "");
  cats->dispose();
  plain->dispose();
}

TEST_F(MotionViewTest, PortalsStandHalfACellTowardsTheirSide) {
  auto exit = std::make_shared<MotionPortalOutView>();
  exit->x(96);
  exit->y(96);
  exit->setPivot(Direction::LEFT);
  exit->initialise();
  EXPECT_FLOAT_EQ(exit->x(), 64);
  EXPECT_FLOAT_EQ(exit->y(), 96);
  EXPECT_EQ(clipOf(*exit), "motion_portal_out");
  // The effect's clip comes from the list its id draws from (shared with
  // other ids, and warm when the graphics warmed it).
  using vantrel::graphics::pools::EffectsPool;
  const std::size_t idle = EffectsPool::idleCount("motion_portal_out_effect_5");
  exit->updateEffect("effect_motion_5");
  EXPECT_GT(exit->portalEffect(), 0);
  EXPECT_EQ(clipOf(*exit), "motion_portal_out_effect_5");
  // The idle clip comes back on top of the effect, which plays out alone
  // and then goes back to its pool.
  graphics.step(1.0f / 60, 60);
  EXPECT_EQ(clipOf(*exit), "motion_portal_out");
  EXPECT_EQ(exit->numChildren(), 1);
  EXPECT_EQ(EffectsPool::idleCount("motion_portal_out_effect_5"), idle == 0 ? 1 : idle);
  exit->dispose();
  EXPECT_EQ(exit->clip(), nullptr);
}

TEST(MotionViewsWithoutGraphics, ViewsWithoutTheirClipsKeepTheirStateAndPlayNothing) {
  // Headless play loads no graphics: the views keep their bookkeeping.
  host::headless::HeadlessEngine engine;
  auto view = std::make_shared<MotionPortalInView>();
  view->setLevel(2);
  view->initialise();
  EXPECT_EQ(view->clip(), nullptr);
  EXPECT_EQ(view->portalEffect(), 0);
  EXPECT_EQ(view->level(), 2);
  EXPECT_EQ(view->textField(), nullptr);
  view->dispose();
}

}  // namespace
