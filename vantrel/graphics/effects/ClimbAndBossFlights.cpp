/*
 * Flies a climb stone off the board and sends the opponent's rockets to the stones they hit. For a
 * climb stone, preprocessing reads the moves counter, takes the stone's view away and builds one
 * timeline: a stone with a positive penalti flies to the counter, which then drops and pulses,
 * while another leaves along a straight way out. The target point, the counter's text and the
 * count are read once at the start and shared by the later steps, so they must be set before the
 * timeline plays. The rocket effect keeps no timeline: each child stone gets its own flight, whose
 * landing shows the burst.
 */
#include "vantrel/graphics/effects/ClimbAndBossFlights.h"

#include <algorithm>
#include <cstdlib>

#include "display/display/BaseLayer.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Cubic.h"
#include "display/tween/easing/Linear.h"
#include "display/tween/easing/Quad.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/TweenClimb.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/sound/Sounds.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace vantrel::graphics::effects {

using foundation::geom::Point;
using game::Direction;

// The counter's colour as read in preprocessing, put back when the pulse ends. One value serves
// all instances.
std::uint32_t EffectClimbFlyExplosion::_color = 0;

EffectClimbFlyExplosion::EffectClimbFlyExplosion() = default;
// Stops steps still waiting in the timeline, since their callbacks work on this object.
EffectClimbFlyExplosion::~EffectClimbFlyExplosion() {
  if (_timeLine) _timeLine->kill();
}

lumen::display::DisplayObjectContainer* EffectClimbFlyExplosion::accrualLayer() const {
  app::M3ApplicationLayers* application = app::M3ApplicationLayers::getInstance();
  return application ? application->accrualEffectsLayer.get() : nullptr;
}

// Without a moves panel the target is (0, 0).
Point EffectClimbFlyExplosion::getTargetPoint() const {
  ui::field::interfaces::IMovesPanel* panel = _gameFieldUi ? _gameFieldUi->movesPanel() : nullptr;
  return panel ? panel->getStarTargetPoint() : Point();
}

// The direction does not enter the name; showClimbExplosion turns the clip by the cell's rotation
// instead.
std::string EffectClimbFlyExplosion::climdDestroyAssetId(const game::GameStone& stone, const Direction*) const {
  return std::string(stone.stoneType()->name()) + "_climb_out_destroy";
}

// Shows the exit burst of a climb and returns its length in seconds, which the caller uses to hold
// back the flight. Returns 0, so the flight starts at once, when the cell has no climb data, the
// data does not ask for a burst, this climb has had its burst, or no clip was made.
float EffectClimbFlyExplosion::showClimbExplosion(const game::GameCell& cell, const game::GameStone& stone) {
  const std::shared_ptr<game::stonesComponents::ClimbData>& climb = cell.climb;
  if (!climb || !climb->showExplosion) return 0;
  // Entries are weak, so remembering an exit does not keep its ClimbData alive; dead ones are
  // dropped here to stop the list growing.
  std::erase_if(_shownExits, [](const auto& e) { return e.expired(); });
  for (const auto& shown : _shownExits)
    if (shown.lock() == climb) return 0;
  // Compared by object, not by content, so cells sharing one ClimbData give one burst. It is noted
  // before the clip is made, so a clip that fails to appear is not tried again.
  _shownExits.push_back(climb);
  const Direction* fall = cell.getDirection();
  const float rotation = fall ? static_cast<float>(fall->rotation()) : 0.f;
  ClipPtr clip = showExplosion(cell.posX(), cell.posY(), climdDestroyAssetId(stone, fall), rotation);
  return clip ? clip->totalTime() : 0.f;
}

// Runs once the exit burst's time is over, or after a zero delay when there was none.
void EffectClimbFlyExplosion::onDelayedExplosion(const std::string& clipId, const Point& from, const Point& to) {
  showExplosionClip(0, 0, clipId, foundation::memory::makeRecycled<tweens::TweenClimb>(), {}, &from, &to);
}

