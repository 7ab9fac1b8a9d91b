/*
 * Flies collected items from their cells to whatever counts them, and updates that counter when
 * they land. The goal panel's flight is a timeline built here and kept in _panelFlights; the boss
 * and opponent flights go through the engine's createStarTween. Each showEffect method captures
 * the goal at launch and ends in its own completion method. Boss flights also share _freezeCount
 * and _frozenRequirements, which hold goals frozen while items are in the air. Landing callbacks
 * test a weak pointer first, since the layer may be gone by then.
 */
#include "pollek/graphics/layers/PollekEffectsLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/display/BaseLayer.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Sine.h"
#include "foundation/events/IEventDispatcher.h"
#include "host/engine/Engine.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace pollek::graphics::layers {

using vantrel::graphics::layers::EffectsLayer;

using foundation::geom::Point;
using vantrel::game::events::HeroEvent;
using vantrel::ui::accrualsEffect::AccrualsEffect;

namespace {

// Headless play has no application layers, and must not make them.
lumen::display::BaseLayer* accrualLayer() {
  if (!host::engine::Engine::tryCurrent()) return nullptr;
  auto* layers = vantrel::app::M3ApplicationLayers::getInstance();
  return layers ? layers->accrualEffectsLayer.get() : nullptr;
}

}  // namespace

PollekEffectsLayer::PollekEffectsLayer() = default;
// Covers a layer destroyed without preDestroy(); after preDestroy() the list is already empty.
PollekEffectsLayer::~PollekEffectsLayer() {
  for (const auto& flight : _panelFlights)
    if (flight) flight->kill();
}

// The listener is built from the base pointer and the base method for both adding and removing, so
// that it names the same registration the engine makes. Without a dispatcher there is nothing to
// do.
void PollekEffectsLayer::listenHero(bool on) {
  if (!_ed) return;
  EffectsLayer* self = this;
  const foundation::events::EventListener listener(self, &EffectsLayer::onHeroAnimation);
  if (on)
    _ed->addEventListener(HeroEvent::PLAY, listener);
  else
    _ed->removeEventListener(HeroEvent::PLAY, listener);
}

void PollekEffectsLayer::initialise() {
  EffectsLayer::initialise();
  bossAngle(false);
  // The engine listens already; the dispatcher keeps one registration.
  listenHero(true);
}

// Flights are killed first, so none of them can land in a layer that is being torn down. The
// listener goes last, after the engine's own teardown.
void PollekEffectsLayer::preDestroy() {
  for (const auto& flight : _panelFlights)
    if (flight) flight->kill();
  _panelFlights.clear();
  EffectsLayer::preDestroy();
  listenHero(false);
}

// The callback runs even when no clip is available, so a caller waiting for the points to land is
// not left hanging.
void PollekEffectsLayer::createComboPointTween(const Point& startPoint, const Point& targetPoint,
                                               const StarCallback& callback) {
  DisplayPtr balls = AccrualsEffect::getEffect(COMBO_BALLS);
  if (!balls) {
    if (callback) callback(foundation::Value());
    return;
  }
  // Starts from full size, whatever scale the clip came with.
  balls->scaleX(1);
  balls->scaleY(1);
  auto landed = [callback](const foundation::Value&) {
    if (callback) callback(foundation::Value());
  };
  createStarTween(startPoint, targetPoint, 1.0, landed, foundation::Value(), nullptr, balls, false, 1.0, 1.0, true);
}

// Gives the middle point of the flight's curve. With the boss angle on, it lies two thirds of the
// distance from the start, 18 degrees off the straight line to the target. From (0, 300) to (0,
// 0): the angle is 0 + 72 degrees and d is 200, so the point is about (61.8, 109.8).
Point PollekEffectsLayer::getCeterPoint(lumen::display::DisplayObject* effect, const Point& startPoint,
                                        const Point& targetPoint) {
  if (!bossAngle()) return EffectsLayer::getCeterPoint(effect, startPoint, targetPoint);
  // Measured from target to start, and atan2 takes dx before dy: this gives the direction square
  // to the flight, which the added 72 degrees turn most of the way towards the target.
  const double dx = static_cast<double>(startPoint.x - targetPoint.x);
  const double dy = static_cast<double>(startPoint.y - targetPoint.y);
  const double a = std::atan2(dx, dy) + 2 * std::numbers::pi / 5;
  const double d = 2 * std::hypot(dx, dy) / 3;
  return Point(static_cast<float>(startPoint.x + d * std::cos(a)), static_cast<float>(startPoint.y - d * std::sin(a)));
}

