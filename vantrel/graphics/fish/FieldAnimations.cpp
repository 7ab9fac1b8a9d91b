#include "vantrel/graphics/fish/FieldAnimations.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "display/game/Delayed.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/ANIMATED_STONES.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/ICE_CREAM_NO_HINT.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/selector/SQUARE_STONE.h"
#include "vantrel/game/selector/SUPER_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::fish {

FieldAnimations::FieldAnimations() = default;
// A tick left pending would fire on a destroyed level.
FieldAnimations::~FieldAnimations() { cancelTick(); }

void FieldAnimations::initilize() {
  _selector = getSelector();
  startTimer();
}

void FieldAnimations::scheduleTick(float delay) {
  _tick.restart(delay);
  timerRunning = true;
  ++timerStarts;
}

void FieldAnimations::cancelTick() {
  // Within restartTimer the schedule that follows cancels the tick.
  if (!_tickRestarting) _tick.cancel();
  timerRunning = false;
}

void FieldAnimations::restartTimer(float delay) {
  struct Restarting {
    bool& flag;
    explicit Restarting(bool& f) : flag(f) { flag = true; }
    ~Restarting() { flag = false; }
  };
  {
    Restarting restarting(_tickRestarting);
    stopTimer();
  }
  scheduleTick(delay);
}

void FieldAnimations::startTimer() { restartTimer(getDelay()); }

void FieldAnimations::stopTimer() { cancelTick(); }

void FieldAnimations::showAnimation() {
  // The next tick is set before anything else happens.
  startTimer();
  if (silentTick()) return;
  _stones.clear();
  updateAnimatedStones();
  if (_stones.empty()) return;
  selectNoUsesStones();
  playEffect();
}

bool FieldAnimations::silentTick() {
  // Only this class's pass, which takes a stone only where it has a view.
  if (!_selected.empty() || !_stonesUses.empty() || (_stoneLayer != nullptr && _stoneLayer->wrapperCount() != 0))
    return false;
  // A walk that would stop at a board not yet laid out is left to stop so.
  if (_field != nullptr && _selector != nullptr) {
    const game::FieldTable* table = _field->table();
    if (table == nullptr || table->cells() == nullptr || table->activeArea() == nullptr) return false;
  }
#ifdef M3_IDLE_WALK_CHECK
  // The long way: whatever the walk finds, none has a view, so the pass
  // keeps nothing, picks nothing and draws nothing.
  _stones.clear();
  updateAnimatedStones();
  if (!_stones.empty()) {
    selectNoUsesStones();
    playEffect();
  }
  if (!_selected.empty() || !_stonesUses.empty() || !_left.empty()) {
    std::fprintf(stderr, "idle views: a tick passed over as silent picked %zu of %zu stones\n", _selected.size(),
                 _stones.size());
    std::abort();
  }
#endif
  _stones.clear();
  return true;
}

void FieldAnimations::updateAnimatedStones() {
  if (!_field || !_selector) return;
#ifdef M3_IDLE_WALK_CHECK
  // The test build also selects as the board does and stops on a
  // difference.
  const std::size_t before = _stones.size();
  if (walkOwn()) {
    StoneList own(_stones.begin() + static_cast<std::ptrdiff_t>(before), _stones.end());
    _stones.resize(before);
    _field->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
    if (!std::equal(own.begin(), own.end(), _stones.begin() + static_cast<std::ptrdiff_t>(before), _stones.end())) {
      std::fprintf(stderr, "idle views: the own walk found %zu stones, the selection %zu\n", own.size(),
                   _stones.size() - before);
      std::abort();
    }
    return;
  }
#else
  if (walkOwn()) return;
#endif
  _field->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
}

namespace {

// The selection's walk over the range, column by column, with the test
// inline: the places whose cell is there and not null and holds a stone.
template <class Accept>
void walkCells(const game::FieldTable::Cells& cells, const game::FieldTable::CellRange& range,
               FieldAnimations::StoneList& stones, Accept accept) {
  const game::GameCellPtr* grid = &cells.getItemFast(0, 0);
  const std::size_t stride = static_cast<std::size_t>(cells.getIndex(0, 1));
  for (int x = range.x0; x < range.x1; ++x) {
    const game::GameCellPtr* at = grid + x + static_cast<std::size_t>(range.y0) * stride;
    for (int y = range.y0; y < range.y1; ++y, at += stride) {
      game::GameCell* cell = at->get();
      if (!cell || cell->isNull) continue;
      const std::shared_ptr<game::GameStone>& stone = cell->getStone();
      if (!stone || (range.hole && range.hole->inHole(x, y)) || !accept(cell, *stone)) continue;
      stones.push_back(stone);
    }
  }
}

}  // namespace

