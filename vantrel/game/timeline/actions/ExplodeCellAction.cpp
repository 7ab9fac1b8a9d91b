/*
 * Works out what an explosion does to the cell under its stone. The guards run first, and each one
 * that fails ends the work with the cell's layer intact. The cell is then peeled, and the
 * resulting effect is stored on the explosion, shown by a view action, counted and passed on to
 * ink and posters. Scoring comes last. The work sits in a static method that keeps no state
 * between calls, so it gives the same result through execute or called in place.
 */
#include "vantrel/game/timeline/actions/ExplodeCellAction.h"

#include <string>

#include "foundation/memory/Recycler.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/view/ExplodeCellsViewAction.h"

namespace vantrel::game::timeline::actions {

ExplodeCellAction::ExplodeCellAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ExplodeCellAction::~ExplodeCellAction() = default;

// Built with a null explosion, so it can only answer questions about the class, such as
// allowExecuteImmidiately; execute would dereference the null.
ExplodeCellAction ExplodeCellAction::_sample(nullptr);

void ExplodeCellAction::explodeCell(ActionsFactory& factory, const std::shared_ptr<Explosion>& shared) {
  Explosion& explosion = *shared;
  // The cell is all it writes on the board: the ice it breaks hits a poster
  // over other cells only in the poster's own marks, and the poster's
  // explosion is filed for later.
  NamedPlacesRun run(factory.fallController);
  if (explosion.startEffect == StartEffect::SPAWN_START_BOOSTER) return;
  GameStone* stone = explosion.stone().get();
  if (explosion.parentEffect() == ExplosionEffect::CHEST && stone->spawnCellColor == nullptr) return;
  GameCell* cell = factory.fieldTable->getCell(stone->posX(), stone->posY());
  if (cell == nullptr) return;
  run.touched(stone->posX(), stone->posY());
  // The mark is cleared before the protection checks, so it goes even when the cell keeps its
  // layer. The compact board is told only when the value really changed.
  if (cell->destroyFromSquare) {
    cell->destroyFromSquare = false;
    CompactBoard::valuesWritten(*cell);
  }
  if (cell->workColumn()) return;
  // Colour is updated ahead of the barrier check, so a stone that shields its cell still gets this
  // update.
  factory.colorController->update(explosion);
  // A duplicate lets the stone standing in the cell decide the protection: if that one is a
  // barrier, the cell keeps its layer even though the duplicate is none.
  if (stone->duplicate && cell->getStone() && explosion.effect() != ExplosionEffect::EXCALIBUR)
    stone = cell->getStone().get();
  // A barrier or a covered stone protects the cell below.
  if (stone->isBarrier() || !stone->notBlocked()) return;
  const ConcreteEffect* effect = cell->explode();
  explosion.cellExplosion = effect;
  if (effect) {
    factory.timeline->addAction(foundation::memory::makeRecycled<view::ExplodeCellsViewAction>(shared), 0);
    addConcreteEffectToCounter(factory, explosion, *cell, effect);
    factory.inkController->updateInkElementsCount(false);
    if (effect == ConcreteEffect::ICE_DESTROYED && factory.posterController)
      factory.posterController->hitPostersAtCell(cell);
  }
  // Reached with a null effect too, so the score controller also hears of cells that gave no
  // effect.
  factory.scoreController->addScoreForCell(shared, cell);
}

void ExplodeCellAction::addConcreteEffectToCounter(ActionsFactory& factory, Explosion& explosion, GameCell& cell,
                                                   const ConcreteEffect* effect) {
  const char* key = effect->counterKey();
  // Ink flies as an ink element only once the cell has none left. While some remains, the effect
  // takes the other branch and flies only if its key is among the goals.
  if (effect == ConcreteEffect::INK && !cell.hasInk()) {
    factory.exploder->addFlyEffect(explosion, nullptr, std::string(LevelCounter::INK_ELEMENT));
  } else {
    if (key == nullptr) return;
    if (factory.constants) {
      const auto& goals = factory.constants->concreteEffectToRequirementType();
      if (auto found = goals.find(key); found != goals.end())
        factory.exploder->addFlyEffect(explosion, nullptr, found->second);
    }
  }
  // Counts one per peeled layer whether or not a goal matched; without a key nothing is counted.
  if (key != nullptr) factory.counter->addCounterValue(key, 1);
}

}  // namespace vantrel::game::timeline::actions
