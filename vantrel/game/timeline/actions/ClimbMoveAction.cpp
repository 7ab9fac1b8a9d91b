/*
 * Locks the stones of the climbers' steps as soon as the action is added, then on execution files
 * the view and an unlock timed to it. The stones gathered in added() are the ones execute() hands
 * to UnlockStonesAction, so added() has to run first.
 */
#include "vantrel/game/timeline/actions/ClimbMoveAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ClimbStoneMoveData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/game/timeline/actions/view/ClimbMoveViewAction.h"

namespace vantrel::game::timeline::actions {

ClimbMoveAction::ClimbMoveAction(MoveList climsToMove) : _climsToMove(std::move(climsToMove)) {}
ClimbMoveAction::~ClimbMoveAction() = default;

void ClimbMoveAction::added() {
  _stones.clear();
  for (const auto& move : _climsToMove) {
    // Either side of a move may be null and is skipped; a move with both gives two entries.
    for (GameStone* stone : {move->climb.get(), move->stone.get()}) {
      if (!stone) continue;
      stone->lockFall = true;
      stone->lockCombination = true;
      stone->lastStepMove = true;
      _stones.push_back(stone->sharedFromThis<GameStone>());
    }
  }
}

void ClimbMoveAction::execute() {
  GameTimeline* timeline = factory ? factory->timeline : nullptr;
  if (!timeline) return;
  auto view = std::make_shared<view::ClimbMoveViewAction>(_climsToMove);
  const float duration = view->getDuration();
  timeline->addAction(view, 0);
  // The delay is the view's own duration, so a longer view keeps the locks longer.
  timeline->addAction(std::make_shared<UnlockStonesAction>(_stones), duration);
}

}  // namespace vantrel::game::timeline::actions
