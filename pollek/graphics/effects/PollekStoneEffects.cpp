/*
 * Plays the title's effects for supers, the platform trigger, energy, the sword, the opponent's
 * rockets and climbers. A typical preprocessing reads the current explosion from _explosion, shows
 * clips and sounds at once, and queues what must follow with delayedExplosion, often using the
 * length of the first clip as the delay. Layers, grid and assets can be absent, so they are tested
 * before use and the effect shrinks to its timing or to nothing. The rocket and climber callbacks
 * also hold a weak reference to the effect and do nothing once it is gone.
 */
#include "pollek/graphics/effects/PollekStoneEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/display/BaseLayer.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/easing/Power2.h"
#include "foundation/Value.h"
#include "host/engine/Engine.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/TweenEnergy.h"
#include "vantrel/graphics/tweens/TweenExcalibur.h"
#include "vantrel/graphics/tweens/TweenFlash.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

namespace pollek::graphics::effects {

using foundation::geom::Point;
using vantrel::game::Explosion;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::ui::accrualsEffect::AccrualsEffect;

namespace {

// Gives null for a missing stone, a stone without a type and a type that is not a regular colour,
// so callers can chain their fallbacks with one test.
const StoneType* regularOrNull(const GameStone* stone) {
  const StoneType* type = stone ? stone->stoneType() : nullptr;
  return type && StoneType::isRegular(type) ? type : nullptr;
}

// The parent explosion's stone comes first, and parentStone serves only when there is no such
// explosion or it has no stone. The result is a plain pointer that does not keep the stone alive.
const GameStone* parentStoneOf(const Explosion& explosion) {
  if (const Explosion* parent = explosion.parentExplosion.get(); parent && parent->stone()) return parent->stone().get();
  return explosion.parentStone.get();
}

// Headless play has no application layers, and must not make them.
lumen::display::BaseLayer* accrualLayer() {
  if (!host::engine::Engine::tryCurrent()) return nullptr;
  auto* layers = vantrel::app::M3ApplicationLayers::getInstance();
  return layers ? layers->accrualEffectsLayer.get() : nullptr;
}

}  // namespace

// --- supers ---

EffectSuperFlash::EffectSuperFlash() { _duration = DELAY; }

std::string EffectSuperFlash::clipName() const {
  if (!_explosion) return std::string(StoneType::RED->name());
  // Only the first child explosion is looked at. If its stone is not a regular colour, later
  // children are not tried and the super's own stone is next. Without children the source is this
  // explosion itself.
  const Explosion* source = _explosion->explosions().empty() ? _explosion.get() : _explosion->explosions().front().get();
  const StoneType* type = regularOrNull(source ? source->stone().get() : nullptr);
  if (!type) type = regularOrNull(_explosion->stone().get());
  if (!type) type = StoneType::RED;
  return std::string(type->name());
}

void EffectSuperFlash::preprocessing() {
  showExplosionFromExplosion("SuperGemDestroy_" + clipName());
  showExplosionFromExplosion("superGemExplosion");
  playSound("super_gem");
}

Point EffectSuperChildFlash::getExplosionPoint(const Explosion& explosion) const {
  // The qualified base call matters: calling this override on the parent would climb on to the
  // grandparent's point.
  if (const Explosion* parent = explosion.parentExplosion.get()) return StoneEffectBase::getExplosionPoint(*parent);
  return StoneEffectBase::getExplosionPoint(explosion);
}

std::string EffectSuperChildFlash::clipName() const {
  const StoneType* type = regularOrNull(_explosion ? _explosion->stone().get() : nullptr);
  return std::string(type ? type->name() : StoneType::RED->name());
}

void EffectSuperChildFlash::preprocessing() {
  const GameStone* stone = _explosion->stone().get();
  if (!stone) return;
  const Point from = getExplosionPoint(*_explosion);
  const Point to = cellCentre(stone->posX(), stone->posY());
  // Index 0: the beams pass beneath the bursts.
  const float duration = showExplosionClip(stone->posX(), stone->posY(), "stoneSuperFlash_" + clipName(),
                                           std::make_shared<vantrel::graphics::tweens::TweenFlash>(), {}, &from, &to,
                                           nullptr, 0);
  // The beam's length is the delay, so the stone is redrawn and bursts when the beam has run its
  // time.
  delayedExplosion(duration, [this](const ExplosionPtr& e) { explosionCallback(e); });
}

// Runs after a delay, so the stone is taken from the explosion handed in and tested again.
void EffectSuperChildFlash::explosionCallback(const ExplosionPtr& explosion) {
  const GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (!stone) return;
  if (_stoneLayer) _stoneLayer->updateStone(stone);
  showExplosion(stone->posX(), stone->posY(), "superGemExplosion", 0);
}

float EffectSuperSuperPollek::getChildExplodeDelay(const Explosion& explosion, const Explosion& child) const {
  // The wait grows with distance: a child at distance 3 explodes after 2.0 + 0.1 * 3 = 2.3.
  return static_cast<float>(2.0 + DELAY_FACTOR * explosion.getDistance(child));
}

// The clip is shown first because its length sets the duration: a clip of 2.5 gives 1.6, and one
// of 0.9 or less gives 0.
void EffectSuperSuperPollek::preprocessing() {
  // Without the clip (headless) its length is 0; a duration never goes below 0.
  _duration = std::max(0.f, showExplosionFromExplosion("doubleSuperGemExplosion") - 0.9f);
  playSound("2xSuper");
}

// --- the platform trigger ---

float EffectTrigerFlash::showClip(const Explosion& explosion, const Point& from, const Point& to) {
  auto clip = vantrel::graphics::layers::takeEffectClip("stoneSuperFlash_" + clipName(explosion), true);
  if (!clip || !_stoneEffects) {
    // A clip was taken but there is no layer to hold it, so it is cleaned here and not left over.
    // The 0 tells the caller that no time passes in flight.
    if (clip) clip->clean();
    return 0;
  }
  _stoneEffects->addChild(clip);
  auto flash = std::make_shared<vantrel::graphics::tweens::TweenFlash>();
  flash->start(clip, from, to);
  return flash->duration();
}

// --- energy ---

void PollekEffectEnergy::preprocessing() { showExplosionFromExplosion("superstonesEffect"); }

// Defined once here because preprocessing passes its address, in the place where the super's beam
// passes its end point. The stone to reach goes to TweenEnergy as a wrapper instead.
const Point PollekEffectEnergyChild::ADD_POINT(0, -25);

Point PollekEffectEnergyChild::getExplosionPoint(const Explosion& explosion) const {
  // The start point, the clip name and the check in preprocessing all use parentStoneOf, so they
  // agree on which stone is the parent.
  const GameStone* parent = parentStoneOf(explosion);
  return parent ? cellCentre(parent->posX(), parent->posY()) : StoneEffectBase::getExplosionPoint(explosion);
}

std::string PollekEffectEnergyChild::clipName() const {
  const GameStone* parent = _explosion ? parentStoneOf(*_explosion) : nullptr;
  // preprocessing returns before this case, so the empty name only reaches callers that ask
  // without a parent.
  if (!parent) return {};
  if (auto* assets = vantrel::graphics::StoneAssets::getInstance())
    return assets->getName(parent->stoneType(), vantrel::game::StoneEffect::ENERGY, 1);
  return std::string(parent->stoneType()->name()) + "_" + std::string(vantrel::game::StoneEffect::ENERGY->name());
}

void PollekEffectEnergyChild::preprocessing() {
  const GameStone* stone = _explosion->stone().get();
  if (!stone || stone->stoneType() != StoneType::MOTION || !parentStoneOf(*_explosion)) return;
  vantrel::graphics::StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone) : nullptr;
  // The tween is built on the stone's wrapper, so a stone that is not drawn gets neither flight,
  // sound nor later glow.
  if (!wrapper || !wrapper->visible()) return;
  auto tween = std::make_shared<vantrel::graphics::tweens::TweenEnergy>(
      wrapper->sharedFromThis<vantrel::graphics::StoneWrapper>(), 0.5f);
  const Point from = getExplosionPoint(*_explosion);
  showExplosionClip(stone->posX(), stone->posY(), clipName(), tween, {}, &from, &ADD_POINT);
  playSound("key_fly");
  // The glow waits for the full FLIGHT of 1.7, while getEffectDuration reports 1.7 - 0.45 = 1.25.
  // It therefore comes 0.45 after the reported duration, and showBling has to check the stone's
  // state afresh.
  delayedExplosion(FLIGHT, [this](const ExplosionPtr& e) { showBling(e); });
}

