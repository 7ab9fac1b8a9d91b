#pragma once
// A level built by the board builder from rows of characters and a legend of
// cell records, for the board mechanics' tests:
//   mechtest::Level level({"R?F", "???"}, {{'F', flowerCell(...)}});
// Without a legend entry: R G B Y O P a fixed stone, '?' a placeholder the
// builder fills, '#' a null cell.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/support/BuiltLevel.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace mechtest {

using namespace vantrel::game;
using foundation::Value;
// Character to the cell record as JSON text.
using Legend = std::map<char, std::string>;

// The fixture's generator; its common colours are the four it deals, in order.
class Generator : public buildertest::TestGenerator {
 public:
  TypeList getCommonStoneTypes(int, int) override { return {kinds().begin(), kinds().end()}; }
};

inline Value cellOf(char c, const Legend& legend) {
  if (auto it = legend.find(c); it != legend.end()) return vantrel::misc::JsonCodec::jsonDecode(it->second);
  Value cfg = Value::map();
  switch (c) {
    case 'R': cfg.set("red", 1); break;
    case 'G': cfg.set("green", 1); break;
    case 'B': cfg.set("blue", 1); break;
    case 'Y': cfg.set("yellow", 1); break;
    case 'O': cfg.set("orange", 1); break;
    case 'P': cfg.set("purple", 1); break;
    case '#': cfg.set(FieldTable::IS_NULL_CELL, true); break;
    default: cfg.set("random_type", 1); break;
  }
  return cfg;
}

class LegendSource : public LevelSource {
 public:
  LegendSource(std::initializer_list<std::string> rows, const Legend& legend, int activeHeight)
      : LevelSource(vantrel::DataSources()), _records(std::make_shared<CellList>()) {
    _height = static_cast<int>(rows.size());
    _width = static_cast<int>(rows.begin()->size());
    _activeHeight = activeHeight > 0 ? activeHeight : _height;
    int y = 0;
    for (const std::string& row : rows) {
      for (int x = 0; x < _width; ++x) {
        Value cfg = cellOf(row[static_cast<std::size_t>(x)], legend);
        _records->push_back(std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(x, y, cfg));
      }
      ++y;
    }
  }
  const std::shared_ptr<CellList>& src() const override { return _records; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  int activeWidth() const override { return _width; }
  int activeHeight() const override { return _activeHeight; }

 private:
  std::shared_ptr<CellList> _records;
  int _width = 0;
  int _height = 0;
  int _activeHeight = 0;
};

struct Level : buildertest::BuiltLevel {
  // `setup` adjusts the builder's input (settings, goals, cameras) first;
  // `mapping` may map the level's classes to the test's own.
  template <class Setup>
  Level(std::initializer_list<std::string> rows, const Legend& legend, Setup&& setup, int activeHeight = 0,
        const std::function<void(inject::Injector&)>& mapping = {})
      : BuiltLevel(rows) {
    wiring.input->levelSource = std::make_shared<LegendSource>(rows, legend, activeHeight);
    wiring.injector->map<AbstractStonePathfinder>().toSingleton<StepStonePathFinder>();
    wiring.injector->map<generators::GeneratorContainer>().toType<Generator>();
    if (mapping) mapping(*wiring.injector);
    setup(*wiring.input);
    build();
  }
  Level(std::initializer_list<std::string> rows, const Legend& legend = {})
      : Level(rows, legend, [](vantrel::FieldBuilderDO&) {}) {}

  const GameStonePtr& at(int x, int y) const { return field->getStone(x, y); }
  // Explodes the stone through the explosion action, as a move would.
  void explode(const std::shared_ptr<Explosion>& explosion) {
    timeline->addAction(factory->createExplodeAction(explosion), 0);
  }
  // The moves made so far, as the mechanics count them.
  void movesMade(int player, int opponent = 0) {
    counter->setCounterValue(LevelCounter::MOVE_COUNT, player);
    counter->setCounterValue(LevelCounter::AI_MOVE_COUNT, opponent);
  }
};

// Registered once per test executable that includes the fixture, on top of
// the builder fixture's generator.
inline const bool generatorRegistered =
    inject::reflection::ClassBuilder<Generator>("test.mechanics.Generator", "test.builder.TestGenerator", nullptr)
        .ctor<>();

}  // namespace mechtest
