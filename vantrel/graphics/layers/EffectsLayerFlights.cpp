// The effects layer's flights between the board and the panels: stars,
// combo balls and the boss's blockers.
#include <algorithm>
#include <cmath>

#include "display/display/BaseLayer.h"
#include "display/display/DisplayObject.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Sine.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace vantrel::graphics::layers {

namespace {
using foundation::geom::Point;
using ui::accrualsEffect::AccrualsEffect;

// The pointer is borrowed, not owned. It is null when there is no application, and createStarTween
// then lands its star without a flight.
lumen::display::DisplayObjectContainer* accrualLayer() {
  app::M3ApplicationLayers* application = app::M3ApplicationLayers::getInstance();
  return application ? application->accrualEffectsLayer.get() : nullptr;
}
}  // namespace

// The clamp comes before the division, so the two time limits hold as written for speed 1. At
// speed 1.5 the shortest flight lasts STAR_MIN_TIME / 1.5, which is below the minimum. A speed of
// 0 is not allowed for.
double EffectsLayer::getDuration(double distance, double speed) const {
  return std::clamp(distance / STAR_SPEED_UNITS, STAR_MIN_TIME, STAR_MAX_TIME) / speed;
}

// Gives the middle point of the flight curve. It lies 45 degrees off the straight line from start
// to target, on the target's side of the start, so the path bows out. When both points coincide,
// the distance is 0 and the start itself comes back.
Point EffectsLayer::getCeterPoint(lumen::display::DisplayObject* /*effect*/, const Point& startPoint,
                                  const Point& targetPoint) {
  // atan2 gets x before y, so the angle is measured from the y axis. The cosine and the subtracted
  // sine in the return line depend on this order.
  const double angle =
      std::atan2(static_cast<double>(startPoint.x - targetPoint.x), static_cast<double>(startPoint.y - targetPoint.y)) +
      3.14159265358979323846 / 4;
  const double d = std::hypot(static_cast<double>(startPoint.x - targetPoint.x),
                              static_cast<double>(startPoint.y - targetPoint.y));
  const double r = misc::GlobalRandom::fraction();
  // With r between 0 and 1, k runs from 0.175 to 0.3 of the distance. For start (0, 0), target
  // (100, 0) and r = 0.6, k is 25 and the angle is -pi/4, which gives about (17.7, 17.7).
  const double k = d * 0.25 * (0.5 * r + 0.7);
  return {static_cast<float>(startPoint.x + k * std::cos(angle)), static_cast<float>(startPoint.y - k * std::sin(angle))};
}

// Without a grid the point stays in the cells' own coordinates, so callers still get a usable
// value.
Point EffectsLayer::globalCellCentre(int x, int y) const {
  const Point local = CellsLayer::getPointStatic(x, y);
  return _grid ? _grid->localToGlobal(local) : local;
}

