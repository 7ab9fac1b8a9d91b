#include "vantrel/graphics/fish/ColorAnimations.h"

#include <algorithm>

#include "display/game/Delayed.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/CELL_COLORS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"

namespace vantrel::graphics::fish {

ColorAnimations::ColorAnimations() = default;
// Nothing else stops this timer: left pending, it would fire on a destroyed
// level.
ColorAnimations::~ColorAnimations() { stopTimer(); }

void ColorAnimations::initialize() {
  _stonesUses.clear();
  _selector = getSelector();
  startTimer();
}

void ColorAnimations::startTimer() {
  const game::Delayed::Callback0 tick(this, &ColorAnimations::showAnimation);
  game::Delayed::killCallsTo(tick);
  game::Delayed::call0(DELAY_SEC, tick);
  timerRunning = true;
}

void ColorAnimations::stopTimer() {
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ColorAnimations::showAnimation));
  timerRunning = false;
}

void ColorAnimations::updateAnimatedStones() {
  if (_field && _selector)
    _field->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
}

void ColorAnimations::showAnimation() {
  timerRunning = false;
  _stones.clear();
  updateAnimatedStones();
  // Silent from now on.
  if (_stones.empty()) return;
  _selected.clear();
  selectNoUsesStones(_stones, _selected);
  for (const auto& stone : _selected) {
    if (gfx::Cell* cell = _cells ? _cells->getCell(stone->posX(), stone->posY()) : nullptr) cell->playColor();
    _stonesUses.push_back(stone);
  }
  startTimer();
}

void ColorAnimations::selectNoUsesStones(const StoneList& candidates, StoneList& selection) {
  // A stone that is gone can never be a candidate again, so it is forgotten
  // here: the pass would otherwise hold every stone it ever flashed, and
  // each tick would compare every candidate with all of them (the board's
  // selection lists no null stone, the only one a gone stone could match).
  std::erase_if(_stonesUses, [](const std::weak_ptr<game::GameStone>& held) { return held.expired(); });
  _used.clear();
  for (const auto& held : _stonesUses) _used.push_back(held.lock().get());
  std::sort(_used.begin(), _used.end());
  _left.clear();
  for (const auto& stone : candidates) {
    const bool used = std::binary_search(_used.begin(), _used.end(), stone.get());
    if (!used) _left.push_back(stone);
  }
  if (_left.empty()) {
    _stonesUses.clear();
    return;
  }
  misc::ArrayUtils::fillRandomVec(_left, selection, MAX_ANIMATED);
  // Held no longer than the old local list was: a stone's end runs its
  // board bookkeeping.
  _left.clear();
}

std::shared_ptr<game::selector::IStoneSelector> ColorAnimations::getSelector() {
  return std::make_shared<game::selector::CELL_COLORS>();
}

INJECT_CLASS(ColorAnimations, "com.tramlo.vantrel.graphics.fish.ColorAnimations", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"stopTimer","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &ColorAnimations::_field)
    .field("_cells", &ColorAnimations::_cells)
    .method("initialize", &ColorAnimations::initialize)
    .method("stopTimer", &ColorAnimations::stopTimer);

}  // namespace vantrel::graphics::fish
