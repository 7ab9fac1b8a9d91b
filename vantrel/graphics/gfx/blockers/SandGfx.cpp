/*
 * Runs the one-shot settling animation of a sand heap and puts the resting picture back when it
 * completes. A complete listener on the armature links the two steps, and one flag tracks the
 * animation while another tracks the listener. Rebuilding, destroying or completing takes the
 * listener off first.
 */
#include "vantrel/graphics/gfx/blockers/SandGfx.h"

#include "animation/core/BaseArmature.h"
#include "animation/events/AnimationEvent.h"
#include "display/events/EventDispatcher.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx::blockers {

namespace {
// Adding and removing both build their listener here, so the two name the same object and method.
lumen::events::EventListener completeOf(SandGfx* sand) {
  return lumen::events::EventListener(sand, &SandGfx::sandCreateAnimationCallback);
}
}  // namespace

SandGfx::~SandGfx() { stopListening(); }

int SandGfx::getBlockerLevel(const game::GameStone& stone) const { return stone.sandLevel; }

std::shared_ptr<StoneBlockerGfx> SandGfx::clone() const {
  auto copy = std::make_shared<SandGfx>();
  if (_stone) copy->update(*_stone);
  copy->updateView(_level);
  return copy;
}

void SandGfx::playCreateAnimation(const game::GameStone& stone) {
  if (_playSandCreateAnimation) return;
  // Comes before the flag and the listener are set, since a rebuild through updateView would clear
  // both.
  update(stone);
  if (!_armature || !_armature->armature()) return;
  _playSandCreateAnimation = true;
  _armature->armature()->addEventListener(rig::events::AnimationEvent::COMPLETE, completeOf(this));
  _listening = true;
  playArmature(CREATE + std::to_string(_level), false);
}

void SandGfx::sandCreateAnimationCallback(lumen::events::Event* /*event*/) {
  stopListening();
  _playSandCreateAnimation = false;
  playArmature(animationName(), false);
}

void SandGfx::playActiveAnimation() {
  // Keeps the index inside ACTIVE_IDLE, whose entry 0 is only a filler.
  if (_level < 1 || _level > 2) return;
  playArmature(ACTIVE_IDLE[_level], false);
}

// A rebuild drops the settling heap's callback, and with it the flag.
void SandGfx::updateView(int newLevel, std::optional<bool> playing) {
  // Must run before the base rebuild, while _armature is still the one being listened to.
  stopListening();
  _playSandCreateAnimation = false;
  StoneBlockerGfx::updateView(newLevel, playing);
}

void SandGfx::destroy() {
  stopListening();
  StoneBlockerGfx::destroy();
}

void SandGfx::stopListening() {
  if (_listening && _armature && _armature->armature())
    _armature->armature()->removeEventListener(rig::events::AnimationEvent::COMPLETE, completeOf(this));
  _listening = false;
}

}  // namespace vantrel::graphics::gfx::blockers