void PollekEffectEnergyChild::showBling(const ExplosionPtr& explosion) {
  const GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  auto* motion = stone ? dynamic_cast<vantrel::game::stones::MotionStoneInfo*>(stone->getInfo()) : nullptr;
  // swapIndex counts from 1. With three swaps, 1 to 3 pass and 1 reads swaps[0], while 0 and 4 end
  // here.
  if (!motion || !motion->created || motion->swapIndex < 1 ||
      motion->swapIndex > static_cast<int>(motion->swaps.size()))
    return;
  const auto& swap = motion->swaps[static_cast<std::size_t>(motion->swapIndex - 1)];
  if (!swap || swap->getMotionType() == vantrel::game::stonesComponents::MotionSwap::EAT) return;
  vantrel::graphics::StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone) : nullptr;
  if (!wrapper) return;
  // Uses the wrapper's present position and not the cell centre, so the glow appears where the
  // stone is drawn at that moment.
  showEffect("superstonesEffect", Point(wrapper->x(), wrapper->y()));
}

// --- the sword ---

PollekEffectExcalibur::PollekEffectExcalibur()
    : _conteiner(accrualLayer()), _tween(std::make_shared<vantrel::graphics::tweens::TweenExcalibur>()) {}
PollekEffectExcalibur::~PollekEffectExcalibur() = default;

