/*
 * Checks how the stone generator chooses an ease from the balance list and how applying it
 * rescales the weights of the items. A test sets eases, builder data and entries on an EaseLevel,
 * then starts the generator, which selects an ease without touching the weights. updateEase
 * applies the selection: c1 is a percentage for the kind named by t1, c2 for the kind named by t2.
 * Weights are held at a hundred times the entry's number, so an entry of 30 reads 3000 before any
 * ease.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/domain/EaseData.h"
#include "vantrel/game/controllers/ActiveFlowerCount.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/stonegen/GeneratorFixture.h"

namespace containertest {
namespace {

using namespace vantrel::game;
using stonegentest::entry;
using stoneGenerators::StoneGenerator;
using vantrel::domain::EaseData;
using EasePtr = std::shared_ptr<EaseData>;

// With the defaults both factors are 100 percent, which leaves weights as they were, so tests
// about selection need to give r alone.
EasePtr ease(int r, int c1 = 100, int c2 = 100, const std::string& t1 = "any", const std::string& t2 = "any") {
  return std::make_shared<EaseData>("low", r, c1, c2, t1, t2, 0, 100);
}

// Flower colours the test puts on the board, refilled on every call.
class ScriptedFlowers : public controllers::FlowerController {
 public:
  // Fills the base class's own list and returns it by reference. Clearing first keeps repeated
  // calls from piling up entries, and the contents last until the next call.
  std::vector<std::shared_ptr<controllers::ActiveFlowerCount>>& activeFlowerTypes() override {
    activeFlowersCount.clear();
    for (const auto& [kind, petals] : flowers)
      activeFlowersCount.push_back(std::make_shared<controllers::ActiveFlowerCount>(kind, petals));
    return activeFlowersCount;
  }
  std::vector<std::pair<const StoneType*, int>> flowers;
};

struct EaseLevel : stonegentest::GenLevel {
  EaseLevel() {
    draw({
        "RGBY",
        "GBYR",
    });
    // The member is declared further down but already built here, since default member
    // initializers run before the constructor body.
    fieldtest::mapValue<controllers::FlowerController>(*injector, flowers);
  }
  // The weight of every item, by kind name and then item order.
  std::map<std::string, std::vector<int>> weights() const {
    // The map sorts by kind name, so comparisons do not depend on the order in which different
    // kinds were added; within a kind the item order is kept.
    std::map<std::string, std::vector<int>> result;
    for (const auto& item : generator->commonGroup()->stoneGeneratorItems())
      result[std::string(item->config()->stoneType->name())].push_back(item->config()->percent);
    return result;
  }
  std::shared_ptr<ScriptedFlowers> flowers = std::make_shared<ScriptedFlowers>();
};

using Weights = std::map<std::string, std::vector<int>>;

TEST(GenerationEase, TheEaseOfTheLongestStreakReachedIsSelected) {
  struct Case {
    int streak;
    bool simplification;
    int boosterIndex;
    int expectedR;
  };
  // Sorted, the thresholds are 0, 2 and 5. Streak 3 reaches 2 but not 5, and streak 9 stays at 5.
  // With simplification allowed, the booster index picks by position, so index 2 gives 5 even at
  // streak 0. Without permission the index is ignored, and an index of -1 falls back to the
  // streak.
  const Case cases[] = {{3, false, 0, 2}, {0, false, 0, 0}, {9, false, 0, 5}, {0, true, 2, 5},
                        {3, true, 1, 2},  {3, false, 2, 2}, {0, true, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.streak << " " << c.simplification << " " << c.boosterIndex);
    EaseLevel level;
    // Out of order on purpose: the list is sorted by streak first.
    level.balance->eases = {ease(5), ease(0), ease(2)};
    level.builderDO->loseStreak = c.streak;
    level.builderDO->allowSimplification = c.simplification;
    level.builderDO->indexByBoosters = c.boosterIndex;
    level.add(entry(StoneType::RED));
    StoneGenerator& generator = level.start();
    ASSERT_TRUE(generator.ease());
    EXPECT_EQ(c.expectedR, generator.ease()->r);
  }

  // A streak of 1 is below the single threshold of 2, so there is no ease at all rather than the
  // nearest one.
  EaseLevel none;
  none.balance->eases = {ease(2)};
  none.builderDO->loseStreak = 1;
  none.add(entry(StoneType::RED));
  EXPECT_EQ(nullptr, none.start().ease());
}

TEST(GenerationEase, BoostersBeyondTheListDeriveAnEasierEase) {
  EaseLevel level;
  level.balance->eases = {ease(0), ease(2), ease(5, 120, 80, "red", "blue")};
  level.builderDO->allowSimplification = true;
  // Positions end at 2, so index 3 lies one past the list. The derived ease keeps the types of the
  // last one and adds 50 to both factors: 120 becomes 170 and 80 becomes 130.
  level.builderDO->indexByBoosters = 3;
  level.add(entry(StoneType::RED));
  StoneGenerator& generator = level.start();
  const EasePtr& derived = generator.ease();
  ASSERT_TRUE(derived);
  EXPECT_EQ(4, derived->r);
  EXPECT_EQ(170, derived->c1);
  EXPECT_EQ(130, derived->c2);
  EXPECT_EQ("red", derived->t1);
  EXPECT_EQ("blue", derived->t2);
  EXPECT_EQ(3, generator.getIndexByBooster(level.balance->eases));

  // Without permission the selection goes back to the streak, and the stored index follows it,
  // from 3 down to 2. For an empty list the index is 0.
  generator.makeEasier(level.balance->eases, 2, false, 0);
  EXPECT_EQ(2, generator.ease()->r);
  EXPECT_EQ(2, generator.getIndexByBooster(level.balance->eases));
  StoneGenerator::EaseList noEases;
  EXPECT_EQ(0, generator.getIndexByBooster(noEases));
}

TEST(GenerationEase, ASlotScalesTheConstantWeightsOfItsKind) {
  struct Case {
    int factor;
    std::vector<int> red;
  };
  // Both red items are scaled, with or without an effect: 33 percent turns 3000 into 990 and 1000
  // into 330. Green has a slot of 100 percent and blue has none, so both stay put.
  for (const Case& c : {Case{50, {1500, 500}}, Case{150, {4500, 1500}}, Case{33, {990, 330}}}) {
    SCOPED_TRACE(c.factor);
    EaseLevel level;
    level.balance->eases = {ease(0, c.factor, 100, "red", "green")};
    level.add(entry(StoneType::RED, 30));
    level.add(entry(StoneType::RED, 10, StoneEffect::HORIZONTAL));
    level.add(entry(StoneType::GREEN, 20));
    level.add(entry(StoneType::BLUE, 25));
    StoneGenerator& generator = level.start();
    // Selected at the start, applied only when told.
    EXPECT_EQ((std::vector<int>{3000, 1000}), level.weights()["red"]);
    generator.updateEase(true);
    EXPECT_EQ(c.red, level.weights()["red"]);
    EXPECT_EQ((std::vector<int>{2000}), level.weights()["green"]);
    EXPECT_EQ((std::vector<int>{2500}), level.weights()["blue"]);
    // Applying again starts from the constant weights.
    generator.updateEase(true);
    EXPECT_EQ(c.red, level.weights()["red"]);
    // After a cascade a plain ease is left as it is.
    generator.updateEase(false);
    EXPECT_EQ(c.red, level.weights()["red"]);
  }
}

TEST(GenerationEase, AnAnySlotKeepsTheColourItDrewFirst) {
  EaseLevel level;
  level.balance->eases = {ease(0, 50, 100, "any", "red")};
  for (const StoneType* kind : {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::YELLOW})
    level.add(entry(kind, 25));
  StoneGenerator& generator = level.start(31);
  // Half of 2500 is 1250, which marks the kind the "any" slot drew. Names are joined, so two eased
  // kinds would give a string that matches no single colour.
  auto eased = [&level] {
    std::string kinds;
    for (const auto& [name, list] : level.weights())
      if (list.front() == 1250) kinds += name;
    return kinds;
  };
  generator.updateEase(true);
  const std::string first = eased();
  // Red cannot come up, because the second slot already names it.
  ASSERT_TRUE(first == "blue" || first == "green" || first == "yellow") << first;
  for (int k = 0; k < 5; ++k) {
    // Moves the random stream on, so an unchanged colour shows that it was remembered and not
    // drawn again by luck.
    level.random->nextInt(7);
    generator.updateEase(true);
    EXPECT_EQ(first, eased());
  }
}

TEST(GenerationEase, FlowerSlotsFollowTheFlowersMostPetalsFirst) {
  EaseLevel level;
  level.balance->eases = {ease(0, 200, 300, "flower_ease", "flower_ease")};
  for (const StoneType* kind : {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::YELLOW})
    level.add(entry(kind, 10));
  // Listed with the fewer petals first. Green has 5 and takes the first slot, 1000 to 2000; blue
  // has 3 and takes the second, 1000 to 3000.
  level.flowers->flowers = {{StoneType::BLUE, 3}, {StoneType::GREEN, 5}};
  StoneGenerator& generator = level.start();
  generator.updateEase(false);
  EXPECT_EQ((Weights{{"blue", {3000}}, {"green", {2000}}, {"red", {1000}}, {"yellow", {1000}}}), level.weights());

  // No flowers on the board after a cascade: nothing is reapplied.
  level.flowers->flowers.clear();
  generator.updateEase(false);
  EXPECT_EQ((Weights{{"blue", {3000}}, {"green", {2000}}, {"red", {1000}}, {"yellow", {1000}}}), level.weights());

  // Green's flowers are gone, blue's stay: only the freed slot is re-decided.
  level.flowers->flowers = {{StoneType::BLUE, 1}, {StoneType::YELLOW, 4}};
  generator.updateEase(false);
  const Weights after = level.weights();
  EXPECT_EQ((std::vector<int>{3000}), after.at("blue"));
  EXPECT_EQ((std::vector<int>{2000}), after.at("yellow"));
  EXPECT_EQ((std::vector<int>{1000}), after.at("green"));
  EXPECT_EQ((std::vector<int>{1000}), after.at("red"));
}

TEST(GenerationEase, AFlowerSlotWithoutFlowersTakesARandomColour) {
  EaseLevel level;
  level.balance->eases = {ease(0, 200, 100, "flower_ease", "red")};
  for (const StoneType* kind : {StoneType::RED, StoneType::GREEN, StoneType::BLUE}) level.add(entry(kind, 10));
  StoneGenerator& generator = level.start();
  generator.updateEase(true);
  // The first slot must double one kind out of green and blue. Red belongs to the second slot,
  // whose 100 percent leaves it at 1000.
  int doubled = 0;
  for (const auto& [name, list] : level.weights()) {
    if (list.front() == 2000) ++doubled;
    if (name == "red") {
      EXPECT_EQ(1000, list.front());
    }
  }
  EXPECT_EQ(1, doubled);
}

TEST(GenerationEase, TwoSlotsOnASingleColourLeaveTheSecondOpen) {
  EaseLevel level;
  level.balance->eases = {ease(0, 50, 300, "red", "any")};
  level.add(entry(StoneType::RED, 10));
  StoneGenerator& generator = level.start();
  generator.updateEase(true);
  // The "any" slot finds no other kind, so its 300 percent is dropped. Red shows the first slot's
  // half, 1000 to 500.
  EXPECT_EQ((Weights{{"red", {500}}}), level.weights());
}

}  // namespace
}  // namespace containertest
