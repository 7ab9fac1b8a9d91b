#pragma once
// A level built by the board builder from rows of characters, on the game's
// wiring of a level (vantrel::LevelWiring) with a small generator container
// that deals regular kinds without ready matches.
// Characters as in support/BoardFixture.h: '?' a placeholder the builder
// fills, a colour letter a fixed stone, '#' a null cell.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/LevelWiring.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"

namespace buildertest {

using namespace vantrel::game;
using vantrel::FieldBuilder;
using vantrel::FieldBuilderDO;

// Deals RED, GREEN, BLUE, YELLOW from the stone stream; a start stone never
// completes a line of three with the regular stones around it.
class TestGenerator : public generators::GeneratorContainer {
 public:
  static const std::vector<const StoneType*>& kinds() {
    static const std::vector<const StoneType*> list{StoneType::RED, StoneType::GREEN, StoneType::BLUE,
                                                    StoneType::YELLOW};
    return list;
  }
  StonePtr nextStartStone(int x, int y, const StoneEffect* effect) override {
    std::vector<const StoneType*> allowed;
    for (const StoneType* kind : kinds())
      if (!makesLine(x, y, kind)) allowed.push_back(kind);
    if (allowed.empty()) allowed = kinds();
    const int pick = _random->nextStoneRandom(static_cast<int>(allowed.size()));
    return std::make_shared<GameStone>(allowed[static_cast<std::size_t>(pick)], x, y, effect);
  }
  StonePtr getShuffleStone(int x, int y) override {
    return std::make_shared<GameStone>(kinds()[static_cast<std::size_t>(_random->nextStoneRandom(4))], x, y);
  }
  const StoneType* getStoneTypeForCombination(Combination&, bool) override {
    return kinds()[static_cast<std::size_t>(_random->nextStoneRandom(4))];
  }

  std::shared_ptr<generators::RandomGenerator> _random;
  std::shared_ptr<FieldTable> _table;

 private:
  const StoneType* kindAt(int x, int y) const {
    const GameStonePtr& stone = _table->getStone(x, y);
    return stone && stone->stoneType()->regular ? stone->stoneType() : nullptr;
  }
  bool makesLine(int x, int y, const StoneType* kind) const {
    auto same = [&](int dx, int dy) { return kindAt(x + dx, y + dy) == kind; };
    return (same(-1, 0) && same(-2, 0)) || (same(1, 0) && same(2, 0)) || (same(-1, 0) && same(1, 0)) ||
           (same(0, -1) && same(0, -2)) || (same(0, 1) && same(0, 2)) || (same(0, -1) && same(0, 1));
  }
};

// The level's cell records drawn from rows.
class RowsLevelSource : public LevelSource {
 public:
  explicit RowsLevelSource(std::initializer_list<std::string> rows)
      : LevelSource(vantrel::DataSources()), _records(std::make_shared<CellList>()) {
    _height = static_cast<int>(rows.size());
    _width = static_cast<int>(rows.begin()->size());
    int y = 0;
    for (const std::string& row : rows) {
      for (int x = 0; x < _width; ++x) {
        foundation::Value cfg = foundation::Value::map();
        const char c = row[static_cast<std::size_t>(x)];
        if (const StoneType* colour = fixture::colourOf(c))
          cfg.set(std::string(colour->name()), 1);
        else if (c == '?')
          cfg.set(std::string(StoneType::RANDOM->name()), 1);
        else if (c == '#')
          cfg.set(FieldTable::IS_NULL_CELL, true);
        _records->push_back(std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(x, y, cfg));
      }
      ++y;
    }
  }
  const std::shared_ptr<CellList>& src() const override { return _records; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  int activeWidth() const override { return _width; }
  int activeHeight() const override { return _height; }

 private:
  std::shared_ptr<CellList> _records;
  int _width = 0;
  int _height = 0;
};

template <class T>
void mapValue(inject::Injector& injector, const std::shared_ptr<T>& value) {
  injector.map(inject::reflection::classOf<T>())
      .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(value)));
}

// Registered once per test executable that includes the fixture.
inline const bool testGeneratorRegistered =
    inject::reflection::ClassBuilder<TestGenerator>(
        "test.builder.TestGenerator", "com.tramlo.vantrel.game.generators.GeneratorContainer",
        R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
        R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
        .ctor<>()
        .field("_random", &TestGenerator::_random)
        .field("_table", &TestGenerator::_table);

// The game's wiring of a level with the fixture's generator.
inline vantrel::LevelWiring testWiring() {
  vantrel::LevelWiring wiring;
  wiring.generatorContainer = inject::reflection::classOf<TestGenerator>();
  return wiring;
}

// A level wired as the game wires it (with the named overrides), and its
// input drawn from rows.
struct Wiring : vantrel::WiredLevel {
  explicit Wiring(std::initializer_list<std::string> rows, const vantrel::LevelWiring& wiring = testWiring())
      : vantrel::WiredLevel(wiring) {
    input->levelSource = std::make_shared<RowsLevelSource>(rows);
    input->replaySeed = 12345;
    input->hand = false;
    // Fixed colours stay as drawn.
    input->saveColor = true;
  }

  std::shared_ptr<GameField> build(FieldBuilder& builder) { return vantrel::WiredLevel::build(input, &builder); }
  FieldTable* table() const { return field->table(); }

  std::shared_ptr<FieldBuilderDO> input = std::make_shared<FieldBuilderDO>();
};

// The board as rows in the same legend.
inline std::vector<std::string> rowsOf(const GameField& field) {
  std::vector<std::string> rows;
  for (int y = 0; y < field.height(); ++y) {
    std::string row;
    for (int x = 0; x < field.width(); ++x) {
      GameCell* cell = field.getCell(x, y);
      const GameStonePtr& stone = field.getStone(x, y);
      row += !cell || cell->isNull ? '#' : !stone ? '_' : fixture::charOf(*stone);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace buildertest
