#include "vantrel/lumen/location/Location.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/display/Sprite.h"
#include "foundation/Cc.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/lumen/location/EventRoadPoint.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/lumen/location/LocationUI.h"

namespace vantrel::lumen::location {

using ::lumen::display::DisplayObject;
using ::lumen::display::DisplayObjectContainer;
using ::lumen::display::Sprite;
using foundation::geom::Point;

namespace {

domain::M3User* currentUser(domain::M3Repository* repository) { return repository ? repository->user() : nullptr; }

std::shared_ptr<domain::UserLevel> userLevel(domain::M3Repository* repository, std::int32_t level) {
  domain::M3User* user = currentUser(repository);
  return user ? user->findLevel(level) : nullptr;
}

Point holderCentre(DisplayObject& holder) {
  return {holder.x() + holder.width() / 2, holder.y() + holder.height() / 2};
}

}  // namespace

Location::Location(std::shared_ptr<loader::AssetsLibrary> graphics,
                   std::shared_ptr<vantrel::location::LocationConfiguration> config, LocationList locations,
                   vantrel::location::LevelsManager* levelsManager)
    : _locationGraphics(std::move(graphics)),
      _locations(std::move(locations)),
      _locationConfig(std::move(config)),
      _levelsManager(levelsManager) {
  // A list element that is no location record cannot be shown.
  const auto before = _locations.size();
  std::erase(_locations, nullptr);
  if (_locations.size() != before) Cc::errorch("Location", "Skipped a list element that is not a location");
}

Location::~Location() = default;

void Location::init() {
  _locationMc = createLocationUI();
  _repository = domain::M3Repository::getInstance();
  preInitLocation();
  initDefaultLabelsState();
  initLevelLabelsByUserLevels();
  createChest();
  createBonusChest();
  calculateCenterPoint();
  _fireworksLayer = std::make_shared<Sprite>();
  if (_locationMc) _locationMc->addChild(_fireworksLayer);
}

bool Location::isLevelHolder(const DisplayObject& sprite) { return sprite.name().rfind("lvl", 0) == 0; }

std::optional<std::int32_t> Location::levelFromName(const std::string& name) {
  if (name.size() <= 3) return std::nullopt;
  const std::string digits = name.substr(3);
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) {
        return c >= '0' && c <= '9';
      }))
    return std::nullopt;
  return static_cast<std::int32_t>(std::stol(digits));
}

void Location::initDefaultLabelsState() {
  if (!_locationMc) return;
  domain::M3User* user = currentUser(_repository);
  const std::shared_ptr<domain::UserRewardEvent> chests = user ? user->chests() : nullptr;
  const bool eventOn = chests && chests->available();
  // Copied first: the hooks add labels inside the holders, not here, but a
  // subclass may add children of its own.
  const auto children = _locationMc->children();
  for (const auto& child : children) {
    auto* holder = dynamic_cast<Sprite*>(child.get());
    if (!holder || !isLevelHolder(*holder)) continue;
    const auto level = levelFromName(holder->name());
    if (!level) {
      Cc::errorch("Location", "No level number in the holder " + holder->name());
      continue;
    }
    const std::size_t labelsBefore = _levelPoints.size();
    try {
      domain::RewardEventPtr entry = eventOn ? chests->getRewardForLevel(*level, true) : nullptr;
      if (entry)
        initLevelEventHolder(*holder, entry->stage, chests->actionType());
      else
        initLevelHolder(*holder);
    } catch (const std::exception& e) {
      Cc::errorch("Location", "No label for " + holder->name() + ": " + e.what());
    }
    if (_levelPoints.size() == labelsBefore) Cc::errorch("Location", "No label made for " + holder->name());
    _levelPointHeights.push_back(holderCentre(*holder));
  }
}

void Location::initLevelLabelsByUserLevels() {
  domain::M3User* user = currentUser(_repository);
  if (!user) return;
  domain::LevelResultDO* result = _repository ? &_repository->levelResult() : nullptr;
  for (const auto& record : _locations) {
    for (std::int32_t level = record->levelBegin; level <= record->levelEnd; ++level) {
      const auto userLevel = user->findLevel(level);
      if (!userLevel) break;
      LocationRoadPoint* label = findLabelOrEvent(level);
      if (!label) continue;
      const auto& opened = result ? result->openedLevel() : nullptr;
      const auto& ended = result ? result->endedLevel() : nullptr;
      if (opened && opened->level() == level && !userLevel->completed()) {
        label->setStateLocked();
      } else if (ended && result->result() == std::string(domain::LevelResultDO::WIN_RESULT) &&
                 ended->level() == level) {
        label->setStateStar(0, false);
      } else {
        label->setStateStar(userLevel->star(), false);
      }
      label->setText(userLevel->name());
    }
  }
}

