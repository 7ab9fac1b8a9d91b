#pragma once
// A whole level built from rows (BuilderFixture characters) with its
// timeline, action factory and mechanics, falling through the wiring's step
// fall controller. New stones are purple, orange and pink in turn, so a
// small refill never completes a line, neither with the drawn red, green,
// blue and yellow stones nor with itself, unless a column's script deals
// other kinds first. The top row spawns.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/InteractionController.h"

namespace actionstest {

using namespace vantrel::game;
using timeline::ActionsFactory;
using timeline::GameTimeline;

class PurpleGenerator : public buildertest::TestGenerator {
 public:
  static bool isNew(const StoneType* kind) {
    return kind == StoneType::PURPLE || kind == StoneType::ORANGE || kind == StoneType::PINK;
  }
  StonePtr nextFallStone(int x, int y) override {
    static const StoneType* const kinds[] = {StoneType::PURPLE, StoneType::ORANGE, StoneType::PINK};
    if (auto it = script.find(x); it != script.end() && !it->second.empty()) {
      const StoneType* kind = it->second.front();
      it->second.erase(it->second.begin());
      ++dealt;
      return std::make_shared<GameStone>(kind, x, y);
    }
    return std::make_shared<GameStone>(kinds[dealt++ % 3], x, y);
  }
  void updateCollectPeriod(GameStone* stone) override {
    collected.push_back(stone);
    TestGenerator::updateCollectPeriod(stone);
  }
  int dealt = 0;
  // The exploded stones the generator was told of (for its collect periods).
  std::vector<const GameStone*> collected;
  // Kinds a column deals first, in order, before the three new ones.
  std::map<int, std::vector<const StoneType*>> script;
};

inline const bool purpleGeneratorRegistered =
    inject::reflection::ClassBuilder<PurpleGenerator>(
        "test.actions.PurpleGenerator", "test.builder.TestGenerator",
        R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
        R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
        .ctor<>()
        .field("_random", &PurpleGenerator::_random)
        .field("_table", &PurpleGenerator::_table);

inline vantrel::LevelWiring purpleWiring() {
  vantrel::LevelWiring wiring;
  wiring.generatorContainer = inject::reflection::classOf<PurpleGenerator>();
  return wiring;
}

struct Level {
  // `goalType` adds a goal of that type out of reach.
  // `before` maps what the test substitutes before the board is built.
  explicit Level(std::initializer_list<std::string> rows, const char* goalType = nullptr,
                 const std::function<void(buildertest::Wiring&)>& before = {})
      : wiring(rows, purpleWiring()) {
    inject::Injector& i = *wiring.injector;
    // A score goal out of reach keeps the level in play.
    auto goal = std::make_shared<requirements::LevelRequirement>();
    goal->type = "scores";
    goal->count = 1000000;
    wiring.input->requirements.push_back(goal);
    if (goalType) {
      auto extra = std::make_shared<requirements::LevelRequirement>();
      extra->type = goalType;
      extra->count = 1000;
      wiring.input->requirements.push_back(extra);
    }
    if (before) before(wiring);
    field = wiring.build(builder);
    timeline = i.getInstance<GameTimeline>().get();
    factory = i.getInstance<ActionsFactory>().get();
    generator = dynamic_cast<PurpleGenerator*>(i.getInstance<generators::GeneratorContainer>().get());
    for (int x = 0; x < field->width(); ++x)
      field->getCell(x, 0)->dropData =
          std::make_shared<stonesComponents::DropData>(CellDropArrowType::REGULAR, nullptr);
    field->stoneFallController()->findSpawnPoint();
    counter()->setCounterValue(LevelCounter::HAS_MOVES, 20);
    timeline->startGame();
  }
  ~Level() { timeline->destroy(); }

  LevelCounter* counter() const { return factory->counter; }
  vantrel::graphics::InteractionController* input() const { return factory->interactionController; }
  const GameStonePtr& stone(int x, int y) const { return field->getStone(x, y); }
  std::vector<std::string> rows() const { return buildertest::rowsOf(*field); }
  // Plays frames until the timeline's next frame is `frame`.
  void playTo(int frame) {
    while (timeline->currentFrame() < frame) timeline->playNextFrame();
  }
  void play(int frames) { playTo(timeline->currentFrame() + frames); }
  bool anyLocked() const {
    for (int y = 0; y < field->height(); ++y)
      for (int x = 0; x < field->width(); ++x)
        if (const GameStonePtr& s = stone(x, y); s && (s->lockFall || s->lockCombination || s->isMoving)) return true;
    return false;
  }

  buildertest::Wiring wiring;
  vantrel::FieldBuilder builder;
  std::shared_ptr<GameField> field;
  GameTimeline* timeline = nullptr;
  ActionsFactory* factory = nullptr;
  PurpleGenerator* generator = nullptr;
};

}  // namespace actionstest
