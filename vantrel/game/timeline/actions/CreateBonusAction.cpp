/*
 * Brings a combination's bonus onto the board in two phases. added() locks the fall on the cell of
 * the explosion's stone and files the combine view; execute() releases that cell, inserts the
 * bonus if its place can be taken, and files its unlock and its view. The cell found in added() is
 * kept for execute(), so both phases work on the same one. Views that would draw nothing can be
 * left out on the way.
 */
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
#ifdef M3_SILENT_VIEW_CHECK
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "vantrel/graphics/layers/StoneLayer.h"
#endif

namespace vantrel::game::timeline::actions {

namespace {

#ifdef M3_SILENT_VIEW_CHECK
// The left-out view made and run all the same: it must have made or moved
// no stone view.
void checkSilent(view::BaseActionView& view, ActionsFactory* owner, const char* what) {
  const graphics::layers::StoneLayer* stones = owner != nullptr ? owner->stonesLayer : nullptr;
  const std::size_t before = stones != nullptr ? stones->wrapperCount() : 0;
  // Only a view with no offset may be left out; one with an offset would have run later, not at
  // once as here.
  if (view.offset() != 0 || !view.isView()) {
    std::fprintf(stderr, "bonus: the left-out %s would have been filed later\n", what);
    std::abort();
  }
  if (owner != nullptr) {
    view.init(owner);
    view.added();
    view.execute();
  }
  if ((stones != nullptr ? stones->wrapperCount() : 0) != before) {
    std::fprintf(stderr, "bonus: the left-out %s made a stone view\n", what);
    std::abort();
  }
}
#endif

// A bonus' view that would draw nothing on this board (no stone views) is
// not made; the timeline counts it as its run would.
template <class View, class Arg>
void addView(GameTimeline& timeline, const Arg& arg) {
  ActionsFactory* owner = timeline.factory;
  // Without an owner the view counts as drawing nothing, and the null test comes first because
  // drawsNothing needs the factory. The timeline must also agree to leave the view out; otherwise
  // it is filed as usual.
  if ((owner == nullptr || View::drawsNothing(*owner)) && timeline.leavesOutSilentView()) {
#ifdef M3_SILENT_VIEW_CHECK
    auto view = foundation::memory::makeRecycled<View>(arg);
    checkSilent(*view, owner, typeid(View).name());
    if (owner != nullptr && !View::drawsNothing(*owner)) {
      std::fprintf(stderr, "bonus: a left-out view's board gained stone views\n");
      std::abort();
    }
#endif
    return;
  }
  timeline.addAction(foundation::memory::makeRecycled<View>(arg), 0);
}

}  // namespace

CreateBonusAction::CreateBonusAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
CreateBonusAction::~CreateBonusAction() = default;

void CreateBonusAction::added() {
  const GameStone& stone = *_explosion->stone();
  // The cell is looked up once, from the stone's position at this moment; a later move of the
  // stone does not change which cell is unlocked. It may be null, and the lock is then skipped.
  _cell = factory->fieldTable->getCell(stone.posX(), stone.posY());
  // Written within the run that files it.
  if (_cell && factory->fallController) factory->fallController->placeTouched(stone.posX(), stone.posY());
  if (_cell) _cell->lockFall = true;
  addView<view::CombineStoneAction>(*factory->timeline, _explosion);
}

void CreateBonusAction::execute() {
  // It writes its cell and the bonus' place.
  NamedPlacesRun run(factory->fallController);
  // The lock is released before any of the early returns below, so the cell is freed even when no
  // bonus gets placed.
  if (_cell) {
    run.touched(_cell->posX(), _cell->posY());
    _cell->lockFall = false;
  }
  const GameStonePtr bonus = _explosion->createdBonus();
  if (!bonus) return;
  run.touched(bonus->posX(), bonus->posY());
  // Here the created stone is not inserted; it is only marked as moved in the last step.
  if (!_explosion->isBonus()) {
    bonus->lastStepMove = true;
    return;
  }
  const int x = bonus->posX();
  const int y = bonus->posY();
  // A free place, or one holding an EMPTY, RANDOM or regular stone, takes the bonus. Any other
  // type ends the action before the bonus is locked or inserted.
  if (const GameStonePtr& current = factory->field->getStone(x, y)) {
    const StoneType* type = current->stoneType();
    // Something a bonus may not replace has taken the cell.
    if (type != StoneType::EMPTY && type != StoneType::RANDOM && !type->regular) return;
  }
  // Locked before the insertion, so the bonus is not open to matches when it reaches the board;
  // the action filed below ends this after UNLOCK_DELAY.
  bonus->lockCombination = true;
  factory->field->manualStoneInsert(x, y, bonus, false);
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(foundation::memory::makeRecycled<UnlockCreatedBonusAction>(bonus), UNLOCK_DELAY);
  addView<view::CreateStoneWrapper>(timeline, bonus);
}

}  // namespace vantrel::game::timeline::actions
