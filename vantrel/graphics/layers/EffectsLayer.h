#pragma once
#include <map>
#include <functional>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace lumen::display {
class BaseLayer;
class DisplayObjectContainer;
class DisplayObject;
}  // namespace lumen::display
namespace vantrel::game {
class ConcreteEffect;
class Direction;
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCompleteController;
class PrepareEffectData;
class ScoreController;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossFightSpawnBlockers;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}
namespace vantrel::game::core::controllers::bossFight {
class BossBlockerData;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::graphics {
class EffectsConfiguration;
class FlyToPanelData;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}
namespace tween {
class RepeatTween;
}

namespace vantrel::graphics::layers {

class CellsLayer;
class ColumnLayer;
class StoneLayer;

// The level's owner of the board's five effect sub-layers and the way the
// timeline's view actions play effects: prepare (blocker) groups, start and
// stone effects, cell effects, the slide of matched stones into a new
// bonus, the inkwell's ink spot and the boss's spawn marker.
class EffectsLayer : private DisplayBackEnd, public foundation::Object {
 public:
  using ExplosionPtr = std::shared_ptr<game::Explosion>;
  using PrepareGroup = std::vector<std::shared_ptr<game::PrepareEffectData>>;

  static constexpr double COMBINE_DURATION = 0.2;
  static constexpr double SPAWN_MARKER_TIME = 2.5;
  static constexpr double SCALE_BOSS_SPAWN = 0.5;
  static constexpr const char* INK_SPOT = "inkSpot";
  static constexpr const char* SHOW_EFFECT = "showEffect";
  static constexpr const char* REMOVE_IDLE_FOR_BONUS_SPAWN = "removeIdleForBonusSpawn";
  static constexpr const char* MOVE_END = "moveEnd";

  EffectsLayer();
  ~EffectsLayer() override;

  using StarCallback = std::function<void(const foundation::Value&)>;
  using DisplayPtr = std::shared_ptr<lumen::display::DisplayObject>;
  // One clip on its way: what completion needs and where it is placed.
  struct StarFlight {
    DisplayPtr clip;
    StarCallback callback;
    foundation::Value param;
    std::shared_ptr<wrapperAnimators::BezierAnimator> animator;
    lumen::display::DisplayObjectContainer* parent = nullptr;
    foundation::geom::Point start;
    std::shared_ptr<tween::RepeatTween> tween;
  };
  using FlightPtr = std::shared_ptr<StarFlight>;
  // updateSpawned gets {stone, cell} (as pointers, cell none off the board) as each lands.
  using SpawnCallback = std::function<void(game::GameStone*, game::GameCell*)>;
  using RequirementPtr = std::shared_ptr<game::requirements::LevelRequirement>;

  static constexpr double STAR_SPEED_UNITS = 250;
  static constexpr double STAR_MIN_TIME = 1;
  static constexpr double STAR_MAX_TIME = 1.6;
  static constexpr const char* STAR = "star";
  static constexpr const char* COMBO_BALLS = "combo_balls";

