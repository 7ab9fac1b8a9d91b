/*
 * Explodes a square's target when the flight lands. It settles which stone to hit, clears the
 * marks that reserved it, swaps a fresh explosion into the target's place in the explosion tree
 * and files the action that carries it out. From construction to destruction it also keeps the
 * target's ancestors alive.
 */
#include "vantrel/game/timeline/actions/SquareExplodeFinishAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/ExplodeCellAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

SquareExplodeFinishAction::SquareExplodeFinishAction(std::shared_ptr<Explosion> targetExplosion)
    : _targetExplosion(std::move(targetExplosion)), _ancestors(SpareAncestors::take()) {
  // An explosion refers to its parent only weakly, so without these strong references the parent
  // could be gone by landing time and execute() would find no tree to join.
  if (_targetExplosion) _targetExplosion->collectAncestors(_ancestors);
}
SquareExplodeFinishAction::~SquareExplodeFinishAction() { SpareAncestors::give(_ancestors); }

void SquareExplodeFinishAction::keepRoom() {
  // As deep as collectAncestors reserves for a new list.
  constexpr std::size_t PEAK_SQUARES = 32;
  constexpr std::size_t ANCESTOR_ROOM = 16;
  keptRoom::keepLists<SpareAncestors>(PEAK_SQUARES, ANCESTOR_ROOM);
}

// Holds the cycle unless the field builder is in old mode; with no factory or builder it holds it
// too.
bool SquareExplodeFinishAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

void SquareExplodeFinishAction::execute() {
  Explosion& target = *_targetExplosion;
  GameStonePtr stone = target.stone();
  // The target went while the square flew: hit what stands there now.
  if (stone->isDestroyed() || stone->stoneType() == StoneType::RANDOM)
    stone = factory->field->getStone(stone->posX(), stone->posY());
  // The cell may have emptied during the flight. Then nothing explodes and the tree keeps the old
  // target.
  if (!stone) return;
  // Its flags at its place, and a stand-in's move back to its original;
  // the explosion it files names its own.
  NamedPlacesRun run(factory->fallController);
  run.touched(stone->posX(), stone->posY());
  // These marks kept the stone reserved for the square; left set, they would still apply while the
  // new explosion is processed.
  stone->lockCombination = false;
  stone->lockExplode = false;
  stone->destroyFromSquare = false;

  auto replacement = foundation::memory::makeRecycled<Explosion>(stone, ExplosionEffect::NONE);
  // The link is made both ways: the replacement learns its parent and the parent lists the
  // replacement instead of the old target. A target without a parent is replaced by a root.
  if (auto parent = target.parentExplosion.lock()) {
    parent->removeExplosion(_targetExplosion);
    replacement->parentExplosion = parent;
    parent->pushExplosion(replacement);
  }
  if (stone->duplicate && stone->duplicateStone) {
    // Read before setPosition() overwrites it, as the direction below needs the old place.
    const int formerX = stone->posX();
    const int formerY = stone->posY();
    const GameStone& original = *stone->duplicateStone;
    stone->setPosition(original.posX(), original.posY());
    run.touched(original.posX(), original.posY());
    stone->lastMove = Direction::getDirection(formerX - original.posX(), formerY - original.posY());
  }
  GameTimeline& timeline = *factory->timeline;
  if (stone->skipInBonusSelector)
    timeline.addAction(std::make_shared<ExplodeCellAction>(replacement), 0);
  else
    timeline.addAction(factory->createExplodeAction(replacement), 0);
}

}  // namespace vantrel::game::timeline::actions
