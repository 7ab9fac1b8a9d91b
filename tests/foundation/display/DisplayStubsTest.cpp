/*
 * Pins a display tree that accepts calls but keeps nothing from them: after adding children,
 * moving or scaling, the getters still answer null, zero, false or -1. What does hold state is the
 * public fields, and the stage also works as an event dispatcher. The remaining checks cover
 * constants, by identity, text or number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/display/DisplayObject.h"
#include "foundation/display/MovieClip.h"
#include "foundation/display/Sprite.h"
#include "foundation/display/Stage.h"
#include "foundation/display/Stage3D.h"
#include "foundation/display/StageDisplayState.h"
#include "foundation/display3D/Context3D.h"
#include "foundation/display3D/Context3DProfile.h"
#include "foundation/events/Event.h"
#include "foundation/ui/Keyboard.h"

using namespace foundation::display;
using foundation::events::Event;
using foundation::events::EventListener;
using foundation::geom::Point;

TEST(DisplayStubs, ContainersKeepNothing) {
  auto stage = std::make_shared<Stage>();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "child";
  stage->addChild(sprite.get());
  stage->addChildAt(sprite.get(), 0);
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_FALSE(stage->contains(sprite.get()));
  EXPECT_EQ(stage->getChildIndex(sprite.get()), -1);
  EXPECT_EQ(stage->getChildAt(0), nullptr);
  EXPECT_EQ(stage->getChildByName("child"), nullptr);
  // Removing a child that was not kept, or index 0 of an empty container, must return quietly
  // rather than throw.
  stage->removeChild(sprite.get());
  stage->removeChildAt(0);
  EXPECT_EQ(sprite->parent(), nullptr);
  EXPECT_EQ(sprite->stage(), nullptr);
  // The name is a plain optional field, so it survives where the tree calls leave no trace.
  EXPECT_EQ(*sprite->name, "child");
}

TEST(DisplayStubs, DisplayOperationsStoreNothing) {
  MovieClip clip;
  EXPECT_FALSE(clip.name.has_value());
  clip.x(10);
  clip.y(10);
  clip.scaleX(2);
  clip.scaleY(2);
  clip.visible(true);
  EXPECT_EQ(clip.x(), 0);
  EXPECT_EQ(clip.y(), 0);
  // Scale reads 0 even after being set to 2, so code that divides by it would divide by zero.
  EXPECT_EQ(clip.scaleX(), 0);
  EXPECT_EQ(clip.scaleY(), 0);
  EXPECT_FALSE(clip.visible());
  // The result is an empty optional, not an empty rectangle, so callers must test it before
  // reading.
  EXPECT_FALSE(clip.getBounds(&clip).has_value());

  Point p(3, 4);
  // The conversions hand back the very point passed in, so changing the result changes the
  // caller's own point.
  EXPECT_EQ(&clip.localToGlobal(p), &p);
  EXPECT_EQ(&clip.globalToLocal(p), &p);
  EXPECT_EQ(p, Point(3, 4));
}

TEST(DisplayStubs, StageIsAWorkingDispatcherWithPlainFields) {
  auto stage = std::make_shared<Stage>();
  int calls = 0;
  foundation::Object* seen = nullptr;
  // Kept in a variable because removal needs the same callback: a second lambda with the same body
  // would compare unequal.
  EventListener l = EventListener::lambda([&](Event& e) {
    ++calls;
    seen = e.target();
  });
  stage->addEventListener(Event::RESIZE, l);
  Event e(Event::RESIZE);
  EXPECT_TRUE(stage->dispatchEvent(e));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, stage.get());  // dispatches as itself
  stage->removeEventListener(Event::RESIZE, l);

  EXPECT_EQ(stage->displayState, nullptr);
  EXPECT_EQ(stage->fullScreenHeight, 0);
  EXPECT_EQ(stage->color, 0u);
  stage->displayState = StageDisplayState::FULL_SCREEN;
  stage->fullScreenHeight = 1080;
  // The top bit is set, so this also shows that all 32 bits are kept.
  stage->color = 0xFF336699u;
  EXPECT_EQ(stage->displayState, StageDisplayState::FULL_SCREEN);
  EXPECT_EQ(stage->fullScreenHeight, 1080);
  EXPECT_EQ(stage->color, 0xFF336699u);
}

TEST(DisplayStubs, ConstantHolders) {
  EXPECT_NE(StageDisplayState::FULL_SCREEN, StageDisplayState::NORMAL);
  EXPECT_NE(StageDisplayState::FULL_SCREEN_INTERACTIVE, StageDisplayState::NORMAL);
  // Both constants give the class name as text, so only comparing the pointers tells them apart.
  EXPECT_EQ(StageDisplayState::FULL_SCREEN->toString(), StageDisplayState::NORMAL->toString());
  EXPECT_EQ(StageDisplayState::NORMAL->toString(), "foundation.display.StageDisplayState");

  Stage3D s3d;
  EXPECT_EQ(s3d.context3D, nullptr);
  foundation::display3D::Context3D ctx;
  EXPECT_FALSE(ctx.driverInfo.has_value());
  // These are C strings, so the characters are compared; EXPECT_EQ would compare addresses.
  EXPECT_STREQ(foundation::display3D::Context3DProfile::BASELINE, "baseline");
  EXPECT_STREQ(foundation::display3D::Context3DProfile::BASELINE_CONSTRAINED, "baselineConstrained");
}

TEST(Keyboard, Codes) {
  using foundation::ui::Keyboard;
  // Digits and letters are checked at both ends of their runs, and so are the function keys: F1 to
  // F15 spans 112 to 126, which is 14 steps with no gap.
  struct Case { int code; int want; } cases[] = {
      {Keyboard::ESCAPE, 27},       {Keyboard::NUMPAD_ENTER, 108}, {Keyboard::COMMAND, 15},
      {Keyboard::NUMBER_0, 48},     {Keyboard::NUMBER_9, 57},      {Keyboard::A, 65},
      {Keyboard::Z, 90},            {Keyboard::NUMPAD_9, 105},     {Keyboard::F1, 112},
      {Keyboard::F15, 126},         {Keyboard::NUMPAD_DIVIDE, 111}, {Keyboard::CAPS_LOCK, 20},
      {Keyboard::NUMPAD, 21},       {Keyboard::HOME, 36},          {Keyboard::DOWN, 40},
      {Keyboard::DELETE, 46},       {Keyboard::NUMLOCK, 144},      {Keyboard::BACKQUOTE, 192},
      {Keyboard::LEFTBRACKET, 219}, {Keyboard::QUOTE, 222},
  };
  for (const auto& c : cases) EXPECT_EQ(c.code, c.want);
}