// Without a stone no timeline is made, and so no completion event follows.
void EffectClimbFlyExplosion::preprocessing() {
  const std::shared_ptr<game::GameStone> stone = _explosion->stone();
  if (!stone) return;
  ui::field::interfaces::IMovesPanel* panel = _gameFieldUi ? _gameFieldUi->movesPanel() : nullptr;
  _point = getTargetPoint();
  _textContainer = panel ? panel->txtMovesContainer() : nullptr;
  _text = panel ? panel->txtMoves() : nullptr;
  // The count is kept here as a number and written back by the pulse: "25" with a penalti of 3
  // becomes "22". Text that does not start with a number counts as 0.
  if (_text) {
    _color = _text->color();
    _count = std::atoi(_text->text().c_str());
  }
  _timeLine = tween::TweenTimeline::create();
  const game::GameCell* cell = cellAt(stone->posX(), stone->posY());
  const std::string clipId = [&] {
    StoneAssets* assets = StoneAssets::getInstance();
    return (assets ? assets->getName(stone->stoneType(), game::StoneEffect::CLIMB, 1)
                   : std::string(stone->stoneType()->name()) + "_" + std::string(game::StoneEffect::CLIMB->name())) +
           "_fly";
  }();
  // The stone leaves against the cell's direction. TOP stands in both for a missing cell and for a
  // direction without an inverse, so the pointer can be used below without a check.
  const Direction* direction = cell ? Direction::invert(cell->getDirection()) : Direction::TOP;
  if (!direction) direction = Direction::TOP;
  // Taken off before the flying clip appears, so the stone is not seen twice.
  if (_stoneLayer) _stoneLayer->removeWrapper(stone.get(), true);
  // The same spot in two systems: start is in the grid's coordinates, screen in global ones. The
  // counter flight needs the global point; the way out starts from the local one.
  const Point start = cellCentre(stone->posX(), stone->posY());
  const Point screen = _grid ? _grid->localToGlobal(start) : start;
  if (stone->penalti > 0) {
    std::shared_ptr<lumen::display::DisplayObject> clip = ui::accrualsEffect::AccrualsEffect::getEffect(clipId);
    std::shared_ptr<tween::RepeatTween> star;
    if (_effectsLayer)
      star = _effectsLayer->createStarTween(screen, _point, 1.0, nullptr, foundation::Value(), nullptr, clip, false, 1.0,
                                            1.0, false, std::nullopt);
    const float exit = cell ? showClimbExplosion(*cell, *stone) : 0.f;
    // Without an effects layer there is no star and the flight counts as 0 s, but the counter's
    // steps are still queued.
    const float flight = star ? star->getTotalDuration() : 0.f;
    addAnimationsToTimeline(star, flight + exit, *stone, clip);
  } else {
    // The distance is the stone's global position plus 60. For a direction of (0, -1), start.y 200
    // and screen.y 300 give end.y = 200 - 360 = -160, which on an unscaled grid is global y -60,
    // just above the top edge.
    const Point end(start.x + static_cast<float>(direction->x()) * (screen.x + 60),
                    start.y + static_cast<float>(direction->y()) * (screen.y + 60));
    const float exit = cell ? showClimbExplosion(*cell, *stone) : 0.f;
    std::weak_ptr<foundation::Object> self = weak_from_this();
    // The id and both points are captured by value, because the call may run after preprocessing
    // has returned.
    _timeLine->insert(tween::RepeatTween::delayedCall(exit, tween::core::TweenCallback::lambda([this, self, clipId, start, end] {
                        if (self.lock()) onDelayedExplosion(clipId, start, end);
                      })),
                      0);
  }
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // Set before play. Both branches come through here, so the completion event is also sent for a
  // stone without a penalti.
  _timeLine->onComplete(tween::core::TweenCallback::lambda([this, self] {
    if (self.lock()) completeTimeLine();
  }));
  _timeLine->play();
}

// Here duration is the exit burst plus the flight. With an exit of 0.5 s and a flight of 1 s it is
// 1.5: the star starts at 0.5 and lands at 1.5, the burst at the counter comes at 1.3, and the
// number, the pulse and the clip's departure start at 1.7.
void EffectClimbFlyExplosion::addAnimationsToTimeline(const AnimationPtr& tween, float duration,
                                                      const game::GameStone& stone, const DisplayPtr& target) {
  if (!_timeLine) return;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  if (tween) _timeLine->insert(tween, duration - tween->getTotalDuration());
  // The burst begins 0.2 s before landing; the floor keeps the delay from going negative when
  // duration is shorter than that.
  _timeLine->insert(tween::RepeatTween::delayedCall(std::max(0.f, duration - 0.2f),
                                                    tween::core::TweenCallback::lambda([this, self] {
                                                      if (self.lock()) starEffect();
                                                    })),
                    0);
  const int penalti = stone.penalti;
  if (AnimationPtr text = textTween(penalti)) _timeLine->insert(text, duration + 0.2f);
  if (AnimationPtr pulse = textPulseTween(penalti)) _timeLine->insert(pulse, duration + 0.2f);
  // The departure is built only when its time comes, because moveEffectTween puts the clip at the
  // counter at once and would disturb the flight there. Its tween is not inserted in the timeline,
  // so the timeline's end does not wait for it.
  _timeLine->insert(tween::RepeatTween::delayedCall(duration + 0.2f, tween::core::TweenCallback::lambda([this, self, target] {
                      if (self.lock()) moveEffectTween(target);
                    })),
                    0);
}

EffectClimbFlyExplosion::DisplayPtr EffectClimbFlyExplosion::createPenaltyText(int penalti) {
  return std::make_shared<lumen::text::TextField>(80, 40, "-" + std::to_string(penalti), "mini", 24.f, PULSE_COLOR,
                                                  true);
}

