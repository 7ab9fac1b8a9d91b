#include "vantrel/game/timeline/replay/ReplayPlayerSwipeAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::replay {

ReplayPlayerSwipeAction::ReplayPlayerSwipeAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
ReplayPlayerSwipeAction::~ReplayPlayerSwipeAction() = default;

void ReplayPlayerSwipeAction::execute() {
  if (factory && factory->swipeController) factory->swipeController->nextSwipe(_stone.get());
}

ReplayPlayerEndSwipeAction::ReplayPlayerEndSwipeAction() = default;
ReplayPlayerEndSwipeAction::~ReplayPlayerEndSwipeAction() = default;

void ReplayPlayerEndSwipeAction::execute() {
  if (factory && factory->swipeController) factory->swipeController->endSwipe();
}

}  // namespace vantrel::game::timeline::replay
