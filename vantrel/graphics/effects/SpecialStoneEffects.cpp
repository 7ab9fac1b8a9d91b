/*
 * Shows what special stones do when they go off: bursts in place, and clips that fly to a stone
 * from its parent, a horn or a booster's picture. A preprocessing method starts the show for
 * _explosion and, where something must follow on arrival, books a delayed callback. The callbacks
 * work from the explosion handed to them and check it and its stone for null again. The durations
 * of paws and horn waves are worked out from the explosion itself, so they can be asked before
 * anything is shown.
 */
#include "vantrel/graphics/effects/SpecialStoneEffects.h"

#include <cmath>
#include <deque>
#include <string>

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/Value.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/tweens/TweenEnergy.h"
#include "vantrel/graphics/tweens/TweenFireball.h"
#include "vantrel/graphics/tweens/TweenSquareBase.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

using game::StoneEffect;
using game::StoneType;
using sound::Sounds;

namespace {

// The clipName methods return a reference, so the empty answer must be a string that outlives the
// call.
const std::string& noName() {
  static const std::string none;
  return none;
}

// Null both without a parent explosion and for a parent without a stone, so callers need one
// check. The pointer does not own the stone.
const game::GameStone* parentStoneOf(const game::Explosion& explosion) {
  const game::Explosion* parent = explosion.parentExplosion.get();
  return parent ? parent->stone().get() : nullptr;
}

}  // namespace

// A sound set on the explosion replaces the common one. One that is set but empty means silence,
// even at combo 0, because the second branch is then not reached.
void EffectInvisible::preprocessing() {
  if (const auto& own = _explosion->soundToPlay()) {
    if (!own->empty()) playSound(*own);
  } else if (_comboCount == 0) {
    playSound(Sounds::STONE_EXPLOSION);
  }
}

void EffectKey::preprocessing() { showExplosionFromExplosion(foundation::memory::internedText("superstonesEffect")); }

// The key sets out from the parent's cell, or from the usual point when the parent has no stone.
foundation::geom::Point EffectKeyChild::getExplosionPoint(const game::Explosion& explosion) const {
  const game::GameStone* parent = parentStoneOf(explosion);
  return parent ? cellCentre(parent->posX(), parent->posY()) : StoneEffectBase::getExplosionPoint(explosion);
}

// When the parent's explosion created a bonus, the key is drawn with the bonus's type instead of
// the stone's. The level comes from the parent's stone in both cases.
const std::string& EffectKeyChild::clipName() const {
  const game::Explosion* parent = _explosion ? _explosion->parentExplosion.get() : nullptr;
  const game::GameStone* stone = parent ? parent->stone().get() : nullptr;
  if (!stone) return noName();
  const game::GameStone* bonus = parent->createdBonus().get();
  return StoneAssets::keptName(bonus ? bonus->stoneType() : stone->stoneType(), StoneEffect::KEY, stone->getLevel());
}

// A key flies only to a lock, a ghost or a stone on a cell with motion data, and only from a
// parent stone. For other children nothing is shown or heard.
void EffectKeyChild::preprocessing() {
  if (_explosion->effect() == game::ExplosionEffect::BARRIER) return;
  const game::GameStone* stone = _explosion->stone().get();
  if (!stone) return;
  const game::GameCell* cell = cellAt(stone->posX(), stone->posY());
  const bool target = stone->stoneType() == StoneType::LOCK || stone->stoneType() == StoneType::GHOST ||
                      (cell && cell->motionData);
  if (!target || !parentStoneOf(*_explosion)) return;
  auto tween = foundation::memory::makeRecycled<tweens::TweenSquareBase>(0.8f, static_cast<float>(DURATION));
  showExplosionClip(stone->posX(), stone->posY(), clipName(), tween);
  // The same DURATION goes to the tween, so the callback falls due as the key arrives.
  delayedExplosion(static_cast<float>(DURATION), [this](const ExplosionPtr& e) { completeCallback(e); });
  playSound(Sounds::KEY_FLY);
}

// Only a lock bursts; ghosts and motion cells take the key without a clip.
void EffectKeyChild::completeCallback(const ExplosionPtr& explosion) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (stone && stone->stoneType() == StoneType::LOCK)
    showExplosion(stone->posX(), stone->posY(), foundation::memory::internedText("superGemExplosion"), 0);
}

// The child is found by address, so its place in the parent's list is its number. -1 stands for no
// parent or a child not in the list.
int EffectPawChild::getIndex(const game::Explosion& explosion) const {
  const game::Explosion* parent = explosion.parentExplosion.get();
  if (!parent) return -1;
  const auto& children = parent->explosions();
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == &explosion) return static_cast<int>(i);
  return -1;
}

// Staggers the children: the first gets 0.5, the third 2 * DELAY_FACTOR + 0.5, so the paws strike
// one after another in list order.
float EffectPawChild::getEffectDuration(const game::Explosion& explosion) const {
  return static_cast<float>(getIndex(explosion) * DELAY_FACTOR + 0.5);
}