// Converts the cell centre from grid to global and then to container coordinates. A missing grid
// or container skips its own step, and without a stone the conversion starts from (0, 0).
Point PollekEffectExcalibur::pointTo() const {
  const GameStone* stone = _explosion ? _explosion->stone().get() : nullptr;
  const Point cell = stone ? cellCentre(stone->posX(), stone->posY()) : Point();
  const Point global = _grid ? _grid->localToGlobal(cell) : cell;
  return _conteiner ? _conteiner->globalToLocal(global) : global;
}

Point PollekEffectExcalibur::pointFrom() const {
  const Point to = pointTo();
  // This is 135 degrees, so the start lies about 707 to the left of the target with 707 added to
  // y: a target of (300, 200) gives roughly (-407, 907).
  const double angle = 0.75 * std::numbers::pi;
  return Point(static_cast<float>(to.x + 1000 * std::cos(angle)), static_cast<float>(to.y + 1000 * std::sin(angle)));
}

void PollekEffectExcalibur::preprocessing() {
  const GameStone* stone = _explosion->stone().get();
  if (!stone) return;
  // The constructor may have run before the layers existed, so the container is looked up again.
  // This must precede pointTo, which converts into the container's coordinates.
  if (!_conteiner) _conteiner = accrualLayer();
  const Point to = pointTo();
  const float strike = commonEfect("BoosterExcalibur", pointFrom(), to, _tween, _conteiner, START,
                                   ::tween::easing::Power2::easeOut);
  std::shared_ptr<vantrel::graphics::pools::EffectAnimation> clip =
      createExplosion(stone->posX(), stone->posY(), "boosterExcaliburAnimation", 0);
  if (clip) {
    // The clip is created now but kept hidden and stopped until the blade lands, when startEnd
    // shows and plays it.
    clip->visible(false);
    clip->stop();
  }
  playSound("sword_apply");
  // The target and the clip are captured by value, so the second half uses the point the blade was
  // sent to and the clip stays alive during the wait.
  delayedExplosion(strike, [this, to, clip](const ExplosionPtr&) { startEnd(to, clip); });
}

void PollekEffectExcalibur::startEnd(const Point& point,
                                     const std::shared_ptr<vantrel::graphics::pools::EffectAnimation>& clip) {
  if (clip) {
    clip->visible(true);
    clip->play();
  }
  // The same _tween carries the blade again, so this belongs after the first pass has ended. The
  // blade leaves from the point it struck and only y changes, by 1000.
  commonEfect("BoosterExcalibur", point, Point(point.x, point.y + 1000), _tween, _conteiner, END,
              ::tween::easing::Power2::easeIn);
}

// --- the opponent's bonus ---

std::shared_ptr<lumen::display::DisplayObject> PollekEffectBossAIBonus::getEffect() {
  const auto& colours = StoneType::regularsTypes();
  // Scales the draw to an index and cuts off the fraction: with five colours 0.5 gives 2. A draw
  // of exactly 1 would give 5, one past the end, and is held at 4. The list must not be empty.
  const auto index = std::min(colours.size() - 1,
                              static_cast<std::size_t>(vantrel::graphics::Utils::randRange(0.f, 1.f) * colours.size()));
  return AccrualsEffect::getEffect("rocket_fly_" + std::string(colours[index]->name()));
}

Point PollekEffectBossAIBonus::getStartPoint() const {
  vantrel::app::Repository* repository = vantrel::app::Repository::getInstance();
  const float width = repository ? static_cast<float>(repository->stageWidth()) : 0.f;
  const float height = repository ? static_cast<float>(repository->stageHeight()) : 0.f;
  const float r = vantrel::graphics::Utils::randRange(0.f, 1.f);
  // A draw below 0.5 starts at x 0, and one from 0.5 up to but not including 1 at the stage width.
  // Without a repository both sizes are 0 and so is the point.
  return Point(static_cast<int>(2 * r) == 1 ? width : 0.f, height / 2);
}

