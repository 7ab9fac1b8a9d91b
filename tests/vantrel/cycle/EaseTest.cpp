/*
 * Checks when an ease reaches the stone generator and the hint manager: at initialization if it is
 * due by then, otherwise at a cascade end once the coming move is its start move. The Ease fixture
 * maps recording doubles and a counter, then lets the injector create the controller. Each test
 * sets the move count, calls initialize() itself and compares what the doubles recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/EaseController.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

namespace cycletest {
namespace {

using namespace vantrel::game;

// Supplies the ease under test, which may be null, and keeps the flag of each update in call
// order, so both the number and the kind of updates can be compared.
class EaseGenerator : public stoneGenerators::StoneGenerator {
 public:
  const EasePtr& ease() const override { return current; }
  void updateEase(bool immediately) override { calls.push_back(immediately); }
  EasePtr current;
  std::vector<bool> calls;
};

class EaseHints : public unitTest::behaviorPatterns::BossAIHintManager {
 public:
  void updateEase(int ai) override { values.push_back(ai); }
  std::vector<int> values;
};

// T has to be written out at the call: deduced from a double, it would key the mapping by the
// double's class, and the controller's request for the base class would miss it.
template <class T>
void mapValue(inject::Injector& injector, const std::shared_ptr<T>& value) {
  injector.map(inject::reflection::classOf<T>())
      .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(value)));
}

struct Ease {
  explicit Ease(std::shared_ptr<vantrel::domain::EaseData> data) {
    // The ease and the mappings come before the controller, which gets its dependencies when it is
    // instantiated.
    generator->current = std::move(data);
    mapValue<stoneGenerators::StoneGenerator>(injector, generator);
    mapValue<unitTest::behaviorPatterns::BossAIHintManager>(injector, hints);
    mapValue<LevelCounter>(injector, counter);
    controller = injector.instantiateUnmapped<controllers::EaseController>();
  }
  // Runs before the members are destroyed, so the doubles and the controller are still alive
  // during the teardown.
  ~Ease() { injector.teardown(); }
  inject::Injector injector;
  std::shared_ptr<EaseGenerator> generator = std::make_shared<EaseGenerator>();
  std::shared_ptr<EaseHints> hints = std::make_shared<EaseHints>();
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
  std::shared_ptr<controllers::EaseController> controller;
};

TEST(EaseAfterCascades, AppliedFromItsStartMoveOnAfterEveryCascadeOfPlay) {
  // Here 5 is the start move and 150 the value the hint manager must receive.
  Ease e(std::make_shared<vantrel::domain::EaseData>("low", 1, 10, 10, "red", "blue", 5, 150));
  e.counter->setCounterValue(LevelCounter::MOVE_COUNT, 2);
  e.controller->initialize();
  EXPECT_TRUE(e.controller->canExecute());
  EXPECT_TRUE(e.generator->calls.empty()) << "move 3 comes before the start move 5";

  // The first two calls each miss one condition: the wrong step name, then a second argument other
  // than 0.
  EXPECT_FALSE(e.controller->doExecuteCycleEnd("USER_MOVE", 0));
  EXPECT_FALSE(e.controller->doExecuteCycleEnd("CASCADE_END", 1));
  ASSERT_TRUE(e.controller->doExecuteCycleEnd("CASCADE_END", 0));
  // Three moves made means move 4 is next, still before 5.
  e.counter->setCounterValue(LevelCounter::MOVE_COUNT, 3);
  EXPECT_EQ(e.controller->executeCycleEndMechanic(), "NONE");
  EXPECT_TRUE(e.generator->calls.empty());
  // Four moves made means move 5 is next, so the ease is applied, with false because the board is
  // already in play.
  e.counter->setCounterValue(LevelCounter::MOVE_COUNT, 4);
  e.controller->executeCycleEndMechanic();
  EXPECT_EQ(e.generator->calls, std::vector<bool>{false});
  EXPECT_EQ(e.hints->values, std::vector<int>{150});
}

TEST(EaseAfterCascades, AnEaseDueAtOnceIsAppliedWhenTheBoardIsGenerated) {
  // A start move of 0 is already reached before the first move, so initialize() applies the ease
  // itself and passes true.
  Ease e(std::make_shared<vantrel::domain::EaseData>("low", 1, 10, 10, "red", "blue", 0, 0));
  e.controller->initialize();
  EXPECT_EQ(e.generator->calls, std::vector<bool>{true});
}

TEST(EaseAfterCascades, WithoutAnEaseNothingRuns) {
  Ease e(nullptr);
  e.controller->initialize();
  EXPECT_FALSE(e.controller->canExecute());
  EXPECT_FALSE(e.controller->doExecuteCycleEnd("CASCADE_END", 0));
  // Even a direct call must stop at the missing ease before it reaches the generator.
  e.controller->updateEase(false);
  EXPECT_TRUE(e.generator->calls.empty());
}

}  // namespace
}  // namespace cycletest
