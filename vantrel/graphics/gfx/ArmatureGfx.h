#pragma once
#include <memory>
#include <optional>
#include <string>

#include "display/animation/IAnimatable.h"
#include "display/events/EventDispatcher.h"
#include "foundation/Callback.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace lumen::animation {
class Juggler;
}
namespace vantrel::graphics::pools {
class ArmaturePoolObject;
}

namespace vantrel::graphics::gfx {

// A visual whose picture is one pooled armature (plus overlays the
// subclasses take), advanced by the display clock. Armatures always go back
// to their pool, reset, so that stones never build one while a free one
// waits.
class ArmatureGfx : public BaseStoneGfx, public lumen::animation::IAnimatable {
 public:
  using ObjectPtr = std::shared_ptr<pools::ArmaturePoolObject>;
  using AnimationName = std::optional<std::string>;

  // How long before the last frame of its destroy animation a stone is done.
  static constexpr float EXPLODE_LEAD = 0.05f;

  ArmatureGfx();
  ~ArmatureGfx() override;

  // What the next build shows; only a new id or animation asks for a rebuild.
  void setGfx(const std::string& pId, bool play, AnimationName animationName = std::nullopt);
  void beginCreate() override;
  virtual void updateArmatureObj(const std::string& id, bool play, const AnimationName& animationName);
  void advanceTime(float time) override;
  // An id without pool configuration throws "No graphics config for <id>".
  virtual ObjectPtr createArmature(const std::string& gfxName, const AnimationName& animationName,
                                   bool playing = false);
  virtual void updateGfxVisible();
  // Drops the armature's pending one-shot callback, resets it and pools it.
  virtual void destroyArmature(const ObjectPtr& armatureObj);
  // Called on the source with its fresh copy: the copy continues in step.
  virtual void copyArmatuteState(ArmatureGfx& gfx);
  virtual void destroyMirror();
  virtual void gotoAndPlay(const std::string& animationName);

  float explodeDuration() const override;
  void destroy() override;
  void updateMirrored(bool value, bool immediately) override;
  void setGfxVisible(bool visible) override;
  bool needSetCurrentLevel() const override { return true; }
  void dispose() override;

  const std::string& armatureId() const { return _id; }
  pools::ArmaturePoolObject* armatureObject() const { return _armatureObj.get(); }
  bool playing() const { return _play; }
  bool gfxVisible() const { return _gfxVisible; }
  const std::shared_ptr<BaseStoneGfx>& mirror() const { return _mirror; }
  // The animation the main armature shows now ("" without one).
  std::string currentAnimation() const;

 protected:
  // One "complete" of the main armature calls back once; returning the
  // armature drops it.
  void onceComplete(foundation::Callback<void()> callback);
  // The pending one-shot callback was dropped with its armature.
  virtual void completeDropped() {}

  ObjectPtr _armatureObj;
  std::shared_ptr<lumen::display::DisplayObject> _display;
  std::shared_ptr<BaseStoneGfx> _mirror;
  std::string _id;
  AnimationName _animation;
  bool _updateGfx = false;
  bool _play = false;
  bool _gfxVisible = true;

 private:
  void onArmatureComplete(lumen::events::Event* event);
  void dropComplete(pools::ArmaturePoolObject* armatureObj);

  lumen::animation::Juggler* _juggler = nullptr;
  pools::ArmaturePoolObject* _completeOn = nullptr;
  foundation::Callback<void()> _completeCallback;
};

// An armature visual whose picture and destroy animation depend on a level.
class ArmatureMultilevelGfx : public ArmatureGfx {
 public:
  ArmatureMultilevelGfx();
  ~ArmatureMultilevelGfx() override;

  virtual std::string graphicsName() const { return {}; }
  virtual std::string explodeName() const { return {}; }
  virtual void gotoAndStop(const std::string& animationName, float time);
  virtual void destroyCallback();
  virtual void updateCurrentFrame();

  int level() const override { return _level; }
  void setLevel(int value) override { _level = value; }
  void beginCreate() override;
  void explode() override;
  bool hasExplodeAnimation() const override { return true; }

 protected:
  foundation::Callback<void()> _destroyCallbackAction;
};

}  // namespace vantrel::graphics::gfx
