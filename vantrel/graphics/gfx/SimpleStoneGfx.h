#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics::pools {
class ArmaturePoolObject;
}

namespace vantrel::graphics::gfx {

// The plain stone visual: the pooled armature of the stone's armature id,
// playing its default animation or held at its first frame.
class SimpleStoneGfx : public BaseStoneGfx {
 public:
  ~SimpleStoneGfx() override;

  // Takes the id's armature from its pool (giving back the one shown before
  // when the id changes). An id the pool cannot build leaves the visual
  // empty, logged.
  virtual void setGfx(const std::string& armatureId, bool play);
  virtual void updateMark(bool value) { _mark = value; }
  virtual void updateBonus(bool value) { _bonus = value; }
  virtual void updateBlocker(const std::string& effectName, bool hasBlockers);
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

  std::string _armatureId;
  std::shared_ptr<pools::ArmaturePoolObject> _armature;
  bool _playing = false;
  bool _mark = false;
  bool _bonus = false;
  bool _blocked = false;
};

}  // namespace vantrel::graphics::gfx
