/*
 * Places the walking figure on the map and lets it idle from time to time. initialize stores the
 * map state and user, then updateCharacterPosition works out the level range of the map, finds the
 * checkpoint to stand at, and sets the figure there or has it walk from the previous one. The
 * previous checkpoint is static and so outlives the layer. Once a checkpoint is found the layer
 * joins the juggler, whose ticks reach advanceTime and time the idles.
 */
#include "vantrel/ui/map/mainCharacter/MainCharacterLayer.h"

#include <algorithm>
#include <sstream>

#include "display/animation/Juggler.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/state/MapState.h"
#include "vantrel/ui/map/mainCharacter/MainCharacterMotionClip.h"

namespace vantrel::ui::map::mainCharacter {

std::int32_t MainCharacterLayer::_previousCharacterCheckpointId = 0;

namespace {

std::string pointText(const std::optional<foundation::geom::Point>& point) {
  if (!point) return "null";
  std::ostringstream text;
  text << "(x=" << point->x << ", y=" << point->y << ")";
  return text.str();
}

}  // namespace

MainCharacterLayer::MainCharacterLayer() = default;
// The juggler was given a plain pointer to this layer, so the layer must leave it before it is
// destroyed.
MainCharacterLayer::~MainCharacterLayer() { onClock(false); }

// _onClock mirrors whether the layer was added, so repeated calls do not add or remove it twice.
// Without a current juggler the flag stays unchanged.
void MainCharacterLayer::onClock(bool on) {
  auto* juggler = ::lumen::animation::Juggler::current();
  if (on == _onClock || !juggler) return;
  if (on)
    juggler->add(this);
  else
    juggler->remove(this);
  _onClock = on;
}

void MainCharacterLayer::dispose() {
  onClock(false);
  Sprite::dispose();
}

// Both times are 0 after initialize, so the first tick plays nothing and sets the first idle 5 to
// 10 seconds ahead. When an idle is due and the clip plays it, the next is again 5 to 10 seconds
// off. If the clip declines, the retry comes in 2 to 3 seconds: declined at 8.0 with a fraction of
// 0.5, it is due at 10.5, and the last condition no longer holds.
void MainCharacterLayer::advanceTime(float seconds) {
  _timeAdvancedTotal += seconds;
  const float now = _timeAdvancedTotal;
  if (now < _timeToIdle || !_characterClip) return;
  if (_timeToIdle > 0 && !_characterClip->playRandomIdle())
    _timeToIdle = now + INTERVAL_IDLE_POSTPONE_MIN +
                  static_cast<float>(misc::GlobalRandom::fraction()) * (INTERVAL_IDLE_POSTPONE_MAX - INTERVAL_IDLE_POSTPONE_MIN);
  // Played, or the first tick after initialize.
  if (_timeToIdle <= now)
    _timeToIdle = now + INTERVAL_IDLE_MIN + static_cast<float>(misc::GlobalRandom::fraction()) * (INTERVAL_IDLE_MAX - INTERVAL_IDLE_MIN);
}

void MainCharacterLayer::initialize(state::MapState* mapState) {
  _mapState = mapState;
  auto* repository = domain::M3Repository::getInstance();
  _user = repository ? repository->user() : nullptr;
  _timeAdvancedTotal = 0;
  _timeToIdle = 0;
  updateCharacterPosition();
}

void MainCharacterLayer::updateCharacterPosition() {
  _lastUserLevel = _user ? _user->findLastLevel() : 0;
  const auto current = _mapState ? _mapState->location() : nullptr;
  _mapLocationLevelMin = current ? current->levelBegin : 0;
  _mapLocationLevelMax = current ? current->levelEnd : 0;
  if (_mapState)
    for (const auto& location : _mapState->locationsData()) {
      if (!location) continue;
      // Widens the range from the current location to cover the other locations on the map: 21-40
      // together with 1-20 and 41-60 becomes 1-60.
      _mapLocationLevelMin = std::min(_mapLocationLevelMin, location->levelBegin);
      _mapLocationLevelMax = std::max(_mapLocationLevelMax, location->levelEnd);
    }
  const std::int32_t checkpoint = findNearestCheckpointId(_mapLocationLevelMin, _mapLocationLevelMax, _lastUserLevel);
  // No figure is created and the remembered checkpoint is kept for a later visit.
  if (checkpoint == -1) {
    Cc::log("MainCharacterLayer there are no checkpoint in this locations!");
    return;
  }
  const bool immediate = isImmediateRelocation(checkpoint);
  if (!_characterClip) {
    createCharacterMotionClip();
    if (_characterClip) {
      // Done here because init calls the virtual drawGraphics, which would not reach a subclass
      // from the base constructor.
      _characterClip->init();
      addChild(_characterClip);
    }
  }
  // Empty for an immediate move, and also when the previous checkpoint cannot be found on this
  // map; in both cases the figure is placed at its goal without a walk.
  const auto from = immediate ? std::nullopt : getPointByCheckpointIndex(_previousCharacterCheckpointId);
  const auto to = getPointByCheckpointIndex(checkpoint);
  Cc::log("MainCharacterLayer updateCharacterPosition() : _lastUserLevel=" + std::to_string(_lastUserLevel) +
          ", _mapLocationLevelMin=" + std::to_string(_mapLocationLevelMin) +
          ", _mapLocationLevelMax=" + std::to_string(_mapLocationLevelMax) +
          ",nearestCheckPointIndex=" + std::to_string(checkpoint) + ", ptFrom=" + pointText(from) +
          ", ptTo=" + pointText(to));
  // The figure is put at the old checkpoint first, because moveTo starts from wherever the clip
  // stands.
  if (from) translateCharacterViewToThePoint(*from, false);
  if (to) translateCharacterViewToThePoint(*to, from && !immediate);
  _previousCharacterCheckpointId = checkpoint;
  onClock(true);
}

// A subclass has to override this and store its clip in _characterClip.
void MainCharacterLayer::createCharacterMotionClip() { throw foundation::errors::Error("Override me!"); }

float MainCharacterLayer::getRandomDelayBeforeTranslating() {
  // Between 1 and 2.5 seconds of standing before the walk.
  return 1.0f + 1.5f * static_cast<float>(misc::GlobalRandom::fraction());
}

void MainCharacterLayer::translateCharacterViewToThePoint(const foundation::geom::Point& point, bool animated) {
  if (!_characterClip) return;
  if (animated) {
    _characterClip->moveTo(point, getRandomDelayBeforeTranslating());
    return;
  }
  // A walk still under way would carry the figure off again. The orientation comes last because it
  // is read from the new position.
  _characterClip->killTween();
  _characterClip->x(point.x);
  _characterClip->y(point.y);
  _characterClip->pickProperOrientation();
}

std::optional<foundation::geom::Point> MainCharacterLayer::getPointByCheckpointIndex(std::int32_t level) {
  auto* view = _mapState ? _mapState->locationView() : nullptr;
  auto* holder = view ? view->findMainCharacterCheckpointHolder(level) : nullptr;
  if (!holder || !holder->parent()) return std::nullopt;
  // The holder sits in another branch of the display tree, so its origin goes through global
  // coordinates into this layer's own.
  return globalToLocal(holder->localToGlobal(foundation::geom::Point(0, 0)));
}

std::int32_t MainCharacterLayer::findNearestCheckpointId(std::int32_t lowest, std::int32_t highest,
                                                         std::int32_t playerLevel) {
  auto* view = _mapState ? _mapState->locationView() : nullptr;
  if (!view || !view->locationMc()) return -1;
  // Searches downwards, so the first hit is the highest checkpoint within reach. With levels 1 to
  // 40, checkpoints at 10, 20 and 30 and a player at 25, the answer is 20; a player at 60 starts
  // from 40 and gets 30. A player below the lowest level gets -1.
  for (std::int32_t level = std::min(highest, playerLevel); level >= lowest; --level)
    if (view->findMainCharacterCheckpointHolder(level)) return level;
  return -1;
}

bool MainCharacterLayer::isImmediateRelocation(std::int32_t checkpoint) {
  // No walk when no checkpoint is remembered yet (0), when the goal is the map's lowest level, or
  // when the player is already past the map, such as level 41 on a map ending at 40.
  return _previousCharacterCheckpointId == 0 || checkpoint == _mapLocationLevelMin || _lastUserLevel > _mapLocationLevelMax;
}

}  // namespace vantrel::ui::map::mainCharacter
