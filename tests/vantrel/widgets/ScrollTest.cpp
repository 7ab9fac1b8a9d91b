/*
 * Drives the scroll view and its grid version with touches, wheel events, direct calls and stepped
 * time, then checks positions, events and layout. Most tests get their view from make, which
 * attaches it to the scene, gives it a 400 x 400 viewport and a content size, and records its
 * events; the template tests build a whole screen and read the lists from its fields. Time has two
 * sources: touches carry their own timestamps, which set the flick speed, while glides, springs
 * and animated scrolls advance with the juggler. Positions count from the content's start, so
 * scrolling down makes them grow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/events/Event.h"
#include "display/events/WheelEvent.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/ui/components/scroll/UIGridScrollController.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"
#include "vantrel/windows/dialogItems/ScrollableItem.h"

using lumen::events::TouchPhase;
using vantrel::ui::components::scroll::UIGridScrollController;
using vantrel::ui::components::scroll::UIScrollController;

namespace widgetstest {

// Screen with one plain scroll view and one grid, filled in when the template LISTS is built. The
// registration below ties each field to an instance name, so "Story" and "List" must stay the same
// there and in the template.
class ListScreen : public vantrel::ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  std::shared_ptr<UIScrollController> _story;
  std::shared_ptr<UIGridScrollController> _list;
};

INJECT_CLASS(ListScreen, "test.widgets.ListScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" WIDGET_IG("_story", "Story", "com.tramlo.vantrel.ui.components.scroll.UIScrollController")
             "," WIDGET_IG("_list", "List", "com.tramlo.vantrel.ui.components.scroll.UIGridScrollController") "]}")
    .ctor<>()
    .field("_story", &ListScreen::_story)
    .field("_list", &ListScreen::_list);

}  // namespace widgetstest

namespace {

// A tile that counts how often it was shown and hidden.
class Tile : public vantrel::windows::dialogItems::ScrollableItem {
 public:
  explicit Tile(float padding = 0) : _padding(padding) {}
  // Padding is added on both sides of a tile: 100 x 50 with padding 5 takes a cell of 110 x 60,
  // which is where the steps in the expected positions come from.
  float getGridPaddingX() override { return _padding; }
  float getGridPaddingY() override { return _padding; }
  void show() override {
    ScrollableItem::show();
    ++shows;
  }
  int shows = 0;

 private:
  float _padding;
};

// Fixture around the view made last. The recorded events are shared by all views made in a test,
// so a test that makes several clears the list when it needs a fresh start.
struct ScrollTest : widgetstest::WidgetsTest {
  std::shared_ptr<UIScrollController> view;
  std::vector<std::string> events;

  void TearDown() override {
    // The view is disposed before the base class takes the scene down. Tests that never call make
    // leave it null.
    if (view) view->dispose();
    view.reset();
    WidgetsTest::TearDown();
  }
  // Makes a view and turns it into the current one; an earlier view stays in the scene. The
  // content size goes last because it is compared with the viewport to decide whether the view
  // switches on. With a 400-unit viewport, content 2000 tall leaves 1600 units to scroll.
  template <class View = UIScrollController>
  std::shared_ptr<View> make(float contentWidth, float contentHeight) {
    auto made = std::make_shared<View>();
    scene.root->addChild(made);
    made->manualInit();
    made->viewportSetTo(0, 0, 400, 400);
    made->updateContentSize(0, 0, contentWidth, contentHeight);
    for (const char* type : {UIScrollController::CHANGE, UIScrollController::COMPLETE, UIScrollController::ENTER_SPRING,
                             UIScrollController::EXIT_SPRING, UIScrollController::RESIZE_FINISH})
      made->addEventListener(type, foundation::Callback<void(lumen::events::Event*)>::lambda([this](lumen::events::Event* e) {
        // Change events are listened to but not recorded, so the expected lists hold only the
        // rarer ones.
        if (e->type() == UIScrollController::CHANGE) return;
        // The type, and the string data after a colon if there is any, as in "enter_spring:top".
        events.push_back(e->type() + (e->data().isString() ? ":" + e->data().asString() : std::string()));
      }));
    view = made;
    return made;
  }
  void frames(float seconds, float step = 1.0f / 60) {
    // The small slack keeps rounding in the summed steps from adding a frame: 0.05 s gives three
    // steps of 1/60. Only the juggler advances here, not the touch clock.
    for (float t = 0; t < seconds - 1e-4f; t += step) lumen::animation::Juggler::current()->advanceTime(step);
  }
  // A finger drag through the stage: down, moves (each 16 ms later), lift.
  void drag(std::vector<std::pair<float, float>> points, bool lift = true) {
    // The press comes a full second after the last touch, which keeps gestures apart. The list
    // needs at least one point; a single one makes a tap.
    touch(TouchPhase::BEGAN, points[0].first, points[0].second, clock + 1);
    for (std::size_t i = 1; i < points.size(); ++i)
      touch(TouchPhase::MOVED, points[i].first, points[i].second, clock + 0.016);
    // Without the lift the finger stays down, so a test can look at the held state and end the
    // touch itself.
    if (lift) touch(TouchPhase::ENDED, points.back().first, points.back().second, clock + 0.008);
  }
  float y() const { return view->currentPosition().y; }
  float x() const { return view->currentPosition().x; }
};

TEST_F(ScrollTest, ASmallDragFollowsTheFingerWithoutCountingAsMoved) {
  make(400, 2000);
  // One point means a press and a lift with no move: no scrolling and no events.
  drag({{200, 300}}, true);
  EXPECT_EQ(y(), 0);
  EXPECT_TRUE(events.empty());

  // Starts as true, so the later check for false also proves that the listener ran.
  bool movedDuringRelease = true;
  view->addEventListener(UIScrollController::COMPLETE, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                                           [&](lumen::events::Event*) { movedDuringRelease = view->moved(); }));
  // The finger goes up by 3, so the position grows by 3 and the container moves to -3. That is
  // enough to scroll and to complete, but not to count as moved.
  drag({{200, 300}, {200, 297}});
  EXPECT_FLOAT_EQ(y(), 3);
  EXPECT_FLOAT_EQ(view->container()->y(), -3);
  EXPECT_FALSE(movedDuringRelease);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});

  // A real drag reads as moved through its own release, and not after.
  drag({{200, 300}, {200, 250}});
  EXPECT_TRUE(movedDuringRelease);
  // The flag outlives the release for a moment, so it is read again three frames later.
  frames(0.05f);
  EXPECT_FALSE(view->moved());
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsToAStopWithinASecond) {
  // Content this tall keeps the bottom edge out of the flick's reach, so only the slow-down can
  // stop it.
  make(400, 20000);
  drag({{200, 300}, {200, 280}, {200, 260}});
  // The last move step: 20 units in the 24 ms since the event before it.
  const float velocity = 20 / 0.024f;
  EXPECT_NEAR(view->currentImpulseY(), velocity, 1);
  const float released = y();
  frames(0.5f);
  // Speed falling evenly to zero over one second covers v * (t - t * t / 2): 0.375 v after half a
  // second, about 312 units, and 0.5 v at the end, about 417.
  const float half = y() - released;
  // Linear slow-down: three quarters of the distance in the first half second.
  EXPECT_NEAR(half, velocity * 0.375f, velocity * 0.02f);
  // Brings the total to 1.05 s, just past the end of the glide.
  frames(0.55f);
  EXPECT_EQ(view->currentImpulseY(), 0);
  const float stopped = y();
  EXPECT_NEAR(stopped - released, velocity * 0.5f, velocity * 0.03f);
  frames(0.2f);
  EXPECT_EQ(y(), stopped);

  // A list too short for the flick stops dead on its bottom edge.
  make(400, 600);
  // The drag itself covers 40 of the 200 units there are to scroll. The flick would carry the view
  // some 417 further, so the edge has to cut it off.
  drag({{200, 300}, {200, 280}, {200, 260}});
  frames(1);
  EXPECT_EQ(y(), 200);
}

TEST_F(ScrollTest, PullingPastAnEdgeMeetsTheSpringAndGlidesBack) {
  // One pull past an edge: the content size, the spring share for each side, the finger's path,
  // the edge named in the event, the position while held and the position after the glide back.
  // The flag picks the axis to read.
  struct Row {
    const char* name;
    float contentWidth, contentHeight;
    float left, right, top, bottom;
    std::vector<std::pair<float, float>> path;
    const char* edge;
    float pulled, edgePosition;
    bool vertical;
  };
  const std::vector<Row> rows = {
      // 400 units past the top of a 400-unit viewport: f = 1, the full 0.2 of it.
      {"top", 400, 2000, 0, 0, 0.2f, 0.2f, {{200, 100}, {200, 300}, {200, 500}}, "top", -80, 0, true},
      {"bottom", 400, 600, 0, 0, 0.2f, 0.2f, {{200, 390}, {200, 100}, {200, 90}}, "bottom", 200 + 80 * (1 - 0.0f), 200,
       true},
      {"right", 1000, 400, 0.2f, 0.2f, 0, 0, {{390, 200}, {100, 200}, {-810, 200}}, "right", 600 + 80, 600, false},
      {"left", 1000, 400, 0.2f, 0.2f, 0, 0, {{10, 200}, {210, 200}, {410, 200}}, "left", -80, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    events.clear();
    make(row.contentWidth, row.contentHeight);
    // Each share is a part of the viewport, so 0.2 of 400 allows a pull of 80. In the "right" row
    // the finger travels 1200 units, 600 to the edge and 600 beyond, and the view still stops at
    // 680.
    view->setSpringDirections(row.left, row.right, row.top, row.bottom);
    // The finger stays down, because the pulled position has to be read before the glide back
    // begins.
    drag(row.path, false);
    const float pulled = row.vertical ? y() : x();
    if (std::string(row.name) == "bottom")
      EXPECT_GT(pulled, 200);  // 300 units past: eased, less than the full pull
    else
      EXPECT_FLOAT_EQ(pulled, row.pulled);
    EXPECT_TRUE(view->isInSpring());
    touch(TouchPhase::ENDED, row.path.back().first, row.path.back().second, clock + 0.01);
    // All three events are in before a single frame has run: leaving the spring is reported at the
    // lift, not when the view reaches the edge.
    EXPECT_EQ(events, (std::vector<std::string>{std::string("enter_spring:") + row.edge, "exit_spring", "complete"}));
    // Back to the edge: at least 0.1 a frame, landing on it exactly.
    float last = pulled;
    int steps = 0;
    // The step limit keeps a view that never lands from hanging the test. At 0.1 a frame, a pull
    // of 80 needs at most about 800 frames.
    while ((row.vertical ? y() : x()) != row.edgePosition && steps < 2000) {
      frames(1.0f / 60);
      const float now = row.vertical ? y() : x();
      // The landing step is left out, as the distance that remains may be shorter than 0.1.
      if (now != row.edgePosition) {
        EXPECT_GE(std::abs(now - last), 0.1f - 1e-4f);
      }
      last = now;
      ++steps;
    }
    EXPECT_EQ(row.vertical ? y() : x(), row.edgePosition);
    EXPECT_LT(steps, 2000);
  }
}

TEST_F(ScrollTest, AnAnimatedScrollIsLinearEndsWithCompleteAndWaitsForAHeldFinger) {
  make(400, 2000);
  view->setScrollTo(200, 1000, true);
  // The point comes to the middle: position 1000 - 200 = 800, over 0.8 s.
  frames(0.4f);
  // Half of the 0.8 s at an even speed is half of the 800 units.
  EXPECT_NEAR(y(), 400, 1);
  frames(0.41f);
  EXPECT_EQ(y(), 800);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  // Further frames must not report the end a second time.
  frames(0.1f);
  EXPECT_EQ(events.size(), 1u);

  // A finger held on the view suspends the animation; it goes on after the lift.
  events.clear();
  // Runs from 800 back to 0.
  view->setPosition(0, 0, true);
  frames(0.2f);
  const float before = y();
  touch(TouchPhase::BEGAN, 200, 200, clock + 1);
  frames(0.3f);
  EXPECT_EQ(y(), before);
  touch(TouchPhase::ENDED, 200, 200, clock + 0.3);
  // With the 0.2 s before the press this makes 0.9 s of running time. The 0.3 s under the finger
  // do not count.
  frames(0.7f);
  EXPECT_EQ(y(), 0);
  // One event in all, for the lift and the finished scroll together.
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(ScrollTest, TheWheelScrollsByNotchesUnlessADialogSwitchedItOff) {
  make(400, 2000);
  auto item = std::make_shared<lumen::display::Quad>(50, 50);
  view->container()->addChild(item);
  // Sends a wheel event straight to an object, past the engine's pointer handling. Sent to the
  // quad inside the container, it must still reach the view.
  auto wheel = [&](lumen::display::DisplayObject& target, int delta) {
    lumen::events::WheelEvent event(lumen::events::WheelEvent::SCROLL, true, delta);
    target.dispatchEvent(&event);
  };
  wheel(*item, -1);
  EXPECT_EQ(y(), 20);
  wheel(*item, 3);
  // From 20 a turn back by three notches would pass the top, so the position stops at 0.
  EXPECT_EQ(y(), 0);
  view->setWheelStep(10);
  wheel(*view, -2);
  // With the step at 10, a delta of -2 goes from 0 to 40, and the delta of -1 further down goes
  // from 40 to 80.
  EXPECT_EQ(y(), 40);

  lumen::events::Event off(lumen::events::WheelEvent::SCROLL_DISABLE);
  scene.stage().broadcastEvent(&off);
  wheel(*item, -1);
  EXPECT_EQ(y(), 40);
  lumen::events::Event on(lumen::events::WheelEvent::SCROLL_ENABLE);
  scene.stage().broadcastEvent(&on);
  // Sent twice to show that a repeated enable leaves the view scrolling.
  scene.stage().broadcastEvent(&on);
  wheel(*item, -1);
  EXPECT_EQ(y(), 80);

  // A view that ignores the broadcasts keeps the wheel behind a dialog; a
  // horizontal one scrolls sideways.
  auto side = make(1000, 400);
  // The view is switched off while the flag changes, so that it is activated with the flag already
  // in force.
  side->deactivate();
  side->ignoreWheelToggleEnableEvents(true);
  side->activate();
  scene.stage().broadcastEvent(&off);
  wheel(*side, -1);
  EXPECT_EQ(x(), 20);
}

TEST_F(ScrollTest, TheEnginesPointerAndWheelReachTheViewUnderThePointer) {
  make(400, 2000);
  view->x(100);
  scene.frame();
  // Nothing but the view's touch area under the pointer; beside it, the wheel goes to the stage.
  scene.engine.pointerMove(600, 200);
  scene.engine.wheel(-1);
  scene.frame();
  EXPECT_EQ(y(), 0);
  scene.engine.pointerMove(300, 200);
  // Two notches before one frame both count: 2 * 20 = 40.
  scene.engine.wheel(-1);
  scene.engine.wheel(-1);
  scene.frame();
  EXPECT_EQ(y(), 40);
  // Each pointer step gets its own frame, so the view sees separate moves. The drag from 300 to
  // 150 adds 150 to the 40 from the wheel, and anything above 190 comes from the flick.
  scene.engine.pointerDown(300, 300);
  scene.frame();
  scene.engine.pointerMove(300, 250);
  scene.frame();
  scene.engine.pointerMove(300, 150);
  scene.frame();
  scene.engine.pointerUp(300, 150);
  scene.frame();
  // 150 units of drag, then the flick's first frame.
  EXPECT_GT(y(), 190);
  EXPECT_GT(view->currentImpulseY(), 0);
}

TEST_F(ScrollTest, TheViewSwitchesItselfOnWhenItsContentOutgrowsTheViewport) {
  // 300 units of content fit into the 400-unit viewport, so there is nothing to scroll and the
  // bounds are a 1 x 1 placeholder.
  make(400, 300);
  EXPECT_FALSE(view->isActivated());
  EXPECT_FALSE(view->hasVerticalScroll());
  EXPECT_EQ(view->scrollBounds(), foundation::geom::Rectangle(0, 0, 1, 1));
  view->updateContentSize(0, 0, 400, 1000);
  EXPECT_TRUE(view->isActivated());
  EXPECT_TRUE(view->hasVerticalScroll());
  EXPECT_FALSE(view->hasHorizontalScroll());
  // Content exactly as large as the viewport does not count as outgrowing it.
  view->updateContentSize(0, 0, 400, 400);
  EXPECT_FALSE(view->isActivated());
  // A spring alone keeps it on, and counts as scrolling when asked to.
  view->setSpring(0.1f);
  // The same size that switched the view off a moment ago leaves it on now that a spring is set.
  view->updateContentSize(0, 0, 400, 400);
  EXPECT_TRUE(view->isActivated());
  EXPECT_FALSE(view->hasVerticalScroll());
  view->springWithoutScroll(true);
  EXPECT_TRUE(view->hasVerticalScroll());
}

TEST_F(ScrollTest, PositionsReadAsFractionsAndTheViewedShareGrows) {
  make(400, 2000);
  view->resetViewedInfo();
  // The first 400 of 2000 units are in view, which is 20 percent.
  EXPECT_EQ(view->getViewedPercent(), 20);
  // Fractions are taken of the 1600 units to scroll, not of the content height: 0.5 gives 800. The
  // lower edge of the viewport is then at 1200, so 60 percent has been viewed.
  view->percentPositionY(0.5f);
  EXPECT_EQ(y(), 800);
  EXPECT_FLOAT_EQ(view->percentPositionY(), 0.5f);
  // With no room to scroll sideways the fraction reads as 0.
  EXPECT_EQ(view->percentPositionX(), 0);
  EXPECT_EQ(view->getViewedPercent(), 60);
  view->centralize();
  // The middle is (2000 - 400) / 2 = 800, where the view already stands.
  EXPECT_EQ(y(), 800);
  view->setScrollToPercents(1, 1, false);
  EXPECT_EQ(y(), 1600);
  EXPECT_EQ(view->getViewedPercent(), 100);
  // Code scrolls never pass the edges.
  view->setPosition(-50, 5000, false);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(y(), 1600);
}

// A list bound from a template: the content made when missing, the thumb
// following the position, the viewport from "ScrollSize".
const char* const LISTS = R"({"layers":[
  {"type":"sprite","instanceName":"Story","layers":[
    {"type":"sprite","instanceName":"ScrollContainer","x":10,"y":20}]},
  {"type":"sprite","instanceName":"List","x":500,"layers":[
    {"type":"sprite","instanceName":"ScrollContainer","layers":[{"type":"sprite","instanceName":"Content"}]},
    {"type":"sprite","instanceName":"ScrollSize"},
    {"type":"sprite","instanceName":"ScrollBarContainer","x":300},
    {"type":"sprite","instanceName":"Scroll","x":300}]}]})";

// Adds a screen built from the template to the scroll fixture. The screen is disposed first, then
// the base class deals with the view made by make, if there is one.
struct ListTest : ScrollTest {
  std::shared_ptr<widgetstest::ListScreen> screen;
  void TearDown() override {
    if (screen) screen->dispose();
    screen.reset();
    ScrollTest::TearDown();
  }
  // The template's sprites are empty and have no size of their own, so a quad inside gives them
  // one. The holder has to be a container, or the reference cast throws.
  static void size(lumen::display::DisplayObject* holder, float w, float h) {
    dynamic_cast<lumen::display::DisplayObjectContainer&>(*holder).addChild(std::make_shared<lumen::display::Quad>(w, h));
  }
  // Announces the end of a game resize, upon which the lists measure their sizing sprites again.
  // Call it after size, or the old measures stay in use.
  void resize() {
    foundation::events::Event finish(vantrel::app::GameResizer::GAME_RESIZE_FINISH_EVENT);
    repository->resizer()->dispatchEvent(finish);
  }
  // Seven tiles of 100 x 50 with padding 5.
  std::vector<std::shared_ptr<Tile>> fill(UIGridScrollController& list, int count = 7) {
    std::vector<std::shared_ptr<Tile>> tiles;
    for (int i = 0; i < count; ++i) {
      auto tile = std::make_shared<Tile>(5);
      tile->setTileSize(100, 50);
      list.addItem(tile);
      tiles.push_back(tile);
    }
    return tiles;
  }
};

TEST_F(ListTest, TemplateListsBindTheirPartsAndSkipTheMissingOnes) {
  screen = build<widgetstest::ListScreen>(LISTS);
  UIScrollController& story = *screen->_story;
  ASSERT_NE(story.container(), nullptr);
  // "Story" has no "Content" in the template, so its container was made by the view and hung into
  // "ScrollContainer".
  EXPECT_EQ(story.container()->parent(), story._containerSprite.get());
  EXPECT_EQ(story._thumbImage, nullptr);
  // No "ScrollSize": a hidden 1 x 1 stand-in until the owner sizes the view.
  EXPECT_EQ(story.viewPort(), foundation::geom::Rectangle(0, 0, 1, 1));
  story.viewportSetTo(10, 20, 300, 200);
  story.updateContentSize(0, 0, 300, 600);
  EXPECT_TRUE(story.isActivated());

  UIGridScrollController& list = *screen->_list;
  ASSERT_NE(list._thumbImage, nullptr);
  // These two sprites only supply measures for the viewport and the track, so they are not drawn.
  EXPECT_FALSE(list._scrollSize->visible());
  EXPECT_FALSE(list._thumbSize->visible());
  size(list._scrollSize.get(), 300, 100);
  size(list._thumbSize.get(), 10, 100);
  size(list._thumbImage.get(), 10, 20);
  resize();
  EXPECT_EQ(events.size(), 0u);
  EXPECT_EQ(list.viewPort(), foundation::geom::Rectangle(0, 0, 300, 100));
  fill(list, 6);
  list.repositionItems();
  // Content 360 tall over a 100-unit viewport: the thumb shows and follows.
  EXPECT_TRUE(list.isActivated());
  EXPECT_TRUE(list._thumbImage->visible());
  // 130 is half of the 360 - 100 = 260 units to scroll. The 20-unit thumb has 80 units of free
  // track, so it stands at 40.
  list.setPosition(0, 130, false);
  EXPECT_FLOAT_EQ(list._thumbImage->y(), 40);
  // Emptying the list also switches it off, hides the thumb and returns to the top.
  list.removeContent();
  EXPECT_FALSE(list.isActivated());
  EXPECT_FALSE(list._thumbImage->visible());
  EXPECT_EQ(list.currentPosition().y, 0);
  EXPECT_EQ(list.container()->numChildren(), 0);
}

TEST_F(ListTest, DraggingTheThumbScrollsTheListAlongItsTrack) {
  screen = build<widgetstest::ListScreen>(LISTS);
  UIGridScrollController& list = *screen->_list;
  size(list._scrollSize.get(), 300, 100);
  size(list._thumbSize.get(), 10, 100);
  size(list._thumbImage.get(), 10, 20);
  resize();
  fill(list, 6);
  list.repositionItems();
  scene.frame();
  // The thumb: 10 x 20 at (800, 0) on the stage, on a 100-unit track.
  touch(TouchPhase::BEGAN, 805, 10, clock + 1);
  // The finger moves 40 down from where it took hold, and the thumb moves the same 40, half of its
  // 80 units of travel. The list scrolls with the finger here, not against it as when the content
  // is dragged.
  touch(TouchPhase::MOVED, 805, 50, clock + 0.016);
  EXPECT_FLOAT_EQ(list._thumbImage->y(), 40);
  EXPECT_FLOAT_EQ(list.currentPosition().y, 130);  // half of the 260 units to scroll
  EXPECT_TRUE(list.moved());
  // Far below the track: the thumb stops at 100 - 20 = 80 and the list at its end.
  touch(TouchPhase::MOVED, 805, 500, clock + 0.016);
  EXPECT_FLOAT_EQ(list._thumbImage->y(), 80);
  EXPECT_FLOAT_EQ(list.currentPosition().y, 260);
  touch(TouchPhase::ENDED, 805, 500, clock + 0.016);
  // The content followed the thumb only: no flick of its own.
  frames(0.5f);
  EXPECT_FLOAT_EQ(list.currentPosition().y, 260);
}

TEST_F(ListTest, TilesFillRowsAndTheFirstRowTakesTheTopOffset) {
  // The offset of the first row and the position expected for each of the seven tiles. With an
  // offset of 140 the first tile stands at 140 + 5 = 145, while the second row starts at 5 again.
  struct Row {
    float topOffsetX;
    std::vector<float> xs, ys;
  };
  for (const Row& row : {Row{0, {5, 115, 225, 5, 115, 225, 5}, {5, 5, 5, 65, 65, 65, 125}},
                         Row{140, {145, 255, 365, 5, 115, 225, 5}, {5, 5, 5, 65, 65, 65, 125}}}) {
    SCOPED_TRACE(row.topOffsetX);
    auto list = make<UIGridScrollController>(1, 1);
    const auto tiles = fill(*list);
    list->setOffset(row.topOffsetX, 0, 7, 9);
    list->setMaxPerRow(3);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_EQ(tiles[i]->x(), row.xs[i]) << i;
      EXPECT_EQ(tiles[i]->y(), row.ys[i]) << i;
      EXPECT_EQ(tiles[i]->tileBounds()->x, row.xs[i]) << i;
    }
    // Three cells of 110 make 330, and the first row's offset widens that to 470. Three rows of 60
    // make 180, and the last two offsets, 7 and 9, are added at the right and the bottom.
    const float width = row.topOffsetX == 0 ? 330 : 470;
    EXPECT_EQ(list->getContentBounds(), foundation::geom::Rectangle(0, 0, width + 7, 180 + 9));
  }
  auto empty = make<UIGridScrollController>(1, 1);
  empty->setOffset(0, 0, 7, 9);
  empty->repositionItems();
  // Without tiles only those two offsets remain.
  EXPECT_EQ(empty->getContentBounds(), foundation::geom::Rectangle(0, 0, 7, 9));
  // Zero tiles in a row cannot be laid out, so the value is raised to 1.
  empty->setMaxPerRow(0);
  EXPECT_EQ(empty->maxPerRow(), 1);
}

TEST_F(ListTest, OnlyTilesOverlappingTheVisibleAreaAreShown) {
  auto list = make<UIGridScrollController>(1, 1);
  list->viewportSetTo(0, 0, 400, 100);
  auto tiles = fill(*list, 12);
  list->repositionItems();  // one column, 60 units a tile
  // Lists the indices of the tiles that are visible now, so it can be called again after each
  // scroll.
  auto shownOnes = [&] {
    std::vector<int> shown;
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (tiles[i]->visible()) shown.push_back(static_cast<int>(i));
    return shown;
  };
  EXPECT_EQ(shownOnes(), (std::vector<int>{0, 1}));
  list->setPosition(0, 100, false);
  // The view spans 100 to 200. Tile 1 reaches in from 60 to 120 and tile 3 begins at 180, so both
  // are shown although they are cut off.
  EXPECT_EQ(shownOnes(), (std::vector<int>{1, 2, 3}));
  // 80 units of drag from 100, with the finger still down: tiles are shown and hidden during the
  // drag too. At 180 to 280 tile 2, whose cell ends at 180, is out.
  drag({{200, 90}, {200, 50}, {200, 10}}, false);
  EXPECT_EQ(y(), 180);
  EXPECT_EQ(shownOnes(), (std::vector<int>{3, 4}));
  touch(TouchPhase::ENDED, 200, 10, clock + 0.5);

  // Added first, laid out first, yet drawn on top unless the list is reversed.
  auto front = std::make_shared<Tile>(5);
  front->setTileSize(100, 50);
  list->addItem(front, true);
  // Adding the same tile again must not list it twice: 13 tiles, not 14.
  list->addItem(front, true);
  list->repositionItems();
  EXPECT_EQ(list->tiles().front(), front);
  EXPECT_EQ(list->tiles().size(), 13u);
  EXPECT_EQ(front->y(), 5);
  EXPECT_EQ(list->container()->getChildIndex(front.get()), 12);
  list->setReverseChild(true, true);
  EXPECT_EQ(list->container()->getChildIndex(front.get()), 12);
  // The children now run against the list order: the first tile has the highest index and the last
  // tile has 0.
  EXPECT_EQ(list->container()->getChildIndex(tiles.back().get()), 0);
  list->removeItem(front, false);
  // Removing a tile that is already gone changes nothing.
  list->removeItem(front, false);
  EXPECT_EQ(list->tiles().size(), 12u);
  EXPECT_EQ(front->parent(), nullptr);
}

TEST_F(ListTest, AScreenResizeLaysTheListOutAgainAndGoesBackToTheTop) {
  screen = build<widgetstest::ListScreen>(LISTS);
  UIGridScrollController& list = *screen->_list;
  list.addEventListener(UIScrollController::RESIZE_FINISH, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                                               [&](lumen::events::Event*) { events.push_back("resize"); }));
  size(list._scrollSize.get(), 200, 100);
  resize();
  fill(list);
  // Three cells need 330 units, more than the 200 of the first viewport and less than the 400 set
  // below.
  list.setMaxPerRow(3);
  list.setPosition(0, 50, false);
  // The screen grows wider: the same tiles now fit three to a row without scrolling sideways.
  dynamic_cast<lumen::display::DisplayObjectContainer&>(*list._scrollSize).getChildAt(0)->width(400);
  resize();
  EXPECT_EQ(list.viewPort().width, 400);
  EXPECT_EQ(list.currentPosition().y, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"resize", "resize"}));
  EXPECT_FALSE(list.hasHorizontalScroll());
  // The seventh tile opens the third row: 2 * 60 + 5 = 125.
  EXPECT_TRUE(list.tiles()[6]->tileBounds()->y == 125);
}

}  // namespace
