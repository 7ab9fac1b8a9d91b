#pragma once
#include <memory>
#include <unordered_map>

#include "vantrel/graphics/effects/BaseEffect.h"

namespace lumen::events {
class Event;
}
namespace vantrel::game {
class Direction;
class Explosion;
class GameStone;
class PrepareEffectData;
}  // namespace vantrel::game
namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::graphics::effects {

// A blocker layer on a stone about to break. Keeps one clip per cell: a new
// clip on a cell ends the one still playing there.
class PrepeareEffectBase : public BaseEffect {
 public:
  PrepeareEffectBase();
  ~PrepeareEffectBase() override;

  ClipPtr showExplosion(int posX, int posY, const std::string& assetId, float rad) override;
  virtual void show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData);
  virtual StoneWrapper* getStoneWrapper(const game::GameStone* stone) const;
  virtual void onComplete(lumen::events::Event* event);
  virtual float duration() const { return 0; }
  // Seconds the entry holds the next prepare effect back: read from the
  // entry and the stone alone, so the model gets the same without a view.
  virtual float breakDuration(const game::PrepareEffectData& /*prepareData*/, const game::GameStone* /*stone*/) const {
    return 0;
  }
  int getKey(int posX, int posY) const;

  std::size_t clipsPlaying() const { return _prepareEffectMap.size(); }

 private:
  std::unordered_map<int, ClipPtr> _prepareEffectMap;
};

// A change of a cell layer; the table reports its duration less 0.01 s.
class ConcreteEffectBase : public BaseEffect {
 public:
  ConcreteEffectBase();
  ~ConcreteEffectBase() override;

  virtual void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
                    const game::Direction* direction);
  virtual float duration() const { return 0; }

 protected:
  // A clip at the centre of cell (pX, pY) on the cell effect sub-layer,
  // bound to the model cell there; index −1 puts it on top.
  ClipPtr showOnCells(int pX, int pY, const std::string& assetId, bool moveable, int index = -1, bool remove = false);
};

}  // namespace vantrel::graphics::effects
