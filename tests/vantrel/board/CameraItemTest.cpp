/*
 * Checks the starting state of a camera item and of its requirements, and how a requirement's
 * counter list comes into being. An item made without goals has an empty list, while a requirement
 * made without counters has none at all until resetCounters is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/camera/CameraItem.h"

using namespace vantrel::game::camera;

TEST(CameraItem, DefaultsAndANullGoalList) {
  CameraItem camera(4, 12);
  EXPECT_EQ(camera.posX(), 4);
  EXPECT_EQ(camera.posY(), 12);
  ASSERT_NE(camera.requirements(), nullptr);
  EXPECT_TRUE(camera.requirements()->empty());
  EXPECT_EQ(camera.triggerMode(), CameraItem::TRIGGER_MODE_AND);
  EXPECT_FALSE(camera.destroyBlockers());
  EXPECT_EQ(camera.ghostPeriod(), 0);
  EXPECT_EQ(camera.ghostOnFieldCount(), 0);

  auto goals = std::make_shared<CameraItem::RequirementList>();
  goals->push_back(std::make_shared<CameraRequirement>(nullptr));
  CameraItem withGoals(0, 0, goals);
  // Compares pointers: the item holds the very list it was given, not a copy.
  EXPECT_EQ(withGoals.requirements(), goals);
}

TEST(CameraRequirement, CountersStartNullAndResetReplacesTheList) {
  CameraRequirement goal(nullptr);
  EXPECT_FALSE(goal.activeRequirement());
  EXPECT_FALSE(goal.checkFeasibility());
  EXPECT_EQ(goal.counters(), nullptr);
  // With no list yet, adding a counter throws instead of creating one, so resetCounters has to
  // come first.
  EXPECT_THROW(goal.addCounter(std::make_shared<CameraRequirmentCounter>()),
               foundation::errors::IllegalOperationError);

  goal.resetCounters();
  goal.addCounter(std::make_shared<CameraRequirmentCounter>());
  goal.addCounter(std::make_shared<CameraRequirmentCounter>());
  EXPECT_EQ(goal.counters()->size(), 2u);
  // A second reset drops both counters but leaves a list, so adding stays possible.
  goal.resetCounters();
  ASSERT_NE(goal.counters(), nullptr);
  EXPECT_TRUE(goal.counters()->empty());

  CameraRequirmentCounter counter;
  EXPECT_FALSE(counter.active);
  EXPECT_FALSE(counter.boss);
  EXPECT_EQ(counter.counter, nullptr);
  EXPECT_EQ(counter.baseCounter, nullptr);
}