// Both points are in global coordinates. A null effect means a STAR clip from the pool, and a null
// parent means the accrual layer. The clip passed in belongs to the flight from here on and goes
// back through putEffect on landing or stopping, so callers must not return it themselves.
std::shared_ptr<tween::RepeatTween> EffectsLayer::createStarTween(
    const Point& startPoint, const Point& targetPoint, double speed, const StarCallback& callback,
    const foundation::Value& param, lumen::display::DisplayObjectContainer* parent, DisplayPtr effect, bool autoRotate,
    std::optional<double> scale, std::optional<double> alpha, std::optional<bool> immidiately,
    std::optional<double> duration) {
  if (!effect) effect = AccrualsEffect::getEffect(STAR);
  if (!parent) parent = accrualLayer();
  // Without a clip or a layer to fly in (headless play) the star lands at once.
  if (!effect || !parent) {
    // The callback runs before this function returns, so a caller must have its state ready
    // beforehand and accept a null result. The clip is handed back here because no flight will
    // exist to do it later.
    if (effect) AccrualsEffect::putEffect(effect);
    if (callback) callback(param);
    return nullptr;
  }
  // The clip becomes a child of parent, so the curve has to be built in the parent's coordinates.
  // The length used for the timing is measured there too.
  const Point start = parent->globalToLocal(startPoint);
  const Point target = parent->globalToLocal(targetPoint);
  Point control = getCeterPoint(effect.get(), start, target);
  // Shifts the control point by up to 4 units either way on each axis, so two stars with the same
  // ends follow slightly different curves.
  control.x += static_cast<float>(misc::GlobalRandom::fraction() * 8 - 4);
  control.y += static_cast<float>(misc::GlobalRandom::fraction() * 8 - 4);

  auto flight = std::make_shared<StarFlight>();
  flight->clip = effect;
  flight->callback = callback;
  flight->param = param;
  flight->parent = parent;
  flight->start = start;
  const wrapperAnimators::BezierAnimator::Points points{start, control, target};
  // The animator gets the clip as a bare pointer. The shared pointer in flight->clip is what keeps
  // the clip alive for it.
  flight->animator = std::make_shared<wrapperAnimators::BezierAnimator>(effect.get(), &points);
  // A missing duration and a duration of 0 both mean "work it out", from the length of the curve
  // and not the straight distance. A given duration leaves speed without effect.
  const double time = duration && *duration != 0 ? *duration : getDuration(flight->animator->totalLength(), speed);
  if (autoRotate) flight->animator->alignRotation(true);

  auto vars = std::make_shared<tween::TweenVars>();
  // These are the values at the end of the flight. A clip scaled to 0.7 beforehand therefore grows
  // to 1 on its way.
  vars->prop("progress", 1)
      .prop("scaleX", static_cast<float>(scale.value_or(1)))
      .prop("scaleY", static_cast<float>(scale.value_or(1)))
      .ease(tween::easing::Sine::easeIn);
  // With no alpha, or one of 1 and above, the property is left out and the clip keeps the alpha it
  // came with.
  if (alpha && *alpha < 1) vars->prop("alpha", static_cast<float>(*alpha));
  // By default the clip is placed at once. With false it joins the layer when the tween starts.
  // Both tween callbacks hold this layer as a bare pointer, so the layer must outlive the flight
  // or stop it first.
  const bool now = immidiately.value_or(true);
  if (now)
    onStartStarTween(flight);
  else
    vars->onStart(tween::core::TweenCallback::lambda([this, flight] { onStartStarTween(flight); }));
  // The flight and its tween hold each other until it lands or is stopped.
  vars->onComplete(tween::core::TweenCallback::lambda([this, flight] { completeStarTween(flight); }));
  // The list is how stopFlights finds the flight; completeStarTween takes it out again.
  _currentAnimations.push_back(flight);
  flight->tween = tween::RepeatTween::to(flight->animator, static_cast<float>(time), vars);
  return flight->tween;
}

// The position is set before the clip is added, so it does not show up at a place left from
// earlier use. A flight stopped before its start has no clip any more and is passed over.
void EffectsLayer::onStartStarTween(const FlightPtr& flight) {
  if (!flight || !flight->clip || !flight->parent) return;
  flight->clip->x(flight->start.x);
  flight->clip->y(flight->start.y);
  flight->parent->addChild(flight->clip);
}

// The flight leaves the list, returns its clip and drops its tween before the callback runs. The
// callback may start or stop other flights, which changes _currentAnimations, so nothing here
// touches the list after it.
void EffectsLayer::completeStarTween(const FlightPtr& flight) {
  if (!flight) return;
  auto found = std::find(_currentAnimations.begin(), _currentAnimations.end(), flight);
  if (found != _currentAnimations.end()) _currentAnimations.erase(found);
  AccrualsEffect::putEffect(flight->clip);
  flight->clip.reset();
  flight->tween.reset();
  // The flight may be the last owner of what the callback holds.
  const StarCallback callback = std::move(flight->callback);
  if (callback) callback(flight->param);
}

