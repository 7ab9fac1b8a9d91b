#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "vantrel/graphics/effects/BaseEffect.h"

namespace tween {
class OwnedCall;
}

namespace vantrel::game {
class Explosion;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::graphics::tweens {
class ITweenFireball;
}

namespace vantrel::graphics::effects {

// The effect of a stone's explosion or of a child's start. Its two timing
// answers are rules of play: the model schedules by them, headless too, so
// they depend only on the explosions asked about, never on what was shown.
class StoneEffectBase : public BaseEffect {
 public:
  using ExplosionPtr = std::shared_ptr<game::Explosion>;

  StoneEffectBase();
  ~StoneEffectBase() override;

  // Stores both and shows the effect (preprocessing).
  void start(const ExplosionPtr& explosion, int comboCount);

  // Without a parent: the effect's own duration; for a child: the cell
  // delay times the child's distance from its parent, in cells.
  virtual float getEffectDuration(const game::Explosion& explosion) const;
  virtual float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const;
  virtual void preprocessing() {}
  // A looping bullet flown by the tween (a fireball when none is given) from
  // the stored explosion's point, or pointFrom, to cell (posX, posY), or
  // pointTo; the flight's seconds. The tween ends the bullet.
  virtual float showExplosionClip(int posX, int posY, const std::string& bulletId,
                                  std::shared_ptr<tweens::ITweenFireball> tween = nullptr, const std::any& tweenData = {},
                                  const foundation::geom::Point* pointFrom = nullptr,
                                  const foundation::geom::Point* pointTo = nullptr, Layer* container = nullptr,
                                  int layer = -1);
  // A clip at a board point as a plain child of the stone effects; its length.
  virtual float showEffect(const std::string& assetId, const foundation::geom::Point& point, int layer = -1);
  // A skeletal clip of the "COMMON" library playing animation (the
  // skeleton's own name when empty), flown by the tween (a fireball when none
  // is given) inside container (the stone effects when none); the flight's
  // seconds, 0 without the library.
  virtual float commonEfect(const std::string& skeleton, const foundation::geom::Point& pointFrom,
                            const foundation::geom::Point& pointTo,
                            std::shared_ptr<tweens::ITweenFireball> tween = nullptr, Layer* container = nullptr,
                            const std::string& animation = {}, const std::any& tweenData = {}, int layer = -1);
  // The length of that clip of the "COMMON" library, flown nowhere; 0
  // without the library or the skeleton.
  virtual float commonEfectDuration(const std::string& skeleton, const std::string& animation = {}) const;
  // A clip at the stored explosion's point; its length.
  virtual float showExplosionFromExplosion(const std::string& assetId, float rad = 0);
  // Runs action with the stored explosion after delay seconds; the level
  // may end first, then nothing runs.
  virtual void delayedExplosion(float delay, std::function<void(const ExplosionPtr&)> action);
  // The centre of the stone's cell; midway to the merge stone for a merged pair.
  virtual foundation::geom::Point getExplosionPoint(const game::Explosion& explosion) const;
  virtual float delayCell() const { return _delayCell; }
  virtual void delayCell(float value) { _delayCell = value; }
  // Whether this effect switched the child's own clip off; asking forgets
  // it. Kept here, not in the model's record, so that nothing the model
  // reads depends on whether a view ran.
  virtual bool takeHiddenClip(const game::Explosion& child);

  const ExplosionPtr& explosion() const { return _explosion; }
  int comboCount() const { return _comboCount; }

 protected:
  // The child's explosion then plays the invisible effect.
  void hideClipOf(const ExplosionPtr& child);

  ExplosionPtr _explosion;
  std::vector<std::weak_ptr<game::Explosion>> _hiddenClips;
  int _comboCount = 0;
  float _duration = 0;
  float _delayCell = 0;

};

// Explosions drawn as coloured line bursts.
class EffectBaseStones : public StoneEffectBase {
 public:
  // The colour of the clips: none for an empty stone, the stone's own
  // regular colour, else blue.
  virtual const game::StoneType* stoneType() const;
  virtual void createHorizontal(int posY);
  virtual void createVertical(int posX);
  virtual void createDiagonal();

 protected:
  std::string lineClipId() const;
};

}  // namespace vantrel::graphics::effects