// The paw clip starts PAW_LEAD before the child's time is up, which gives it time to come down.
void EffectPawChild::preprocessing() {
  delayedExplosion(static_cast<float>(getEffectDuration(*_explosion) - PAW_LEAD),
                   [this](const ExplosionPtr& e) { showPaw(e); });
}

// A random tilt of up to 22 degrees either way, turned into radians for the clip.
float EffectPawChild::pawRotation() { return Utils::gradToRad(Utils::randRange(-22.f, 22.f)); }

void EffectPawChild::showPaw(const ExplosionPtr& explosion) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (stone) showExplosion(stone->posX(), stone->posY(), foundation::memory::internedText("BoosterPawAnimation"), pawRotation());
}

float EffectHornChild::getEffectDuration(const game::Explosion& explosion) const {
  // Worked out from the two cells rather than kept from the last wave shown:
  // the model asks before the wave is shown, and on a board without views
  // it is never shown.
  const game::GameStone* horn = explosion.parentStone.get();
  const game::GameStone* stone = explosion.stone().get();
  if (!horn || !stone) return 0;
  // Cells count as 64 units: a stone 3 columns and 4 rows from the horn gives 192 and 256, a
  // distance of 320, and the wave takes 320 * SECONDS_PER_UNIT. Neighbours are thus reached before
  // distant stones.
  const float dx = static_cast<float>((stone->posX() - horn->posX()) * 64);
  const float dy = static_cast<float>((stone->posY() - horn->posY()) * 64);
  return static_cast<float>(std::sqrt(dx * dx + dy * dy) * SECONDS_PER_UNIT);
}

foundation::geom::Point EffectHornChild::getExplosionPoint(const game::Explosion& explosion) const {
  const game::GameStone* horn = explosion.parentStone.get();
  return horn ? cellCentre(horn->posX(), horn->posY()) : StoneEffectBase::getExplosionPoint(explosion);
}

void EffectHornChild::preprocessing() {
  const game::GameStone* horn = _explosion->parentStone.get();
  const game::GameStone* stone = _explosion->stone().get();
  // Both ends are needed for a wave; getEffectDuration answers 0 in the same case.
  if (!horn || !stone) return;
  // The horn's own animation needs a view. Without one the wave and its delayed burst are still
  // asked for.
  if (_stoneLayer)
    if (StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(horn))
      if (wrapper->view()) wrapper->view()->playAnimation(gfx::PlayAnimationData("Wave", 0));
  _duration = showExplosionClip(stone->posX(), stone->posY(), "ruporWave");
  // The burst lands when the model's child goes off, whatever was flown.
  delayedExplosion(getEffectDuration(*_explosion), [this](const ExplosionPtr& e) { createExplosionCallback(e); });
}

void EffectHornChild::createExplosionCallback(const ExplosionPtr& explosion) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (stone) showExplosion(stone->posX(), stone->posY(), foundation::memory::internedText("superGemExplosion"), 0);
}

// The burst comes only at level 0, while the sound plays at every level.
void EffectMilk::preprocessing() {
  const game::GameStone* stone = _explosion->stone().get();
  if (stone && stone->getLevel() == 0) showExplosion(stone->posX(), stone->posY(), foundation::memory::internedText("superGemExplosion"), 0);
  playSound(Sounds::FRIENDS_SAVE);
}

void EffectSpawnStone::preprocessing() {
  showExplosionFromExplosion(foundation::memory::internedText("superstonesEffect"));
  playSound(Sounds::STONE_EXPLOSION);
}

void EffectEnergy::preprocessing() { showExplosionFromExplosion(foundation::memory::internedText("superstonesEffect")); }
void BorlanEffectEnergy::preprocessing() { showExplosionFromExplosion(foundation::memory::internedText("superstonesEffect")); }