// Ends the flights without landing them: the callbacks are dropped and not called, so a caller
// waiting for a landing hears nothing.
void EffectsLayer::stopFlights() {
  std::vector<FlightPtr> flights;
  // The loop works on a local copy of the list, so a change to _currentAnimations during the
  // clean-up cannot upset the iteration.
  flights.swap(_currentAnimations);
  for (const FlightPtr& flight : flights) {
    // The tween is killed before the clip goes back. Otherwise it could go on moving a clip that
    // another flight has already taken from the pool.
    if (flight->tween) flight->tween->kill();
    flight->tween.reset();
    // Given back whether or not it was placed yet.
    AccrualsEffect::putEffect(flight->clip);
    flight->clip.reset();
    flight->callback = nullptr;
  }
}

// Flies a default star from the moves panel to the stone's cell. Without that panel the start is a
// default Point. The clip is placed when the tween starts, not during this call.
std::shared_ptr<tween::RepeatTween> EffectsLayer::showStarFromPanel(const game::GameStone& stone, double speed,
                                                                    const StarCallback& callback,
                                                                    const foundation::Value& param) {
  const Point start = _ui && _ui->movesPanel() ? _ui->movesPanel()->getStarTargetPoint() : Point();
  const Point target = globalCellCentre(stone.posX(), stone.posY());
  return createStarTween(start, target, speed, callback, param, nullptr, nullptr, false, 1.0, 1.0, false);
}

void EffectsLayer::createComboPointTween(const Point& startPoint, const Point& targetPoint,
                                         const StarCallback& callback) {
  DisplayPtr clip = AccrualsEffect::getEffect(COMBO_BALLS);
  // The test has to come before createStarTween, which would replace a null clip with a star. The
  // callback still runs, so the combo goes on without its picture.
  if (!clip) {
    if (callback) callback(foundation::Value());
    return;
  }
  // This is the starting size; the tween brings the scale up to 1.0 by the time the balls arrive.
  clip->scaleX(0.7f);
  clip->scaleY(0.7f);
  createStarTween(startPoint, targetPoint, 1, callback, foundation::Value(), nullptr, clip, true, 1.0, 1.0, true);
}

// The first level found set decides the clip, so the order of the tests matters: with both a net
// and an amber level set, the net wins. Without data or params the name stays "boss_effect".
EffectsLayer::DisplayPtr EffectsLayer::getFlyForBossSpawn(
    const game::core::controllers::bossFight::BossBlockerData* blockerData) {
  using game::StoneType;
  const auto* params = blockerData ? blockerData->params.get() : nullptr;
  std::string name = "boss_effect";
  if (params) {
    // Net level 2 gives "netLvl2". An ice level outside 1 to 3 fails its own test and the search
    // goes on, ending at "boss_effect" if nothing further down is set.
    if (params->isSet_netLevel())
      name = "netLvl" + std::to_string(params->netLevel());
    else if (params->isSet_amberLevel())
      name = "iceCubeLvl" + std::to_string(params->amberLevel());
    else if (params->isSet_setIceLevel() && params->setIceLevel() >= 1 && params->setIceLevel() <= 3)
      name = "ice_" + std::to_string(params->setIceLevel());
    else if (params->isSet_sandLevel())
      name = "sandLvl" + std::to_string(params->sandLevel());
    else if (params->isSet_inkLevel())
      name = "inkElementLvl" + std::to_string(params->inkLevel());
    else if (params->isSet_inkElementLevel())
      name = "inkElementLvl" + std::to_string(params->inkElementLevel());
    else if (params->isSet_stoneType()) {
      // Water and swirl have a clip of their own at level 2; at other levels they fall through to
      // the plain name of the type.
      const StoneType* type = params->getStoneType();
      if (type == StoneType::WATER && params->getLevel() == 2)
        name = "waterIdleLvl2";
      else if (type == StoneType::FLOWER)
        name = "flower_effect_chest";
      else if (type == StoneType::SWIRL && params->getLevel() == 2)
        name = "swirl2";
      else if (type == StoneType::EMPTY_NET)
        name = "netLvl" + std::to_string(params->getLevel());
      else
        name = std::string(type->name());
    }
  }
  return AccrualsEffect::getEffect(name);
}

