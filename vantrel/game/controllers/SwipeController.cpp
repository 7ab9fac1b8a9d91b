/*
 * Runs a chain drag from a swipe stone: startSwipe opens it, nextSwipe grows, trims or replaces
 * the chain, and endSwipe turns it into an explosion or drops it. A non-null _swipeStone means a
 * drag is under way, and _list holds the chained stones without it. After each change updateView
 * searches the board from the chain's end and refills _cacheNeighbour, which decides what the next
 * nextSwipe may accept. Results reach the screen as timeline actions and events.
 */
#include "vantrel/game/controllers/SwipeController.h"

#include <cmath>

#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/controllers/SwipePath.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/BARRIERS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/ExplodeSwipeCombinationAction.h"
#include "vantrel/game/timeline/actions/view/SwipeUpdateViewAction.h"
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::game::controllers {

namespace {

constexpr double PI = 3.14159265358979323846;

// One instance built on first use and shared by later calls; callers must not delete it.
selector::BARRIERS* barriersSelector() {
  static selector::BARRIERS instance;
  return &instance;
}

selector::ALL* allSelector() {
  static selector::ALL instance;
  return &instance;
}

std::shared_ptr<GameStone> shared(GameStone* stone) { return stone ? stone->sharedFromThis<GameStone>() : nullptr; }

}  // namespace

SwipeController::SwipeController() : _swipeBonus(std::make_shared<SwipeBonusController>()) {}
SwipeController::~SwipeController() = default;

bool SwipeController::freeType(const GameStone& stone) { return stone.stoneType()->isSuperStone; }

// The first regular type met fixes the kind and later stones can't change it. Super stones leave
// it null, so a chain of super stones alone still accepts any kind.
const StoneType* SwipeController::getCurrentType(const StoneType* kind, const StoneType* stoneKind) {
  if (kind) return kind;
  return stoneKind && stoneKind->regular ? stoneKind : nullptr;
}

bool SwipeController::availableType(const StoneType* kind, const GameStone& stone) {
  return !kind || freeType(stone) || stone.stoneType() == kind;
}

// A single overlay level above 0 blocks the stone. startSwipe clears allowedMove on the swipe
// stone, so it can't be chained to itself.
bool SwipeController::availableStone(const GameStone& stone) {
  return (stone.stoneType()->regular || freeType(stone)) && stone.netLevel == 0 && stone.amberLevel == 0 &&
         stone.sandLevel == 0 && stone.inkElementLevel == 0 && stone.allowedMove;
}

// True for the eight surrounding places, diagonals included, and also for the same place.
bool SwipeController::checkDistance(const GameStone& a, const GameStone& b) {
  return std::abs(a.posX() - b.posX()) <= 1 && std::abs(a.posY() - b.posY()) <= 1;
}

// The search starts at the parent, so the node's own stone isn't tested; findPath rules that one
// out by comparing with previous.
bool SwipeController::noInParent(const SwipePath* node, const GameStone* stone) {
  for (const SwipePath* up = node ? node->parent : nullptr; up; up = up->parent)
    if (up->stone == stone) return false;
  return true;
}

void SwipeController::playSound(const char* id) const {
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound(id);
}

GameStone* SwipeController::near(const GameStone& stone, const Direction* direction) const {
  if (!_field) return nullptr;
  return _field->getStoneNear(stone.posX(), stone.posY(), direction, selector::SelectType::ACTIVE_FIELD).get();
}

void SwipeController::startSwipe(GameStone* swipeStone) {
  // Played before the checks, so a press on a blocked stone still clicks.
  playSound("l_swipe_click");
  if (!swipeStone || swipeStone->isAmber() || swipeStone->isNet() || swipeStone->isSand() ||
      swipeStone->isInkElement())
    return;
  timeline::ReplayRecorder::getInstance()->startSwipe();
  // Looked up once and kept; if the layer isn't available yet, the next swipe tries again.
  if (!_stoneLayer && _injector) {
    if (auto layer = _injector->getInstance<graphics::layers::StoneLayer>()) {
      _stoneLayer = layer;
      _localPoint = _stoneLayer->getLocalPoint();
    }
  }
  _swipeStone = swipeStone;
  _swipeStone->allowedMove = false;
  // The hints' copy follows the board's marked places.
  if (const GameCell* at = _swipeStone->standingIn()) CompactBoard::valuesWritten(*at);
  if (_ed) {
    graphics::M3GameEvent event("stopHints");
    _ed->dispatchEvent(event);
  }
  if (_timeLine) _timeLine->addAction(std::make_shared<timeline::actions::view::ToggleHintsLayerAction>(false, false), 0);
  resetLastDirection();
  // Needs _swipeStone set and fills _cacheNeighbour, without which nextSwipe would refuse the
  // first stone.
  updateView();
}

void SwipeController::nextSwipe(GameStone* stone) {
  if (!_swipeStone) return;
  GameStone* last = _list.empty() ? _swipeStone : _list.back();
  // With no stone given, the finger's position picks one.
  if (!stone) stone = getNextStone(last);
  if (!stone) return;
  const StoneList before = _list;
  // The order of the branches matters: a stone touching both the swipe stone and a single chained
  // stone is appended here and doesn't replace it.
  if (availableStone(*stone) && availableNext(stone) && checkDistance(*last, *stone) &&
      isNeighbourAvailableStone(stone)) {
    _list.push_back(stone);
  } else if (stone == _swipeStone && _list.size() < 2) {
    // Going back to the swipe stone empties a chain of one. With two or more chained, touching it
    // changes nothing.
    resetLastDirection();
    _list.clear();
  } else if (_list.size() == 1 && availableStone(*stone) && checkDistance(*_swipeStone, *stone) &&
             isNeighbourAvailableStone(stone)) {
    resetLastDirection();
    // With one stone chained, another neighbour of the swipe stone takes its place.
    _list.assign(1, stone);
  } else {
    for (std::size_t k = 0; k < _list.size(); ++k)
      if (_list[k] == stone) {
        resetLastDirection();
        // Going back onto a chained stone cuts what follows it: from A, B, C, D, returning to B
        // leaves A, B.
        _list.resize(k + 1);
        break;
      }
  }
  // An unchanged chain stops here, so resting on a stone queues no view actions and sends no
  // event.
  if (_list == before) return;
  _swipeBonus->updateBonuses(_list);
  updateView();
  if (_timeLine) {
    timeline::actions::view::UpdateStonesAction::StoneList changed;
    for (GameStone* s : _swipeBonus->changedStones()) changed.push_back(shared(s));
    _timeLine->addAction(std::make_shared<timeline::actions::view::UpdateStonesAction>(std::move(changed)), 0);
  }
  if (_ed) {
    graphics::M3GameEvent event("swipeListChange");
    _ed->dispatchEvent(event);
  }
}

void SwipeController::endSwipe() {
  if (!_swipeStone) return;
  // Preview effects come off before the combination is built, so it starts from the stones' own
  // effects.
  _swipeBonus->resetBonuses();
  _swipeStone->allowedMove = true;
  if (const GameCell* at = _swipeStone->standingIn()) CompactBoard::valuesWritten(*at);
  // Built, like the recorded chain and the count below, while _swipeStone and _list are still
  // filled.
  std::shared_ptr<Combination> combination = createSwipeCombination(_swipeStone, _list);
  timeline::ReplayRecorder::StoneList chain;
  for (GameStone* s : _list) chain.push_back(shared(s));
  timeline::ReplayRecorder::getInstance()->swipe(combination != nullptr, *_swipeStone, chain);
  const std::size_t chained = _list.size();
  _swipeStone = nullptr;
  _list.clear();
  // Runs after _swipeStone is cleared, so that updateView takes its other branch and lists the
  // whole field as visible.
  updateView();
  resetLastDirection();
  if (combination) {
    if (!_field || !_field->unitTest) {
      ++analytics::CategoryLevels::activatedSwipesCount;
      analytics::CategoryLevels::swipedSwipesCount += static_cast<int>(chained);
    }
    playSound("l_swipe_bang");
    if (_timeLine)
      _timeLine->addAction(std::make_shared<timeline::actions::ExplodeSwipeCombinationAction>(combination), 0);
  } else {
    // Too short a chain explodes nothing, so the hints stopped by startSwipe are switched back on.
    if (_timeLine)
      _timeLine->addAction(std::make_shared<timeline::actions::view::ToggleHintsLayerAction>(true, false), 0);
    if (_ed) {
      graphics::M3GameEvent event("startHints");
      _ed->dispatchEvent(event);
    }
  }
}

std::shared_ptr<Combination> SwipeController::createSwipeCombination(GameStone* swipeStone, const StoneList& list,
                                                                     bool /*copy*/) {
  if (!swipeStone || static_cast<int>(list.size()) < SWIPE_MIN_STONES) return nullptr;
  // The combination keeps its own copy of the list.
  auto combination = std::make_shared<Combination>(swipeStone, nullptr, &list, nullptr, ExplosionEffect::SWIPE,
                                                   std::nullopt, nullptr, true);
  combination->isSuper(true);
  combination->userMarch(true);
  combination->swipe(true);
  return combination;
}

void SwipeController::updateView() {
  _visibleStones.clear();
  if (_swipeStone) {
    // The search continues from the chain's end, or from the swipe stone while the chain is empty.
    neighbourAvailableStones(_list.empty() ? _swipeStone : _list.back());
    updateViewVisibleStones();
  } else if (_field) {
    GameField::StoneList all;
    _field->selectStones(allSelector(), selector::SelectType::ACTIVE_FIELD, nullptr, all);
    for (const auto& s : all) _visibleStones.push_back(s.get());
  }
  if (_timeLine)
    _timeLine->addAction(
        std::make_shared<timeline::actions::view::SwipeUpdateViewAction>(_swipeStone, _list, _visibleStones), 0);
}

void SwipeController::updateViewVisibleStones() {
  if (_field) {
    GameField::StoneList barriers;
    _field->selectStones(barriersSelector(), selector::SelectType::ACTIVE_FIELD, nullptr, barriers);
    for (const auto& s : barriers) _visibleStones.push_back(s.get());
  }
  for (GameStone* s : _cacheNeighbour) _visibleStones.push_back(s);
}

GameStone* SwipeController::getNextStone(GameStone* last) {
  if (!last) return nullptr;
  // Centre of the last stone's 64-unit cell: column 2, row 3 gives (160, 224).
  const float cx = static_cast<float>(64 * last->posX() + 32);
  const float cy = static_cast<float>(64 * last->posY() + 32);
  const foundation::geom::Point& finger = localPoint();
  const float d = std::sqrt((cx - finger.x) * (cx - finger.x) + (cy - finger.y) * (cy - finger.y));
  // The finger must be at least 0.8 of a cell from the centre, so small movements pick nothing;
  // past 150 it is too far to name a neighbour.
  if (d > 150 || d < 51.2f) return nullptr;
  double a = std::atan2(static_cast<double>(cx - finger.x), static_cast<double>(cy - finger.y));
  // Turns the angle into the range above 0 up to 2 PI. It grows from smaller y towards larger x: a
  // finger straight towards larger x gives PI / 2, and one straight towards smaller y gives 2 PI,
  // not 0. The order of DIRECTIONS has to match, as index i is centred on i * SECTOR_RAD.
  a = a < 0 ? -a : 2 * PI - a;
  const auto& directions = Direction::DIRECTIONS;
  auto reachable = [&](std::size_t i) {
    GameStone* n = near(*last, directions[i % 8]);
    return n && _cacheNeighbour.count(n) != 0;
  };
  for (std::size_t i = 0; i < 8; ++i) {
    GameStone* n = near(*last, directions[i]);
    if (!n || _cacheNeighbour.count(n) == 0 || !n->allowedSwap) continue;
    // i + 7 is the previous direction modulo 8, written so that the unsigned index can't go below
    // 0.
    const bool p = reachable(i + 7);
    const bool q = reachable(i + 1);
    const double centre = static_cast<double>(i) * SECTOR_RAD;
    // A sector widens by a third on a side whose neighbour can't be reached. With both sides
    // closed, direction 2 covers 1.167 to 2.833 sectors instead of 1.5 to 2.5. Even two widened
    // sectors with a closed one between them don't overlap.
    double lo = centre - SECTOR_RAD / 2 - (p ? 0 : SECTOR_RAD / 3);
    const double hi = centre + SECTOR_RAD / 2 + (q ? 0 : SECTOR_RAD / 3);
    bool matches;
    if (i == 0) {
      if (lo < 0) lo += 2 * PI;
      // Direction 0 straddles the wrap, so its range is two pieces: above lo up to 2 PI, and above
      // 0 up to hi.
      matches = a > lo || (a > 0 && a <= hi);
    } else {
      if (lo < 0) lo += 2 * PI;
      matches = lo < a && a <= hi;
    }
    if (!matches) continue;
    // The direction invertDiagonal gives for the last step needs a full cell of distance, so a
    // finger between 51.2 and 64 away doesn't flip the chain back and forth.
    if (_lastDirection && d < 64 && directions[i] == Direction::invertDiagonal(_lastDirection)) continue;
    _lastDirection = directions[i];
    return n;
  }
  return nullptr;
}

bool SwipeController::isNeighbourAvailableStone(GameStone* stone) const { return _cacheNeighbour.count(stone) != 0; }

// The kind is worked out again from the whole chain, so trimming the list needs no further
// bookkeeping.
bool SwipeController::availableNext(GameStone* stone) const {
  for (GameStone* s : _list)
    if (s == stone) return false;
  const StoneType* kind = nullptr;
  for (GameStone* s : _list) kind = getCurrentType(kind, s->stoneType());
  return availableType(kind, *stone);
}

void SwipeController::neighbourAvailableStones(GameStone* start) {
  _cacheNeighbour.clear();
  _selected.clear();
  _pathCount = 0;
  const StoneType* kind = nullptr;
  for (GameStone* s : _list) {
    // Chained stones count as reachable so that getNextStone can return them and nextSwipe can
    // trim; _selected keeps the search from passing through them.
    _cacheNeighbour.insert(s);
    _selected.insert(s);
    kind = getCurrentType(kind, s->stoneType());
  }
  SwipePath* root = SwipePathPool::getItem(start, nullptr);
  findPath(start, root, kind, static_cast<int>(_list.size()));
  // The pool takes the nodes back here, so no SwipePath pointer may be kept after the search.
  SwipePathPool::releaseItems();
  // Lets the finger find its way back to the swipe stone.
  if (_swipeStone) _cacheNeighbour.insert(_swipeStone);
}

// Depth-first search over the stones that could still continue the chain. depth counts the stones
// already chained plus the steps taken.
void SwipeController::findPath(GameStone* previous, SwipePath* node, const StoneType* kind, int depth) {
  // The count is shared by the whole search, not kept per branch, and holds the cost down on
  // boards with many routes.
  if (++_pathCount > MAX_ITERATIONS - 1) return;
  for (const Direction* direction : Direction::DIRECTIONS) {
    GameStone* n = near(*previous, direction);
    if (!n || n == previous) continue;
    // A marked stone isn't entered again unless it is a super stone: that one has no kind, so
    // another route through it may lead on to stones of another kind.
    if (_cacheNeighbour.count(n) != 0 && !freeType(*n)) continue;
    if (!noInParent(node, n) || _selected.count(n) != 0 || !availableStone(*n) || !availableType(kind, *n))
      continue;
    SwipePath* child = SwipePathPool::getItem(n, node);
    // From an empty chain a direct neighbour has depth 1 and isn't marked until a second stone can
    // follow it, so a lone stone isn't offered. Once a stone is chained, each step is marked at
    // once.
    if (depth + 1 > 1) addStones(child);
    // Past the bound each further step returns at once, but the steps under
    // way still mark their other neighbours' chains.
    findPath(n, child, getCurrentType(kind, n->stoneType()), depth + 1);
  }
}

void SwipeController::addStones(SwipePath* node) {
  for (SwipePath* up = node; up; up = up->parent)
    if (up->stone) _cacheNeighbour.insert(up->stone);
}

// The names in the metadata and in the .field calls below must stay the same; change both
// together.
INJECT_CLASS(SwipeController, "com.tramlo.vantrel.game.controllers.SwipeController", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_timeLine","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_ed", &SwipeController::_ed)
    .field("_field", &SwipeController::_field)
    .field("_injector", &SwipeController::_injector)
    .field("_timeLine", &SwipeController::_timeLine);

}  // namespace vantrel::game::controllers
