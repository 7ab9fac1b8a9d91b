#include "apps/m3/HeadlessLevel.h"

#include "apps/m3/BalanceStoneSource.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekScoreController.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"

namespace m3 {

using namespace vantrel::game;

std::shared_ptr<vantrel::FieldBuilderDO> HeadlessLevel::builderInput(const vantrel::DataSources& level,
                                                                     std::int32_t levelNumber, std::int32_t seed) {
  auto input = std::make_shared<vantrel::FieldBuilderDO>();
  input->levelSource = std::make_shared<LevelSource>(level);
  input->balanceData = level.balanceData();
  input->requirements = level.requirements();
  input->hornData = level.horn();
  input->ghostData = level.ghostData();
  input->cameras = level.cameras();
  input->inkwellData = level.inkwell();
  input->boosters = level.boosters();
  input->saveColor = level.saveColor();
  input->randomizeColor = level.randomizeColor();
  input->levelVersion = level.levelVersion();
  input->mechanicsMode(level.mechanicsMode());
  input->gameModeHard = level.hardLevel();
  input->levelForAnalytics = levelNumber;
  input->isBonus = levelNumber > 100000;
  input->replaySeed = seed;
  if (const auto& balance = level.balanceData()) {
    input->allowSimplification = balance->allowSimplification;
    input->easeUnique = balance->easeUnique;
    if (const auto& stones = balance->stones) {
      input->uniqueStonePercent = stones->uniqueStonePercent;
      input->fallingUniqueStones = stones->fallingUniqueStones;
      input->fallingStart = stones->fallingStart;
    }
  }
  // The board as the level describes it: no helping hand clears blockers.
  input->hand = false;
  return input;
}

HeadlessLevel::HeadlessLevel(const vantrel::DataSources& level, std::int32_t levelNumber, std::int32_t seed)
    : _dispatcher(std::make_shared<foundation::events::EventDispatcher>()),
      _injector(std::make_shared<inject::Injector>()),
      _input(builderInput(level, levelNumber, seed)) {
  inject::Injector& i = *_injector;
  i.map<foundation::events::IEventDispatcher>().toValue(
      foundation::Value(std::static_pointer_cast<foundation::Object>(_dispatcher)));
  // The level's injector answers for itself, as a level context's does.
  i.map(inject::reflection::classOf<mvc::framework::api::IInjector>())
      .toProvider(std::make_shared<mvc::framework::impl::ReferenceProvider>(&i));
  // The level's goal checkers, created through the level's injector (not owned here).
  i.map<inject::Injector>().toValue(
      foundation::Value(std::shared_ptr<inject::Injector>(_injector.get(), [](inject::Injector*) {})));
  i.map<requirements::RequirementCheckers>().asSingleton();
  i.map<CombinationFinder>().toSingleton<pollek::game::PollekCombinationFinder>();
  i.map<CombinationHintFinder>().toSingleton<CombinationHintFinder>();
  i.map<BonusCollector>().toSingleton<pollek::game::PollekBonusCollector>();
  i.map<AbstractStonePathfinder>().toSingleton<AbstractStonePathfinder>();
  i.map<stoneGenerators::StoneGenerator>().toSingleton<stoneGenerators::StoneGenerator>();
  i.map<ScoreController>().toType<pollek::game::PollekScoreController>();
  i.map<generators::GeneratorContainer>().toType<BalanceStoneSource>();
  vantrel::FieldBuilder builder;
  try {
    _field = builder.create(_input, _injector);
  } catch (...) {
    _injector->teardown();
    throw;
  }
}

HeadlessLevel::~HeadlessLevel() {
  _field.reset();
  _injector->teardown();
}

int HeadlessLevel::possibleMoves() const {
  return static_cast<int>(_field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance).size());
}

bool HeadlessLevel::hasReadyMatch() const { return vantrel::FieldBuilder::haveCombinations(*_field, false); }

}  // namespace m3
