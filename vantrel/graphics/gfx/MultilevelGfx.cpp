/*
 * Gives each per-level stone its asset, its animation names and its copies, and leaves the common
 * work to ArmatureMultilevelGfx. Most names are computed from the current level, so a copy must
 * receive its level before it is built and the armature state only afterwards. Water differs most:
 * it may play a create animation and then loops its idle, with a completion hook leading from one
 * to the other. The empty net plays nothing when hit and reports through a timer.
 */
#include "vantrel/graphics/gfx/MultilevelGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "vantrel/graphics/gfx/GfxSound.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

namespace {
// defaultLayer returns a reference, so the string needs storage that outlives the call; a local
// static is built on first use and stays.
const std::string& middleLayer() {
  static const std::string name("layer_field_stone_middle");
  return name;
}
const std::string& bottomLayer() {
  static const std::string name("layer_field_stone_bottom");
  return name;
}
// The destroy animation of a level; level 0 plays level 1's.
std::string destroyOf(const char* prefix, int level) { return prefix + std::to_string(level == 0 ? 1 : level); }
// A by-level entry; "" outside the list.
const char* byLevel(const char* const (&names)[3], int level) { return level >= 1 && level <= 2 ? names[level] : ""; }

// Builds exactly a T, so a class derived from one of these stones needs a clone of its own to be
// copied as itself.
template <class T>
std::shared_ptr<BaseStoneGfx> copyOf(T& source, int level) {
  auto copy = std::make_shared<T>();
  copy->setLevel(level);
  copy->beginCreate();
  source.copyArmatuteState(*copy);
  return copy;
}
}  // namespace

std::string SwirlGfx::graphicsName() const { return GRAPHICS_NAME_PREFIX + std::to_string(_level); }
std::string SwirlGfx::explodeName() const { return destroyOf(ANIMATION_NAME_PREFIX, _level); }
void SwirlGfx::updateCurrentFrame() {
  if (_armatureObj && _armatureObj->armature()) _armatureObj->armature()->animation()->gotoAndPlay(graphicsName(), 0);
}
void SwirlGfx::beginCreate() {
  setGfx("swirl", true, graphicsName());
  ArmatureMultilevelGfx::beginCreate();
}
const std::string& SwirlGfx::defaultLayer() const { return middleLayer(); }
std::shared_ptr<BaseStoneGfx> SwirlGfx::clone() { return copyOf(*this, _level); }

std::string WaterGfx::graphicsName() const { return byLevel(GRAPHICS_NAME, _level); }
// Level 0 is turned into 1 here because byLevel gives "" for it: level 0 plays "waterDestroy",
// level 2 "waterDestroyLvl2", and level 3 yields an empty name.
std::string WaterGfx::explodeName() const { return byLevel(EXPLODE_NAME, _level == 0 ? 1 : _level); }
std::string WaterGfx::createName() const { return byLevel(CREATE_NAME, _level); }

void WaterGfx::beginCreate() {
  setGfx("water", true);
  ArmatureMultilevelGfx::beginCreate();
  if (silentCreate) {
    // Marked as created even without the animation, so a later build of this copy counts as a
    // rebuild.
    _isCreated = true;
    return;
  }
  onceComplete(foundation::Callback<void()>(this, &WaterGfx::updateCurrentFrame));
  // Read before the flag is set, or a first build could not be told from a rebuild.
  const bool builtBefore = _isCreated;
  _isCreated = true;
  // A water stone that is built again at level 1 keeps looping; one that
  // starts at level 2 loops its level at once.
  if ((builtBefore && _level == 1) || (!builtBefore && _level == 2)) return;
  // A first build at level 1 plays "waterCreate" and a rebuild at level 2 plays "waterCreateLvl2";
  // when it ends, the hook above starts the idle loop.
  if (_armatureObj && _armatureObj->armature()) _armatureObj->armature()->animation()->gotoAndPlay(createName());
}

void WaterGfx::updateCurrentFrame() {
  if (_armatureObj && _armatureObj->armature())
    _armatureObj->armature()->animation()->gotoAndPlay(graphicsName(), 0, -1, 0);
}

void WaterGfx::explode() {
  ArmatureMultilevelGfx::explode();
  playGfxSound(SOUND);
}

double WaterGfx::playEffect() {
  if (!_armatureObj || !_armatureObj->armature()) return 0;
  const std::string active = byLevel(ACTIVE_IDLE, _level);
  auto* animation = _armatureObj->armature()->animation();
  // The name is empty outside levels 1 and 2, and the armature may lack the animation. In both
  // cases the running idle is left alone and 0 is returned.
  if (active.empty() || !animation->hasAnimation(active)) return 0;
  onceComplete(foundation::Callback<void()>(this, &WaterGfx::updateCurrentFrame));
  auto* state = animation->gotoAndPlay(active);
  return state ? state->realTotalTime() : 0;
}

const std::string& WaterGfx::defaultLayer() const { return middleLayer(); }

std::shared_ptr<BaseStoneGfx> WaterGfx::clone() {
  auto copy = std::make_shared<WaterGfx>();
  copy->setLevel(_level);
  // Must be set before beginCreate, or the copy could play the create animation. This extra step
  // is why water does not use copyOf.
  copy->silentCreate = true;
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

void StillMultilevelGfx::beginCreate() {
  setGfx(assetId(), false);
  ArmatureMultilevelGfx::beginCreate();
}

std::string PlateGfx::graphicsName() const { return GRAPHICS_NAME_PREFIX + std::to_string(_level); }
std::string PlateGfx::explodeName() const { return destroyOf(ANIMATION_NAME_PREFIX, _level); }
// With a destroy animation of 2 seconds this gives 1.8.
float PlateGfx::explodeDuration() const { return ArmatureMultilevelGfx::explodeDuration() * EXPLODE_SHARE; }
const std::string& PlateGfx::defaultLayer() const { return bottomLayer(); }
std::shared_ptr<BaseStoneGfx> PlateGfx::clone() { return copyOf(*this, _level); }

const std::string& LockGfx::defaultLayer() const { return bottomLayer(); }
std::shared_ptr<BaseStoneGfx> LockGfx::clone() { return copyOf(*this, _level); }

std::string GlassGfx::graphicsName() const { return GRAPHICS_NAME_PREFIX + std::to_string(_level); }
std::string GlassGfx::explodeName() const { return ANIMATION_NAME_PREFIX + std::to_string(_level); }
const std::string& GlassGfx::defaultLayer() const { return bottomLayer(); }
std::shared_ptr<BaseStoneGfx> GlassGfx::clone() { return copyOf(*this, _level); }

std::string EmptyNetGfx::graphicsName() const { return GRAPHICS_NAME_PREFIX + std::to_string(_level); }
void EmptyNetGfx::explode() { vantrel::game::Delayed::call0(LEVEL_DELAY, _destroyCallbackAction); }
const std::string& EmptyNetGfx::defaultLayer() const { return middleLayer(); }
std::shared_ptr<BaseStoneGfx> EmptyNetGfx::clone() { return copyOf(*this, _level); }

}  // namespace vantrel::graphics::gfx
