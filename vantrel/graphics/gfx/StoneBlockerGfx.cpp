/*
 * Keeps one blocker overlay in step with its stone. update works out the level to show, updateView
 * swaps the pooled armature for it, and createArmature either plays the animation or holds its
 * first frame. _level is the tracked level and _gfxLevel the one last drawn; a difference between
 * them is what forces a redraw after a decrement. Subclasses supply the asset, the animation, the
 * stone's level, the layer and the clone.
 */
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

#include <set>
#include <string>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/gfx/blockers/AmberGfx.h"
#include "vantrel/graphics/gfx/blockers/InkGfx.h"
#include "vantrel/graphics/gfx/blockers/NetGfx.h"
#include "vantrel/graphics/gfx/blockers/SandGfx.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

StoneBlockerGfx::~StoneBlockerGfx() = default;

const std::map<std::string, StoneBlockerGfx::Maker>& StoneBlockerGfx::getClasses() {
  static const std::map<std::string, Maker> classes = {
      {STONE_BLOCKER_SAND, [] { return foundation::memory::makeRecycled<blockers::SandGfx>(); }},
      {STONE_BLOCKER_NET, [] { return foundation::memory::makeRecycled<blockers::NetGfx>(); }},
      {STONE_BLOCKER_AMBER, [] { return foundation::memory::makeRecycled<blockers::AmberGfx>(); }},
      {STONE_BLOCKER_INK, [] { return foundation::memory::makeRecycled<blockers::InkGfx>(); }},
  };
  return classes;
}

// The stone is kept as a plain pointer, so it must outlive any use of stone(). Example: with 3
// tracked and drawn and a stone at 1, the larger value 3 wins and nothing changes. After
// dectementLevel the tracked level is 2 while 3 is still drawn, so the view is rebuilt at 2.
void StoneBlockerGfx::update(const game::GameStone& stone) {
  _stone = &stone;
  const int newLevel = getMaxLevel(getBlockerLevel(stone));
  if (noNeedUpdate(newLevel)) return;
  updateView(newLevel);
}

void StoneBlockerGfx::updateView(int newLevel, std::optional<bool> playing) {
  // Both levels are stored before gfxName() and animationName() are called, since an override may
  // choose by the current level.
  _level = newLevel;
  _gfxLevel = newLevel;
  // The old armature goes back to the pool before a new one is taken, and a level below 1 ends
  // with none held.
  destroyArmature(std::move(_armature));
  _armature = nullptr;
  if (newLevel < 1) return;
  createArmature(gfxName(), animationName(), playing);
}

void StoneBlockerGfx::createArmature(const std::string& gfxName, const std::string& animationName,
                                     std::optional<bool> playing) {
  if (gfxName.empty()) return;
  if (!pools::ArmaturePool::exists(gfxName)) {
    // Said once per id, as overlays come and go every move; a board without a
    // graphics config (headless play) draws none and says nothing.
    static std::set<std::string> reported;
    // configured() is tested first, so an id met while the pool has no configuration is not
    // recorded and can still be reported later.
    if (pools::ArmaturePool::configured() && reported.insert(gfxName).second)
      Cc::errorch("StoneBlockerGfx", "No graphics config for " + gfxName);
    return;
  }
  _armature = pools::ArmaturePool::getFromPool(gfxName);
  if (!_armature) {
    Cc::errorch("StoneBlockerGfx", "No armature for " + gfxName);
    return;
  }
  _armature->touchable = touchable;
  addChild(_armature);
  const std::string& name = animationName.empty() ? _armature->defaultAnimation : animationName;
  // An absent value counts as false and holds the first frame.
  if (playing.value_or(false)) {
    playArmature(name, true);
  } else if (const auto& armature = _armature->armature()) {
    if (armature->animation()->hasAnimation(name)) armature->animation()->gotoAndStop(name, 0);
    armature->advanceTime(0);
  }
}

// An animation the armature lacks is skipped, leaving the current picture as it is.
void StoneBlockerGfx::playArmature(const std::string& animation, bool loop) {
  if (!_armature || !_armature->armature() || !_armature->armature()->animation()->hasAnimation(animation)) return;
  _armature->play(animation, loop);
}

void StoneBlockerGfx::destroyArmature(ArmaturePtr armatureObj) {
  if (!armatureObj) return;
  // The pooled object will be reused, so a hidden one is made visible again before it goes back.
  armatureObj->visible(true);
  armatureObj->returnToPool();
}

std::string StoneBlockerGfx::shownAnimation() const {
  if (!_armature || !_armature->armature()) return {};
  const auto* state = _armature->armature()->animation()->lastAnimationState();
  return state ? state->name() : std::string();
}

// The levels stay as they were, so update at the same level does not bring the armature back;
// updateView does. A second call finds no armature and does nothing.
void StoneBlockerGfx::destroy() {
  destroyArmature(std::move(_armature));
  _armature = nullptr;
}

void StoneBlockerGfx::dispose() {
  destroy();
  Sprite::dispose();
}

// With this default and a tracked level of 0, update draws nothing.
int StoneBlockerGfx::getBlockerLevel(const game::GameStone& /*stone*/) const { return 0; }

// Throws at run time instead of being pure virtual, so a subclass that forgets it still compiles
// and fails on the first call; layer() works the same way.
std::shared_ptr<StoneBlockerGfx> StoneBlockerGfx::clone() const {
  throw foundation::errors::Error("Abstract method needs to be implemented in subclass!");
}

const char* StoneBlockerGfx::layer() const {
  throw foundation::errors::Error("Abstract method needs to be implemented in subclass!");
}

}  // namespace vantrel::graphics::gfx
