/*
 * Flies a star from a finished level's holder to the bonus location panel and then reports back
 * through a callback. isNeedShowStars decides whether the flight applies, and
 * prepareBonusLocationUI picks the panel and hands it the number of new stars; it goes before
 * playStarsAnimation so that the panel can be released on landing. From there control runs through
 * clip callbacks: the flight ends in onStarComplete, the finishing animation in completeAnimation,
 * which clears the layer and calls the owner's callback. The tween, clip, panel and callback are
 * held as members between these steps.
 */
#include "vantrel/ui/map/StarsFromLevelToBonusLayer.h"

#include <cmath>

#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/map/UIBonusLocationPanels.h"

namespace vantrel::ui::map {

using foundation::geom::Point;

namespace {
domain::M3User* currentUser() {
  auto* repository = domain::M3Repository::getInstance();
  return repository ? repository->user() : nullptr;
}
}  // namespace

StarsFromLevelToBonusLayer::StarsFromLevelToBonusLayer(domain::LevelResultDO* result,
                                                       lumen::location::ILocation* location)
    : _location(location), _result(result ? std::make_shared<domain::LevelResultDO>(*result) : nullptr) {}

StarsFromLevelToBonusLayer::~StarsFromLevelToBonusLayer() {
  // Stops the tween, which was given the clip as its target, from running on after the layer is
  // gone.
  if (_tween) _tween->kill();
}

std::shared_ptr<StarsFromLevelToBonusLayer> StarsFromLevelToBonusLayer::create(domain::LevelResultDO* result,
                                                                               lumen::location::ILocation* location) {
  // Attaching happens here because addChild takes a shared pointer, which does not exist yet
  // inside the constructor. Without a view the layer is returned unattached.
  auto layer = std::make_shared<StarsFromLevelToBonusLayer>(result, location);
  if (auto* view = location ? location->locationMc() : nullptr) view->addChild(layer);
  return layer;
}

// With 3 stars now and 1 before this gives 2. A replay that earns no more gives zero or less,
// which the callers treat as nothing new. A positive value also proves that _result and its level
// exist.
int StarsFromLevelToBonusLayer::newStars() const {
  if (!_result || !_result->endedLevel()) return 0;
  return _result->endedLevel()->star() - _result->previousStar();
}

bool StarsFromLevelToBonusLayer::isNeedShowStars() const {
  const int stars = newStars();
  if (stars <= 0) return false;
  const auto location = location::LocationManager::getLocationFromLevel(_result->endedLevel()->level(), true);
  if (!location) return false;
  const std::int32_t bonus = location->numBonusLocation();
  domain::M3User* user = currentUser();
  // A bonus location the user already has needs no more stars, unless this very result opened it.
  if (user && user->findLocation(bonus) && !_result->bonusLocationOpened) return false;
  const auto bonusLocation = location::LocationManager::getLocationById(bonus);
  if (!bonusLocation) return false;
  // Taking the new stars off the current total gives the total before this win. With 12 now, 2 new
  // and 12 needed, 10 is below 12 and the star flies; with 10 needed the goal had been met
  // already.
  return location::LocationManager::getCurrentStarsByLocation(*location) - stars < bonusLocation->needStars();
}

bool StarsFromLevelToBonusLayer::bonusLocationOpened() const {
  if (newStars() <= 0) return false;
  const auto location = location::LocationManager::getLocationFromLevel(_result->endedLevel()->level(), true);
  if (!location) return false;
  const std::int32_t bonus = location->numBonusLocation();
  domain::M3User* user = currentUser();
  const auto bonusLocation = location::LocationManager::getLocationById(bonus);
  if (!user || !user->findLocation(bonus) || !bonusLocation || !_result->bonusLocationOpened) return false;
  // Here the full current total is compared, new stars included, because the question is whether
  // the goal is met now.
  return location::LocationManager::getCurrentStarsByLocation(*location) >= bonusLocation->needStars();
}

void StarsFromLevelToBonusLayer::prepareBonusLocationUI(const BonusPanels& bonusPanels) {
  if (!_result || !_result->endedLevel()) return;
  const auto location = location::LocationManager::getLocationFromLevel(_result->endedLevel()->level(), true);
  if (!location) return;
  // Panels are keyed by the number of the location that contains the level, not by that of the
  // bonus location.
  const auto it = bonusPanels.find(location->location);
  if (it == bonusPanels.end() || !it->second) return;
  _panel = it->second;
  setStarsToPanel();
}

void StarsFromLevelToBonusLayer::setStarsToPanel() {
  if (_panel) _panel->prepareForStarFromLevelAnimation(newStars());
}

std::shared_ptr<loader::RigAnimationClip> StarsFromLevelToBonusLayer::createStar() const {
  auto common = loader::AssetManager::getByName("COMMON");
  return common ? common->createRigAnimationClip(STAR) : nullptr;
}

Point StarsFromLevelToBonusLayer::getStarsStartPoint(::lumen::display::DisplayObject& levelHolder) {
  const foundation::geom::Rectangle box = levelHolder.bounds();
  // Centre of the bounds: x 100 with width 40 gives 120.
  return Point(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
}

std::optional<Point> StarsFromLevelToBonusLayer::getStarsEndPoint(std::int32_t level) {
  auto* view = _location ? _location->locationMc() : nullptr;
  const auto location = location::LocationManager::getLocationFromLevel(level, true);
  auto* container = view && location ? view->getContainerForBonusUI(location->location) : nullptr;
  if (!container) return std::nullopt;
  // Shifted right of the container's origin by STAR_SHIFT_X, so a container at x 300 gives 380.
  return Point(container->x() + static_cast<float>(STAR_SHIFT_X), container->y());
}

void StarsFromLevelToBonusLayer::playStarsAnimation(Callback onComplete) {
  const auto& level = _result ? _result->endedLevel() : nullptr;
  // Each lookup runs only if the one before it succeeded, so the test of clip below covers a
  // missing level, holder, end point or armature.
  auto* holder = level && _location ? _location->findHolder(level->level()) : nullptr;
  const auto end = holder ? getStarsEndPoint(level->level()) : std::nullopt;
  auto clip = end ? createStar() : nullptr;
  if (!clip) {
    // The star has nothing to fly to, or no picture: the panel, when
    // prepared, still shows what it was holding back.
    if (end && _panel) {
      _panel->finishStarFromLevelAnimation();
      _panel = nullptr;
    }
    if (onComplete) onComplete();
    return;
  }
  _onComplete = std::move(onComplete);
  const Point start = getStarsStartPoint(*holder);
  clip->gotoAndPlay(STAR, 1, [this] { onStarComplete(); });
  clip->x(start.x);
  clip->y(start.y);
  // Turns the star towards its target, in radians: a target equally far right and down gives pi/4.
  clip->rotation(static_cast<float>(std::atan2(end->y - start.y, end->x - start.x)));
  addClip(clip);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", end->x).prop("y", end->y);
  // The clip's own total time is the duration, which ties the flight to the length of the
  // animation.
  _tween = tween::RepeatTween::to(clip, clip->totalTime(), vars);
}

void StarsFromLevelToBonusLayer::addClip(const std::shared_ptr<loader::RigAnimationClip>& clip) {
  _clip = clip;
  addChild(clip);
}

void StarsFromLevelToBonusLayer::onStarComplete() {
  // The panel is released on landing, before the finishing animation, and dropped so that it is
  // told once.
  if (_panel) {
    _panel->finishStarFromLevelAnimation();
    _panel = nullptr;
  }
  if (_clip) _clip->gotoAndPlay(STAR_FINISH, 1, [this] { completeAnimation(); });
}

void StarsFromLevelToBonusLayer::completeAnimation() {
  _tween = nullptr;
  _clip = nullptr;
  removeChildren(0, -1, true);
  // The callback is moved out and the member cleared before the call, so the callback may start
  // another animation without its own callback being wiped afterwards.
  Callback callback = std::move(_onComplete);
  _onComplete = nullptr;
  if (callback) callback();
}

// Ends a flight early: the tween is killed and the pending callback is dropped without being
// called.
void StarsFromLevelToBonusLayer::dispose() {
  if (_tween) _tween->kill();
  _tween = nullptr;
  _clip = nullptr;
  _onComplete = nullptr;
  _panel = nullptr;
  Sprite::dispose();
}

}  // namespace vantrel::ui::map