void Location::calculateCenterPoint() {
  if (_levelPointHeights.empty()) {
    _center = Point(0, 0);
    return;
  }
  float minX = 2139095039.f, minY = 2139095039.f, maxX = -2139095039.f, maxY = -2139095039.f;
  for (const Point& p : _levelPointHeights) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  _center = Point((minX + maxX) / 2, (minY + maxY) / 2);
}

int Location::getLevelType(std::int32_t level) {
  if (!_levelsManager || !_levelsManager->hasLevel(level)) return 0;
  if (_levelsManager->isBossLevel(level)) return 3;
  if (_levelsManager->isBossAILevel(level)) return 4;
  if (const auto first = location(); first && first->isBonus()) return 1;
  if (_levelsManager->getIsHardLevel(level)) return 2;
  return 0;
}

std::optional<std::string> Location::getSkeletonName(int kind) {
  switch (kind) {
    case 0: return DEFAULT_HOLDER;
    case 1: return BONUS_HOLDER;
    case 2: return HARD_HOLDER;
    case 3: return BOSS_HOLDER;
    case 4: return BOSS_AI_HOLDER;
    default: return std::nullopt;
  }
}

void Location::initHolderParams(const std::shared_ptr<LocationRoadPoint>& label, const std::string& labelName,
                                Sprite& holder) {
  if (!label) return;
  label->name(labelName);
  foundation::geom::Rectangle bounds = label->getBounds(label.get());
  bounds.x += holder.x();
  bounds.y += holder.y() - LABEL_TOP_REACH;
  bounds.height += LABEL_TOP_REACH;
  label->locationBounds = bounds;
  holder.addChild(label);
  _levelPoints.push_back(label);
}

Sprite* Location::findHolder(std::int32_t level) const {
  if (!_locationMc) return nullptr;
  return dynamic_cast<Sprite*>(_locationMc->getChildByName("lvl" + std::to_string(level)));
}

LocationRoadPoint* Location::findLabel(std::int32_t level) const {
  Sprite* holder = findHolder(level);
  if (!holder) return nullptr;
  auto* label = dynamic_cast<LocationRoadPoint*>(holder->getChildByName("lvl" + std::to_string(level)));
  // The reward-event label is a road point too, under its own name only.
  return label && !dynamic_cast<EventRoadPoint*>(label) ? label : nullptr;
}

EventRoadPoint* Location::findLabelEvent(std::int32_t level) const {
  Sprite* holder = findHolder(level);
  if (!holder) return nullptr;
  return dynamic_cast<EventRoadPoint*>(holder->getChildByName("event_lvl" + std::to_string(level)));
}

LocationRoadPoint* Location::findLabelOrEvent(std::int32_t level) const {
  if (EventRoadPoint* event = findLabelEvent(level)) return event;
  return findLabel(level);
}

void Location::removeRewardEventLabel(std::int32_t level, bool force) {
  EventRoadPoint* label = findLabelEvent(level);
  Sprite* holder = findHolder(level);
  if (!label || !holder) return;
  auto kept = std::find_if(_levelPoints.begin(), _levelPoints.end(), [label](const auto& p) { return p.get() == label; });
  std::shared_ptr<LocationRoadPoint> owned;
  if (kept != _levelPoints.end()) {
    owned = *kept;
    _levelPoints.erase(kept);
  }
  label->destroy();
  holder->removeChild(label, true);
  const bool flag = force || userLevel(_repository, level) != nullptr;
  initLevelHolder(*holder, flag);
}

Sprite* Location::findMainCharacterCheckpointHolder(std::int32_t level) const {
  if (!_locationMc) return nullptr;
  return dynamic_cast<Sprite*>(_locationMc->getChildByName("mainCharacterCheckpoint" + std::to_string(level)));
}

std::optional<Point> Location::pivot() {
  if (!_locationMc || !_locationMc->parent()) return std::nullopt;
  DisplayObject* pivotChild = _locationMc->getChildByName("pivot");
  if (!pivotChild) return std::nullopt;
  return _locationMc->parent()->localToGlobal(Point(pivotChild->x(), pivotChild->y()));
}