  // The virtual operations in the order titles rely on.
  virtual void initialise();
  // Stops everything still pending for the level: delayed prepare groups
  // and marker clean-ups would otherwise run on a level that is gone.
  virtual void preDestroy();
  virtual void onPlayerMoveEnd(foundation::events::Event& event);
  virtual void removeIdleForBonusSpawnHandler(foundation::events::Event& event);
  virtual void onShowEffectEvent(foundation::events::Event& event);
  // The next group of the stone's blocker effects.
  virtual void showPrepareEffects(const ExplosionPtr& explosion);
  virtual void playPrepareEffect(PrepareGroup prepareEffects, ExplosionPtr explosion);
  virtual void showStoneStartEffect(const ExplosionPtr& explosion);
  virtual void showStoneEffect(const ExplosionPtr& explosion);
  virtual void showConcreteEffect(const game::ConcreteEffect* concreteEffect, int pX, int pY, int level = 1,
                                  const game::Direction* direction = nullptr);
  // Combo balls from a board point to a combo point of the opponent panel;
  // without the clip the callback runs at once.
  virtual void createComboPointTween(const foundation::geom::Point& startPoint,
                                     const foundation::geom::Point& targetPoint, const StarCallback& callback);
  // A clip flying from startPoint to targetPoint (global points) along a
  // curve inside parent (the accrual effects layer when none); the callback
  // gets param when it lands. effect none flies a "star" of the accrual pool.
  virtual std::shared_ptr<tween::RepeatTween> createStarTween(
      const foundation::geom::Point& startPoint, const foundation::geom::Point& targetPoint, double speed,
      const StarCallback& callback, const foundation::Value& param, lumen::display::DisplayObjectContainer* parent,
      DisplayPtr effect = nullptr, bool autoRotate = false, std::optional<double> scale = std::nullopt,
      std::optional<double> alpha = std::nullopt, std::optional<bool> immidiately = std::nullopt,
      std::optional<double> duration = std::nullopt);
  // The curve's control point, 17.5 % to 30 % of the way out from the start.
  virtual foundation::geom::Point getCeterPoint(lumen::display::DisplayObject* effect,
                                                const foundation::geom::Point& startPoint,
                                                const foundation::geom::Point& targetPoint);
  // distance / 250 within 1 to 1.6 s, over speed.
  virtual double getDuration(double distance, double speed) const;
  virtual void onStartStarTween(const FlightPtr& flight);
  virtual void completeStarTween(const FlightPtr& flight);
  // A star from the moves panel to the stone's cell, shown when it starts.
  virtual std::shared_ptr<tween::RepeatTween> showStarFromPanel(const game::GameStone& stone, double speed,
                                                                const StarCallback& callback,
                                                                const foundation::Value& param);
  // The title's panels fly them; nothing here.
  virtual void showEffectToPanel(const std::shared_ptr<FlyToPanelData>& /*data*/) {}
  virtual void showEffectToBossPanel(const std::shared_ptr<FlyToPanelData>& /*data*/) {}
  virtual void showEffectToBossAIPanel(const std::shared_ptr<FlyToPanelData>& /*data*/) {}
  // The held boss blocker and fresh ones fly together onto the stones.
  virtual void showEffectToStoneFromBoss(const std::vector<std::shared_ptr<game::GameStone>>& stones,
                                         const SpawnCallback& updateSpawned);
  // Goal items on their way to a panel: the clip, its scale and start.
  virtual double getScaleForRequirements(const game::requirements::LevelRequirement* requirement) const;
  virtual DisplayPtr getFlyForRequirements(const FlyToPanelData& data, const game::Direction* direction = nullptr);
  virtual std::string getStoneEffectName(const std::string& stone) { return stone; }
  virtual DisplayPtr getFlyForBossSpawn(const game::core::controllers::bossFight::BossBlockerData* blockerData);
  // The boss's announcement of a throw puts the blocker it will throw in its
  // hand (the hero container's stones container) until the spawn flight
  // takes it; its idle or a called-off throw gives it back.
  virtual void onHeroAnimation(foundation::events::Event& event);
  virtual foundation::geom::Point getPointForRequirements(const FlyToPanelData& data) const;
  // Where the goal panel takes the goal's items, global; the origin without
  // a goal panel.
  virtual foundation::geom::Point getPointForRequirement(const RequirementPtr& requirement) const;
  // Cell, blocker and stone effects remember each view's cell, so that
  // moving cells can carry or remove them.
  virtual EffectMovedLayer* cellEffects() const { return _cellEffects.get(); }
  virtual EffectMovedLayer* blockerEffects() const { return _blockerEffects.get(); }
  virtual EffectMovedLayer* stoneEffects() const { return _stoneEffects.get(); }
  virtual lumen::display::BaseLayer* overStoneEffects() const { return _overStoneEffects.get(); }
  virtual lumen::display::BaseLayer* posterEffects() const { return _posterEffects.get(); }
  // Slides the combined stones into the cell of the bonus they made.
  virtual void combineTween(const ExplosionPtr& explosion);
  // Whether this class's combineTween would move no stone view: the stone
  // layer has none and makes none (headless play).
  bool combinesNoView() const;
  virtual float bossSpawnDelay() const { return 1; }
  virtual float scaleBossSpawn() const { return static_cast<float>(SCALE_BOSS_SPAWN); }
  virtual void removeIdleForBonusSpawn();
  virtual void showDamageEffect(const foundation::geom::Point& /*point*/) {}
  // An ink spot thrown from a point to a cell; the flight's seconds.
  virtual float showInkEffectToCell(const foundation::geom::Point& startPoint, const game::GameCell& cell);
  // A goal item's clip flying from its stone to targetPoint (global) in the
  // accrual effects layer; completeTween, then the callback, when it lands.
  virtual std::shared_ptr<tween::RepeatTween> createEffectTweenToPanel(const std::shared_ptr<FlyToPanelData>& data,
                                                                       const DisplayPtr& effect,
                                                                       const foundation::geom::Point& targetPoint,
                                                                       const StarCallback& callback);
  // A goal item has landed on its panel; the engine's panels need nothing.
  virtual void completeTween(const std::shared_ptr<FlyToPanelData>& /*data*/) {}
  virtual void playBlinkEffect(const foundation::geom::Point& /*point*/) {}
  virtual void highlightSpawnTargetCell(const game::GameStone& stone);
  // Empties the whole stone-effect sub-layer, markers and all.
  virtual void cleanHighlightSpawnTargetMarker();

