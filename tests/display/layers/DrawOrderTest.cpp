/*
 * Checks the order in which objects are drawn and which objects are drawn at all. Layers and
 * objects are added through the scene, a frame does the pending numbering, and the tests then
 * compare draw indices, sorting layers, the render queue and the draw calls. The stage holds the
 * shared state: a redraw queue of objects waiting for new numbers and a flag for sorting layers
 * that must be handed out again. Most changes to the tree therefore show in the numbers only after
 * the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/SortingLayers.h"
#include "support/ErrorText.h"
#include "display/support/LumenScene.h"

namespace {

using lumen::display::BaseLayer;
using lumen::display::DisplayObject;
using lumen::display::Quad;
using lumen::display::Sprite;
using lumen::display::Stage;
using host::engine::SortingLayers;

struct DrawOrder : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<Quad> quad(lumen::display::DisplayObjectContainer& parent, std::uint32_t color = 0xff0000) {
    return scene.add<Quad>(parent, 10.f, 10.f, color);
  }
};

TEST_F(DrawOrder, ThreeChildrenOfALayerAreNumberedInTheLateStep) {
  auto layer = scene.add<BaseLayer>(*scene.root, "board");
  auto a = quad(*layer), b = quad(*layer);
  auto inner = scene.add<Sprite>(*layer);
  auto c = quad(*inner), d = quad(*inner);
  scene.frame();
  EXPECT_EQ(a->drawIndex(), 1);
  EXPECT_EQ(b->drawIndex(), 2);
  EXPECT_EQ(inner->drawIndex(), 3);
  // Pre-order: a container's children follow its own number directly.
  EXPECT_EQ(c->drawIndex(), 4);
  EXPECT_EQ(d->drawIndex(), 5);
  // The draw index reaches the engine as the renderer's sorting order.
  EXPECT_EQ(c->renderer().sortingOrder(), 4);
}

TEST_F(DrawOrder, ContainerWithoutTreeSortingReservesThirtyTwoNumbers) {
  auto layer = scene.add<BaseLayer>(*scene.root, "board");
  auto pad = std::vector<std::shared_ptr<Quad>>{};
  // The four pads take numbers 1 to 4, which puts the fixed container at 5.
  for (int i = 0; i < 4; ++i) pad.push_back(quad(*layer));
  auto fixed = std::make_shared<Sprite>();
  fixed->treeSortingEnabled(false);
  layer->addChild(fixed);
  auto x = quad(*fixed), y = quad(*fixed);
  auto next = quad(*layer);
  scene.frame();
  EXPECT_EQ(fixed->drawIndex(), 5);
  EXPECT_EQ(x->drawIndex(), 6);
  EXPECT_EQ(y->drawIndex(), 7);
  // The reserve comes on top of the children already there: x and y use 6 and 7, the next 32
  // numbers, 8 to 39, stay free, and the following sibling gets 40.
  EXPECT_EQ(next->drawIndex(), 40);
  // A child added later takes a local number at once, without renumbering.
  auto late = quad(*fixed);
  EXPECT_EQ(late->drawIndex(), 8);
  // The late child used a number from the reserve, so nothing was queued for the next frame.
  EXPECT_TRUE(scene.stage().onRedraw.empty());
}

TEST_F(DrawOrder, NestedLayersTakeSortingLayersDepthFirstAndDrawInThatOrder) {
  auto first = scene.add<BaseLayer>(*scene.root, "first");
  auto second = scene.add<BaseLayer>(*scene.root, "second");
  auto third = scene.add<BaseLayer>(*second, "third");
  auto qa = quad(*first, 0x0000ff), qb = quad(*second, 0x00ff00), qc = quad(*third, 0xff0000);
  // Added last, yet expected second in the queue: the sorting layer decides before the order in
  // which quads were added.
  auto qa2 = quad(*first, 0x0000ff);
  scene.frame();
  const auto& ids = SortingLayers::ids();
  // The stage takes the first sorting layer itself, so the layers below it start at the second.
  // The third layer is nested in the second and follows it.
  EXPECT_EQ(scene.stage().sortingLayer(), ids[0]);
  EXPECT_EQ(first->sortingLayer(), ids[1]);
  EXPECT_EQ(second->sortingLayer(), ids[2]);
  EXPECT_EQ(third->sortingLayer(), ids[3]);
  EXPECT_EQ(qc->renderer().sortingLayerID(), ids[3]);
  // Drawn layer by layer; one material, so the four merge into one call.
  const auto& drawn = scene.engine.renderQueue().renderers();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0], &qa->renderer());
  EXPECT_EQ(drawn[1], &qa2->renderer());
  EXPECT_EQ(drawn[2], &qb->renderer());
  EXPECT_EQ(drawn[3], &qc->renderer());
  ASSERT_EQ(scene.draws().size(), 1u);
  EXPECT_EQ(scene.draws()[0].rendererCount, 4);
}

TEST_F(DrawOrder, ALayerIsRenumberedAtMostOncePerFrame) {
  auto layer = scene.add<BaseLayer>(*scene.root, "board");
  // Empties the queue first, so that what is counted below comes from the five adds alone.
  scene.frame();
  for (int i = 0; i < 5; ++i) quad(*layer);
  // Every add asked; the layer is queued once.
  std::size_t queued = 0;
  // The comparison adds 1 for each entry that is this layer, so a duplicate entry would show as 2.
  for (DisplayObject* o : scene.stage().onRedraw) queued += o == layer.get();
  EXPECT_EQ(queued, 1u);
  scene.frame();
  EXPECT_TRUE(scene.stage().onRedraw.empty());
  EXPECT_FALSE(layer->requiresRedraw());
  // Index -1 is the last child; five quads in an otherwise empty layer are numbered 1 to 5.
  EXPECT_EQ(layer->getChildAt(-1)->drawIndex(), 5);
}

TEST_F(DrawOrder, SetChildIndexReordersTheDrawCalls) {
  auto layer = scene.add<BaseLayer>(*scene.root, "board");
  auto red = quad(*layer, 0xff0000);
  auto green = quad(*layer, 0x00ff00);
  scene.frame();
  EXPECT_LT(red->drawIndex(), green->drawIndex());
  layer->setChildIndex(green.get(), 0);
  // The new child order turns into new draw indices only in this frame.
  scene.frame();
  EXPECT_EQ(green->drawIndex(), 1);
  EXPECT_EQ(red->drawIndex(), 2);
  // Removing never renumbers.
  layer->removeChild(green.get());
  // Red keeps 2 and number 1 is left as a gap.
  EXPECT_EQ(red->drawIndex(), 2);
}

TEST_F(DrawOrder, AddingALayerOnTheStageMarksSortingLayersInvalid) {
  // The first frame settles the layers of the fresh scene, so the flag seen later is caused by the
  // added layer.
  scene.frame();
  EXPECT_FALSE(scene.stage().layersInvalid());
  auto layer = scene.add<BaseLayer>(*scene.root, "late");
  EXPECT_TRUE(scene.stage().layersInvalid());
  scene.frame();
  EXPECT_FALSE(scene.stage().layersInvalid());
  EXPECT_EQ(layer->sortingLayer(), SortingLayers::ids()[1]);
}

TEST_F(DrawOrder, MoreLayersThanSortingLayersIsReportedClearly) {
  std::vector<std::shared_ptr<BaseLayer>> layers;
  // The stage already uses one sorting layer, so COUNT further layers are one more than there is
  // room for.
  for (int i = 0; i < SortingLayers::COUNT; ++i) layers.push_back(scene.add<BaseLayer>(*scene.root, "l"));
  // Lets an error raised during the frame come out of scene.frame() as an exception, which the
  // catch block needs.
  scene.engine.setFailOnFrameErrors(true);
  try {
    scene.frame();
    FAIL() << "no failure reported";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Too many BaseLayers"), std::string::npos) << e.what();
  }
}

}  // namespace

namespace {

TEST(DrawVisibility, HiddenTransparentAndDetachedObjectsAreNotDrawn) {
  displaytest::LumenScene scene;
  auto layer = scene.add<BaseLayer>(*scene.root, "board");
  auto group = scene.add<Sprite>(*layer);
  auto a = scene.add<Quad>(*group, 5.f, 5.f, 0xff0000u);
  auto b = scene.add<Quad>(*layer, 5.f, 5.f, 0x00ff00u);
  // Never added to the scene, so it must be missing from every total below.
  auto loose = std::make_shared<Quad>(5.f, 5.f, 0x0000ffu);
  const auto drawn = [&] {
    scene.frame();
    int n = 0;
    // Sums renderers instead of counting calls, because quads that share a material can merge into
    // one call.
    for (const auto& call : scene.draws()) n += call.rendererCount;
    return n;
  };
  EXPECT_EQ(drawn(), 2);
  group->visible(false);
  EXPECT_EQ(drawn(), 1);
  group->visible(true);
  // The alpha is small but not zero, so this checks that nearly transparent objects are skipped as
  // well, not just those at exactly 0.
  group->alpha(0.0005f);
  EXPECT_EQ(drawn(), 1);
  group->alpha(1);
  EXPECT_EQ(drawn(), 2);
  // The test still holds b through its shared pointer, so the same quad can be added again
  // afterwards.
  layer->removeChild(b.get());
  EXPECT_EQ(drawn(), 1);
  layer->addChild(b);
  EXPECT_EQ(drawn(), 2);
}

}  // namespace
