/*
 * Plays the swap booster as a chain of timed steps, each scheduling the next through after. The
 * timeline runs the picture action, which starts makeAnimation with a callback; that leads through
 * the two pick-ups and the swap to startEnd, where the views fly off, and to completeAnimation.
 * The model's end is scheduled apart from this chain, so _timeScale and _elapsed, shared by the
 * steps, keep the picture within the model's time. A chain that finds its level gone drops the
 * clip and stops.
 */
#include "vantrel/game/timeline/actions/PersonageBunusSwapAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/objects/AnimationData.h"
#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::game::timeline::actions {

namespace {

using Point = foundation::geom::Point;

// The character's part of the swap: a picture only, skipped on a board
// without a view.
class PersonageSwapPicture : public view::BaseActionView {
 public:
  explicit PersonageSwapPicture(std::shared_ptr<PersonageBunusSwapAction> swap) : _swap(std::move(swap)) {}
  void execute() override {
    if (!_swap || !factory) return;
    ActionsFactory* level = factory;
    // Read before updateParametres has sorted the pair, so these may be the other way round; that
    // is harmless here because both stones get the same refresh.
    auto right = _swap->rightStone();
    auto left = _swap->leftStone();
    _swap->makeAnimation([level, right, left] {
      if (!level->fieldWrapper) return;
      for (const auto& stone : {right, left})
        if (stone) level->fieldWrapper->updateStone(stone.get());
    });
  }