// Sends one blocker to each stone in the list. With no held blocker nothing flies and
// updateSpawned is not called at all.
void EffectsLayer::showEffectToStoneFromBoss(const std::vector<std::shared_ptr<game::GameStone>>& stones,
                                             const SpawnCallback& updateSpawned) {
  if (!_bossBlockerObject) return;
  // The hero's stones container is where the held blocker waits.
  const Point start = _bossBlockerObject->parent()
                          ? _bossBlockerObject->parent()->localToGlobal(Point())
                          : Point(_bossBlockerObject->x(), _bossBlockerObject->y());
  // Every flight starts now, so all blockers fly together.
  _bossAngle = true;
  for (std::size_t i = 0; i < stones.size(); ++i) {
    const std::shared_ptr<game::GameStone>& stone = stones[i];
    if (!stone) continue;
    game::GameCell* cell = nullptr;
    // The bounds are checked before the lookup. A stone outside the field leaves the cell null, so
    // updateSpawned must accept a null cell.
    if (_field && stone->posX() >= 0 && stone->posY() >= 0 && stone->posX() < _field->width() &&
        stone->posY() < _field->height())
      cell = _field->getCell(stone->posX(), stone->posY());
    const Point target = globalCellCentre(stone->posX(), stone->posY());
    // The first entry takes the blocker the boss already holds; the later ones fetch their own
    // clips from the pool.
    DisplayPtr clip = i == 0 ? _bossBlockerObject
                             : getFlyForBossSpawn(_spawner ? _spawner->getBlockerData().get() : nullptr);
    if (clip) {
      clip->scaleX(static_cast<float>(SCALE_BOSS_SPAWN));
      clip->scaleY(static_cast<float>(SCALE_BOSS_SPAWN));
    }
    game::GameStone* landed = stone.get();
    // The stone and cell are held as bare pointers, so their owners must keep them alive until the
    // blocker lands.
    StarCallback done = [updateSpawned, landed, cell](const foundation::Value&) {
      if (updateSpawned) updateSpawned(landed, cell);
    };
    // A blocker without a clip still lands.
    if (!clip) {
      // Handled here because createStarTween would send a star in place of a missing clip.
      done(foundation::Value());
      continue;
    }
    // Speed 1.5 cuts the worked-out time to two thirds. The clip stays where it is until its tween
    // starts.
    createStarTween(start, target, 1.5, done, foundation::Value(), nullptr, clip, false, 1.0, 1.0, false);
  }
  _bossAngle = false;
  // From here the flight alone answers for the clip, and another call does nothing until a new
  // blocker is held.
  _bossBlockerObject.reset();
}

namespace {
// Matches the "stone" type alone. Goals of type "motion_stone" need a test of their own, as in
// getScaleForRequirements.
bool motionStoneGoal(const game::requirements::LevelRequirement& goal) {
  return goal.getType() == "stone" && goal.getStone() &&
         *goal.getStone() == std::string(game::StoneType::MOTION->name());
}
}  // namespace

// Both kinds of motion stone goal give half size; a null requirement gives 1.
double EffectsLayer::getScaleForRequirements(const game::requirements::LevelRequirement* requirement) const {
  if (!requirement) return 1;
  return requirement->getType() == "motion_stone" || motionStoneGoal(*requirement) ? 0.5 : 1;
}

// The data holds its stone weakly, so a stone that is already gone yields a default Point. A
// "stone" goal for motion stones starts 30 units less in y than the cell centre.
Point EffectsLayer::getPointForRequirements(const FlyToPanelData& data) const {
  auto stone = data.stone.lock();
  if (!stone) return {};
  Point at = globalCellCentre(stone->posX(), stone->posY());
  if (data.requirement && motionStoneGoal(*data.requirement)) at.y -= 30;
  return at;
}

Point EffectsLayer::getPointForRequirement(const RequirementPtr& requirement) const {
  ui::field::interfaces::IRequirementsPanel* panel = _ui ? _ui->requirements() : nullptr;
  return panel ? panel->getPointForRequirement(requirement) : Point();
}

