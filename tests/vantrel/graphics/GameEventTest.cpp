/*
 * Pins down the event classes of the board and the domain: the exact text of their type names,
 * what clone() keeps, and their entries in the class registry. Subscribers are matched by that
 * text, so two classes with equal strings reach the same listener. A changed string would silently
 * cut off whoever listens for the old one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/ValueMap.h"
#include "inject/reflection/ClassRegistry.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/GameEvent.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/ObjectPoolEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"

using vantrel::domain::GameEvent;
using vantrel::graphics::M3GameEvent;

// names() returns the table and writes its length into count. The set drops duplicates, so a size
// equal to the count proves that no two events share a name.
TEST(GameEventTest, TableHoldsFortyFourDistinctNamesSpelledAsSubscribersListen) {
  std::size_t count = 0;
  const char* const* names = M3GameEvent::names(count);
  ASSERT_EQ(count, 44u);
  std::set<std::string> distinct(names, names + count);
  EXPECT_EQ(distinct.size(), 44u);
  // The strings cannot be derived from the constants: LOSE is sent as "changeState", and
  // CASCADE_COMPLETE keeps its capitals while others are camel case.
  EXPECT_STREQ(M3GameEvent::LOSE, "changeState");
  EXPECT_STREQ(M3GameEvent::COMBINATION_ANALIZE_COMPLETE, "combination_analize_complete");
  EXPECT_STREQ(M3GameEvent::SHUFFLE_ANALITICS, "shuffleAnalitics");
  EXPECT_STREQ(M3GameEvent::DESTROYED_TRIGER_STONE, "destroyedTrigerStone");
  EXPECT_STREQ(M3GameEvent::CASCADE_COMPLETE, "CASCADE_COMPLETE");
  EXPECT_STREQ(M3GameEvent::COMPLETE, "levelComplete");
  EXPECT_STREQ(GameEvent::SPEED_CHANGED, "speedChanged");
}

TEST(GameEventTest, CloneSharesThePayloadAndKeepsTheType) {
  auto payload = foundation::Value::map();
  M3GameEvent event(M3GameEvent::MOVE_BEGIN, payload);
  auto copy = event.clone();
  auto* typed = dynamic_cast<M3GameEvent*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->type(), "moveBegin");
  EXPECT_FALSE(typed->bubbles());
  EXPECT_FALSE(typed->cancelable());
  // Written through the copy and read through the original: both hold one map, so a listener that
  // changes a clone's data changes it for everyone.
  typed->data().asMap().set("moves", foundation::Value(3));
  EXPECT_EQ(event.data()["moves"].toInt(), 3);
}

TEST(GameEventTest, CompleteUnitOfBothClassesReachesOneSubscriber) {
  EXPECT_STREQ(M3GameEvent::COMPLETE_UNIT, GameEvent::COMPLETE_UNIT);
  foundation::events::EventDispatcher dispatcher;
  int heard = 0;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++heard; });
  // One subscription through the domain constant hears both events, the board's and the domain's,
  // which makes 2.
  dispatcher.addEventListener(GameEvent::COMPLETE_UNIT, listener);
  M3GameEvent fromBoard(M3GameEvent::COMPLETE_UNIT);
  GameEvent fromDomain(GameEvent::COMPLETE_UNIT);
  dispatcher.dispatchEvent(fromBoard);
  dispatcher.dispatchEvent(fromDomain);
  EXPECT_EQ(heard, 2);
  dispatcher.removeEventListener(GameEvent::COMPLETE_UNIT, listener);
}

TEST(GameEventTest, PoolAndSwipeEventsCloneAsTheirOwnClass) {
  vantrel::graphics::ObjectPoolEvent pool(vantrel::graphics::ObjectPoolEvent::INIT_COMPLETE);
  auto poolCopy = pool.clone();
  EXPECT_NE(dynamic_cast<vantrel::graphics::ObjectPoolEvent*>(poolCopy.get()), nullptr);
  EXPECT_EQ(poolCopy->type(), "poolInitComplete");
  using vantrel::graphics::events::SwipeEvent;
  EXPECT_STREQ(SwipeEvent::START, "swipeStart");
  EXPECT_STREQ(SwipeEvent::NEXT, "swipeNext");
  EXPECT_STREQ(SwipeEvent::END, "swipeEnd");
}

TEST(GameEventTest, EventClassesAreRegisteredOnTheirBase) {
  auto& registry = inject::reflection::ClassRegistry::instance();
  for (const char* name : {"com.tramlo.vantrel.graphics.M3GameEvent", "com.tramlo.vantrel.domain.GameEvent"}) {
    auto type = registry.resolve(name);
    // Stops the test on an unknown name, so verify() is not handed an empty type.
    ASSERT_TRUE(type) << name;
    EXPECT_NO_THROW(registry.verify(type)) << name;
  }
}