bool FieldAnimations::walkOwn() {
  if (_ownWalkOf != _selector.get() || _ownWalk == OwnWalk::UNKNOWN) {
    // These selectors give no box and no maximum; their tests read the
    // stone alone (the ice cream's also its hint, without side effects).
    const std::type_info& kind = typeid(*_selector);
    _ownWalkOf = _selector.get();
    _ownWalk = kind == typeid(game::selector::SUPER_STONE)         ? OwnWalk::SUPER
               : kind == typeid(game::selector::SQUARE_STONE)      ? OwnWalk::SQUARE
               : kind == typeid(game::selector::ICE_CREAM_NO_HINT) ? OwnWalk::ICE_CREAM
               : kind == typeid(game::selector::ANIMATED_STONES)   ? OwnWalk::ANIMATED
                                                                   : OwnWalk::NONE;
  }
  if (_ownWalk == OwnWalk::NONE) return false;
  game::FieldTable* table = _field->table();
  if (!table || !table->cells()) return false;
  // The selection's order: its range (which throws as it does), then the
  // early answer, then the places column by column.
  const game::FieldTable::CellRange range = table->cellRange(game::selector::SelectType::ACTIVE_FIELD);
  if (_selector->acceptsNothingNow()) return true;
  if (range.x0 >= range.x1 || range.y0 >= range.y1) return true;
  const game::FieldTable::Cells& cells = *table->cells();
  switch (_ownWalk) {
    case OwnWalk::SUPER:
      walkCells(cells, range, _stones, [](game::GameCell*, const game::GameStone& stone) {
        return stone.effect() == game::StoneEffect::SUPER && !game::stones::destroyed(stone);
      });
      break;
    case OwnWalk::SQUARE:
      walkCells(cells, range, _stones, [](game::GameCell*, const game::GameStone& stone) {
        return stone.effect() == game::StoneEffect::SQUARE && !game::stones::destroyed(stone);
      });
      break;
    case OwnWalk::ICE_CREAM:
      // A stone of another effect fails the test whatever its hint.
      walkCells(cells, range, _stones, [selector = _selector.get()](game::GameCell* cell, game::GameStone& stone) {
        return stone.effect() == game::StoneEffect::ICE_CREAM && !game::stones::destroyed(stone) &&
               selector->check(cell, &stone);
      });
      break;
    default:
      // Its own test, asked after the liveness as the selection asks it.
      walkCells(cells, range, _stones, [selector = _selector.get()](game::GameCell* cell, game::GameStone& stone) {
        return !game::stones::destroyed(stone) && selector->check(cell, &stone);
      });
      break;
  }
  return true;
}

bool FieldAnimations::used(const game::GameStone* stone) const {
  auto found = _stonesUses.find(stone);
  return found != _stonesUses.end() && !found->second.expired();
}

void FieldAnimations::markUsed(const std::shared_ptr<game::GameStone>& stone) {
  if (stone) _stonesUses[stone.get()] = stone;
}

void FieldAnimations::selectNoUsesStones() {
  _selected.clear();
  _left.clear();
  for (const auto& stone : _stones) {
    StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone.get()) : nullptr;
    if (!wrapper || used(stone.get()) || !wrapper->view() || !availablePlay(stone.get(), wrapper)) continue;
    _left.push_back(stone);
  }
  if (_left.empty()) {
    // A new pass begins; nothing plays at this tick.
    _stonesUses.clear();
    return;
  }
  // One stone: the pick's draws in a row.
  if constexpr (MAX_ANIMATED == 1)
    _selected.push_back(_left[misc::GlobalRandom::pickOne(_left.size())]);
  else
    misc::ArrayUtils::fillRandomVec(_left, _selected, MAX_ANIMATED);
  _left.clear();
}

void FieldAnimations::playEffect() {
  for (const auto& stone : _selected) {
    if (StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone.get()) : nullptr) playView(wrapper);
    markUsed(stone);
  }
}

bool FieldAnimations::availablePlay(game::GameStone*, StoneWrapper*) { return true; }

void FieldAnimations::playView(StoneWrapper* wrapper) {
  if (wrapper && wrapper->view()) wrapper->view()->playEffect();
}

std::shared_ptr<game::selector::IStoneSelector> FieldAnimations::getSelector() { return nullptr; }

bool FieldAnimations::notLocked(const game::GameStone& stone) { return !stone.lockFall && !stone.lockCombination; }

INJECT_CLASS(FieldAnimations, "com.tramlo.vantrel.graphics.fish.FieldAnimations", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"}],)"
             R"("methods":[{"name":"initilize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"stopTimer","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &FieldAnimations::_field)
    .field("_stoneLayer", &FieldAnimations::_stoneLayer)
    .method("initilize", &FieldAnimations::initilize)
    .method("stopTimer", &FieldAnimations::stopTimer);

}  // namespace vantrel::graphics::fish