// Moves an object along a curve by tweening the progress of a BezierAnimator from its start to 1.
// The ease must point to an Ease: the cast from void* checks nothing. The object joins the layer
// only when the tween starts.
EffectClimbFlyExplosion::AnimationPtr EffectClimbFlyExplosion::pathTween(const DisplayPtr& object,
                                                                        const std::vector<Point>& knots,
                                                                        float seconds, const void* ease,
                                                                        float alpha) {
  if (!object) return nullptr;
  auto path = std::make_shared<wrapperAnimators::BezierAnimator>(object.get());
  path->initFromPoints(knots);
  // _paths holds the animator while the tween runs; the completion callback takes it out again.
  _paths.push_back(path);
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("progress", 1).ease(static_cast<const tween::easing::Ease*>(ease));
  // At 1 or more the alpha is left out of the tween, so the object keeps the one it has.
  if (alpha < 1) vars->prop("alpha", alpha);
  std::weak_ptr<foundation::Object> self = weak_from_this();
  vars->onStart(tween::core::TweenCallback::lambda([this, self, object] {
    if (self.lock()) onStartTween(object);
  }));
  wrapperAnimators::BezierAnimator* raw = path.get();
  // The raw pointer serves only to find the entry in _paths and is never dereferenced. Capturing
  // object keeps the view alive, as the animator was given a plain pointer to it.
  vars->onComplete(tween::core::TweenCallback::lambda([this, self, object, raw] {
    if (!self.lock()) return;
    completeTween(object);
    std::erase_if(_paths, [raw](const auto& p) { return p.get() == raw; });
  }));
  return tween::Tween::to(path, seconds, vars);
}

// The number slides 130 to the right of the counter and 20 up while fading to 0.1.
EffectClimbFlyExplosion::AnimationPtr EffectClimbFlyExplosion::textTween(int penalti) {
  DisplayPtr text = createPenaltyText(penalti);
  if (!text) return nullptr;
  text->x(_point.x);
  text->y(_point.y);
  const Point p = _point;
  return pathTween(text, {p, Point(p.x + 36, p.y), Point(p.x + 110, p.y), Point(p.x + 130, p.y - 20)}, 0.7f,
                   tween::easing::Cubic::easeOut, 0.1f);
}

EffectClimbFlyExplosion::AnimationPtr EffectClimbFlyExplosion::textPulseTween(int penalti) {
  if (!_textContainer) {
    // Without a counter on screen the count still drops with the pulse.
    std::weak_ptr<foundation::Object> self = weak_from_this();
    return tween::RepeatTween::delayedCall(0, tween::core::TweenCallback::lambda([this, self, penalti] {
      if (self.lock()) onStartTextPulseTween(penalti);
    }));
  }
  // Starts from normal size, even if an earlier pulse left the counter enlarged.
  _textContainer->scaleX(1);
  _textContainer->scaleY(1);
  auto vars = foundation::memory::makeRecycled<tween::RepeatTweenVars>();
  // One repeat played backwards: 0.3 s up to 1.2 and 0.3 s back, 0.6 s in all.
  vars->yoyo(true);
  vars->setRepeat(1);
  vars->prop("scaleX", 1.2f).prop("scaleY", 1.2f).ease(tween::easing::Linear::easeNone);
  std::weak_ptr<foundation::Object> self = weak_from_this();
  vars->onStart(tween::core::TweenCallback::lambda([this, self, penalti] {
    if (self.lock()) onStartTextPulseTween(penalti);
  }));
  vars->onComplete(tween::core::TweenCallback::lambda([this, self] {
    if (self.lock()) completeTextPulseTween();
  }));
  return tween::RepeatTween::to(_textContainer->sharedFromThis<lumen::display::DisplayObject>(), 0.3f, vars);
}

// Subtracts from the count stored at the start, not from the text now on screen, and does so even
// when there is no text to update.
void EffectClimbFlyExplosion::onStartTextPulseTween(int penalti) {
  _count -= penalti;
  if (!_text) return;
  _text->text(std::to_string(_count));
  _text->color(PULSE_COLOR);
}

void EffectClimbFlyExplosion::completeTextPulseTween() {
  if (_text) _text->color(_color);
}

// Ends at y -60 whatever the counter's height, so the clip leaves over the top of the layer.
EffectClimbFlyExplosion::AnimationPtr EffectClimbFlyExplosion::moveEffectTween(const DisplayPtr& target) {
  if (!target) return nullptr;
  target->x(_point.x);
  target->y(_point.y);
  const Point p = _point;
  return pathTween(target, {p, Point(p.x + 81, p.y - 53), Point(p.x + 81, -60)}, 1.4f, tween::easing::Quad::easeOut, 1);
}

