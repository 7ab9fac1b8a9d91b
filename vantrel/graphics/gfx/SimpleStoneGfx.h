#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace vantrel::graphics::gfx {

// A coloured stone: the pooled armature of its asset id (playing for a stone
// with an effect, else standing on its first frame), with the mark and bonus
// glow overlays above it. Extra animations are assets of their own
// (asset id + suffix) that give way to the stone's armature when they end.
class SimpleStoneGfx : public ArmatureGfx {
 public:
  static constexpr const char* MARK_GRAPHICS = "mark";
  static constexpr const char* BONUS_GRAPHICS = "effectMagicIdle";
  static constexpr const char* CREATE_SUFFIX = "_create";
  static constexpr const char* BIG_SUFFIX = "_big";

  ~SimpleStoneGfx() override;

  virtual void updateBonus(bool value);
  virtual void updateMark(bool value);
  virtual void updateBlocker(const std::string& effectName, bool hasBlockers);
  virtual void moveComplete();

  float explodeDuration() const override;
  int level() const override { return _level; }
  const std::string& defaultLayer() const override { return _defaultLayer; }
  void setDefaulLayer(const std::string& value) override { _defaultLayer = value; }
  void setLevel(int value) override { _level = value; }
  void explode() override;
  void destroy() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  double playEffect() override;
  double playAnimation(const PlayAnimationData& data) override;
  bool updateByLevel() const override { return true; }
  void playOnceAnimation() override;
  bool isConstantLayer() const override { return false; }
  void advanceTime(float time) override;

  pools::ArmaturePoolObject* markObject() const { return _mark.get(); }
  pools::ArmaturePoolObject* bonusObject() const { return _bonus.get(); }
  bool mark() const { return _mark != nullptr; }
  bool bonus() const { return _bonus != nullptr; }
  bool playedAnimation() const { return _playedAnimation; }

 protected:
  // Gives a new visual of this one's kind its level, id, layer, overlays and
  // armature state.
  std::shared_ptr<BaseStoneGfx> dressCopy(std::shared_ptr<SimpleStoneGfx> copy);
  // The extra animation's armature went back without its end: idle again.
  void completeDropped() override { _playedAnimation = false; }
  // Returns an overlay and forgets it.
  void releaseOverlay(ObjectPtr& overlay);

  ObjectPtr _mark;
  ObjectPtr _bonus;
  bool _playedAnimation = false;
};

// Stands in for the visuals of the kinds not drawn yet (the title's table
// names them): drawn like a plain stone, and an id without pool
// configuration leaves it empty, logged, instead of ending the level.
class UnmappedStoneGfx : public SimpleStoneGfx {
 public:
  ObjectPtr createArmature(const std::string& gfxName, const AnimationName& animationName,
                           bool playing = false) override;
  std::shared_ptr<BaseStoneGfx> clone() override;
};

// The placeholder of an empty column: only its mark, never a picture.
class EmptyColumnGfx : public SimpleStoneGfx {
 public:
  void beginCreate() override {}
  void advanceTime(float /*time*/) override {}
  void setGfxVisible(bool /*visible*/) override {}
  void updateGfxVisible() override {}
  void playOnceAnimation() override {}
  double playAnimation(const PlayAnimationData& /*data*/) override { return 0; }
  std::shared_ptr<BaseStoneGfx> clone() override;
};

}  // namespace vantrel::graphics::gfx
