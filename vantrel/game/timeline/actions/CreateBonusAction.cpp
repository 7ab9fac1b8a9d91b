#include "vantrel/game/timeline/actions/CreateBonusAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/UnlockCreatedBonusAction.h"
#include "vantrel/game/timeline/actions/view/CombineStoneAction.h"
#include "vantrel/game/timeline/actions/view/CreateStoneWrapper.h"

namespace vantrel::game::timeline::actions {

CreateBonusAction::CreateBonusAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
CreateBonusAction::~CreateBonusAction() = default;

void CreateBonusAction::added() {
  const GameStone& stone = *_explosion->stone();
  _cell = factory->fieldTable->getCell(stone.posX(), stone.posY());
  // Written within the run that files it.
  if (_cell && factory->fallController) factory->fallController->placeTouched(stone.posX(), stone.posY());
  if (_cell) _cell->lockFall = true;
  factory->timeline->addAction(foundation::memory::makeRecycled<view::CombineStoneAction>(_explosion), 0);
}

void CreateBonusAction::execute() {
  // It writes its cell and the bonus' place.
  NamedPlacesRun run(factory->fallController);
  if (_cell) {
    run.touched(_cell->posX(), _cell->posY());
    _cell->lockFall = false;
  }
  const GameStonePtr bonus = _explosion->createdBonus();
  if (!bonus) return;
  run.touched(bonus->posX(), bonus->posY());
  if (!_explosion->isBonus()) {
    bonus->lastStepMove = true;
    return;
  }
  const int x = bonus->posX();
  const int y = bonus->posY();
  if (const GameStonePtr& current = factory->field->getStone(x, y)) {
    const StoneType* type = current->stoneType();
    // Something a bonus may not replace has taken the cell.
    if (type != StoneType::EMPTY && type != StoneType::RANDOM && !type->regular) return;
  }
  bonus->lockCombination = true;
  factory->field->manualStoneInsert(x, y, bonus, false);
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(foundation::memory::makeRecycled<UnlockCreatedBonusAction>(bonus), UNLOCK_DELAY);
  timeline.addAction(foundation::memory::makeRecycled<view::CreateStoneWrapper>(bonus), 0);
}

}  // namespace vantrel::game::timeline::actions
