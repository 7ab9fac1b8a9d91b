#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/ClockTimer.h"

#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics::pools {
class ArmaturePoolObject;
}

namespace vantrel::graphics::gfx {

// The plain stone visual: the pooled armature of the stone's armature id,
// playing its default animation or held at its first frame.
class SimpleStoneGfx : public BaseStoneGfx {
 public:
  static constexpr const char* EXPLODE_ANIMATION = "explode";

  ~SimpleStoneGfx() override;

  // Takes the id's armature from its pool (giving back the one shown before
  // when the id changes). An id the pool cannot build leaves the visual
  // empty, logged.
  virtual void setGfx(const std::string& armatureId, bool play);
  virtual void updateMark(bool value) { _mark = value; }
  virtual void updateBonus(bool value) { _bonus = value; }
  virtual void updateBlocker(const std::string& effectName, bool hasBlockers);
  // Plays the armature's "explode" animation once (when it has one); a stone
  // that outlives it shows its own animation again at the end.
  void explode() override;
  // The length of that animation; 0 without one.
  float explodeDuration() const override { return _explodeDuration; }
  // Gives the armature back to its pool.
  void dispose() override;

  const std::string& armatureId() const { return _armatureId; }
  pools::ArmaturePoolObject* armatureObject() const { return _armature.get(); }
  bool playing() const { return _playing; }
  bool mark() const { return _mark; }
  bool bonus() const { return _bonus; }
  bool blocked() const { return _blocked; }

 private:
  void releaseArmature();
  void onExplodeEnd();

  std::string _armatureId;
  std::shared_ptr<pools::ArmaturePoolObject> _armature;
  bool _playing = false;
  float _explodeDuration = 0;
  bool _playAfterExplode = false;
  ClockTimer _explodeEnd{foundation::Callback<void()>(this, &SimpleStoneGfx::onExplodeEnd)};
  bool _mark = false;
  bool _bonus = false;
  bool _blocked = false;
};

}  // namespace vantrel::graphics::gfx
