#pragma once
// The explosions of the bonus stones: lines, diagonals, bombs and their
// combinations, squares flying to their targets, supers flying leaves.
#include <memory>
#include <string>

#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::graphics::effects {

// Line, bomb and cross bonuses: children wait DELAY_FACTOR per cell of
// distance from the bonus stone, so the hits run outwards.
template <int PerMille>
class DelayedLineEffect : public EffectBaseStones {
 public:
  static constexpr double DELAY_FACTOR = PerMille / 1000.0;
  DelayedLineEffect() { delayCell(static_cast<float>(DELAY_FACTOR)); }
};

class EffectHorizontal : public DelayedLineEffect<55> {
 public:
  void preprocessing() override;
};
class EffectVertical : public DelayedLineEffect<55> {
 public:
  void preprocessing() override;
};
class EffectDiagonal : public DelayedLineEffect<55> {
 public:
  void preprocessing() override;
};
// Its children do not wait.
class EffectCross : public EffectBaseStones {
 public:
  void preprocessing() override;
};
class EffectCrossDiagonal : public DelayedLineEffect<100> {
 public:
  void preprocessing() override;
};
class EffectBigCross : public DelayedLineEffect<100> {
 public:
  void preprocessing() override;
};
class EffectBomb : public DelayedLineEffect<300> {
 public:
  void preprocessing() override;
};
class EffectBigBomb : public DelayedLineEffect<100> {
 public:
  void preprocessing() override;
};
// No clip of its own; its children do not wait.
class EffectRune : public EffectBaseStones {
 public:
  void preprocessing() override;
};
// Shows nothing: the stones a pair of swapped bonuses hits wait 0.055 s per
// cell of distance from their parent.
class EffectCrossChild : public DelayedLineEffect<55> {};

// The square stone itself; this game makes it without its clip.
class EffectSquare : public StoneEffectBase {
 public:
  static constexpr float DURATION = 1.7f;
  explicit EffectSquare(bool showExplosion = true) : _showExplosion(showExplosion) {}
  float getEffectDuration(const game::Explosion&) const override { return DURATION; }
  void preprocessing() override;

 protected:
  bool _showExplosion;
};

// A copy of the square flying to one target; fixed time whatever the distance.
class EffectSquareChild : public StoneEffectBase {
 public:
  float getEffectDuration(const game::Explosion&) const override { return EffectSquare::DURATION; }
  void preprocessing() override;
  foundation::geom::Point getExplosionPoint(const game::Explosion& explosion) const override;
  // Valid until the next call on this effect.
  virtual const std::string& clipName();
  // The names the squares' and keys' flights give their clips and bullets,
  // for every regular colour, the fixed names the explosions' later steps
  // show clips by, and idle blocks for the flights' tweens: taken at a
  // board's set-up, so that a move's first flight of a kind makes none.
  static void keepNames();

 protected:
  // The target's view, shared, or none.
  std::shared_ptr<lumen::display::DisplayObject> targetView() const;
  // Between the parent stone and its merge stone.
  foundation::geom::Point pairPoint() const;
};

// Squares a start booster throws onto the board.
class EffectSquareStartBooster : public EffectSquareChild {
 public:
  void preprocessing() override;
  const std::string& clipName() override;
  // The data's stone type, cleared in the data; a random regular colour
  // without one.
  virtual const game::StoneType* getStoneType();

 private:
  std::string _clipName;
};

// A square carrying the bonus it was swapped with.
class EffectSquareBonusChild : public EffectSquareChild {
 public:
  float getEffectDuration(const game::Explosion&) const override;
  void preprocessing() override;
  virtual void explodeEffect(const ExplosionPtr& explosion);
  const std::string& clipName() override;
};

// Two squares swapped together: the target wobbles when the square lands.
class EffectSquareSquareChild : public EffectSquareChild {
 public:
  float getEffectDuration(const game::Explosion&) const override;
  void preprocessing() override;
  virtual void completeCallback(const ExplosionPtr& explosion);
  static std::shared_ptr<foundation::Object> createScaleTween(lumen::display::DisplayObject* wrapper, float scaleX,
                                                              float scaleY, float duration);
};

// A super and its combinations: a burst at the super stone and a sound.
class EffectSuperBase : public StoneEffectBase {
 public:
  EffectSuperBase(const char* clip, const char* sound) : _clip(clip), _sound(sound) {}
  void preprocessing() override;

 protected:
  const char* _clip;
  const char* _sound;
};
class EffectSuper : public EffectSuperBase {
 public:
  EffectSuper();
};
class EffectSuperBomb : public EffectSuperBase {
 public:
  EffectSuperBomb();
};
class EffectSuperDiagonal : public EffectSuperBase {
 public:
  EffectSuperDiagonal();
};
class EffectSuperLine : public EffectSuperBase {
 public:
  EffectSuperLine();
};
class EffectSuperSquare : public EffectSuperBase {
 public:
  EffectSuperSquare();
};
// Every stone two supers hit waits 2 s plus 0.1 s a cell.
class EffectSuperSuper : public EffectSuperBase {
 public:
  static constexpr double DELAY_FACTOR = 0.1;
  EffectSuperSuper();
  float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const override;
};

// A leaf from the super to one of its targets, which then bursts.
class EffectSuperChild : public StoneEffectBase {
 public:
  static constexpr float PAUSE = 1.5f;
  static constexpr float PAUSE_EXTRA = 0.25f;
  float getEffectDuration(const game::Explosion& explosion) const override;
  void preprocessing() override;
  foundation::geom::Point getExplosionPoint(const game::Explosion& explosion) const override;
  virtual void showExplosionClipCallback(const ExplosionPtr& explosion);
  virtual void explosionPreCallbackUpdateView(const ExplosionPtr& explosion);
  virtual void explosionCallback(const ExplosionPtr& explosion);

 protected:
  bool hasView(const game::Explosion& explosion) const;
};

}  // namespace vantrel::graphics::effects
