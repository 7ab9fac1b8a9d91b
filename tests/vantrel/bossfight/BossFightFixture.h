#pragma once
// A drawn level with goals given as JSON texts, its boss-fight controller,
// spawner and opponent, and the hero states the level asked for.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightData.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/support/MechanicsLevel.h"

namespace bossfighttest {

using namespace vantrel::game;
using core::controllers::bossFight::BossAIController;
using core::controllers::bossFight::BossFightController;
using core::controllers::bossFight::BossFightSpawnBlockers;

struct Fight {
  Fight(std::initializer_list<std::string> rows, std::vector<std::string> goals, const mechtest::Legend& legend = {},
        const std::function<void(inject::Injector&)>& mapping = {})
      : level(
            rows, legend,
            [&](vantrel::FieldBuilderDO& input) {
              for (const std::string& goal : goals)
                input.requirements.push_back(
                    std::make_shared<requirements::LevelRequirement>(vantrel::misc::JsonCodec::jsonDecode(goal)));
            },
            0, mapping) {
    level.factory->ed->addEventListener(events::HeroEvent::PLAY, heroListener);
    level.factory->ed->addEventListener("bossFightUpdate", updateListener);
  }
  ~Fight() {
    level.factory->ed->removeEventListener(events::HeroEvent::PLAY, heroListener);
    level.factory->ed->removeEventListener("bossFightUpdate", updateListener);
  }

  BossFightController& boss() { return *level.get<BossFightController>(); }
  BossFightSpawnBlockers& spawner() { return *level.get<BossFightSpawnBlockers>(); }
  BossAIController& opponent() { return *level.get<BossAIController>(); }
  LevelCounter& counter() { return *level.counter; }

  // Progress on a counter key, reported as an exploded stone reports it.
  void collect(const std::string& key, int n) {
    counter().addCounterValue(key, n);
    boss().updateDamage();
  }
  // One pass of the cycle-end list reaching the boss fight.
  void pass() {
    if (boss().doExecuteCycleEnd("CASCADE_END", 0)) boss().executeCycleEndMechanic();
  }
  int damage() { return counter().getValue("boss_fight"); }
  // The countdown of each active task, by its stone, in the order they came in.
  std::string countdowns() {
    std::string text;
    for (const auto& data : boss().activeData())
      text += data->requirement()->getStone().value_or("?") + "=" + std::to_string(data->movesToActive()) + " ";
    return text;
  }
  // A player's move that opened a cycle, ending at the spawner's step.
  void playerMove() {
    if (spawner().doExecuteCycleStart(0, 0)) spawner().executeCycleStartMechanic();
    if (spawner().doExecuteCycleEnd("CASCADE_END", 0)) spawner().executeCycleEndMechanic();
    level.frames(2);
  }

  mechtest::Level level;
  std::vector<const hero::state::StateDescription*> heroes;
  int updates = 0;
  foundation::events::EventListener heroListener = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    heroes.push_back(static_cast<events::HeroEvent&>(e).stateDescription());
  });
  foundation::events::EventListener updateListener =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++updates; });
};

// A stone of the kind on the fight's 4x4 board explodes: the goal its
// fly-to-panel item names, "none", or "no such stone".
inline std::string flightOf(Fight& f, std::string_view kind) {
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const GameStonePtr& stone = f.level.at(x, y);
      if (!stone || stone->isDestroyed() || stone->stoneType()->name() != kind) continue;
      auto explosion = std::make_shared<Explosion>(stone);
      f.level.explode(explosion);
      f.level.frames(2);
      const auto& flies = explosion->flyEffects();
      if (flies.empty() || !flies[0]->requirement) return "none";
      return flies[0]->requirement->getStone().value_or("?");
    }
  return "no such stone";
}

}  // namespace bossfighttest
