#pragma once
// A stone generator on a drawn board, in an injector holding the level's
// services (see field/FieldFixture.h), with balance entries built in code.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroup.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

namespace stonegentest {

using namespace vantrel::game;
using namespace vantrel::game::stoneGenerators;
using vantrel::dataSourcesObjs::ParsedStoneDataSource;
using EntryPtr = std::shared_ptr<ParsedStoneDataSource>;

inline EntryPtr entry(const StoneType* type, double percent = 10, const StoneEffect* effect = nullptr) {
  auto e = std::make_shared<ParsedStoneDataSource>();
  e->type = type;
  e->percent = percent;
  e->effect = effect;
  e->onStart = true;
  return e;
}

// A special arrow's nested balance with these stone entries.
inline std::shared_ptr<vantrel::dataSourcesObjs::BalanceDataSource> arrowOf(std::vector<EntryPtr> stones) {
  auto arrow = std::make_shared<vantrel::dataSourcesObjs::BalanceDataSource>();
  arrow->stones = std::make_shared<vantrel::dataSourcesObjs::BalanceStonesDataSource>();
  arrow->stones->children = std::move(stones);
  return arrow;
}

// The title's generator, which also keeps 2x2 blocks of one kind apart.
class SquareGenerator : public StoneGenerator {
 public:
  bool checkSquareNeighbours() const override { return true; }
};

// A derived generator that does not say it picks as the base class: its
// falls take the whole rules, the reference of the plain ones.
class WholeRulesGenerator : public StoneGenerator {};

struct GenLevel : fieldtest::Level {
  GenLevel() {
    auto& i = *injector;
    fieldtest::mapValue<vantrel::FieldBuilderDO>(i, builderDO);
    fieldtest::mapValue<GameField>(i, field);
    // Not injected: a board without cameras needs nothing of it.
    fieldtest::mapValue<camera::CameraController>(i, std::make_shared<camera::CameraController>());
    i.map(inject::reflection::classOf<mvc::framework::api::IInjector>())
        .toProvider(std::make_shared<mvc::framework::impl::ReferenceProvider>(&i));
    builderDO->balanceData = balance;
    balance->stones = std::make_shared<vantrel::dataSourcesObjs::BalanceStonesDataSource>();
    balance->runes = std::make_shared<vantrel::dataSourcesObjs::BalanceRunesDataSource>();
    random = i.getInstance<generators::RandomGenerator>();
  }
  ~GenLevel() { generator.reset(); }

  EntryPtr add(EntryPtr e) {
    balance->stones->children.push_back(e);
    return e;
  }
  EntryPtr addRune(EntryPtr e) {
    balance->runes->children.push_back(e);
    return e;
  }
  // Seeds both streams (the game stream with `seed`) and builds the groups.
  template <class G = StoneGenerator>
  StoneGenerator& start(int seed = 7) {
    random->initSeed(seed);
    generator = injector->instantiateUnmapped<G>();
    generator->initialize(seed);
    return *generator;
  }
  StoneGeneratorItem* item(std::size_t index) const {
    return generator->commonGroup()->stoneGeneratorItems().at(index).get();
  }
  void moves(int count) { counter->setCounterValue(LevelCounter::MOVE_COUNT, count); }
  // Puts the stone on the board and counts it, as a falling stone is placed.
  void place(int x, int y, const GameStonePtr& stone) {
    stone->setPosition(x, y);
    if (const GameStonePtr& old = field->getStone(x, y)) stoneCounter->decreaseStoneCounter(*old);
    field->getCell(x, y)->putStone(stone);
    stoneCounter->increaseStoneCounter(*stone);
  }

  std::shared_ptr<vantrel::FieldBuilderDO> builderDO = std::make_shared<vantrel::FieldBuilderDO>();
  std::shared_ptr<vantrel::dataSourcesObjs::BalanceDataSource> balance =
      std::make_shared<vantrel::dataSourcesObjs::BalanceDataSource>();
  std::shared_ptr<generators::RandomGenerator> random;
  std::shared_ptr<StoneGenerator> generator;
};

inline std::string kindOf(const GameStonePtr& stone) { return stone ? std::string(stone->stoneType()->name()) : "-"; }

}  // namespace stonegentest
