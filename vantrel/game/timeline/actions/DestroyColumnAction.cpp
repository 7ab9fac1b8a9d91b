/*
 * Brings down a whole column in a single run. It first counts the fall and files the boss damage
 * and goal updates, then empties the column's stones, and last files one effect and the score. The
 * stones are attached to the explosion before the score is added to it.
 */
#include "vantrel/game/timeline/actions/DestroyColumnAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"
#include "vantrel/game/timeline/actions/view/ShowExplosionScoreAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"

namespace vantrel::game::timeline::actions {

DestroyColumnAction::DestroyColumnAction(GameCell* cell, std::shared_ptr<Explosion> explosion)
    : _cell(cell), _explosion(std::move(explosion)) {}
DestroyColumnAction::~DestroyColumnAction() = default;

void DestroyColumnAction::execute() {
  // A cell without column data ends the run before anything is counted or filed.
  if (!_cell || !_cell->columnData || !_explosion) return;
  GameTimeline& timeline = *factory->timeline;
  if (factory->counter) factory->counter->addCounterValue(COLUMN_DESTROY, 1);
  timeline.addAction(foundation::memory::makeRecycled<BossDamageAction>(nullptr), 0);
  timeline.addAction(foundation::memory::makeRecycled<view::UpdateCounterAction>(COLUMN_GOAL, -1), 0);
  // The column's own list, in the order its cells were set up.
  std::shared_ptr<stonesComponents::ColumnData> column = _cell->columnData;
  // Marked before the first stone goes, so whatever removeStone reaches already sees the column as
  // fallen.
  column->desroyed = true;
  // The local shared pointer keeps this list alive through the walk, even if a cell lets go of its
  // column data.
  for (const auto& [cell, health] : column->cells) {
    // An own reference, because the stone is still in use while the field removes it.
    std::shared_ptr<GameStone> stone = cell->getStone();
    if (!stone) continue;
    stone->stoneType(StoneType::EMPTY);
    stone->duplicate = false;
    // The hit cell's stone is emptied but stays on the board and becomes no child. A column of
    // four filled cells gives four emptied stones, three children and three removals.
    if (cell == _cell) continue;
    _explosion->addExplosion(stone);
    if (factory->field) factory->field->removeStone(stone);
  }
  timeline.addAction(foundation::memory::makeRecycled<view::PlayConcrateEffectAction>(ConcreteEffect::COLUMN_DESTROY, _cell->posX(),
                                                                      _cell->posY(), 0),
                     0);
  if (factory->scoreController) {
    factory->scoreController->addScoreForConcrateEffect(_explosion, ConcreteEffect::COLUMN_DESTROY, 0);
    // The score view is filed only when the explosion carries scores.
    if (!_explosion->scores().empty()) {
      timeline.addAction(foundation::memory::makeRecycled<view::ShowExplosionScoreAction>(_explosion), 0);
      factory->scoreController->sinhroniseScores();
    }
  }
  // The whole column adds one to this count, however many cells it had.
  ++timeline.explodeActionsExecuted;
}

}  // namespace vantrel::game::timeline::actions