// A rune goal picks its clip by the stone's name: stone "x" asks for "x_accruals", and a goal
// without a stone asks for "_accruals". Other goals use the engine's choice. The result may be
// null, which the callers check.
PollekEffectsLayer::DisplayPtr PollekEffectsLayer::getFlyForRequirements(const vantrel::graphics::FlyToPanelData& data,
                                                                   const vantrel::game::Direction* direction) {
  const vantrel::game::requirements::LevelRequirement* goal = data.requirement.get();
  if (goal && goal->getType() == "rune") {
    const auto stone = goal->getStone();
    return AccrualsEffect::getEffect((stone ? *stone : std::string()) + "_accruals");
  }
  return EffectsLayer::getFlyForRequirements(data, direction);
}

// The stone is held weakly and may be gone by now; the engine's point is used then.
Point PollekEffectsLayer::getPointForRequirements(const vantrel::graphics::FlyToPanelData& data) const {
  // The cell's centre, never moved up for moving stones.
  const auto stone = data.stone.lock();
  return stone ? globalCellCentre(stone->posX(), stone->posY()) : EffectsLayer::getPointForRequirements(data);
}

// Every early return before the clip is taken leaves the counter untouched. Once there is a clip,
// the counter drops either at once or when the flight completes.
void PollekEffectsLayer::showEffectToPanel(const FlyData& data) {
  if (!data || !data->requirement) return;
  vantrel::ui::field::interfaces::IRequirementsPanel* panel = _ui ? _ui->requirements() : nullptr;
  if (!panel) return;
  const RequirementPtr goal = data->requirement;
  DisplayPtr effect = getFlyForRequirements(*data);
  if (!effect) return;
  lumen::display::BaseLayer* layer = accrualLayer();
  if (!layer) {
    // Nothing to fly in: the counter drops at once.
    AccrualsEffect::putEffect(effect);
    onEffectToPanelComplete(goal);
    return;
  }
  // Both ends are converted to the layer's own coordinates, because the clip flies as seen from
  // that layer. The target stays in them for the blink as well.
  const double s = getScaleForRequirements(goal.get()) * effect->scaleX();
  const Point start = layer->globalToLocal(getPointForRequirements(*data));
  const Point target = layer->globalToLocal(getPointForRequirement(goal));
  const Point control = getCeterPoint(effect.get(), start, target);

  auto flight = std::make_shared<StarFlight>();
  flight->clip = effect;
  flight->parent = layer;
  flight->start = start;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // Travels with the flight and lowers the counter for the goal captured here, even if the data
  // object changes meanwhile.
  flight->callback = [this, self, goal](const foundation::Value&) {
    if (self.lock()) onEffectToPanelComplete(goal);
  };
  const vantrel::graphics::wrapperAnimators::BezierAnimator::Points points{start, control, target};
  flight->animator = std::make_shared<vantrel::graphics::wrapperAnimators::BezierAnimator>(effect.get(), &points);
  // The duration follows the length of the curve, not the straight distance, so a wider bend takes
  // longer.
  const float time = static_cast<float>(getDuration(flight->animator->totalLength(), PANEL_SPEED));
  addCurrentAnimation(flight);
  onStartStarTween(flight);

  // Three parts share one timeline. With a time of 0.6 the clip follows the curve from 0 to 0.6,
  // the blink plays at the target at 0.6, and the clip shrinks to a tenth of its scale and fades
  // out from 0.6 to 0.85. Only then is the flight completed.
  auto timeline = ::tween::TweenTimeline::create();
  auto fly = std::make_shared<::tween::TweenVars>();
  fly->prop("progress", 1)
      .prop("scaleX", static_cast<float>(s))
      .prop("scaleY", static_cast<float>(s))
      .ease(::tween::easing::Sine::easeInOut);
  timeline->insert(::tween::Tween::to(flight->animator, time, fly), 0);
  auto fade = std::make_shared<::tween::TweenVars>();
  fade->prop("scaleX", static_cast<float>(0.1 * s))
      .prop("scaleY", static_cast<float>(0.1 * s))
      .prop("alpha", 0)
      .ease(::tween::easing::Sine::easeIn);
  fade->onComplete(::tween::core::TweenCallback::lambda([this, self, flight] {
    if (self.lock()) completeStarTween(flight);
  }));
  timeline->insert(::tween::Tween::to(effect, FADE_TIME, fade), time);
  timeline->insert(::tween::RepeatTween::delayedCall(time, ::tween::core::TweenCallback::lambda([this, self, target] {
                     if (self.lock()) playBlinkEffect(target);
                   })),
                   0);
  // Drops finished flights before adding one, so the list does not grow through a level. What
  // stays is what preDestroy() has to kill.
  std::erase_if(_panelFlights, [](const auto& t) { return !t || !t->isActive(); });
  _panelFlights.push_back(timeline);
  timeline->play();
}

