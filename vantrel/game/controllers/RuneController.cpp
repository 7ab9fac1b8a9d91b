#include "vantrel/game/controllers/RuneController.h"

#include <algorithm>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/selector/RUNE_COMPLETE.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::controllers {

namespace {
selector::RUNE_COMPLETE runeCompleteSelector;

bool hasRuneExit(const FieldTable& table) {
  const FieldTable::Cells* cells = table.cells();
  if (!cells) return true;
  // No cell of any board holds one.
  if (runeEscapeTally.held == 0) return false;
  const int width = cells->width();
  const int height = cells->height();
  if (width <= 0 || height <= 0) return false;
  const GameCellPtr* cell = &cells->getItemFast(0, 0);
  for (long i = 0, n = static_cast<long>(width) * height; i < n; ++i)
    if (cell[i] && cell[i]->isRuneEscape) return true;
  return false;
}

}  // namespace

RuneController::RuneController() = default;
RuneController::~RuneController() = default;

void RuneController::haveCompletedRunes(std::vector<std::shared_ptr<Combination>>& result) {
  _runes.clear();
  if (!_field) return;
  // A completed rune stands on a rune exit: a board without any (most)
  // is answered from one pass over its cells.
  if (!hasRuneExit(*_field->table())) return;
  _field->selectStones(&runeCompleteSelector, selector::SelectType::ACTIVE_FIELD, nullptr, _runes);
  // A rune whose combination waits to explode still stands on its exit (the
  // end of its fall may even have unlocked it): it is taken once.
  std::erase_if(_runes, [this](const std::shared_ptr<GameStone>& rune) {
    return std::find(_escaping.begin(), _escaping.end(), rune) != _escaping.end();
  });
  const Combination::StoneList none;
  for (const auto& rune : _runes) {
    _escaping.push_back(rune);
    if (GameCell* cell = _field->getCell(rune->posX(), rune->posY())) rune->setEscaped(cell->getDirection());
    result.push_back(std::make_shared<Combination>(rune.get(), nullptr, &none, nullptr, ExplosionEffect::RUNE,
                                                   std::nullopt, nullptr, false));
  }
  if (_runes.empty() || !_counter) return;
  _counter->setCounterValue(LevelCounter::RUNE_ESCAPE_MOVE, _counter->getValue(LevelCounter::MOVE_COUNT));
  _counter->decrementCounterValue(LevelCounter::RUNE_COUNT_ON_FIELD, static_cast<int>(_runes.size()));
}

// Boards and services made on request may ask for this one before the
// level's other services exist; the level's wiring injects them later.
INJECT_CLASS(RuneController, "com.tramlo.vantrel.game.controllers.RuneController", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("_field", &RuneController::_field)
    .field("_counter", &RuneController::_counter);

}  // namespace vantrel::game::controllers