  // The global centre of a stone's cell.
  virtual foundation::geom::Point globalCellCentre(int x, int y) const;
  // The flights on their way.
  const std::vector<FlightPtr>& currentAnimations() const { return _currentAnimations; }
  bool bossAngle() const { return _bossAngle; }

  // The board screen around the board, where the boss's hand is; a board
  // shown without the level state's screen gives its own.
  void gameFieldUi(ui::field::interfaces::IGameFieldUI* ui) { _ui = ui; }
  lumen::display::DisplayObject* bossBlockerObject() const { return _bossBlockerObject.get(); }
  void bossBlockerObject(std::shared_ptr<lumen::display::DisplayObject> value) { _bossBlockerObject = std::move(value); }

  INJECT_DECLARE();

 protected:
  void bossAngle(bool value) { _bossAngle = value; }
  // A flight a title builds itself; completeStarTween ends it as any other.
  void addCurrentAnimation(const FlightPtr& flight) { _currentAnimations.push_back(flight); }

  // Goals held out of the level-complete check while their items fly.
  std::map<RequirementPtr, bool> _frozenRequirements;
  CellsLayer* _grid = nullptr;
  StoneLayer* _stoneLayer = nullptr;
  ColumnLayer* _columnLayer = nullptr;
  ui::field::interfaces::IGameFieldUI* _ui = nullptr;
  game::GameField* _field = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  game::controllers::PosterController* _posterController = nullptr;
  game::LevelCompleteController* _lCController = nullptr;
  inject::Injector* _injector = nullptr;
  game::core::controllers::bossFight::BossFightSpawnBlockers* _spawner = nullptr;
  game::ScoreController* _scoreController = nullptr;
  EffectsConfiguration* _effectsConfiguration = nullptr;

 private:
  void listen(bool on);
  void cancelPending();
  // Disposes what the sub-layers still hold (clips that loop, bursts cut
  // short), which gives every effect clip back to its pool with its armature.
  void clearSubLayers();
  // Ends every flight on its way, its clip given back, no callback.
  void stopFlights();
  int combo() const;

  std::shared_ptr<EffectMovedLayer> _cellEffects;
  std::shared_ptr<EffectMovedLayer> _blockerEffects;
  std::shared_ptr<EffectMovedLayer> _stoneEffects;
  std::shared_ptr<lumen::display::BaseLayer> _overStoneEffects;
  std::shared_ptr<lumen::display::BaseLayer> _posterEffects;
  std::shared_ptr<lumen::display::DisplayObject> _bossBlockerObject;
  std::vector<FlightPtr> _currentAnimations;
  bool _bossAngle = false;
  bool _listening = false;
  bool _destroyed = false;
};

}  // namespace vantrel::graphics::layers
