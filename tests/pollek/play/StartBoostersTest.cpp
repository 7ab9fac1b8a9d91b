// The chosen start boosters land on the board once their first move is reached.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/Value.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/graphics/InteractionController.h"

namespace playtest {
namespace {

using foundation::Value;

struct Chosen {
  explicit Chosen(std::initializer_list<const char*> names) {
    Value map = Value::map();
    for (const char* name : names) map.set(name, true);
    vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = map;
  }
  ~Chosen() { vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = Value::map(); }
};

std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> boosters(int firstMove, int squares) {
  return std::make_shared<vantrel::dataSourcesObjs::StartBoosterDataSource>(Value::map(
      {{"firstMove", firstMove},
       {"startBoosters", Value::array({Value::map({{"type", "makeSuper"}, {"count", 1}}),
                                       Value::map({{"type", "makeIceCream"}, {"count", 1}}),
                                       Value::map({{"type", "explodeSquare"}, {"count", squares}})})}}));
}

std::vector<GameStone*> withEffect(const GameField& field, const StoneEffect* effect) {
  std::vector<GameStone*> found;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x)
      if (const GameStonePtr& s = field.getStone(x, y); s && s->effect() == effect) found.push_back(s.get());
  return found;
}

TEST(StartBoostersController, TheBonusBoostersLandAtGameStartApartFromEachOther) {
  Chosen chosen({"makeSuper", "makeIceCream"});
  auto level = demoLevel(4);
  PlayedLevel played(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
  played.settle();
  const auto supers = withEffect(*played.field, StoneEffect::SUPER);
  const auto iceCreams = withEffect(*played.field, StoneEffect::ICE_CREAM);
  ASSERT_EQ(supers.size(), 1u);
  ASSERT_EQ(iceCreams.size(), 1u);
  EXPECT_FALSE(std::abs(supers[0]->posX() - iceCreams[0]->posX()) <= 1 &&
               std::abs(supers[0]->posY() - iceCreams[0]->posY()) <= 1)
      << "the ice cream is not placed next to the super";
  EXPECT_EQ(played.counter->getValue(LevelCounter::MOVE_COUNT), 0);
  EXPECT_FALSE(played.factory->interactionController->isLocked("BOOSTER"));
  auto controller = played.injector->getInstance<controllers::StartBoostersController>();
  EXPECT_FALSE(controller->canExecute()) << "placed once for the level";
}

TEST(StartBoostersController, ALaterFirstMoveWaitsForTheCycleThatReachesIt) {
  Chosen chosen({"makeSuper", "explodeSquare"});
  auto level = demoLevel(6);
  PlayedLevel played(*level, 6, 4, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(2, 2); });
  // A booster chosen on the board screen and not yet applied.
  auto screen = std::make_shared<vantrel::booster::BoosterController>();
  screen->isHandler = true;
  played.injector->map<vantrel::booster::BoosterController>().toValue(
      Value(std::static_pointer_cast<foundation::Object>(screen)));
  played.settle();
  generators::RandomGenerator choice;
  choice.initSeed(3);
  ASSERT_TRUE(withEffect(*played.field, StoneEffect::SUPER).empty());
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_TRUE(withEffect(*played.field, StoneEffect::SUPER).empty()) << "one move made, two needed";
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_EQ(played.counter->getValue(LevelCounter::MOVE_COUNT), 2);
  EXPECT_EQ(withEffect(*played.field, StoneEffect::SUPER).size(), 1u);
  EXPECT_FALSE(played.factory->interactionController->isLocked());
  EXPECT_EQ(screen->cancels, 1) << "the booster in use gave way to the drop";
  EXPECT_EQ(screen->startBoostersUsed, 0);
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_EQ(screen->startBoostersUsed, 1) << "spent with the next move";
}

TEST(StartBoostersController, ABonusBoosterCountOtherThanOneNeverMatchesItsNeed) {
  Chosen chosen({"makeSuper"});
  auto level = demoLevel(4);
  auto data = boosters(0, 2);
  data->getData("makeSuper")->count = 2;
  PlayedLevel played(*level, 4, 9, [&](vantrel::FieldBuilderDO& input) { input.boosters = data; });
  played.settle();
  EXPECT_TRUE(withEffect(*played.field, StoneEffect::SUPER).empty());
  EXPECT_TRUE(played.injector->getInstance<controllers::StartBoostersController>()->canExecute());
}

}  // namespace
}  // namespace playtest