// The panel is looked up again on landing, as it may have gone during the flight.
void PollekEffectsLayer::onEffectToPanelComplete(const RequirementPtr& requirement) {
  if (auto* panel = _ui ? _ui->requirements() : nullptr) panel->decreaseCounter(requirement);
}

void PollekEffectsLayer::showEffectToBossPanel(const FlyData& data) {
  if (!data || !data->requirement) return;
  auto stone = data->stone.lock();
  if (!stone) return;
  DisplayPtr effect = getFlyForRequirements(*data);
  if (!effect) return;
  auto* hero = _ui ? _ui->heroContainer() : nullptr;
  lumen::display::DisplayObject* stones = hero ? hero->stonesContainer() : nullptr;
  // No hero to fly to: the clip is given back and no goal is frozen, since the freeze comes later.
  if (!stones) {
    AccrualsEffect::putEffect(effect);
    return;
  }
  const Point target = stones->localToGlobal(Point());
  const RequirementPtr goal = data->requirement;
  // A goal is frozen once, by its first item in the air; later items for it only raise the count.
  if (!_frozenRequirements.count(goal)) {
    _frozenRequirements[goal] = true;
    if (_lCController) _lCController->freezeRequirement(*goal);
  }
  // Counted before the flight is launched, so that the landing always finds its own item in the
  // count.
  ++_freezeCount;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  auto landed = [this, self, goal, target](const foundation::Value&) {
    if (self.lock()) flyToBossPanelComplete(goal, target);
  };
  createStarTween(globalCellCentre(stone->posX(), stone->posY()), target, BOSS_PANEL_SPEED, landed,
                  foundation::Value(), nullptr, effect, false, 1.0, 1.0, true);
}

// Counts one item as landed, adds its damage to the boss bar and shows the hit. Goals are released
// together, when nothing is in the air: with two items for goal A and one for goal B, the count
// goes 3, 2, 1, 0 and both are released at the third landing, whichever goal lands last.
void PollekEffectsLayer::flyToBossPanelComplete(const RequirementPtr& requirement, const Point& target) {
  --_freezeCount;
  if (auto* bar = _ui ? _ui->bossProgressbar() : nullptr; bar && requirement)
    bar->count(bar->count() + requirement->getDamage());
  showDamageEffect(target);
  if (_freezeCount > 0) return;
  _freezeCount = 0;
  // The map is emptied before any goal is released, so a flight started during the release freezes
  // its goal afresh and its entry is not lost.
  std::map<RequirementPtr, bool> frozen;
  frozen.swap(_frozenRequirements);
  if (_lCController)
    for (const auto& [goal, held] : frozen)
      if (goal) _lCController->unfreezeRequirement(*goal);
}

