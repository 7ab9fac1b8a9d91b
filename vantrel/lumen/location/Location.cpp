/*
 * Runs the map view of one or more locations: the labels on the level holders, the chests, reward
 * clips, star hints and fireworks. init must follow construction, and its order matters, since the
 * user's stars go onto labels made just before and the centre is computed from the holders met on
 * the way. Later calls find their clips by child name, so names such as "lvl12" or "reward_12" tie
 * this code to the artwork. The finish animations hand over to each other through stored
 * callbacks, which destroy drops together with the fireworks still waiting.
 */
#include "vantrel/lumen/location/Location.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "display/display/Sprite.h"
#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Quad.h"
#include "foundation/errors/Error.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/lumen/location/LocationBonusWrapper.h"
#include "vantrel/sound/SoundManager.h"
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
#include "vantrel/location/LocationManager.h"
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

// Null covers a missing repository, a missing user and a level without a record, so callers treat
// all three as not played.
std::shared_ptr<domain::UserLevel> userLevel(domain::M3Repository* repository, std::int32_t level) {
  domain::M3User* user = currentUser(repository);
  return user ? user->findLevel(level) : nullptr;
}

// Takes x and y as the top left corner: a holder at x 100 with a width of 40 has its centre at
// 120.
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
  // The loops over _locations dereference each record without a test and rely on this.
  std::erase(_locations, nullptr);
  if (_locations.size() != before) Cc::errorch("Location", "Skipped a list element that is not a location");
}

Location::~Location() {
  // Fireworks still waiting call this view.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &Location::startOneFirework));
}

void Location::init() {
  _locationMc = createLocationUI();
  _repository = domain::M3Repository::getInstance();
  preInitLocation();
  initDefaultLabelsState();
  initLevelLabelsByUserLevels();
  createChest();
  createBonusChest();
  calculateCenterPoint();
  // Added after the chests and labels, so that the fireworks are drawn above them.
  _fireworksLayer = std::make_shared<Sprite>();
  if (_locationMc) _locationMc->addChild(_fireworksLayer);
}

bool Location::isLevelHolder(const DisplayObject& sprite) { return sprite.name().rfind("lvl", 0) == 0; }

// Drops the first three characters unseen, so the prefix is the caller's to check: "lvl12" gives
// 12, "lvl" and "lvl12a" give nothing. At most nine digits are accepted, which keeps the number at
// 999999999 or less and within int32_t.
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
    // initHolderParams appends each new label to _levelPoints, so an unchanged size afterwards
    // shows that none was made, even when nothing was thrown.
    const std::size_t labelsBefore = _levelPoints.size();
    // Caught per holder, so that a failure costs one label and not the rest of the map.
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
    // Stored even when the label failed: the map's centre depends on the holders, not on their
    // labels.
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
      // The first level without a user record ends the walk through this location; the levels
      // after it keep their default state.
      if (!userLevel) break;
      LocationRoadPoint* label = findLabelOrEvent(level);
      if (!label) continue;
      const auto& opened = result ? result->openedLevel() : nullptr;
      const auto& ended = result ? result->endedLevel() : nullptr;
      // Two levels do not show the user's record as it stands. After a win on level 7 that opens
      // level 8, level 7 starts with 0 stars and level 8 starts locked, whatever stars the record
      // already holds.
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
  // Any point within these start values replaces them, so the first holder sets all four. The
  // result is the middle of the bounding box, not the average: x values of 0, 10 and 100 give 50.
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
  // A level unknown to the manager, or a view without a manager, counts as an ordinary level.
  if (!_levelsManager || !_levelsManager->hasLevel(level)) return 0;
  // The order of the tests ranks the kinds: a boss level in a bonus location gives 3, a hard level
  // there gives 1. The bonus test looks at the first location of the view, not at the one that
  // holds the level.
  if (_levelsManager->isBossLevel(level)) return 3;
  if (_levelsManager->isBossAILevel(level)) return 4;
  if (const auto first = location(); first && first->isBonus()) return 1;
  if (_levelsManager->getIsHardLevel(level)) return 2;
  return 0;
}