// Without data there is no flight and the callback is not called. A null result can also mean that
// the effect landed at once, in which case the callback has already run.
std::shared_ptr<tween::RepeatTween> EffectsLayer::createEffectTweenToPanel(const std::shared_ptr<FlyToPanelData>& data,
                                                                           const DisplayPtr& effect,
                                                                           const Point& targetPoint,
                                                                           const StarCallback& callback) {
  if (!data) return nullptr;
  // The landing is told to the layer first, then to the caller.
  std::weak_ptr<FlyToPanelData> item = data;
  // The weak pointer keeps the flight from extending the life of the data. If the data is gone on
  // landing, completeTween is skipped but the caller's callback still runs.
  auto landed = [this, item, callback](const foundation::Value& param) {
    if (auto flown = item.lock()) completeTween(flown);
    if (callback) callback(param);
  };
  return createStarTween(getPointForRequirements(*data), targetPoint, 1, landed, foundation::Value(), nullptr, effect);
}

// Turns the goal into a clip name. The name starts as STAR, so a missing goal, an unlisted type or
// an unlisted subtype still has something to fly.
EffectsLayer::DisplayPtr EffectsLayer::getFlyForRequirements(const FlyToPanelData& data,
                                                             const game::Direction* /*direction*/) {
  using game::StoneType;
  const game::requirements::LevelRequirement* goal = data.requirement.get();
  auto stone = data.stone.lock();
  const std::string relative = stone && stone->stoneType() ? std::string(stone->stoneType()->name()) : std::string();
  const game::StoneEffect* effect = stone ? stone->effect() : nullptr;
  // A missing effect and NONE count as the same. For the shaped bonuses below, the goal's own type
  // then stands in for the effect's name.
  const bool plain = !effect || effect == game::StoneEffect::NONE;
  const std::string effectId = plain ? std::string() : std::string(effect->name());
  std::string name = STAR;
  if (goal) {
    const std::string& type = goal->getType();
    const std::string sub = goal->getSubType().value_or("");
    if (type == "blocker") {
      if (sub == "destroyAmber") name = "iceCubeLvl2";
      else if (sub == "destroyNet") name = "netLvl1";
      else if (sub == "destroySand") name = "sandLvl1";
    } else if (type == "bonus") {
      // The stone's name comes first in these clip names. A stone named "a" with an effect named
      // "b" gives "a_b", and for "climb" it gives "a_effect_climb_fly".
      if (sub == "climb") name = relative + "_effect_climb_fly";
      else if (sub == "iceCream") name = std::string(StoneType::ICE_CREAM->name());
      else if (sub == "bomb" || sub == "diagonal" || sub == "energy" || sub == "key" || sub == "line" || sub == "square")
        name = relative + "_" + (plain ? data.requirementType : effectId);
      else if (sub == "super") name = std::string(StoneType::SUPER->name());
      else if (sub == "swipe") name = std::string(StoneType::SWIPE->name());
    } else if (type == "fish") {
      name = "FishEffect";
    } else if (type == "flower_levels") {
      // A flower type named "f" and a stone named "a" give "f_color_a". A missing flower type
      // leaves its part of the name empty.
      name = std::string(data.flowerType ? data.flowerType->name() : "") + "_color_" + relative;
    } else if (type == "ice") {
      name = "ice_1";
    } else if (type == "ink_element") {
      name = "inkElementLvl2";
    } else if (type == "mark") {
      name = "mark";
    } else if (type == "motion_stone") {
      name = sub;
    } else if (type == "puddle") {
      name = std::string(game::ConcreteEffect::PUDDLE->name());
    } else if (type == "rune" || type == "stone") {
      // motionStoneGoal accepts only the "stone" type, so the second test is what covers "rune"
      // goals for motion stones. Those take the name of the stone's effect; the others go through
      // getStoneEffectName.
      name = motionStoneGoal(*goal) || (goal->getStone() && *goal->getStone() == std::string(StoneType::MOTION->name()))
                 ? effectId
                 : getStoneEffectName(goal->getStone().value_or(""));
    } else if (type == "water") {
      name = std::string(StoneType::WATER->name());
    }
    // "milk": a friend's picture is not at hand here, so the star flies.
  }
  return AccrualsEffect::getEffect(name);
}

}  // namespace vantrel::graphics::layers
