/*
 * Carries a replayed chain drag on after ReplayPlayerAction::swipe() has started it and filed
 * these actions: one passes the next stone to the swipe controller, the other ends the drag.
 * Without a controller both do nothing.
 */
#include "vantrel/game/timeline/replay/ReplayPlayerSwipeAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::replay {

ReplayPlayerSwipeAction::ReplayPlayerSwipeAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {
  // The bits are added to those the base class set.
  timelineKind |= KIND_KNOWN | KIND_RECORDED_INPUT;
}
ReplayPlayerSwipeAction::~ReplayPlayerSwipeAction() = default;

void ReplayPlayerSwipeAction::execute() {
  // The shared_ptr keeps the stone alive until this delayed call.
  if (factory && factory->swipeController) factory->swipeController->nextSwipe(_stone.get());
}

ReplayPlayerEndSwipeAction::ReplayPlayerEndSwipeAction() { timelineKind |= KIND_KNOWN | KIND_RECORDED_INPUT; }
ReplayPlayerEndSwipeAction::~ReplayPlayerEndSwipeAction() = default;

void ReplayPlayerEndSwipeAction::execute() {
  if (factory && factory->swipeController) factory->swipeController->endSwipe();
}

}  // namespace vantrel::game::timeline::replay