void PollekEffectBossAIBonus::startFly(const std::shared_ptr<lumen::display::DisplayObject>& effect,
                                       const std::shared_ptr<GameStone>& stone) {
  if (!stone) return;
  const Point cell = cellCentre(stone->posX(), stone->posY());
  const Point end = _grid ? _grid->localToGlobal(cell) : cell;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  if (!_effectsLayer) {
    // Nothing flies; the burst still comes when the rocket would land.
    if (effect) AccrualsEffect::putEffect(effect);
    // Waits as long as the flight would take, so the landing keeps its timing without a layer. The
    // captured stone is a shared pointer and stays alive until then.
    delayedExplosion(static_cast<float>(POLLEK_TWEEN_DURATION),
                     [this, stone](const ExplosionPtr&) { onFlyComplete(stone); });
    return;
  }
  // The tween can outlive this effect, so the weak reference is tested before this is used.
  auto landed = [this, self, stone](const foundation::Value&) {
    if (self.lock()) onFlyComplete(stone);
  };
  // Both ends are in stage coordinates, the start from the stage size and the end through
  // localToGlobal. The duration is the same constant that getChildExplodeDelay returns, which
  // keeps the child's explosion in step with the landing.
  _effectsLayer->createStarTween(getStartPoint(), end, 0.7, landed, foundation::Value(), nullptr, effect, false, 1.0,
                                 1.0, true, POLLEK_TWEEN_DURATION);
}

// --- climbers ---

Point PollekEffectClimbFlyExplosion::getTargetPoint() const {
  // Shifts the engine's target by a fixed offset: (100, 50) becomes (140, 35).
  const Point panel = EffectClimbFlyExplosion::getTargetPoint();
  return Point(panel.x + 40, panel.y - 15);
}

std::string PollekEffectClimbFlyExplosion::climdDestroyAssetId(const GameStone& stone,
                                                               const vantrel::game::Direction* direction) const {
  // The clip is named after the opposite of the direction passed in, and after TOP when the
  // inversion gives none.
  const vantrel::game::Direction* away = vantrel::game::Direction::invert(direction);
  return std::string(stone.stoneType()->name()) + "_climb_out_destroy_" +
         std::string(away ? away->name() : vantrel::game::Direction::TOP->name());
}

void PollekEffectClimbFlyExplosion::addAnimationsToTimeline(const AnimationPtr& tween, float duration,
                                                            const GameStone& stone, const DisplayPtr& target) {
  if (!_timeLine) return;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // Placed so that it ends at duration: with a duration of 2 and a tween of 0.5 it starts at 1.5.
  if (tween) _timeLine->insert(tween, duration - tween->getTotalDuration());
  // The stone may be gone from the board when the call runs: keep it.
  std::shared_ptr<GameStone> held = _explosion ? _explosion->stone() : nullptr;
  // The stone arrives as a reference, which cannot be kept alive. Only when the explosion holds
  // that same object is there an owning pointer to keep; otherwise the removal effect is left out.
  if (held.get() != &stone) held = nullptr;
  // Inserted at 0 because the call carries its own delay; inserting it at duration would count the
  // wait twice.
  _timeLine->insert(::tween::RepeatTween::delayedCall(duration, ::tween::core::TweenCallback::lambda([this, self, held] {
                      if (self.lock() && held) removeMovesEffect(*held);
                    })),
                    0);
  const int penalti = stone.penalti;
  // The text, its pulse and the move effect start together half a second after the exit: a
  // duration of 2 gives 2.5. The first two are inserted at that time, the last waits through its
  // own delay from 0.
  const float texts = duration + 0.5f;
  if (AnimationPtr text = textTween(penalti)) _timeLine->insert(text, texts);
  if (AnimationPtr pulse = textPulseTween(penalti)) _timeLine->insert(pulse, texts);
  _timeLine->insert(::tween::RepeatTween::delayedCall(texts, ::tween::core::TweenCallback::lambda([this, self, target] {
                      if (self.lock()) moveEffectTween(target);
                    })),
                    0);
}

void PollekEffectClimbFlyExplosion::removeMovesEffect(const GameStone& stone) {
  DisplayPtr effect = AccrualsEffect::getEffect(std::string(stone.stoneType()->name()) + "_effect_climb_destroy_moves");
  if (!effect) return;
  effect->x(_point.x);
  effect->y(_point.y);
  onStartTween(effect);
  auto clip = std::dynamic_pointer_cast<vantrel::graphics::pools::EffectAnimation>(effect);
  // An effect that is not an EffectAnimation has no known length, so it is completed after a delay
  // of 0.
  const float time = clip ? clip->totalTime() : 0.f;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  ::tween::RepeatTween::delayedCall(time, ::tween::core::TweenCallback::lambda([this, self, effect] {
    // The callback holds the effect, so it lives until its clip has run, and it is completed only
    // if this object still exists.
    if (self.lock()) completeTween(effect);
  }));
}

}  // namespace pollek::graphics::effects
