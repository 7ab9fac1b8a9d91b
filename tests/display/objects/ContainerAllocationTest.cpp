// A container whose first children come in the middle of play (the score
// layer's praise banner) has room for them made beforehand: adding them,
// in the display list and in the scene tree under it, allocates nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/support/LumenScene.h"
#include "host/engine/Transform.h"
#include "support/CountingAllocator.h"

namespace {

using lumen::display::Quad;
using lumen::display::Sprite;
using testsupport::allocations;

TEST(ContainerAllocation, ReservedChildrenAreAddedWithoutAllocating) {
  displaytest::LumenScene scene;
  std::vector<std::shared_ptr<Quad>> quads;
  for (int i = 0; i < 4; ++i) quads.push_back(std::make_shared<Quad>(1.f, 1.f, 0u));
  auto layer = scene.add<Sprite>(*scene.root);
  layer->reserveChildren(quads.size());
  const long before = allocations.load();
  // At the front, as a banner goes behind the texts, and at the end.
  layer->addChildAt(quads[0], 0);
  layer->addChildAt(quads[1], 0);
  layer->addChild(quads[2]);
  layer->addChild(quads[3]);
  EXPECT_EQ(allocations.load() - before, 0);
  ASSERT_EQ(layer->numChildren(), 4);
  EXPECT_EQ(layer->getChildAt(0), quads[1].get());
  EXPECT_EQ(layer->sceneTransform().childCount(), 4u);
  // Taken off and shown again, as the next level end's banner is.
  layer->removeChildren();
  const long again = allocations.load();
  layer->addChildAt(quads[0], 0);
  EXPECT_EQ(allocations.load() - again, 0);
}

}  // namespace