// The kinds are the results of getLevelType, so a new number there needs its case here.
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
  // The bounds are measured in the label's own space and then moved by the holder's position.
  // Raising the top by LABEL_TOP_REACH and adding the same amount to the height leaves the lower
  // edge where it was.
  foundation::geom::Rectangle bounds = label->getBounds(label.get());
  bounds.x += holder.x();
  bounds.y += holder.y() - LABEL_TOP_REACH;
  bounds.height += LABEL_TOP_REACH;
  label->locationBounds = bounds;
  holder.addChild(label);
  // This second reference lets destroy and removeRewardEventLabel reach the label without
  // searching the holders.
  _levelPoints.push_back(label);
}

Sprite* Location::findHolder(std::int32_t level) const {
  if (!_locationMc) return nullptr;
  // A missing child and a child that is no Sprite both come out as null, since dynamic_cast passes
  // null through.
  return dynamic_cast<Sprite*>(_locationMc->getChildByName("lvl" + std::to_string(level)));
}

// Holder and plain label bear the same name: "lvl12" is looked up first among the children of the
// map, then among those of the holder.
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
  // The event label wins where a holder has one, so callers can set stars or text without knowing
  // which kind they got.
  if (EventRoadPoint* event = findLabelEvent(level)) return event;
  return findLabel(level);
}

void Location::removeRewardEventLabel(std::int32_t level, bool force) {
  EventRoadPoint* label = findLabelEvent(level);
  Sprite* holder = findHolder(level);
  if (!label || !holder) return;
  auto kept = std::find_if(_levelPoints.begin(), _levelPoints.end(), [label](const auto& p) { return p.get() == label; });
  // Keeps the label alive to the end of the method; the raw pointer is still used after the list
  // has given up its reference.
  std::shared_ptr<LocationRoadPoint> owned;
  if (kept != _levelPoints.end()) {
    owned = *kept;
    _levelPoints.erase(kept);
  }
  // Stops the label's ticker before the label leaves the holder, and only then is the plain label
  // made in its place.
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
  // Without a parent there is nothing to convert through, so the view has no pivot until it is
  // attached.
  if (!_locationMc || !_locationMc->parent()) return std::nullopt;
  DisplayObject* pivotChild = _locationMc->getChildByName("pivot");
  if (!pivotChild) return std::nullopt;
  // The child's x and y are read as coordinates of the map's parent, so the map's own offset does
  // not enter the result.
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
  // Calls not yet run are cancelled. A clip that ends later finds the fireworks callback empty and
  // reports to nobody.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &Location::startOneFirework));
  _fireworksCallback = nullptr;
  _endingPlayChestOpenAnimation = nullptr;
  // Event labels hold a ticker listener that would go on updating their text every second.
  for (const auto& label : _levelPoints)
    if (auto* event = dynamic_cast<EventRoadPoint*>(label.get())) event->destroy();
}

// The first record stands for the whole view wherever one location has to decide, as for the bonus
// chest and the bonus level type.
std::shared_ptr<domain::LocationData> Location::location() const {
  return _locations.empty() ? nullptr : _locations.front();
}

void Location::setLocationMcTouchable(bool mouseEnabled, bool mouseChildren) {
  // Two flags become one: the map ignores touches only when both are false.
  if (_locationMc) _locationMc->touchable = mouseEnabled || mouseChildren;
}

