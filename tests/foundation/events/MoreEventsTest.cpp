/*
 * Checks that an event's extra fields survive clone(), which hands back a base pointer that each
 * test casts to the concrete class before comparing. The full-screen and mouse tests first pin the
 * constructor defaults and the exact text form, then clone an event whose arguments differ from
 * those defaults. The status test goes one step further and dispatches the clone, so a listener
 * has to find the payload through the base event reference.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/FullScreenEvent.h"
#include "foundation/events/MouseEvent.h"
#include "foundation/events/NetStatusEvent.h"

using namespace foundation::events;
using foundation::Value;

TEST(FullScreenEvent, DefaultsTextAndClone) {
  FullScreenEvent plain(FullScreenEvent::FULL_SCREEN);
  EXPECT_FALSE(plain.bubbles());
  EXPECT_FALSE(plain.fullScreen);
  EXPECT_FALSE(plain.interactive);
  EXPECT_EQ(plain.toString(), "[FullScreenEvent fullScreen=false interactive=false]");

  // The last two flags differ (true, then false), so a clone that swapped fullScreen and
  // interactive would fail below.
  FullScreenEvent e(FullScreenEvent::FULL_SCREEN_INTERACTIVE_ACCEPTED, true, true, true, false);
  EventDispatcher d;
  // Gives the source a non-null target, so the null target expected on the copy proves that
  // clone() does not carry it over.
  e.target(&d);
  auto copy = std::dynamic_pointer_cast<FullScreenEvent>(e.clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->type(), "fullScreenInteractiveAccepted");
  EXPECT_TRUE(copy->bubbles());
  EXPECT_TRUE(copy->cancelable());
  EXPECT_TRUE(copy->fullScreen);
  EXPECT_FALSE(copy->interactive);
  EXPECT_EQ(copy->target(), nullptr);
  EXPECT_EQ(copy->toString(), "[FullScreenEvent fullScreen=true interactive=false]");
}

TEST(MouseEvent, DefaultsTextAndClone) {
  MouseEvent e(MouseEvent::CLICK);
  EXPECT_TRUE(e.bubbles());
  EXPECT_FALSE(e.cancelable());
  EXPECT_EQ(e.relatedObject, nullptr);
  EXPECT_EQ(e.clickCount, 0);
  EXPECT_EQ(e.stageX, 0);
  EXPECT_EQ(e.stageY, 0);
  EXPECT_EQ(e.toString(),
            "[MouseEvent type=click bubbles=true cancelable=false localX=0 localY=0 relatedObject=null "
            "ctrlKey=false altKey=false shiftKey=false buttonDown=false delta=0]");

  EventDispatcher related;
  // The arguments are positional: after the type come bubbles, cancelable, localX, localY,
  // relatedObject, ctrlKey, altKey, shiftKey, buttonDown, delta, commandKey and clickCount. altKey
  // alone is false among the modifiers, so a shifted argument shows up.
  MouseEvent w(MouseEvent::MOUSE_WHEEL, false, true, 1.5f, -2, &related, true, false, true, true, -3, true, 2);
  w.updateAfterEvent();
  auto copy = std::dynamic_pointer_cast<MouseEvent>(w.clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->type(), "mouseWheel");
  EXPECT_FALSE(copy->bubbles());
  EXPECT_EQ(copy->localX, 1.5f);
  EXPECT_EQ(copy->localY, -2);
  EXPECT_EQ(copy->relatedObject, &related);
  EXPECT_TRUE(copy->ctrlKey);
  EXPECT_FALSE(copy->altKey);
  EXPECT_TRUE(copy->shiftKey);
  EXPECT_TRUE(copy->buttonDown);
  EXPECT_EQ(copy->delta, -3);
  EXPECT_TRUE(copy->commandKey);
  EXPECT_EQ(copy->clickCount, 2);
  EXPECT_EQ(copy->toString(),
            "[MouseEvent type=mouseWheel bubbles=false cancelable=true localX=1.5 localY=-2 "
            "relatedObject=[object foundation.events.EventDispatcher] ctrlKey=true altKey=false shiftKey=true "
            "buttonDown=true delta=-3]");
  // 31 is binary 11111, so the five flags together must fill exactly the lowest five bits.
  EXPECT_EQ(MouseEvent::efLeftDown | MouseEvent::efShiftDown | MouseEvent::efCtrlDown | MouseEvent::efAltDown |
                MouseEvent::efCommandDown,
            31);
}

TEST(NetStatusEvent, InfoSurvivesCloneAndDispatch) {
  auto e = std::make_shared<NetStatusEvent>("netStatus");
  EXPECT_FALSE(e->bubbles());
  EXPECT_TRUE(e->info.isNone());
  e->info = Value::map({{"level", "error"}, {"code", "NetConnection.Connect.Failed"}});

  // A relayed copy must still be the status event with its info.
  auto copy = std::dynamic_pointer_cast<NetStatusEvent>(e->clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->type(), "netStatus");
  EXPECT_EQ(copy->info["code"].asString(), "NetConnection.Connect.Failed");

  EventDispatcher d;
  std::string seen;
  // The lambda writes to a local by reference, and seen is read right after dispatchEvent, so the
  // listener must have run before that call returns.
  d.addEventListener("netStatus", EventListener::lambda([&](Event& ev) {
                       seen = eventAs<NetStatusEvent>(ev).info["level"].asString();
                     }));
  EXPECT_TRUE(d.dispatchEvent(copy));
  EXPECT_EQ(seen, "error");
}
