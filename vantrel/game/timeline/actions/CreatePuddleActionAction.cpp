/*
 * Splits the laying of a puddle in two: filing the action starts the appearance effect, and offset
 * holds execute back for that effect's duration. Only then does execute write the level to the
 * cell and ask for a redraw. Both halves use the coordinates copied in the constructor.
 */
#include "vantrel/game/timeline/actions/CreatePuddleActionAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/graphics/EffectsConfiguration.h"

namespace vantrel::game::timeline::actions {

CreatePuddleActionAction::CreatePuddleActionAction(std::shared_ptr<Explosion> explosion)
    : _explosion(std::move(explosion)) {
  // The stone's place as it exploded: the glass leaves the board before the
  // puddle is laid.
  if (_explosion && _explosion->stone()) {
    _x = _explosion->stone()->posX();
    _y = _explosion->stone()->posY();
  }
}

CreatePuddleActionAction::~CreatePuddleActionAction() = default;

// The timeline adds this to the delay given at filing: an effect of 0.5 filed with delay 0.2 puts
// execute at 0.7. Without a configuration there is no extra wait.
float CreatePuddleActionAction::offset() const {
  if (!factory || !factory->effectsConfiguration) return 0;
  return factory->effectsConfiguration->getConcreteEffectDuration(*ConcreteEffect::PUDDLE_CREATE);
}

void CreatePuddleActionAction::added() {
  if (!factory || !factory->timeline) return;
  factory->timeline->addAction(
      foundation::memory::makeRecycled<view::PlayConcrateEffectAction>(ConcreteEffect::PUDDLE_CREATE, _x, _y, 1), 0);
}

void CreatePuddleActionAction::execute() {
  if (!factory || !factory->fieldTable) return;
  // A place off the board lays nothing.
  GameCell* cell = factory->fieldTable->getCell(_x, _y);
  if (!cell || cell->isNull) return;
  // The level is set, not raised, so a second puddle on the same cell leaves it at 1.
  cell->puddleLevel = 1;
  // Has to follow the write, as it reports the cell's values as already changed.
  CompactBoard::valuesWritten(*cell);
  // The view is filed after the level is in place; without a timeline the cell still gets its
  // puddle.
  if (factory->timeline)
    factory->timeline->addAction(foundation::memory::makeRecycled<view::UpdateCellsAction>(cell), 0);
}

}  // namespace vantrel::game::timeline::actions