std::shared_ptr<domain::LocationData> Location::getCenteredLocation(float x, float y) {
  // A single location is the answer without any measuring, even when it has no labels.
  if (_locations.size() == 1) return _locations.front();
  LocationRoadPoint* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& record : _locations) {
    // Only the first and last level of a location are measured, which is enough to compare
    // neighbours without visiting each label.
    for (const std::int32_t level : {record->levelBegin, record->levelEnd}) {
      LocationRoadPoint* label = findLabelOrEvent(level);
      if (!label || !label->parent()) continue;
      const Point c = holderCentre(*label->parent());
      // Horizontal and vertical distance are added: a holder 30 across and 40 down counts as 70,
      // not 50. On a tie the one met first stays.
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
  // Clears first, so repeated calls do not pile up hands and a null record simply removes the
  // hint.
  hintLayer.removeChildren(0, -1, true);
  if (!record) return;
  auto common = loader::AssetManager::getByName("COMMON");
  for (std::int32_t level = record->levelBegin; level <= record->levelEnd; ++level) {
    const auto played = userLevel(_repository, level);
    LocationRoadPoint* label = findLabelOrEvent(level);
    // Levels with three stars need no hint; levels without a user record do get one.
    if (!label || (played && played->star() > 2)) continue;
    auto hand = common ? common->createRigAnimationClip("HelperHand") : nullptr;
    if (!hand) {
      Cc::errorch("Location", "No HelperHand armature for the stars hint");
      // The other levels would need the same clip, so the loop ends and the error is logged once.
      return;
    }
    hand->gotoAndPlay("arrow");
    hand->rotation(static_cast<float>(M_PI));
    const Point position = getArrowPosition(*label, played);
    // The hint layer is not the label's parent, so the position goes through global coordinates,
    // starting from the space in which the label's x and y are given.
    const Point global = label->parent() ? label->parent()->localToGlobal(position) : position;
    const Point local = hintLayer.globalToLocal(global);
    hand->x(local.x);
    hand->y(local.y);
    hintLayer.addChild(hand);
  }
}

Point Location::getArrowPosition(const LocationRoadPoint& label, const std::shared_ptr<domain::UserLevel>& played) {
  // A label at (200, 100) gets its hand at (250, 90) when the level has a user record, and at
  // (250, 115) when it has none.
  return Point(label.x() + 50, played ? label.y() - 10 : label.y() + 15);
}

int Location::getCurrentStarsByLocation(const domain::LocationData& record) const {
  int stars = 0;
  // Only positive counts are added, so a level without stars can never lower the sum.
  for (std::int32_t level = record.levelBegin; level <= record.levelEnd; ++level)
    if (const auto played = userLevel(_repository, level); played && played->star() > 0) stars += played->star();
  return stars;
}

namespace {

template <class Clip>
std::shared_ptr<Clip> commonClip(const std::string& skeleton, bool isMesh) {
  auto common = loader::AssetManager::getByName("COMMON");
  if (!common) return nullptr;
  // The lambda supplies an object of the wanted class. The cast gives null when the library
  // answers with another kind, so callers have one null to test for every failure.
  return std::dynamic_pointer_cast<Clip>(
      common->createRigAnimationClip(skeleton, [] { return std::make_shared<Clip>(); }, {}, {}, isMesh));
}

float uniform(float low, float high) {
  // Seeded once, on the first call, and then shared by all later ones.
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<float>(low, high)(engine);
}

}  // namespace

void LocationRewardItem::play() {
  // The name also selects the animation, so playing before setName has nothing to play.
  if (_name.empty()) throw foundation::errors::Error("'name' is undefined! call setName() first");
  gotoAndPlay(_name, 0);
}

void Location::createChest() {
  auto* element = _locationMc ? dynamic_cast<Sprite*>(_locationMc->getChildByName(CHEST_CONTAINER)) : nullptr;
  // Artwork without the container has no chest, which is no error; a missing armature is logged.
  if (!element) return;
  _chestWrapper = commonClip<LocationBonusWrapper>("BonusChest", true);
  if (!_chestWrapper) {
    Cc::errorch("Location", "No BonusChest armature for the chest");
    return;
  }
  _chestWrapper->name(CHEST_CONTAINER);
  _chestWrapper->setClickable(true);
  element->touchable = true;
  element->addChild(_chestWrapper);
  domain::M3User* user = currentUser(_repository);
  const auto* result = _repository ? &_repository->levelResult() : nullptr;
  const auto ended = result ? result->endedLevel() : nullptr;
  // Right after level 1000's first win the chest still waits to be opened.
  const bool justWon = ended && ended->level() == 1000 && ended->completedFirstTime();
  if (user && user->isCompleteConcreteLevel(1000) && !justWon) {
    disableChestClick();
    _chestWrapper->setStateBonusChestEmpty();
  } else {
    _chestWrapper->setStateBonusChestIdle();
  }
}

void Location::createBonusChest() {
  if (!_locationMc) return;
  auto* element = dynamic_cast<Sprite*>(_locationMc->getChildByName(BONUS_CHEST));
  if (!element) element = dynamic_cast<Sprite*>(_locationMc->getChildByName(BONUS_CHEST_ANIM));
  if (!element) return;
  // The artwork may use either name. Settling on one lets disableBonusChestClick find the element
  // later.
  element->name(BONUS_CHEST);
  // The element may itself be the chest clip and is then used directly; otherwise it is a
  // placeholder that receives a new clip.
  if (auto* wrapper = dynamic_cast<LocationBonusWrapper*>(element)) {
    _bonusWrapper = wrapper->sharedFromThis<LocationBonusWrapper>();
  } else {
    _bonusWrapper = commonClip<LocationBonusWrapper>("BonusChest", false);
    if (!_bonusWrapper) {
      Cc::errorch("Location", "No BonusChest armature for the bonus chest");
      return;
    }
    _bonusWrapper->name(BONUS_CHEST);
    element->addChild(_bonusWrapper);
  }
  _bonusWrapper->setClickable(true);
  element->touchable = true;
  const auto* result = _repository ? &_repository->levelResult() : nullptr;
  const auto ended = result ? result->endedLevel() : nullptr;
  domain::M3User* user = currentUser(_repository);
  const auto first = location();
  // Has to come first: after a first win the location may already count as complete, and the next
  // branch would show the chest empty before it was opened.
  if (ended && ended->completedFirstTime()) {
    _bonusWrapper->setStateBonusChestIdle();
  } else if (user && first && vantrel::location::LocationManager::getLocationById(first->location) &&
             user->isCompleteEndLevelOnLocation(first->location)) {
    disableBonusChestClick();
    _bonusWrapper->setStateBonusChestEmpty();
  } else {
    _bonusWrapper->setStateBonusChestIdle();
  }
}

void Location::disableChestClick() {
  if (_chestWrapper) _chestWrapper->setClickable(false);
  if (auto* element = _locationMc ? _locationMc->getChildByName(CHEST_CONTAINER) : nullptr) element->touchable = false;
}

void Location::disableBonusChestClick() {
  if (_bonusWrapper) _bonusWrapper->setClickable(false);
  if (auto* element = _locationMc ? _locationMc->getChildByName(BONUS_CHEST) : nullptr) element->touchable = false;
}

void Location::playBonusChestIdleAnimation() {
  if (_bonusWrapper) _bonusWrapper->setStateBonusChestIdle();
}

void Location::playFinishLocationAnimation(Callback callback, bool bonusLocation) {
  // Stored before anything starts, since endFireworks takes the callback from the member. The
  // calls below pass none and so leave it in place; an empty callback here also clears an older
  // one.
  _fireworksCallback = std::move(callback);
  if (bonusLocation)
    playBonusChestOpenAnimation();
  else
    playFireworks();
}

void Location::playBonusChestOpenAnimation(Callback callback) {
  if (callback) _fireworksCallback = std::move(callback);
  // A bonus location without its chest still gets its fireworks.
  if (!_bonusWrapper) {
    playFireworks();
    return;
  }
  // Clicks go off before the chest opens. From here the chain is opening, empty chest, fireworks,
  // stored callback.
  disableBonusChestClick();
  _bonusWrapper->setStateBonusChestOpen([this] { playBonusChestEmptyAnimation(); });
}

void Location::playBonusChestEmptyAnimation() {
  if (_bonusWrapper) _bonusWrapper->setStateBonusChestEmpty();
  playFireworks();
}

void Location::playChestOpenAnimation(Callback callback) {
  if (!_chestWrapper) {
    // Without a chest the callback runs at once, so whoever waits for the opening is not left
    // waiting.
    if (callback) callback();
    return;
  }
  disableChestClick();
  _endingPlayChestOpenAnimation = std::move(callback);
  _chestWrapper->setStateBonusChestOpen([this] { playChestEmptyAnimation(); });
}

void Location::playChestEmptyAnimation() {
  if (_chestWrapper) _chestWrapper->setStateBonusChestEmpty();
  // Taken out of the member before the call, because the callback may start another opening and
  // store its own, which a later reset would erase.
  auto callback = std::move(_endingPlayChestOpenAnimation);
  _endingPlayChestOpenAnimation = nullptr;
  if (callback) callback();
}

void Location::playFireworks(Callback callback) {
  if (callback) _fireworksCallback = std::move(callback);
  _countFireworks = 0;
  // The first firework has no delay; number i waits i times a random 0.1 to 0.4 s, so i = 3 starts
  // after 0.3 to 1.2 s. Each delay is drawn separately, so a later one may overtake an earlier
  // one.
  for (int i = 0; i < FIREWORKS_AMOUNT; ++i)
    game::Delayed::call0(static_cast<float>(i) * uniform(0.1f, 0.4f), game::Delayed::Callback0(this, &Location::startOneFirework));
}

void Location::startOneFirework() {
  // The count goes up at each start and down at each end, so n is how many are showing now, this
  // one included, and it also picks the horizontal position.
  const int n = ++_countFireworks;
  auto firework = commonClip<loader::RigAnimationClip>(FIREWORK, false);
  if (!firework || !_fireworksLayer) {
    // Without the clip the firework is over at once, so the count still
    // comes back to 0.
    endFireworks();
    return;
  }
  const auto width = static_cast<float>(app::BasePreloader::SWF_WIDTH);
  const auto height = static_cast<float>(app::BasePreloader::SWF_HEIGHT);
  // The padded screen area is converted into the layer's space, so the fireworks appear on the
  // visible part of the map however it has been moved or scaled.
  const Point topLeft = _fireworksLayer->globalToLocal(Point(FIREWORKS_AREA_PADDING, FIREWORKS_AREA_PADDING));
  const Point bottomRight =
      _fireworksLayer->globalToLocal(Point(width - FIREWORKS_AREA_PADDING, height - FIREWORKS_AREA_PADDING));
  firework->x(topLeft.x + static_cast<float>(n) * (bottomRight.x - topLeft.x) / FIREWORKS_AMOUNT);
  firework->y(uniform(topLeft.y, bottomRight.y));
  const float scale = uniform(0.3f, 1.0f);
  firework->scaleX(scale);
  firework->scaleY(scale);
  _fireworksLayer->addChild(firework);
  firework->gotoAndPlay("default", 1, [this] { endFireworks(); });
  if (auto* sounds = _repository ? _repository->soundManager() : nullptr) sounds->playSound("firework");
}

void Location::endFireworks() {
  --_countFireworks;
  // The callback runs the first time the count is back at 0; clearing it before the call keeps it
  // from running twice and lets it start new fireworks with a callback of their own.
  if (_countFireworks != 0 || !_fireworksCallback) return;
  auto callback = std::move(_fireworksCallback);
  _fireworksCallback = nullptr;
  callback();
}

std::map<std::string, RewardMapItem> Location::getRewards() {
  std::map<std::string, RewardMapItem> rewards;
  if (!_locationMc) return rewards;
  for (const auto& record : _locations)
    for (std::int32_t level = record->levelBegin; level <= record->levelEnd; ++level) {
      const std::string id = std::to_string(level);
      const bool hasNew = getRewardClip("reward_" + id) != nullptr;
      const bool hasOld = getRewardClip("reward_" + id + "_old") != nullptr;
      if (!hasNew && !hasOld) continue;
      // With clips "reward_12" and "reward_12_old", level 12 gives the entry "12" holding "12" and
      // "12_old". These are the ids showReward expects; it puts "reward_" in front again.
      RewardMapItem item;
      if (hasNew) item.newItem = id;
      if (hasOld) item.oldItem = id + "_old";
      rewards[id] = item;
    }
  return rewards;
}

DisplayObject* Location::getRewardClip(const std::string& name) {
  return _locationMc ? _locationMc->getChildByName(name) : nullptr;
}

void Location::showReward(const std::string& id, bool visible, bool animate) {
  DisplayObject* element = getRewardClip("reward_" + id);
  if (!element) return;
  if (visible)
    showRewardClip(*element, animate);
  else
    hideRewardClip(*element, animate);
}

void Location::showRewardClip(DisplayObject& element, bool animated) {
  // Needed for the fade too: a clip that is still hidden would change its alpha unseen.
  element.visible(true);
  if (!animated) {
    // An earlier fade may have left the clip partly transparent.
    element.alpha(1);
    return;
  }
  element.alpha(0);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("alpha", 1).ease(tween::easing::Quad::easeOut);
  tween::RepeatTween::to(&element, 1.5f, vars);
}

void Location::hideRewardClip(DisplayObject& element, bool animated) {
  element.alpha(1);
  if (!animated) {
    element.visible(false);
    return;
  }
  element.visible(true);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("alpha", 0).ease(tween::easing::Quad::easeOut);
  // The tween keeps only raw pointers to the view and the clip, so both must still exist when the
  // 0.8 s are over.
  vars->onComplete(tween::core::TweenCallback::lambda([this, target = &element] { completeScale(target); }));
  tween::RepeatTween::to(&element, 0.8f, vars);
}

// Ends the fade in the same state as hiding without animation: not visible, but with full alpha.
void Location::completeScale(DisplayObject* element) {
  if (!element) return;
  element->alpha(1);
  element->visible(false);
}

}  // namespace vantrel::lumen::location