// Flies the picture of the spawned stone from where the booster was on the screen to its cell, on
// a layer of the application rather than of the board. Without a stone or a spawned stone only the
// sound is left.
void EffectSpawnStartBooster::preprocessing() {
  playSound(Sounds::SUPER_STONE);
  const game::GameStone* stone = _explosion->stone().get();
  const game::GameStone* spawn = _explosion->spawnStone().get();
  if (!stone || !spawn) return;
  app::M3ApplicationLayers* application = app::M3ApplicationLayers::getInstance();
  lumen::display::BaseLayer* layer = application ? application->accrualEffectsLayer.get() : nullptr;
  // The booster's picture as the release step saw it, in screen coordinates.
  const foundation::Value& data = _explosion->data();
  // Both coordinates are required; with one missing the flight starts at its own target.
  const bool hasPoint = data.isMap() && data.has("x") && data.has("y");
  const float scale = data.isMap() && data.has("scale") ? static_cast<float>(data.get("scale").toNumber(1)) : 1.0f;
  foundation::geom::Point to = cellCentre(stone->posX(), stone->posY());
  foundation::geom::Point from = to;
  if (layer) {
    // The two ends start out in different coordinates, the target in those of the stone effects
    // and the booster in those of the screen. Both are brought into the layer's own, or the path
    // would miss its ends when the board is moved or scaled.
    if (_stoneEffects) to = layer->globalToLocal(_stoneEffects->localToGlobal(to));
    from = hasPoint ? layer->globalToLocal(foundation::geom::Point(static_cast<float>(data.get("x").toNumber()),
                                                                   static_cast<float>(data.get("y").toNumber())))
                    : to;
  } else if (hasPoint) {
    from.setTo(static_cast<float>(data.get("x").toNumber()), static_cast<float>(data.get("y").toNumber()));
  }
  auto tween = foundation::memory::makeRecycled<tweens::TweenSquareBase>();
  // The clip starts at the booster's size, or at 1 when the data gives none.
  tween->startScale = scale;
  _duration = showExplosionClip(stone->posX(), stone->posY(), std::string(spawn->stoneType()->name()), tween, {}, &from,
                                &to, layer);
}

void EffectExcalibur::preprocessing() {
  const game::GameStone* stone = _explosion->stone().get();
  if (stone) showExplosionOnCell(stone->posX(), stone->posY(), foundation::memory::internedText("boosterExcaliburAnimation"), 0);
  playSound(Sounds::SWORD_APPLY);
}

// 25 to the right of a stone's centre and 40 above it, as y grows downwards.
const foundation::geom::Point EffectEnergyChild::ADD_POINT(25, -40);

foundation::geom::Point EffectEnergyChild::getExplosionPoint(const game::Explosion& explosion) const {
  const game::GameStone* parent = parentStoneOf(explosion);
  return parent ? cellCentre(parent->posX(), parent->posY()) : StoneEffectBase::getExplosionPoint(explosion);
}

// The look follows the parent's type, always at level 1.
const std::string& EffectEnergyChild::clipName() const {
  const game::GameStone* parent = _explosion ? parentStoneOf(*_explosion) : nullptr;
  return parent ? StoneAssets::keptName(parent->stoneType(), StoneEffect::ENERGY, 1) : noName();
}

// Only a MOTION stone receives energy, and only from a parent stone; other children show nothing.
void EffectEnergyChild::preprocessing() {
  const game::GameStone* stone = _explosion->stone().get();
  if (!stone || stone->stoneType() != StoneType::MOTION || !parentStoneOf(*_explosion)) return;
  StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone) : nullptr;
  // The tween gets a shared reference to the stone's view, or null when there is none, in place of
  // a bare pointer.
  auto tween = foundation::memory::makeRecycled<tweens::TweenEnergy>(
      wrapper ? wrapper->sharedFromThis<StoneWrapper>() : nullptr, 0.5f);
  const foundation::geom::Point from = getExplosionPoint(*_explosion);
  // With a view the end point is only the offset, as the tween has the view to measure from.
  // Without one it must be a full position: a cell centred at (160, 96) gives (185, 56).
  foundation::geom::Point to = ADD_POINT;
  if (!wrapper) {
    const foundation::geom::Point cell = cellCentre(stone->posX(), stone->posY());
    to.setTo(cell.x + ADD_POINT.x, cell.y + ADD_POINT.y);
  }
  showExplosionClip(stone->posX(), stone->posY(), clipName(), tween, {}, &from, &to);
  playSound(Sounds::ENERGY_FLY);
  // Timed by FLIGHT, so the flash is looked at only after the energy has been under way that long.
  delayedExplosion(FLIGHT, [this](const ExplosionPtr& e) { showBling(e); });
}

// Flashes only if the swap the motion stone has just come to is of type EAT.
void EffectEnergyChild::showBling(const ExplosionPtr& explosion) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  auto* motion = stone ? dynamic_cast<game::stones::MotionStoneInfo*>(stone->getInfo()) : nullptr;
  if (!motion || !motion->created || motion->swapIndex < 1 ||
      motion->swapIndex > static_cast<int>(motion->swaps.size()))
    return;
  // swapIndex counts from 1, so with three swaps index 3 reads element 2. The checks above keep it
  // between 1 and the size; 0 would otherwise reach before the start.
  const auto& swap = motion->swaps[static_cast<std::size_t>(motion->swapIndex - 1)];
  if (!swap || swap->getMotionType() != game::stonesComponents::MotionSwap::EAT) return;
  StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone) : nullptr;
  // The view's own position is preferred, as it may stand away from the centre of its cell.
  const foundation::geom::Point at =
      wrapper ? foundation::geom::Point(wrapper->x(), wrapper->y()) : cellCentre(stone->posX(), stone->posY());
  showEffect(foundation::memory::internedText("superstonesEffect"), at);
}

}  // namespace vantrel::graphics::effects
