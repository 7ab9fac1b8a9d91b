/*
 * Checks the layers that keep touches from the game while dialogs are up, along with the wait
 * screen and the blur behind a window. Blockers come from one manager: the dimming one is shared
 * and counts its uses, and destroy() gives one use back. Fades need time, so the tests run the
 * scene between a call and the alpha or removal they expect. The blur tests read pixels of the
 * captured screenshot, and the last test calls the blur routine directly on small buffers.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "vantrel/app/GameResizer.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Screenshot.h"
#include "host/engine/Texture.h"
#include "support/ErrorText.h"
#include "vantrel/windows/dialogManager/WaitLoader.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerAlpha.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerBlur.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerInvisible.h"
#include "vantrel/windows/dialogManager/blocker/BlockerManager.h"

using vantrel::windows::dialogManager::WaitLoader;
using vantrel::windows::dialogManager::blocker::BlockerLayerBase;

namespace {

struct BlockersTest : dialogtest::DialogTest {
  vantrel::windows::dialogManager::blocker::BlockerManager& blockers() const { return *layers->clickBlocker; }
  // What a touch at the point reaches.
  lumen::display::DisplayObject* hit(float x, float y) const {
    return scene.stage().hitTest(foundation::geom::Point(x, y), true);
  }
  // The stage gets its new size before the event goes out, because listeners lay themselves out,
  // or take a new screenshot, while the event is being dispatched.
  void resize(int w, int h) {
    stage(w, h);
    foundation::events::Event event(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    repository->resizer()->dispatchEvent(event);
  }
};

TEST_F(BlockersTest, TheDimmingBlockerIsSharedByUseCountAndFadesOutAfterTheLastUse) {
  auto first = blockers().createBlocker();
  auto top = blockers().createBlocker();
  EXPECT_EQ(first, top);
  EXPECT_EQ(first->useCount(), 2);
  EXPECT_EQ(first->background()->name(), "dialogModalBackAlpha");
  run(0.5);
  EXPECT_NEAR(first->background()->alpha(), 0.7f, 1e-4);
  // The top window goes first: the dim stays.
  top->destroy();
  run(0.3);
  EXPECT_EQ(first->useCount(), 1);
  EXPECT_NEAR(first->background()->alpha(), 0.7f, 1e-4);
  first->destroy();
  // Shorter than the fade-out, so the blocker is caught part of the way down and can still be
  // taken up again.
  run(0.1);
  EXPECT_LT(first->background()->alpha(), 0.7f);
  // A window made during the fade-out keeps the blocker and fades it back in.
  auto again = blockers().createBlocker();
  EXPECT_EQ(again, first);
  run(0.5);
  EXPECT_NEAR(again->background()->alpha(), 0.7f, 1e-4);
  EXPECT_EQ(blockers().layers().size(), 1u);
  again->destroy();
  run(0.3);
  EXPECT_EQ(blockers().currentVisibleBlocker(), nullptr);
  EXPECT_TRUE(again->destroyed());
  EXPECT_EQ(blockers().numChildren(), 0);
  // Destroyed blockers ignore further calls.
  again->destroy();
  again->updateVisibility(true);
}

TEST_F(BlockersTest, UnlockAllDestroysNewestFirstAndTheDimOnlyLosesOneUse) {
  auto dim = blockers().createBlocker();
  blockers().createBlocker();
  auto touch = blockers().createTransparentBlocker();
  // One pass over three creations but two layers: the touch blocker is destroyed, while the dim,
  // created twice, goes from 2 uses to 1 and stays.
  blockers().unlockAll();
  EXPECT_TRUE(touch->destroyed());
  EXPECT_EQ(dim->useCount(), 1);
  run(0.5);
  EXPECT_EQ(blockers().layers().size(), 1u);
  EXPECT_EQ(blockers().currentVisibleBlocker(), dim.get());
}

TEST_F(BlockersTest, BlockersCoverTheStageWithRoomToSpareAndFollowItsSize) {
  auto touch = blockers().createTransparentBlocker();
  auto* back = touch->background();
  EXPECT_EQ(back->name(), "dialogModalBackInvisible");
  // The background reaches 512 past the stage on each side, which makes it 1024 wider than the
  // 1280 of the stage. After the resize the same margin gives a height of 1200 + 1024 = 2224.
  EXPECT_FLOAT_EQ(back->x(), -512);
  EXPECT_FLOAT_EQ(back->width(), 1280 + 1024);
  resize(800, 1200);
  EXPECT_FLOAT_EQ(back->height(), 1200 + 1024);
  // Invisible, it still takes the touches.
  EXPECT_EQ(hit(400, 600), back);
  touch->destroy();
  EXPECT_EQ(hit(400, 600), nullptr);

  class Bare : public BlockerLayerBase {
   public:
    using BlockerLayerBase::BlockerLayerBase;
  };
  // A layer that overrides nothing can be constructed; the error comes when it is added to the
  // manager.
  auto bare = std::make_shared<Bare>(&blockers());
  EXPECT_EQ(testsupport::errorText([&] { blockers().addLayer(bare); }), "Override me");
}

TEST_F(BlockersTest, TheWaitScreenTakesTouchesWhileShownDimmedOrNotAndStaysCentred) {
  auto wait = std::make_shared<WaitLoader>();
  layers->dialogLayerTop->addChild(wait);
  auto* back = wait->background();
  EXPECT_EQ(back->name(), "waitLoaderBack");
  EXPECT_EQ(hit(100, 100), nullptr);
  wait->show(false, false);
  // Alpha 0 must not let touches through: without the dim the screen still has to block the game.
  EXPECT_FLOAT_EQ(back->alpha(), 0);
  // Taken as a whole: the screen is the touch's target.
  EXPECT_EQ(hit(100, 100), wait.get());
  wait->show(true, true);
  EXPECT_FLOAT_EQ(back->alpha(), 0.2f);
  wait->hide();
  EXPECT_EQ(hit(100, 100), nullptr);
  // Resized while hidden, the background still follows. Its margin is 256 a side, so 1000 becomes
  // 1512 wide and 600 becomes 1112 high.
  resize(1000, 600);
  EXPECT_FLOAT_EQ(back->x(), -256);
  EXPECT_FLOAT_EQ(back->width(), 1000 + 512);
  EXPECT_FLOAT_EQ(back->height(), 600 + 512);
  wait->dispose();
  EXPECT_TRUE(wait->disposed);
}

// The game under the dialogs: a white left half on black.
struct BlurTest : BlockersTest {
  // The red dialog covers the whole stage and has no green, while the white half has full green. A
  // dialog caught in the screenshot would thus show as missing green on the left.
  void SetUp() override {
    BlockersTest::SetUp();
    scene.engine.resize(200, 100, 96);
    stage(200, 100);
    auto half = std::make_shared<lumen::display::Quad>(100, 100, 0xffffff);
    layers->uiLayer->addChild(half);
    auto dialog = std::make_shared<lumen::display::Quad>(200, 100, 0xff0000);
    layers->dialogLayer->addChild(dialog);
    scene.frame();
  }
  // Red channel of the screenshot's pixel (x, y from the top-left).
  static int red(const host::engine::Texture& t, int x, int y) {
    return t.data()[(static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x) * 4];
  }
  // Rows are stored bottom-up with four bytes per pixel, so y is flipped and the 1 selects green.
  // In a 200 x 100 picture, (20, 50) lies in stored row 49, at byte (49 * 200 + 20) * 4 + 1 =
  // 39281.
  static int green(const host::engine::Texture& t, int x, int y) {
    return t.data()[(static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x) * 4 + 1];
  }
};

TEST_F(BlurTest, TheBlurBlockerShowsTheGameBlurredWithoutTheDialogsAndShowsThemAgain) {
  auto dim = blockers().createBlocker();
  auto blur = blockers().createBlurBlocker();
  // Under the dim.
  EXPECT_EQ(blockers().getChildAt(0), blur.get());
  ASSERT_NE(blur->screenshot(), nullptr);
  const auto& shot = *blur->screenshot()->mainTex();
  ASSERT_EQ(shot.width(), 200);
  // The dialog layer was hidden for the capture: green is not zero where the
  // game is white, and the edge between white and black is soft.
  EXPECT_GT(green(shot, 20, 50), 240);
  EXPECT_LT(green(shot, 180, 50), 10);
  // White ends at x = 100, so a sharp picture would give nearly 255 or 0 here. A value well
  // between them, falling from x = 97 to 103, shows the blur.
  const int edge = green(shot, 100, 50);
  EXPECT_GT(edge, 60);
  EXPECT_LT(edge, 200);
  EXPECT_GT(green(shot, 97, 50), green(shot, 103, 50));
  EXPECT_TRUE(layers->dialogLayer->visible());
  EXPECT_TRUE(layers->clickBlocker->visible());
  ASSERT_NE(blur->image(), nullptr);
  EXPECT_FLOAT_EQ(blur->image()->width(), 200);

  // A resize takes a fresh screenshot at the new size.
  scene.engine.resize(300, 100, 96);
  // The engine already has the new size at this point, and the new screenshot is expected straight
  // after the event, with no frame run in between.
  resize(300, 100);
  EXPECT_EQ(blur->screenshot()->mainTex()->width(), 300);
  EXPECT_FLOAT_EQ(blur->image()->width(), 300);
  blur->destroy();
  dim->destroy();
}

TEST(Blur, AFlatPictureStaysFlatAndStrengthZeroChangesNothing) {
  std::vector<std::uint8_t> flat(16 * 8 * 4, 77);
  auto copy = flat;
  host::engine::blurPixels(16, 8, flat, 2);
  EXPECT_EQ(flat, copy);
  std::vector<std::uint8_t> dot(16 * 8 * 4, 0);
  // The red byte of column 8 in row 4, at (4 * 16 + 8) * 4 = 288. With strength 1 some of it has
  // to spread to column 9, whose red byte is at 292.
  dot[(4 * 16 + 8) * 4] = 255;
  auto before = dot;
  host::engine::blurPixels(16, 8, dot, 0);
  EXPECT_EQ(dot, before);
  host::engine::blurPixels(16, 8, dot, 1);
  EXPECT_LT(dot[(4 * 16 + 8) * 4], 255);
  EXPECT_GT(dot[(4 * 16 + 9) * 4], 0);
}

}  // namespace
