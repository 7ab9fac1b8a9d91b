/*
 * Raises a lollipop over the board, then sends flashes from its head to the stones it hits, each
 * followed by a burst. preprocessing fixes the colour, side and path and schedules
 * showExplosionEffect, which finds the head and starts the flashes; each flash's length then times
 * its burst. EffectLollipopSuper keeps the flight but replaces the flash step and the burst. Both
 * make another explosion current in _explosion for a few calls and then put the former one back.
 */
#include "vantrel/graphics/effects/EffectLollipop.h"

#include <cmath>

#include "display/display/BaseLayer.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "animation/fast/FastArmature.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/BonusLollipopLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/tweens/TweenFlash.h"
#include "vantrel/graphics/tweens/TweenLollipop.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

EffectLollipop::EffectLollipop() : tweenLollipop(foundation::memory::makeRecycled<tweens::TweenLollipop>()) {
  // The first two terms are the wait preprocessing uses before the flashes, so the sum has to
  // follow any change to that wait.
  _duration = DELAY_OPEN + DELAY_EXPLODE + TIME_EXPLODE;
}
EffectLollipop::~EffectLollipop() = default;

// A missing stone, or one whose type is not regular, falls back to BLUE, so the clip ids built
// from _color still end in a colour.
std::string EffectLollipop::clipName(const game::Explosion& explosion) const {
  const game::StoneType* type = explosion.stone() ? explosion.stone()->stoneType() : nullptr;
  return std::string((type && type->regular ? type : game::StoneType::BLUE)->name());
}

void EffectLollipop::preprocessing() {
  _color = clipName(*_explosion);
  foundation::geom::Rectangle area = _grid ? _grid->getFieldRect() : foundation::geom::Rectangle();
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int right = left + static_cast<int>(area.width), bottom = top + static_cast<int>(area.height);
  // Halves are rounded up: a field 575 wide gives 288.
  const int halfWidth = static_cast<int>(std::ceil((right - left) * 0.5));
  const int halfHeight = static_cast<int>(std::ceil((bottom - top) * 0.5));
  const foundation::geom::Point stone = cellCentre(_explosion->posX(), _explosion->posY());
  // Away from the stone, so that the flashes cross the board towards it.
  _mirrored = !(stone.x < static_cast<float>(left + halfWidth));
  // In a field from 0 to 640 the middle is 320: a stone at x 100 puts the lollipop at 512, one at
  // 320 or beyond puts it at 128.
  _riseX = static_cast<float>(_mirrored ? left + 128 : right - 128);
  tweenLollipop->flip(_mirrored);
  // It rises along one vertical line, from the field's bottom edge to half its height.
  commonEfect(CLIP, foundation::geom::Point(_riseX, static_cast<float>(bottom)),
              foundation::geom::Point(_riseX, static_cast<float>(top + halfHeight)), tweenLollipop, _lollipopLayer);
  delayedExplosion(DELAY_OPEN + DELAY_EXPLODE, [this](const ExplosionPtr& e) { showExplosionEffect(e); });
}

// Takes the slot's point through the clip to global and then into the lollipop layer. It depends
// on the clip's present position, so it is called when the flashes start and not when the flight
// is set up.
foundation::geom::Point EffectLollipop::getPivot() const {
  auto clip = std::dynamic_pointer_cast<loader::RigAnimationClip>(tweenLollipop->gfx());
  if (!clip) return {_riseX, 0};
  const foundation::geom::Point bone = Utils::getFastSlotPosition(clip->armature(), getLayer());
  const foundation::geom::Point global = clip->localToGlobal(bone);
  return _lollipopLayer ? _lollipopLayer->globalToLocal(global) : global;
}

void EffectLollipop::showExplosionEffect(const ExplosionPtr& explosion) {
  if (!explosion) return;
  playSound(sound::Sounds::SUPER_STONE);
  // Read once, so the flashes to the stone and to its children share one starting point.
  const foundation::geom::Point head = getPivot();
  showEffect("boosterLollipop_" + _color, head, 0);
  processExplostion(explosion, head);
  // Only direct children are visited; their own children get no flash here.
  for (const ExplosionPtr& child : explosion->explosions()) processExplostion(child, head);
}

void EffectLollipop::processExplostion(const ExplosionPtr& explosion, const foundation::geom::Point& point) {
  if (!explosion || !explosion->stone()) return;
  if (fieldWrapper) fieldWrapper->updateStone(explosion->stone().get());
  auto flash = foundation::memory::makeRecycled<tweens::TweenFlash>();
  // The clip and the delayed call below must run with this stone's explosion as the current one.
  // Without putting the former one back, later calls would go on with the last child.
  const ExplosionPtr held = _explosion;
  _explosion = explosion;
  const float time = showExplosionClip(explosion->posX(), explosion->posY(), "stoneSuperFlash_" + _color, flash, {},
                                       &point, nullptr, nullptr, 0);
  delayedExplosion(time, [this](const ExplosionPtr& e) { createExplosionCallback(e); });
  _explosion = held;
}

void EffectLollipop::createExplosionCallback(const ExplosionPtr& explosion) {
  if (explosion) showExplosion(explosion->posX(), explosion->posY(), "superGemExplosion", 0);
}

// Unlike the base version, it flashes only to the one stone, leaves out the children and the stone
// update, and keeps the sound for the burst.
void EffectLollipopSuper::showExplosionEffect(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->stone()) return;
  const foundation::geom::Point head = getPivot();
  showEffect("boosterLollipop_" + _color, head, 0);
  auto flash = foundation::memory::makeRecycled<tweens::TweenFlash>();
  const ExplosionPtr held = _explosion;
  _explosion = explosion;
  const float time = showExplosionClip(explosion->posX(), explosion->posY(), "stoneSuperFlash_" + _color, flash, {},
                                       &head, nullptr, nullptr, 0);
  delayedExplosion(time, [this](const ExplosionPtr& e) { explosionCallback(e); });
  _explosion = held;
}

void EffectLollipopSuper::explosionCallback(const ExplosionPtr& explosion) {
  // showExplosionFromExplosion is given no explosion, so the right one has to be current while it
  // runs.
  const ExplosionPtr held = _explosion;
  _explosion = explosion;
  showExplosionFromExplosion("doubleSuperGemExplosion");
  _explosion = held;
  playSound(sound::Sounds::SUPER_STONE);
}

// The layer is optional and may stay null; getPivot then returns its point in global coordinates.
INJECT_CLASS(EffectLollipop, "com.tramlo.vantrel.graphics.effects.EffectLollipop", nullptr,
             R"({"vars":[{"name":"_lollipopLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.BonusLollipopLayer"}]})")
    .ctor<>()
    .field("_lollipopLayer", &EffectLollipop::_lollipopLayer);

INJECT_CLASS(EffectLollipopSuper, "com.tramlo.vantrel.graphics.effects.EffectLollipopSuper", nullptr,
             R"({"vars":[{"name":"_lollipopLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.BonusLollipopLayer"}]})")
    .ctor<>()
    .field("_lollipopLayer", &EffectLollipopSuper::_lollipopLayer);

}  // namespace vantrel::graphics::effects
