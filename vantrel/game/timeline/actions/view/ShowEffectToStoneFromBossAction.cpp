#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"
#include "vantrel/game/timeline/actions/view/SpareRoom.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowEffectToStoneFromBossAction::ShowEffectToStoneFromBossAction(const StoneList& stones) : _stones(Spares::take()) {
  _stones.assign(stones.begin(), stones.end());
}
ShowEffectToStoneFromBossAction::~ShowEffectToStoneFromBossAction() { Spares::give(_stones); }

void ShowEffectToStoneFromBossAction::keepRoom() { keepSpares<Spares>(BOARD_ROOM); }

void ShowEffectToStoneFromBossAction::execute() {
  if (!factory || !factory->effects) return;
  // The effects layer drops the callbacks of flights still on their way
  // when the level ends. A landing needs only the level's factory (the
  // stones are the board's), so the callback holds no action and is made
  // in place.
  ActionsFactory* level = factory;
  factory->effects->showEffectToStoneFromBoss(
      _stones, [level](GameStone* stone, GameCell* cell) { redraw(level, stone, cell, nullptr); });
}

void ShowEffectToStoneFromBossAction::updateSpawn(GameStone* stone, GameCell* cell) {
  redraw(factory, stone, cell, &_stones);
}

void ShowEffectToStoneFromBossAction::redraw(ActionsFactory* factory, GameStone* stone, GameCell* cell,
                                             const StoneList* stones) {
  if (!factory || !stone) return;
  if (graphics::FieldWrapper* board = factory->fieldWrapper) {
    board->updateStone(stone);
    if (cell) board->updateCell(cell);
    const bool moved = !cell || cell->posX() != stone->posX() || cell->posY() != stone->posY();
    if (moved)
      if (GameCell* under = cellAt(factory, stone->posX(), stone->posY()); under && under != cell)
        board->updateCell(under);
  }
  if (stone->stoneType() != StoneType::FLOWER || !factory->timeline) return;
  if (!stones) {
    // A landing stone is one of the action's, held by the board.
    factory->timeline->addAction(std::make_shared<FlowersViewCreateAction>(stone->sharedFromThis<GameStone>()), 0);
    return;
  }
  for (const auto& kept : *stones)
    if (kept.get() == stone) {
      factory->timeline->addAction(std::make_shared<FlowersViewCreateAction>(kept), 0);
      break;
    }
}

}  // namespace vantrel::game::timeline::actions::view
