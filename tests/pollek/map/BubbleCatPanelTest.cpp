// Where the speech bubble opens around its target.
#include <gtest/gtest.h>

#include "pollek/map/MapFixture.h"
#include "vantrel/lumen/location/BubbleCatPanel.h"

namespace maptest {
namespace {

using vantrel::lumen::location::BubbleCatPanel;

TEST_F(MapScene, TheBubbleOpensAboveBelowOrBesideItsTarget) {
  repository->stageWidth(1000);
  struct Case {
    const char* name;
    foundation::geom::Rectangle target;
    float globalY, stageHeight, x, y;
  };
  const Case cases[] = {
      // Room above: centred over the target, its bottom on the target's top.
      {"above", {300, 600, 100, 100}, 600, 0, 150, 435},
      {"below", {300, 100, 100, 100}, 100, 960, 150, 200},
      // Neither above nor below: beside, on the right when it fits with 100 px to spare.
      {"right", {300, 100, 100, 100}, 100, 300, 400, 67.5f},
      {"left", {700, 100, 100, 100}, 100, 300, 300, 67.5f},
      // Fits on neither side: stays centred.
      {"centred", {450, 100, 100, 100}, 100, 300, 300, 67.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bubble = std::make_shared<BubbleCatPanel>();
    scene.root->addChild(bubble);
    bubble->update("Hello", c.target, {c.target.x, c.globalY}, c.stageHeight);
    EXPECT_FLOAT_EQ(bubble->content()->x(), c.x);
    EXPECT_FLOAT_EQ(bubble->content()->y(), c.y);
    bubble->close();
    EXPECT_EQ(bubble->parent(), nullptr);
    bubble->dispose();
  }
}

}  // namespace
}  // namespace maptest
