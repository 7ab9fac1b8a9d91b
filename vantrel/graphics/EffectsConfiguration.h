#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "foundation/Object.h"
#include "inject/reflection/ClassBuilder.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel::game {
class ConcreteEffect;
class Explosion;
class ExplosionEffect;
class GameField;
class LevelCompleteController;
class PrepareEffect;
class ScoreController;
class StartEffect;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossFightSpawnBlockers;
}
namespace vantrel::game::core::controllers::platform {
class PlatformController;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}
namespace vantrel::graphics {
class FieldWrapper;
}
namespace vantrel::graphics::layers {
class CellsLayer;
class ColumnLayer;
class EffectsLayer;
class StoneLayer;
}  // namespace vantrel::graphics::layers
namespace vantrel::graphics::effects {
class BaseEffect;
class ConcreteEffectBase;
class PrepeareEffectBase;
class StoneEffectBase;
}  // namespace vantrel::graphics::effects

namespace vantrel::graphics {

// The level's table from the model's effect ids to their effect objects,
// one object per id, and the durations the timeline schedules by. It needs
// no display: headless play asks the same objects as the window.
class EffectsConfiguration : public foundation::Object {
 public:
  using EffectPtr = std::shared_ptr<effects::BaseEffect>;
  static constexpr double CONCRATE_EFFECTS_ADVANCE = 0.01;

  EffectsConfiguration();
  ~EffectsConfiguration() override;

  // After injection: builds the table.
  virtual void initialise();
  // The engine's entries; a title's table adds its own after calling this,
  // and a later entry under an id replaces the earlier one.
  virtual void buildEffects();
  void addEffect(const game::StartEffect* id, EffectPtr effect) { addEntry(id, std::move(effect)); }
  void addEffect(const game::ExplosionEffect* id, EffectPtr effect) { addEntry(id, std::move(effect)); }
  void addEffect(const game::PrepareEffect* id, EffectPtr effect) { addEntry(id, std::move(effect)); }
  void addEffect(const game::ConcreteEffect* id, EffectPtr effect) { addEntry(id, std::move(effect)); }

  // The object under the id when it is of the family asked for, else none.
  virtual effects::StoneEffectBase* getStoneEffect(const game::ExplosionEffect* id) const;
  virtual effects::StoneEffectBase* getStoneStartEffect(const game::StartEffect* id) const;
  virtual effects::PrepeareEffectBase* getPrepareEffect(const game::PrepareEffect* id) const;
  virtual effects::ConcreteEffectBase* getConcreteEffect(const game::ConcreteEffect* id) const;

  // Seconds the parent's effect holds this child back; 0 without a parent.
  virtual float getStoneEffectDuration(const game::Explosion& child);
  // Seconds the explosion's effect adds to one child's delay.
  virtual float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child);
  // Seconds the start effect plays before the stone explodes; 0 without one.
  virtual float getStoneStartEffectDurration(const game::Explosion& explosion);
  // The cell effect's duration less CONCRATE_EFFECTS_ADVANCE.
  virtual float getConcreteEffectDuration(const game::ConcreteEffect& effect);
  // The explosion's prepare delay: the break times of its prepare entries,
  // from the entries and the stone alone (a view adds nothing).
  virtual float getPrepareEffectDelay(const game::Explosion& explosion) const;

  std::size_t size() const { return _effects.size(); }
  // The object under an id of any family, or none.
  effects::BaseEffect* effectOf(const void* id) const;

  INJECT_DECLARE();

 protected:
  layers::CellsLayer* _grid = nullptr;
  layers::StoneLayer* _stoneLayer = nullptr;
  layers::ColumnLayer* _columnLayer = nullptr;
  ui::field::interfaces::IGameFieldUI* _ui = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  game::controllers::PosterController* _posterController = nullptr;
  game::GameField* _gameField = nullptr;
  game::core::controllers::platform::PlatformController* _platformController = nullptr;
  FieldWrapper* _fieldWrapper = nullptr;
  game::LevelCompleteController* _lCController = nullptr;
  inject::Injector* _injector = nullptr;
  game::core::controllers::bossFight::BossFightSpawnBlockers* _spawner = nullptr;
  game::timeline::GameTimeline* _gameTimeline = nullptr;
  game::ScoreController* _scoreController = nullptr;
  layers::EffectsLayer* _effectsLayer = nullptr;

 private:
  struct Entry {
    EffectPtr effect;
    // The families, found once when the entry is added.
    effects::StoneEffectBase* stone = nullptr;
    effects::PrepeareEffectBase* prepare = nullptr;
    effects::ConcreteEffectBase* concrete = nullptr;
  };
  void addEntry(const void* id, EffectPtr effect);
  const Entry* find(const void* id) const;
  // An unbound id answers 0, told once per id and process.
  float unbound(const void* id, const char* what, std::string_view name);

  std::unordered_map<const void*, Entry> _effects;
};

}  // namespace vantrel::graphics