void EffectClimbFlyExplosion::onStartTween(const DisplayPtr& object) {
  if (lumen::display::DisplayObjectContainer* layer = accrualLayer()) layer->addChild(object);
}

// An object that never reached a layer, or has already left it, is not handed back.
void EffectClimbFlyExplosion::completeTween(const DisplayPtr& object) {
  if (object && object->parent()) ui::accrualsEffect::AccrualsEffect::putEffect(object);
}

// Runs outside the timeline. Its closing call holds the burst and not this effect, so the burst is
// handed back even if the effect has gone by then. A burst that is not an EffectAnimation has no
// known length and gets a delay of 0.
void EffectClimbFlyExplosion::starEffect() {
  std::shared_ptr<lumen::display::DisplayObject> burst = ui::accrualsEffect::AccrualsEffect::getEffect("superGemExplosion");
  lumen::display::DisplayObjectContainer* layer = accrualLayer();
  if (!burst || !layer) return;
  burst->x(_point.x);
  burst->y(_point.y);
  layer->addChild(burst);
  auto clip = std::dynamic_pointer_cast<pools::EffectAnimation>(burst);
  const float time = clip ? clip->totalTime() : 0.f;
  tween::RepeatTween::delayedCall(time, tween::core::TweenCallback::lambda([burst] {
    ui::accrualsEffect::AccrualsEffect::putEffect(burst);
  }));
}

// Sets the counter's size back before listeners hear of the new count.
void EffectClimbFlyExplosion::completeTimeLine() {
  if (_textContainer) {
    _textContainer->scaleX(1);
    _textContainer->scaleY(1);
  }
  if (_ed) {
    M3GameEvent event(M3GameEvent::UPDATE_MOVES_COUNT);
    _ed->dispatchEvent(event);
  }
}

// --- the opponent's bonus ---

std::shared_ptr<lumen::display::DisplayObject> EffectBossAIBonus::getEffect() {
  return ui::accrualsEffect::AccrualsEffect::getEffect("rocket_fly");
}

void EffectBossAIBonus::preprocessing() {
  playSound(sound::Sounds::SQUARE_FLY);
  bool first = true;
  for (const ExplosionPtr& child : _explosion->explosions()) {
    if (!child || !child->stone()) continue;
    // Done once, before the first rocket, and not at all when no child has a stone.
    if (first && _effectsLayer) _effectsLayer->removeIdleForBonusSpawn();
    first = false;
    startFly(getEffect(), child->stone());
  }
}

// The first source that can give a point wins: a visible balcony's hand, the protagonist's point
// on the combo panel, then the origin of the hero's stones container. A hidden balcony or an empty
// combo point falls through to the next; with none left the rocket starts at (0, 0).
Point EffectBossAIBonus::getStartPoint() const {
  using namespace ui::field::interfaces;
  if (!_gameFieldUi) return {};
  if (IBalconyContainerUI* balcony = _gameFieldUi->balcony(); balcony && balcony->visible())
    return balcony->getHandPoint();
  if (IComboPointPanel* combo = _gameFieldUi->comboPoint())
    if (const auto point = combo->getProtagonistPoint()) return *point;
  if (IHeroContainer* hero = _gameFieldUi->heroContainer())
    if (lumen::display::DisplayObject* stones = hero->stonesContainer()) return stones->localToGlobal(Point());
  return {};
}

void EffectBossAIBonus::startFly(const std::shared_ptr<lumen::display::DisplayObject>& effect,
                                 const std::shared_ptr<game::GameStone>& stone) {
  if (!stone) return;
  const Point cell = cellCentre(stone->posX(), stone->posY());
  const Point end = _grid ? _grid->localToGlobal(cell) : cell;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // Holding the stone keeps it alive until the rocket lands, even if the board has let go of it.
  auto landed = [this, self, stone](const foundation::Value&) {
    if (self.lock()) onFlyComplete(stone);
  };
  if (!_effectsLayer) {
    // Nothing flies; the burst still comes when the rocket would land.
    if (effect) ui::accrualsEffect::AccrualsEffect::putEffect(effect);
    delayedExplosion(static_cast<float>(TWEEN_DURATION), [this, stone](const ExplosionPtr&) { onFlyComplete(stone); });
    return;
  }
  _effectsLayer->createStarTween(getStartPoint(), end, 0, landed, foundation::Value(), nullptr, effect, true, 1.0, 1.0,
                                 true, TWEEN_DURATION);
}

// Reads the stone's cell at landing, while the rocket aimed at the cell it had at launch; a stone
// that moved meanwhile bursts where it is now.
void EffectBossAIBonus::onFlyComplete(const std::shared_ptr<game::GameStone>& stone) {
  if (stone) showExplosion(stone->posX(), stone->posY(), "rocketExplosion", 0);
}

}  // namespace vantrel::graphics::effects
