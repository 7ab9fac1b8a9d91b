/*
 * Sets which stones can be swapped and, when swapping is being restricted, may show a hint for the
 * move that remains. One pass over the board writes the flag on the stones outside the skip
 * positions; the skip positions are then turned into a combination for the hint action.
 */
#include "vantrel/game/timeline/actions/SetAvailableMoveStonesAction.h"

#include <vector>

#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/AvailableMoveStonesCommandData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/HintShowCombinationAction.h"
#include "vantrel/tutorial/TutorialCellData.h"

namespace vantrel::game::timeline::actions {

SetAvailableMoveStonesAction::SetAvailableMoveStonesAction(std::shared_ptr<data::AvailableMoveStonesCommandData> data)
    : _data(std::move(data)) {}
SetAvailableMoveStonesAction::~SetAvailableMoveStonesAction() = default;

void SetAvailableMoveStonesAction::execute() {
  GameField& field = *factory->field;
  const auto* skip = _data->skipPositions.get();
  // Without a skip list no cell is exempt, so the whole board gets the flag.
  auto skipped = [skip](int x, int y) {
    if (!skip) return false;
    for (const auto& cell : *skip)
      if (cell && cell->x == x && cell->y == y) return true;
    return false;
  };
  for (int x = 0; x < field.width(); ++x) {
    for (int y = 0; y < field.height(); ++y) {
      if (skipped(x, y)) continue;
      if (const GameStonePtr& stone = field.getStone(x, y)) stone->allowedSwap = _data->allow;
    }
  }
  // The hint needs a restriction and at least two skip positions, since a move has a start and a
  // target.
  if (!skip || _data->allow || !_data->showCombination || skip->size() < 2) return;
  Combination::StoneList stones;
  for (const auto& cell : *skip) {
    if (!cell) continue;
    if (const GameStonePtr& stone = field.getStone(cell->x, cell->y)) stones.push_back(stone.get());
  }
  // Null entries and empty cells were dropped above, so the count is checked again before
  // stones[1] is read.
  if (stones.size() < 2) return;
  GameStone* central = stones.front();
  GameStone* target = stones[1];
  // The order of the skip positions matters: the first stone moves towards the second. From (3,4)
  // to (4,4) the offset is (1,0).
  const Direction* direction =
      Direction::getDirection(target->posX() - central->posX(), target->posY() - central->posY());
  // The stones after the first all go in this list, whatever line they really form.
  const Combination::StoneList horizontal(stones.begin() + 1, stones.end());
  const Combination::StoneList vertical;
  auto combination = std::make_shared<Combination>(central, direction, &horizontal, &vertical);
  factory->timeline->addAction(std::make_shared<view::HintShowCombinationAction>(combination), 0);
}

}  // namespace vantrel::game::timeline::actions
