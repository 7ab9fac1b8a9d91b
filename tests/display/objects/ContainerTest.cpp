/*
 * Checks how a container keeps its children: order and index rules, moving, removal, disposal,
 * event broadcast, pivot alignment and hit tests under a clip. Most tests start from a box on the
 * root that holds three quads named a, b and c, and the child order is read back as a string of
 * names. Removing a child only detaches it unless disposal is asked for, and adding one that
 * already has a parent moves it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "foundation/errors/ArgumentError.h"
#include "support/ErrorText.h"
#include "display/support/LumenScene.h"

namespace {

using foundation::geom::Rectangle;
using lumen::display::DisplayObject;
using lumen::display::Quad;
using lumen::display::Sprite;
using lumen::events::Event;
using lumen::events::EventListener;

// The members build on each other, scene first, then box, then its children, so their declaration
// order matters. Every test starts with the order "abc".
struct Containers : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<Sprite> box = scene.add<Sprite>(*scene.root);
  std::shared_ptr<Quad> a = scene.add<Quad>(*box, 1.f, 1.f, 0u);
  std::shared_ptr<Quad> b = scene.add<Quad>(*box, 1.f, 1.f, 0u);
  std::shared_ptr<Quad> c = scene.add<Quad>(*box, 1.f, 1.f, 0u);
  Containers() {
    a->name("a");
    b->name("b");
    c->name("c");
  }
  std::string order() const {
    std::string s;
    for (const auto& child : box->children()) s += child->name();
    return s;
  }
};

TEST_F(Containers, ChildListOperations) {
  // Negative indices count from the end: with three children -1 is c, and the valid range is -3 to
  // 2, so both 3 and -4 are refused.
  EXPECT_EQ(box->getChildAt(-1), c.get());
  EXPECT_EQ(testsupport::errorText([&] { box->getChildAt(3); }), "Invalid child index");
  EXPECT_EQ(testsupport::errorText([&] { box->getChildAt(-4); }), "Invalid child index");
  EXPECT_EQ(box->getChildByName("b"), b.get());
  EXPECT_EQ(box->getChildIndex(c.get()), 2);
  // The search goes down through all levels, c being a grandchild of the root, but not upwards.
  EXPECT_TRUE(scene.root->contains(c.get()));
  EXPECT_FALSE(box->contains(scene.root.get()));
  // Adding a child that is already here moves it.
  box->addChild(a);
  EXPECT_EQ(order(), "bca");
  // The index applies to the list without the moved child: "bca" minus a is "bc", and inserting at
  // 1 gives "bac".
  box->addChildAt(a, 1);
  EXPECT_EQ(order(), "bac");
  box->setChildIndex(c.get(), 0);
  EXPECT_EQ(order(), "cba");
  // Here -1 means the last place, so c goes from the front to the end.
  box->setChildIndex(c.get(), -1);
  EXPECT_EQ(order(), "bac");
  // Moving between containers.
  auto other = scene.add<Sprite>(*scene.root);
  other->addChild(b);
  EXPECT_EQ(order(), "ac");
  EXPECT_EQ(b->parent(), other.get());
}

TEST_F(Containers, RemovalAndDisposal) {
  // Removing a stranger or an index out of range returns null, unlike getChildAt, which throws.
  EXPECT_EQ(box->removeChild(scene.root.get()), nullptr);
  EXPECT_EQ(box->removeChildAt(7), nullptr);
  auto removed = box->removeChild(a.get());
  EXPECT_EQ(removed, a);
  EXPECT_FALSE(a->disposed());
  EXPECT_EQ(a->parent(), nullptr);
  // With a gone, index 0 is b. The second argument asks for disposal.
  box->removeChildAt(0, true);
  EXPECT_TRUE(b->disposed());
  box->addChild(a);
  // The box now holds c and a; an end index of 99 simply covers everything up to the last child.
  box->removeChildren(0, 99, true);
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_TRUE(a->disposed());
  EXPECT_TRUE(c->disposed());
}

TEST_F(Containers, DisposeTakesTheWholeSubtree) {
  auto inner = scene.add<Sprite>(*box);
  auto leaf = scene.add<Quad>(*inner, 1.f, 1.f, 0u);
  box->removeFromParent(true);
  EXPECT_TRUE(leaf->disposed());
  EXPECT_TRUE(a->disposed());
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_EQ(leaf->parent(), nullptr);
}

TEST_F(Containers, BroadcastReachesEveryDescendantAndRefusesBubbling) {
  std::vector<std::string> seen;
  // The casts give the list a single element type. b gets no listener, so it is absent from the
  // expected names although the broadcast passes it.
  for (DisplayObject* o : {static_cast<DisplayObject*>(box.get()), static_cast<DisplayObject*>(a.get()),
                           static_cast<DisplayObject*>(c.get())})
    o->addEventListener("scroll_enable", EventListener::lambda([&seen, o](Event*) { seen.push_back(o->name()); }));
  // The listeners read the name when the event arrives, so naming the box after registering is
  // early enough.
  box->name("box");
  Event e("scroll_enable");
  box->broadcastEvent(&e);
  EXPECT_EQ(seen, (std::vector<std::string>{"box", "a", "c"}));
  Event bubbling("x", true);
  EXPECT_EQ(testsupport::errorText([&] { box->broadcastEvent(&bubbling); }), "Broadcast of bubbling events is prohibited");
}

TEST_F(Containers, AlignPivotMovesEveryChild) {
  auto holder = scene.add<Sprite>(*scene.root);
  auto q = scene.add<Quad>(*holder, 100.f, 50.f, 0u);
  q->x(10);
  q->y(20);
  holder->alignPivot("center", "center");
  // The quad spans 10 to 110 across and 20 to 70 down, so its centre is (60, 45). Subtracting that
  // moves the centre to the origin and the quad to (-50, -25).
  EXPECT_FLOAT_EQ(q->x(), 10 - 60);
  EXPECT_FLOAT_EQ(q->y(), 20 - 45);
  holder->alignPivot("left", "nonsense");
  // Left alignment shifts the left edge from -50 to 0, while the unknown vertical word leaves y at
  // -25.
  EXPECT_FLOAT_EQ(q->x(), 0);
  EXPECT_FLOAT_EQ(q->y(), -25);
}

TEST_F(Containers, ClipRectLimitsTheHitTest) {
  auto clip = scene.add<Sprite>(*scene.root);
  auto q = scene.add<Quad>(*clip, 100.f, 100.f, 0u);
  clip->clipRect(Rectangle(0, 0, 10, 10));
  // The stage's touch point is set to the same spot as the tested point; clip has no offset, so
  // the same numbers serve for both.
  scene.stage().globalTouch(foundation::geom::Point(5, 5));
  EXPECT_EQ(clip->hitTest(foundation::geom::Point(5, 5), true), q.get());
  scene.stage().globalTouch(foundation::geom::Point(50, 50));
  // The point lies inside the 100 x 100 quad, so only the 10 x 10 clip can cause the miss.
  EXPECT_EQ(clip->hitTest(foundation::geom::Point(50, 50), true), nullptr);
  clip->touchGroup = true;
  scene.stage().globalTouch(foundation::geom::Point(5, 5));
  // As a touch group the container reports itself in place of the child that was hit.
  EXPECT_EQ(clip->hitTest(foundation::geom::Point(5, 5), true), clip.get());
}

}  // namespace
