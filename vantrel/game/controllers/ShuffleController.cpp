#include "vantrel/game/controllers/ShuffleController.h"

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/selector/SHUFFLE_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ShuffleAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::controllers {

selector::SHUFFLE_STONES* ShuffleController::shuffleSelector() {
  static selector::SHUFFLE_STONES instance;
  return &instance;
}

// The move list's room goes on to the next board's controller: the finder
// trades buffers with it, and one of no room would be grown in a move.
using SpareMoves = foundation::memory::SpareVectors<std::shared_ptr<Combination>, ShuffleController>;
static_assert(ShuffleController::MOVE_LIST_ROOM == CombinationFinder::MOVE_LIST_ROOM);

void ShuffleController::giveMoveRoom(CombinationList& list) {
  if (list.capacity() < MOVE_LIST_ROOM) list.reserve(MOVE_LIST_ROOM);
}

ShuffleController::ShuffleController() : _moves(SpareMoves::take()) {
  // It trades buffers with the finder's own list at the first search: one
  // with less room would make that list grow back in the move.
  giveMoveRoom(_moves);
  FieldTable::keepShuffleRoom();
}
ShuffleController::~ShuffleController() { SpareMoves::give(_moves); }

bool ShuffleController::doExecuteCycleEnd(const std::string& reason, int levelState) {
  return reason == CASCADE_END && levelState != 1;
}

std::string ShuffleController::executeCycleEndMechanic() {
  _refreshed = needToRefresh();
  return _refreshed ? refreshStones() : NONE;
}

bool ShuffleController::noPossibleMove() {
  // Into the kept list: a warm search allocates nothing.
  _field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance, _moves);
  _movesTable = _field->table();
  _movesKept = _movesTable != nullptr && _gameTimeline != nullptr;
  if (_movesKept) {
    _movesCellWrites = _movesTable->cellWrites();
    _movesChanges = _gameTimeline->modelChanges();
  }
  return _moves.empty();
}

bool ShuffleController::takeMoves(const GameField* field, CombinationList& moves) {
  const bool current = _movesKept && field == _field && field->table() == _movesTable &&
                       _movesTable->cellWrites() == _movesCellWrites && _gameTimeline->modelChanges() == _movesChanges;
  _movesKept = false;
  // The lists change hands, so that each keeps its room: the caller's
  // (emptied) becomes the next search's.
  if (current) {
    moves.clear();
    moves.swap(_moves);
  }
  // Held combinations could not be reused by the next search.
  _moves.clear();
  return current;
}

bool ShuffleController::needToRefresh() {
  if (!_field || (_gameTimeline && _gameTimeline->tutorial)) return false;
  return noPossibleMove() && !(_chestController && _chestController->isWaitedChest());
}

std::string ShuffleController::refreshStones() {
  if (!_field) return NONE;
  if (_ed) _shuffleEvent.dispatch(*_ed, foundation::Value(_field->getCounter()));
  FieldBuilder::fillFieldAndRemoveCombinations(*_field, shuffleSelector());
  if (noPossibleMove()) {
    if (_levelCounter) _levelCounter->noAvailableMoves(true);
    return NONE;
  }
  if (_mirrorController) _mirrorController->updateAllStones();
  // The list goes with the action: its room for a board's stones taken at
  // once rather than grown stone by stone.
  timeline::actions::ShuffleAction::StoneList stones = timeline::actions::ShuffleAction::spareList();
  _field->table()->selectStones(shuffleSelector(), selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  if (_gameTimeline)
    _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::ShuffleAction>(std::move(stones)),
                             SHUFFLE_DELAY);
  return BREAK;
}

INJECT_CLASS(ShuffleController, "com.tramlo.vantrel.game.controllers.ShuffleController", nullptr,
    R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_levelCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},)"
    R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_chestController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"}]})")
    .ctor<>()
    .field("_ed", &ShuffleController::_ed)
    .field("_levelCounter", &ShuffleController::_levelCounter)
    .field("_field", &ShuffleController::_field)
    .field("_mirrorController", &ShuffleController::_mirrorController)
    .field("_gameTimeline", &ShuffleController::_gameTimeline)
    .field("_chestController", &ShuffleController::_chestController);

}  // namespace vantrel::game::controllers