float Location::getHeight() { return _locationMc ? _locationMc->getHeight() : 0.f; }

void Location::destroy() {
  _levelPointHeights.clear();
  _locationGraphics.reset();
  if (_fireworksLayer) {
    _fireworksLayer->removeFromParent();
    _fireworksLayer->dispose();
    _fireworksLayer.reset();
  }
  _fireworksCallback = nullptr;
  _endingPlayChestOpenAnimation = nullptr;
  for (const auto& label : _levelPoints)
    if (auto* event = dynamic_cast<EventRoadPoint*>(label.get())) event->destroy();
}

std::shared_ptr<domain::LocationData> Location::location() const {
  return _locations.empty() ? nullptr : _locations.front();
}

void Location::setLocationMcTouchable(bool mouseEnabled, bool mouseChildren) {
  if (_locationMc) _locationMc->touchable = mouseEnabled || mouseChildren;
}

std::shared_ptr<domain::LocationData> Location::getCenteredLocation(float x, float y) {
  if (_locations.size() == 1) return _locations.front();
  LocationRoadPoint* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& record : _locations) {
    for (const std::int32_t level : {record->levelBegin, record->levelEnd}) {
      LocationRoadPoint* label = findLabelOrEvent(level);
      if (!label || !label->parent()) continue;
      const Point c = holderCentre(*label->parent());
      const float distance = std::fabs(c.x - x) + std::fabs(c.y - y);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = label;
      }
    }
  }
  if (!best) return nullptr;
  const auto level = levelFromName(best->name());
  if (!level) return nullptr;
  for (const auto& record : _locations)
    if (record->levelBegin <= *level && *level <= record->levelEnd) return record;
  return nullptr;
}

void Location::showStarsHint(const std::shared_ptr<domain::LocationData>& record, DisplayObjectContainer& hintLayer) {
  hintLayer.removeChildren(0, -1, true);
  if (!record) return;
  auto common = loader::AssetManager::getByName("COMMON");
  for (std::int32_t level = record->levelBegin; level <= record->levelEnd; ++level) {
    const auto played = userLevel(_repository, level);
    LocationRoadPoint* label = findLabelOrEvent(level);
    if (!label || (played && played->star() > 2)) continue;
    auto hand = common ? common->createRigAnimationClip("HelperHand") : nullptr;
    if (!hand) {
      Cc::errorch("Location", "No HelperHand armature for the stars hint");
      return;
    }
    hand->gotoAndPlay("arrow");
    hand->rotation(static_cast<float>(M_PI));
    const Point position = getArrowPosition(*label, played);
    const Point global = label->parent() ? label->parent()->localToGlobal(position) : position;
    const Point local = hintLayer.globalToLocal(global);
    hand->x(local.x);
    hand->y(local.y);
    hintLayer.addChild(hand);
  }
}

Point Location::getArrowPosition(const LocationRoadPoint& label, const std::shared_ptr<domain::UserLevel>& played) {
  return Point(label.x() + 50, played ? label.y() - 10 : label.y() + 15);
}

int Location::getCurrentStarsByLocation(const domain::LocationData& record) const {
  int stars = 0;
  for (std::int32_t level = record.levelBegin; level <= record.levelEnd; ++level)
    if (const auto played = userLevel(_repository, level); played && played->star() > 0) stars += played->star();
  return stars;
}

// The chest and firework presentations are a title's; the base ends them at once.
void Location::playFinishLocationAnimation(Callback callback) {
  if (callback) callback();
}
void Location::playBonusChestOpenAnimation(Callback callback) {
  if (callback) callback();
}
void Location::playBonusChestEmptyAnimation(Callback callback) {
  if (callback) callback();
}
void Location::playChestOpenAnimation(Callback callback) {
  if (callback) callback();
}
void Location::playChestEmptyAnimation(Callback callback) {
  if (callback) callback();
}
void Location::playFireworks(Callback callback) {
  _fireworksCallback = std::move(callback);
  endFireworks();
}
void Location::endFireworks() {
  auto callback = std::move(_fireworksCallback);
  _fireworksCallback = nullptr;
  if (callback) callback();
}
void Location::showReward(std::int32_t, Callback callback) {
  if (callback) callback();
}

}  // namespace vantrel::lumen::location
