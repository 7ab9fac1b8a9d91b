/*
 * Builds a level's services as plain shared objects, maps them into one injector and has that
 * injector create the score controller, so a test can change a service directly and see the
 * controller react. Mapping comes first, instantiation second, and goals() then fills the builder
 * and makes the controller read it. The free helpers make goals, stones and explosions and turn an
 * explosion's scores into one text to compare.
 */
#pragma once
// A score controller made by an injector holding the level's services: the
// board (only its turn flag is read), the opponent, the builder input with
// the level's goals, the counter and the level's event dispatcher.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/ScoreType.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace scoretest {

using namespace vantrel::game;

// Stands in for the boss controller. A test can flip the flag after the controller was made, since
// isBossLevel reads it at each call.
class Opponent : public core::controllers::bossFight::BossAIController {
 public:
  void update() override {}
  bool isBossLevel() const override { return boss; }
  bool boss = false;
};

// Registers the value under the class record of T, which callers name explicitly. That is how an
// Opponent ends up under BossAIController, the class a dependency is looked up by.
template <class T>
void mapValue(inject::Injector& injector, const std::shared_ptr<T>& value) {
  injector.map(inject::reflection::classOf<T>())
      .toValue(foundation::Value(std::dynamic_pointer_cast<foundation::Object>(value)));
}

inline std::shared_ptr<requirements::LevelRequirement> goal(std::string type,
                                                            std::optional<std::string> subType = std::nullopt,
                                                            std::optional<std::string> stone = std::nullopt,
                                                            int count = 10) {
  auto g = std::make_shared<requirements::LevelRequirement>();
  g->type = std::move(type);
  g->subType = std::move(subType);
  g->stone = std::move(stone);
  g->count = count;
  return g;
}

struct Level {
  // `className`: the controller class the level maps, by its registry name.
  explicit Level(const char* className = "com.tramlo.vantrel.game.ScoreController") {
    injector = std::make_shared<inject::Injector>();
    auto& i = *injector;
    mapValue<GameField>(i, field);
    mapValue<core::controllers::bossFight::BossAIController>(i, opponent);
    mapValue<vantrel::FieldBuilderDO>(i, builder);
    mapValue<LevelCounter>(i, counter);
    i.map<foundation::events::IEventDispatcher>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(dispatcher)));
    // The services must be mapped by now, because the controller is created here from what the
    // injector holds. The cast leaves score null when the named class is not a ScoreController.
    score = std::dynamic_pointer_cast<ScoreController>(
        i.instantiateUnmapped(inject::reflection::ClassRegistry::instance().resolve(className)));
  }
  // Members would be destroyed only after this body, so the controller is released by hand to let
  // go of it before the injector is taken apart.
  ~Level() {
    score.reset();
    injector->teardown();
  }

  // The goals of the level, read the way the board's set-up reads them.
  void goals(std::initializer_list<std::shared_ptr<requirements::LevelRequirement>> list) {
    // assign replaces the earlier list, so a second call leaves just the new goals. The builder
    // has to be filled before the controller reads it.
    builder->requirements.assign(list.begin(), list.end());
    score->setRequirements();
  }

  // These initializers run before the constructor body, so the mappings receive live objects.
  std::shared_ptr<GameField> field = std::make_shared<GameField>();
  std::shared_ptr<Opponent> opponent = std::make_shared<Opponent>();
  std::shared_ptr<vantrel::FieldBuilderDO> builder = std::make_shared<vantrel::FieldBuilderDO>();
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<ScoreController> score;
};

inline GameStonePtr stone(const StoneType* type, const StoneEffect* effect = nullptr, int x = 0, int y = 0) {
  return std::make_shared<GameStone>(type, x, y, effect);
}

inline ExplosionPtr explosionOf(const GameStonePtr& s, const ExplosionEffect* effect = nullptr) {
  return std::make_shared<Explosion>(s, effect);
}

// "value:TYPE" of every score kept on the explosion, blank-separated.
inline std::string scores(const Explosion& explosion) {
  // The blank is written before each entry but the first, so nothing trails, and an explosion
  // without scores gives an empty text.
  std::string out;
  for (const auto& s : explosion.scores()) {
    if (!out.empty()) out += ' ';
    out += std::to_string(s->value()) + ":" + std::string(s->scoreType()->name());
  }
  return out;
}

}  // namespace scoretest
