#pragma once
#include <map>
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::graphics::gfx {

// A rune: the armature named after its type, with the "effectRune" overlay
// taken on top of it when it finishes. It moves between the lever and middle
// sub-layers as its blockers come and go.
class RuneGfx : public ArmatureGfx {
 public:
  static constexpr const char* EFFECT_RUNE = "effectRune";

  ~RuneGfx() override;

  virtual void updateBlocker(bool /*value*/) {}

  float explodeDuration() const override;
  const std::string& defaultLayer() const override { return _defaultLayer; }
  void setDefaulLayer(const std::string& name) override { _defaultLayer = name; }
  void explode() override;
  void destroy() override;
  bool hasExplodeAnimation() const override { return true; }
  double playAnimation(const PlayAnimationData& data) override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  bool isConstantLayer() const override { return false; }
  void advanceTime(float time) override;

  bool blocker() const { return _blocker; }
  pools::ArmaturePoolObject* effectObject() const { return _effect.get(); }

 protected:
  bool _blocker = false;
  ObjectPtr _effect;
};

// The title's rune: idle, covered, glowing, shaking off its last blocker and
// leaving through the exit side, all animations of its one armature.
class DirectionAnimateRuneGfx : public RuneGfx {
 public:
  using Names = std::map<std::string, std::string>;
  static const Names ACTIVE;
  static const std::map<std::string, std::map<const game::Direction*, std::string>> FINISH;
  static const Names UNDER_BLOCKERS;
  static const Names ACTIVE_UNDER_BLOCKERS;
  static const Names OUT_BLOCKERS;

  DirectionAnimateRuneGfx();

  virtual void animationCallback();
  virtual void updateCurrentFrame();

  float explodeDuration() const override;
  void beginCreate() override;
  void explode() override;
  bool hasExplodeAnimation() const override { return true; }
  double playEffect() override;
  double playAnimation(const PlayAnimationData& data) override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  void setEscaped(const game::Direction* dirrection) override;
  bool updateByBlockersLevel() const override { return true; }
  void blockersRemoved() override;
  void updateBlocker(bool value) override;

  const std::string& graphicsName() const { return _graphicsName; }
  bool playingOnce() const { return _playOnceAnimation; }
  const game::Direction* dirrection() const { return _dirrection; }

 protected:
  // The shaking off went back to the pool with its armature: a later loss of
  // the blockers may shake them off again.
  void completeDropped() override { _playOnceAnimation = false; }

  std::string _graphicsName;
  const game::Direction* _dirrection = nullptr;
  bool _playOnceAnimation = false;

 private:
  // The entry of the rune's type; the idle animation (the asset id) when
  // the table has none.
  std::string nameOf(const Names& table) const;
};

}  // namespace vantrel::graphics::gfx
