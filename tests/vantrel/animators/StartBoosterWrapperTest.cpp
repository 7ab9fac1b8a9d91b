// The start boosters' clip holder keeps the clip at the screen's bottom
// left in its parent's scale.
#include <gtest/gtest.h>

#include <memory>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/graphics/wrapperAnimators/StartBoosterAnimationWrapper.h"

namespace {

TEST(StartBoosterWrapper, TheClipStandsAtTheStagesFootInItsParentsScale) {
  // Declared first and so destroyed last: the engine outlives the sprites made after it.
  host::headless::HeadlessEngine engine;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  ASSERT_NE(lumen::display::Stage::globalStage, nullptr);
  // The parent's scale of 2 halves this in local units: 480 / 2 = 240, the y expected of the clip.
  lumen::display::Stage::globalStage->stageHeight = 480;
  auto parent = std::make_shared<lumen::display::Sprite>();
  parent->scaleX(2);
  root->addChild(parent);
  auto clip = std::make_shared<lumen::display::Sprite>();
  // A start away from 0 makes the handler's reset of x visible.
  clip->x(17);
  auto holder = std::make_shared<vantrel::graphics::wrapperAnimators::StartBoosterAnimationWrapper>(clip);
  EXPECT_EQ(clip->parent(), holder.get());
  parent->addChild(holder);
  // Called directly with no event, so the placing is tested without a resize.
  holder->resizeHandler(nullptr);
  EXPECT_FLOAT_EQ(clip->x(), 0);
  EXPECT_FLOAT_EQ(clip->y(), 240);
  holder->dispose();
  lumen->dispose();
}

}  // namespace
