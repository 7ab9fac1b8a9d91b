/*
 * Assembles an injector-driven board on which bonus targeting can be tested with repeatable random
 * numbers. Constructing a Board swaps the fakes into the level's injector, builds the field and
 * then the processor from it, and last injects the processor's rules and selectors. Tests then
 * draw stones, put effects on them and change the fakes through the shared pointers, which are the
 * same objects the injector hands out.
 */
#pragma once
// A level board with the real bonus processor, its rules and its square
// target lists wired through the level's injector. The goals, the camera and
// the fall controller are small fakes the tests set up.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/bonuses/BonusBase.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/combinated/SquareSelectors.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace targetstest {

using namespace vantrel::game;
using fieldtest::mapValue;

// Goals as "type" or "type/subType" entries.
class Goals : public LevelCompleteController {
 public:
  int getStatus() override { return 0; }
  void resetCheckers() override {}
  // The two kinds of query never match each other's entries: with goals {"A/B"}, asking for "A"
  // with subtype "B" is true but asking for "A" alone is false, and an entry "A" does not satisfy
  // a query that carries a subtype.
  bool hasRequirment(const std::string& type, const std::optional<std::string>& subType) override {
    if (goals.count(type) && !subType) return true;
    return subType && goals.count(type + "/" + *subType);
  }
  std::set<std::string> goals;
};

class Camera : public camera::CameraController {
 public:
  bool cameraBeChenged() const override { return changing; }
  bool changing = false;
};

// Teleports as given pairs of cells.
class Teleports : public fieldtest::FakePathfinder {
 public:
  using fieldtest::FakePathfinder::FakePathfinder;
  GameCell* getTeleportInCell(GameCell* cell) override { return find(cell, false); }
  GameCell* getTeleportOutCell(GameCell* cell) override { return find(cell, true); }
  // Maps an entrance to its exit when out is true and an exit back to its entrance otherwise. The
  // first matching pair wins, and a cell in no pair gives null.
  GameCell* find(GameCell* cell, bool out) {
    for (auto& [in, exit] : pairs) {
      if (out && in == cell) return exit;
      if (!out && exit == cell) return in;
    }
    return nullptr;
  }
  std::vector<std::pair<GameCell*, GameCell*>> pairs;
};

struct Board {
  Board() {
    auto& i = *level.injector;
    // The fakes replace the level's mappings before the field and the processor are instantiated,
    // so that both are built against them.
    i.unmap(inject::reflection::classOf<LevelCompleteController>());
    mapValue<LevelCompleteController>(i, goals);
    i.unmap(inject::reflection::classOf<AbstractStonePathfinder>());
    mapValue<AbstractStonePathfinder>(i, teleports);
    mapValue<camera::CameraController>(i, camera);
    i.map<unitTest::behaviorPatterns::HintsManager>().toSingleton<unitTest::behaviorPatterns::HintsManager>();
    i.map<core::controllers::motion::MotionController>().toSingleton<core::controllers::motion::MotionController>();
    level.field = i.instantiateUnmapped<GameField>();
    mapValue<GameField>(i, level.field);
    i.map(inject::reflection::classOf<mvc::framework::api::IInjector>())
        .toProvider(std::make_shared<mvc::framework::impl::ReferenceProvider>(&i));
    processor = i.instantiateUnmapped<BonusProcessor>();
    // The processor just built takes over the mapping before its rules are injected, so a rule
    // asking for the processor gets this one.
    i.unmap(inject::reflection::classOf<BonusProcessor>());
    mapValue<BonusProcessor>(i, processor);
    for (const auto& rule : processor->bonusBuilders()) i.injectInto(rule);
    i.injectInto(processor->squareSelectors()->sharedFromThis<selector::combinated::SquareSelectors>());
    // A fixed seed makes random picks repeat from run to run.
    random()->initSeed(7);
  }
  ~Board() { processor.reset(); }

  void draw(std::initializer_list<std::string> rows) { level.draw(rows); }
  GameStonePtr stone(int x, int y) const { return level.stone(x, y); }
  GameCell* cell(int x, int y) const { return level.field->getCell(x, y); }
  GameField& field() const { return *level.field; }
  std::shared_ptr<generators::RandomGenerator> random() const {
    return level.injector->getInstance<generators::RandomGenerator>();
  }
  // Gives the stone at (x, y) an effect.
  GameStonePtr bonus(int x, int y, const StoneEffect* effect) const {
    // The cell must already hold a stone, since the result is used unchecked.
    GameStonePtr s = stone(x, y);
    s->effect(effect);
    return s;
  }

  // Declared first because teleports is initialised from its journal.
  fieldtest::Level level;
  std::shared_ptr<Goals> goals = std::make_shared<Goals>();
  std::shared_ptr<Camera> camera = std::make_shared<Camera>();
  std::shared_ptr<Teleports> teleports = std::make_shared<Teleports>(level.journal);
  std::shared_ptr<BonusProcessor> processor;
};

// "x,y" of each stone, in list order.
inline std::string cells(const BonusProcessor::StoneList& stones) {
  std::string out;
  // Two stones at (1,2) and (3,4) give "1,2 3,4"; an empty list gives an empty string.
  for (const auto& s : stones) out += (out.empty() ? "" : " ") + std::to_string(s->posX()) + "," + std::to_string(s->posY());
  return out;
}

}  // namespace targetstest