void PollekEffectsLayer::showEffectToBossAIPanel(const FlyData& data) {
  if (!data || !data->requirement) return;
  auto stone = data->stone.lock();
  if (!stone) return;
  DisplayPtr effect = getFlyForRequirements(*data);
  if (!effect) return;
  vantrel::ui::field::interfaces::IRequirementsPanelBossAI* panel = _ui ? _ui->bossAIPanel() : nullptr;
  if (!panel) {
    AccrualsEffect::putEffect(effect);
    return;
  }
  // The goal's scale and the clip's own scale multiply: 0.5 and 2 give 1, which BOSS_AI_SCALE
  // brings to 0.7.
  const double scale = getScaleForRequirements(data->requirement.get()) * effect->scaleX() * BOSS_AI_SCALE;
  // The goal the opponent plays for now: the count goes against it even
  // when the opponent has moved on by the time the item lands.
  vantrel::game::requirements::LevelRequirement* current = _bossFightAI ? _bossFightAI->currentRequirement() : nullptr;
  // An owning pointer, so the goal lives until the item lands. With no current goal it is null:
  // the item still flies, but nothing is counted.
  RequirementPtr goal = current ? current->sharedFromThis<vantrel::game::requirements::LevelRequirement>() : nullptr;
  std::weak_ptr<foundation::Object> self = weak_from_this();
  auto landed = [this, self, goal](const foundation::Value&) {
    if (self.lock()) flyToBossAIPanelComplete(goal);
  };
  createStarTween(globalCellCentre(stone->posX(), stone->posY()), panel->getTargetPoint(), BOSS_AI_PANEL_SPEED, landed,
                  foundation::Value(), nullptr, effect, false, scale, 1.0, true);
}

void PollekEffectsLayer::flyToBossAIPanelComplete(const RequirementPtr& requirement) {
  if (!requirement) return;
  if (auto* panel = _ui ? _ui->bossAIPanel() : nullptr) panel->decreaseCounter(requirement);
}

// Takes a global point. The event is the one listenHero() subscribes to, so this layer's own
// handler hears it too.
void PollekEffectsLayer::showDamageEffect(const Point& point) {
  if (_ed) {
    HeroEvent damage(HeroEvent::PLAY, vantrel::game::hero::HeroState::DAMAGE);
    _ed->dispatchEvent(damage);
  }
  lumen::display::BaseLayer* layer = accrualLayer();
  // The blink wants the layer's coordinates. Without a layer the point goes over unconverted, but
  // then nothing is drawn.
  playBlinkEffect(layer ? layer->globalToLocal(point) : point);
  if (_soundManager) _soundManager->playSound("bossfight_damage");
}

// Expects a point already in the accrual layer's coordinates; it does nothing without the layer or
// a clip.
void PollekEffectsLayer::playBlinkEffect(const Point& point) {
  lumen::display::BaseLayer* layer = accrualLayer();
  if (!layer) return;
  auto clip = vantrel::graphics::layers::takeEffectClip("superstonesEffect", false);
  if (!clip) return;
  clip->x(point.x);
  clip->y(point.y);
  layer->addChild(clip);
}

// Stays silent while one of the listed sounds is playing, its own clap among them, so quick
// repeats do not pile up.
void PollekEffectsLayer::playBossClapSound() {
  if (!_soundManager) return;
  if (_soundManager->hasPlayingOneOfSoundsNow({"19_notification_01", "19_notification_02", "19_notification_03",
                                               "19_notification_04", "task_clap"}))
    return;
  _soundManager->playSound("task_clap");
}

// Both injected fields are marked optional, which is why the code tests them for null before use.
// A renamed field must change in the metadata and in the field list alike.
INJECT_CLASS(PollekEffectsLayer, "com.tramlo.pollek.graphics.layers.PollekEffectsLayer",
             "com.tramlo.vantrel.graphics.layers.EffectsLayer",
             R"({"vars":[{"name":"_bossFightAI","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
             R"({"name":"_soundManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.sound.SoundManager"}]})")
    .ctor<>()
    .field("_bossFightAI", &PollekEffectsLayer::_bossFightAI)
    .field("_soundManager", &PollekEffectsLayer::_soundManager);

}  // namespace pollek::graphics::layers