 private:
  std::shared_ptr<PersonageBunusSwapAction> _swap;
};

float distance(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

PersonageBunusSwapAction::PersonageBunusSwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2)
    : BonusSwapAction(std::move(stone1), std::move(stone2)) {}
PersonageBunusSwapAction::~PersonageBunusSwapAction() = default;

void PersonageBunusSwapAction::makeAnimation() {
  GameTimeline* timeline = factory ? factory->timeline : nullptr;
  if (!timeline) return;
  // The picture holds this action by shared pointer, so the action must itself be owned by one.
  timeline->addAction(std::make_shared<PersonageSwapPicture>(sharedFromThis<PersonageBunusSwapAction>()), 0);
  scheduleSwapEnd();
}

// Length in seconds at the clip's own pace: a duration of 1200 with scale 2 gives 0.6. A missing
// clip or animation counts as 0, which makes its step pass without a wait.
float PersonageBunusSwapAction::animationLength(const std::string& name) const {
  if (!_clip || !_clip->armature() || !_clip->armature()->animation()) return 0;
  const rig::objects::AnimationData* data = _clip->armature()->animation()->findAnimation(name);
  if (!data) return 0;
  const float scale = data->scale > 0 ? data->scale : 1.f;
  return static_cast<float>(data->duration) * 0.001f / scale;
}

void PersonageBunusSwapAction::play(const std::string& name) {
  if (!_clip || !_clip->armature()) return;
  const float length = animationLength(name);
  // Only a shortened sequence passes an explicit length; at scale 1 the animation keeps its own
  // timing.
  if (_timeScale < 1 && length > 0) _clip->gotoAndPlayFade(name, -1, length * _timeScale, 1);
  else _clip->gotoAndPlay(name, 1);
}

void PersonageBunusSwapAction::after(float seconds, Callback then) {
  // The steps hold the action: nothing else keeps it once its picture ran.
  std::shared_ptr<foundation::Object> self = shared_from_this();
  // Added when the wait is scheduled, not when it ends. As the steps run one after another,
  // _elapsed equals the planned time already used when the next step begins.
  _elapsed += seconds;
  Delayed::call0(seconds, Delayed::Callback0::lambda([this, self, then = std::move(then)] {
    // Must come before the step, which would otherwise use raw wrapper pointers into a layer that
    // no longer exists.
    if (levelGone()) return destroy();
    then();
  }));
}

// Moves the clip without touching _elapsed, so a step that has to wait for the flight calls after
// with the same seconds.
void PersonageBunusSwapAction::flyClip(const Point& to, float seconds, float delay, Callback then) {
  if (!_clip) return;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", to.x).prop("y", to.y);
  vars->setDelay(delay);
  std::shared_ptr<foundation::Object> self = shared_from_this();
  if (then)
    vars->onComplete(tween::core::TweenCallback::lambda([this, self, then = std::move(then)] {
      if (levelGone()) return destroy();
      then();
    }));
  tween::Tween::to(_clip, seconds, vars);
}

void PersonageBunusSwapAction::makeAnimation(Callback callback) {
  _callback = std::move(callback);
  updateParametres();
  // With a view missing there is nothing to carry, so the callback runs at once, within this call.
  if (!_wrapper1 || !_wrapper2) {
    completeAnimation();
    return;
  }
  if (!_clip || !_conteiner) {
    // Without the character the views still fly to their cells in time.
    startEnd();
    return;
  }
  // What the steps before the drop last at their own pace; the rest of the
  // time is the arcs'.
  const float before = animationLength(PAUSE_RIGHT) + animationLength(RIGHT) + 0.1f +
                       getTime(_pointRigth, _pointLeft) + animationLength(LEFT) +
                       getTime(_pointLeft, _pointCenter) + animationLength(SWAP);
  // The steps before the drop may take 70% of the usable time. If they last 2 s and the budget is
  // 1.4 s, the scale is 0.7; shorter sequences stay at 1.
  const float budget = (SWAP_TIME - LANDING_MARGIN) * 0.7f;
  _timeScale = before > budget ? budget / before : 1.f;
  _clip->x(_pointStart.x);
  _clip->y(_pointStart.y);
  _conteiner->addChild(_clip);
  play(PAUSE_RIGHT);
  const float in = animationLength(PAUSE_RIGHT) * _timeScale;
  flyClip(_pointRigth, in, 0, nullptr);
  after(in, [this] { startRight(); });
}

void PersonageBunusSwapAction::updateParametres() {
  app::M3ApplicationLayers* layers = app::M3ApplicationLayers::getInstance();
  _conteiner = layers ? layers->accrualEffectsLayer.get() : nullptr;
  auto library = loader::AssetManager::getByName("COMMON");
  _clip = library ? library->createRigAnimationClip(SKELETON) : nullptr;
  // A clip without an armature has no slots to carry views, so it is treated as no character at
  // all.
  if (_clip && !_clip->armature()) _clip = nullptr;
  if (_clip) _clip->touchable = false;
  Point slot2, slot1;
  if (_clip) {
    slot2 = graphics::Utils::getFastSlotPosition(_clip->armature(), "2");
    slot1 = graphics::Utils::getFastSlotPosition(_clip->armature(), "1");
  }
  // By columns after the model swap; in one column the second stone given is the right one.
  _right = _stone2;
  _left = _stone1;
  if (_stone1 && _stone2 && _stone1->posX() > _stone2->posX()) std::swap(_right, _left);
  graphics::layers::CellsLayer* cells = factory ? factory->cellsLayer : nullptr;
  const auto centre = [cells](const std::shared_ptr<GameStone>& stone) {
    if (!stone) return Point();
    return cells ? cells->getPoint(stone->posX(), stone->posY())
                 : graphics::layers::CellsLayer::getPointStatic(stone->posX(), stone->posY());
  };
  _rightCentre = centre(_right);
  _leftCentre = centre(_left);
  // Subtracting the slot's offset puts the slot, not the clip's origin, on the cell: for a centre
  // at x 300 and a slot at 40, the clip goes to 260.
  _pointRigth = localPoint(Point(_rightCentre.x - slot2.x, _rightCentre.y - slot2.y));
  _pointLeft = localPoint(Point(_leftCentre.x - slot1.x, _leftCentre.y - slot1.y));
  const Point start = getStartPoint();
  _pointStart = Point(start.x + _pointRigth.x, start.y + _pointRigth.y);
  _pointCenter = Point((_pointRigth.x + _pointLeft.x) * 0.5f, (_pointRigth.y + _pointLeft.y) * 0.5f);
  _pointEnd = Point(_pointCenter.x, _pointCenter.y + 1000);
  graphics::layers::StoneLayer* layer = factory ? factory->stonesLayer : nullptr;
  // A weak reference, so the picture can tell that the layer is gone without keeping it alive.
  if (layer) _levelView = layer->sharedFromThis<foundation::Object>();
  // Numbered by the stones' new sides: _wrapper1 is the view that has to end on the right cell,
  // _wrapper2 the one for the left.
  _wrapper1 = layer && _right ? layer->getStoneWrapper(_right.get()) : nullptr;
  _wrapper2 = layer && _left ? layer->getStoneWrapper(_left.get()) : nullptr;
}

void PersonageBunusSwapAction::startRight() {
  // The model has already swapped, so the view still lying on the right cell is that of the left
  // stone, _wrapper2.
  if (_clip && _wrapper2)
    graphics::Utils::replaceFastSlotDisplayObject(_clip->armature(), "2",
                                                  _wrapper2->sharedFromThis<lumen::display::DisplayObject>(), true);
  play(RIGHT);
  after((animationLength(RIGHT) + 0.1f) * _timeScale, [this] { pauseLeft(); });
}

void PersonageBunusSwapAction::pauseLeft() {
  play(PAUSE_LEFT);
  const float seconds = getTime(_pointRigth, _pointLeft) * _timeScale;
  flyClip(_pointLeft, seconds, 0, nullptr);
  after(seconds, [this] { startLeft(); });
}

void PersonageBunusSwapAction::startLeft() {
  // The mirror case: the view still on the left cell belongs to the right stone.
  if (_clip && _wrapper1)
    graphics::Utils::replaceFastSlotDisplayObject(_clip->armature(), "1",
                                                  _wrapper1->sharedFromThis<lumen::display::DisplayObject>(), true);
  play(LEFT);
  after(animationLength(LEFT) * _timeScale, [this] { pauseCenter(); });
}

void PersonageBunusSwapAction::pauseCenter() {
  play(PAUSE_CENTER);
  const float seconds = getTime(_pointLeft, _pointCenter) * _timeScale;
  flyClip(_pointCenter, seconds, 0, nullptr);
  after(seconds, [this] { swapEffect(); });
}

void PersonageBunusSwapAction::swapEffect() {
  play(SWAP);
  after(animationLength(SWAP) * _timeScale, [this] { startEnd(); });
}

void PersonageBunusSwapAction::startEnd() {
  if (_clip) {
    // Both views must leave the slots before the arcs are made, since bazierAnimate starts each
    // arc at the wrapper's current x and y.
    wrapperToEffectLayer(_wrapper1, "1");
    wrapperToEffectLayer(_wrapper2, "2");
    play(END);
    // The exit is not scaled and does not count towards the landing: 1000 units take 1.3 s after
    // the 0.3 s delay, and the clip is then destroyed.
    flyClip(_pointEnd, getTime(_pointCenter, _pointEnd), 0.3f, [this] { destroy(); });
  }
  const float first = bazierAnimate(_wrapper1, _rightCentre, _leftCentre);
  const float second = bazierAnimate(_wrapper2, _leftCentre, _rightCentre);
  const float longer = std::max(first, second);
  // The arcs take what is left before the model ends the swap.
  const float left = std::max(0.f, SWAP_TIME - LANDING_MARGIN - _elapsed);
  // Both arcs shrink by one factor: arcs of 0.8 and 0.4 s with 0.6 s left get a share of 0.75 and
  // last 0.6 and 0.3 s. With no time left the share is 0.
  const float share = longer > left && longer > 0 ? left / longer : 1.f;
  for (const auto& [arc, seconds] : {std::pair{_arc1, first}, std::pair{_arc2, second}}) {
    if (!arc) continue;
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
    tween::RepeatTween::to(arc, seconds * share, vars);
  }
  // Has to be set before the call to after, which adds the same seconds to _elapsed.
  _landingTime = _elapsed + longer * share;
  after(longer * share, [this] { completeAnimation(); });
}

bool PersonageBunusSwapAction::levelGone() const { return _levelView.expired(); }

void PersonageBunusSwapAction::completeAnimation() {
  // Together with the exchange of _callback below, this lets the callback run once at most.
  if (_completed) return;
  _completed = true;
  _arc1 = nullptr;
  _arc2 = nullptr;
  graphics::layers::StoneLayer* layer = factory ? factory->stonesLayer : nullptr;
  if (layer) {
    for (graphics::StoneWrapper* wrapper : {_wrapper1, _wrapper2})
      if (wrapper) layer->wrapperToDefault(wrapper);
  }
  if (Callback callback = std::exchange(_callback, nullptr)) callback();
}

void PersonageBunusSwapAction::destroy() {
  if (!_clip) return;
  // Moved out first, so _clip is already null during the disposal and a second call returns early.
  std::shared_ptr<loader::RigAnimationClip> clip = std::move(_clip);
  clip->removeFromParent(false);
  clip->dispose();
}

void PersonageBunusSwapAction::wrapperToEffectLayer(graphics::StoneWrapper* wrapper, const std::string& boneName) {
  if (!wrapper) return;
  graphics::layers::StoneLayer* layer = factory ? factory->stonesLayer : nullptr;
  // Taken while the view still hangs in the slot; once detached, its place on screen could not be
  // worked out from it.
  const Point global = wrapper->localToGlobal(Point());
  Point local = global;
  if (layer && layer->topLayer()) local = layer->topLayer()->globalToLocal(global);
  // Holds the view while the slot lets go of it, until the effects layer takes it.
  std::shared_ptr<lumen::display::DisplayObject> view = wrapper->sharedFromThis<lumen::display::DisplayObject>();
  if (_clip) graphics::Utils::replaceFastSlotDisplayObject(_clip->armature(), boneName, nullptr, false);
  wrapper->x(local.x);
  wrapper->y(local.y);
  wrapper->visible(true);
  if (factory && factory->effects && factory->effects->stoneEffects()) factory->effects->stoneEffects()->addChild(view);
}

// The arc's middle point lies halfway across, above the higher of the start and other by half the
// horizontal distance times tan(ANGEL), about 1.58: a flight 200 wide rises 158. Within one column
// that extra height is 0. The time follows the arc's length, so 400 units take 1 s.
float PersonageBunusSwapAction::bazierAnimate(graphics::StoneWrapper* wrapper, const Point& target, const Point& other) {
  if (!wrapper) return 0;
  const Point p0(wrapper->x(), wrapper->y());
  const Point apex(p0.x + (target.x - p0.x) * 0.5f,
                   std::min(p0.y, other.y) - std::fabs(p0.x - target.x) * 0.5f * std::tan(ANGEL));
  auto arc = std::make_shared<graphics::wrapperAnimators::BezierAnimator>(wrapper);
  arc->initFromPoints({p0, apex, target});
  (wrapper == _wrapper1 ? _arc1 : _arc2) = arc;
  return arc->totalLength() * SPEED_FLY;
}

// Time grows with distance at SPEED seconds per unit, so 500 units take 0.65 s before scaling.
float PersonageBunusSwapAction::getTime(const Point& from, const Point& to) const { return distance(from, to) * SPEED; }

// Goes through screen coordinates because the clip's container and the cells layer need not share
// an origin or scale. Without one of them, that half of the conversion is skipped.
PersonageBunusSwapAction::Point PersonageBunusSwapAction::localPoint(const Point& cellsLayerPoint) const {
  graphics::layers::CellsLayer* cells = factory ? factory->cellsLayer : nullptr;
  const Point screen = cells ? cells->localToGlobal(cellsLayerPoint) : cellsLayerPoint;
  return _conteiner ? _conteiner->globalToLocal(screen) : screen;
}

// An offset, not a position: 1000 units at 135 degrees, about (-707, 707), which updateParametres
// adds to the right pick-up point.
PersonageBunusSwapAction::Point PersonageBunusSwapAction::getStartPoint() const {
  const float angle = static_cast<float>(3.14159265358979323846 * 0.75);
  return Point(1000 * std::cos(angle), 1000 * std::sin(angle));
}

}  // namespace vantrel::game::timeline::actions
