// A render of the frame while the camera moves makes no objects once warm.
#include "tests/support/CountingAllocator.h"
#include "vantrel/border/BorderFixture.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/border/BorderRenderer.h"

namespace bordertest {
namespace {

TEST_F(BorderTest, RendersDuringACameraMoveAllocateNothingOnceWarm) {
  Frame<> frame({"#....", ".#...", "..p..", "...#.", ".....", "..#..", ".....", "....."});
  frame.table->setActiveSize(5, 4);
  frame.border->populate();
  vantrel::graphics::M3GameEvent start(vantrel::graphics::M3GameEvent::CAMERA_MOVE_ANIMATION_START);
  frame.dispatcher->dispatchEvent(start);
  // Warm: every batch and picture has met its largest content.
  for (int step = 0; step <= 256; ++step) {
    frame.border->layerFront->y(-static_cast<float>(step));
    juggler.advanceTime(1.0f / 60);
  }
  const long before = testsupport::allocations.load();
  for (int step = 256; step >= 0; step -= 3) {
    frame.border->layerFront->y(-static_cast<float>(step));
    juggler.advanceTime(1.0f / 60);
  }
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  EXPECT_FALSE(frame.front().empty());
}

}  // namespace
}  // namespace bordertest
