/*
 * Checks that the title's own classes are the ones a level gets: the action factory mapped into
 * its injector, the shuffle start action that factory makes, and the motion move created from the
 * class name in the constants. Results come back typed as engine classes, so the tests cast down
 * to see what was really made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/game/PollekActionsFactory.h"
#include "pollek/game/PollekLevelWiring.h"
#include "pollek/game/PollekMotionMove.h"
#include "pollek/game/PollekShuffleStartAction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/motion/LinedMotionMove.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace {

using inject::reflection::classOf;
using vantrel::game::GameStone;
using vantrel::game::StoneType;

TEST(TitleWiring, TheLevelMakesTheTitlesActionFactoryAndItsShuffleStart) {
  inject::Injector level;
  pollek::game::PollekLevelWiring().mapInto(level, std::make_shared<foundation::events::EventDispatcher>());
  // The mapping is inspected without asking for an instance, so the factory and its dependencies
  // need not be built here.
  auto& mapping = level.getMapping(classOf<vantrel::game::timeline::ActionsFactory>());
  EXPECT_EQ(mapping.getMappingType(), classOf<pollek::game::PollekActionsFactory>());
  level.teardown();

  // The action keeps a plain pointer to its factory. The factory is declared first and so outlives
  // the action.
  pollek::game::PollekActionsFactory factory;
  const vantrel::game::timeline::ActionsFactory::StoneList stones{std::make_shared<GameStone>(StoneType::RED, 1, 2)};
  auto action = std::dynamic_pointer_cast<pollek::game::PollekShuffleStartAction>(
      factory.createShuffleStartAction(stones));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->factory, &factory);
  EXPECT_EQ(action->stones(), stones);
  // Without a board view the swirl has nowhere to go: nothing is shown.
  action->execute();
  EXPECT_EQ(action->shuffleClip(), nullptr);
}

TEST(TitleWiring, EveryMotionMoveOfTheTitleIsALinedOne) {
  pollek::configurations::PollekGameConstants constants;
  auto stone = std::make_shared<GameStone>(StoneType::MOTION, 0, 0);
  // The move is made from a name, so a wrong or unregistered name would show up here and not when
  // compiling.
  auto move = vantrel::game::core::controllers::motion::MotionMove::create(constants.moveClass(), stone);
  ASSERT_NE(std::dynamic_pointer_cast<pollek::game::PollekMotionMove>(move), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vantrel::game::core::controllers::motion::LinedMotionMove>(move), nullptr);
}

}  // namespace
