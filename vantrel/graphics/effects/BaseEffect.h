#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace lumen::display {
class BaseLayer;
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace tween {
class OwnedCall;
}
namespace vantrel::game {
class Explosion;
class GameCell;
class GameField;
class LevelCompleteController;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::platform {
class PlatformController;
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
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::effects {

// The visible side of one effect id: pooled clips on the board's effect
// sub-layers and sounds. One object serves every explosion of its id for the
// whole level, so what belongs to one explosion is passed to each call.
// Without the art (headless play) the clip helpers place nothing and report 0.
class BaseEffect : public foundation::Object {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;
  using Layer = lumen::display::BaseLayer;

  BaseEffect();
  ~BaseEffect() override;

  // A clip at the centre of cell (posX, posY) on getExplosionLayer(), bound
  // to the model cell there (none off the board).
  virtual ClipPtr showExplosion(int posX, int posY, const std::string& assetId, float rad);
  virtual Layer* getExplosionLayer() const;
  virtual int getEffectLayer() const { return -1; }
  virtual bool isEffectMoveable() const { return false; }
  virtual bool isEffectRemove() const { return false; }
  // createExplosion, then the clip's length (0 without a clip).
  virtual float showExplosionOnCell(int posX, int posY, const std::string& assetId, float rad = 0);
  // A clip at the cell's point on the stone effects; a position off the
  // board places nothing.
  virtual ClipPtr createExplosion(int posX, int posY, const std::string& assetId, float rad = 0);
  // The clip's length, the clip returned at once.
  virtual float createExplosionDuration(const std::string& assetId);
  virtual void playSound(const std::string& id);

  // The sub-layers first, then the grid and the stone layer.
  virtual void stoneEffects(Layer* value) { _stoneEffects = value; }
  virtual void overStoneEffects(Layer* value) { _overStoneEffects = value; }
  virtual void cellEffects(Layer* value) { _cellEffects = value; }
  virtual void blockerEffects(Layer* value) { _blockerEffects = value; }
  virtual void posterEffects(Layer* value) { _posterEffects = value; }
  virtual void grid(layers::CellsLayer* value) { _grid = value; }
  virtual void stoneLayer(layers::StoneLayer* value) { _stoneLayer = value; }
  virtual void ed(foundation::events::IEventDispatcher* value) { _ed = value; }
  virtual void gameFieldUi(ui::field::interfaces::IGameFieldUI* value) { _gameFieldUi = value; }
  virtual layers::EffectsLayer* effectsLayer() const { return _effectsLayer; }
  virtual void effectsLayer(layers::EffectsLayer* value) { _effectsLayer = value; }

  game::GameField* gameField = nullptr;
  game::core::controllers::platform::PlatformController* platformController = nullptr;
  game::LevelCompleteController* lCController = nullptr;
  FieldWrapper* fieldWrapper = nullptr;
  layers::ColumnLayer* columnLayer = nullptr;

  Layer* stoneEffectsLayer() const { return _stoneEffects; }

  // Tops the thread's spare delayed calls up to count, so that a move's
  // delayed effect steps, a big cascade's too, make none.
  static void keepSpareCalls(std::size_t count);
  static std::size_t spareCalls();

 protected:
  using DelayedAction = std::function<void(const std::shared_ptr<game::Explosion>&)>;
  // Runs action with bound after delay seconds, on the step and in the place
  // an engine delayed call would; the level may end first, then nothing runs.
  void delayedCall(float delay, std::shared_ptr<game::Explosion> bound, DelayedAction action);
  // Cell centre in board units: (64x + 32, 64y + 32).
  foundation::geom::Point cellCentre(int x, int y) const;
  game::GameCell* cellAt(int x, int y) const;
  // Adds a clip to a sub-layer at a child index (on top for −1).
  static void place(Layer* layer, game::GameCell* cell, const ClipPtr& clip, bool moveable, int index, bool remove);

  Layer* _stoneEffects = nullptr;
  Layer* _overStoneEffects = nullptr;
  Layer* _cellEffects = nullptr;
  Layer* _blockerEffects = nullptr;
  Layer* _posterEffects = nullptr;
  layers::CellsLayer* _grid = nullptr;
  layers::StoneLayer* _stoneLayer = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  ui::field::interfaces::IGameFieldUI* _gameFieldUi = nullptr;
  layers::EffectsLayer* _effectsLayer = nullptr;

 private:
  // The delayed steps' calls: the effect is the level's for all its
  // explosions, so each call, with its callback, is taken once and started
  // again once done; the effect cancels those pending when it goes and hands
  // them, emptied, to the thread's spares for the next level's effects,
  // which a board's set-up fills (keepSpareCalls).
  struct Pending {
    std::shared_ptr<tween::OwnedCall> call;
    std::shared_ptr<game::Explosion> bound;
    DelayedAction action;
    BaseEffect* owner = nullptr;
    Pending* next = nullptr;
  };
  struct Spares;
  static Pending* madePending();
  static Pending* takeSpare();
  static void giveSpare(Pending* pending) noexcept;
  void runPending(Pending& pending);
  // The effect's own calls, in the order it took them.
  Pending* _pendingFirst = nullptr;
  Pending* _pendingLast = nullptr;
  // Where the next look for a free call begins: after the one taken last.
  // The calls fire about in the order they were started, so the ones after
  // it are mostly done, while those before it mostly still wait.
  Pending* _pendingFrom = nullptr;
};

}  // namespace vantrel::graphics::effects
