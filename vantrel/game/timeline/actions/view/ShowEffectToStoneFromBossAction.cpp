#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowEffectToStoneFromBossAction::ShowEffectToStoneFromBossAction(const StoneList& stones) : _stones(Spares::take()) {
  _stones.assign(stones.begin(), stones.end());
}
ShowEffectToStoneFromBossAction::~ShowEffectToStoneFromBossAction() { Spares::give(_stones); }

void ShowEffectToStoneFromBossAction::execute() {
  if (!factory || !factory->effects) return;
  auto self = sharedFromThis<ShowEffectToStoneFromBossAction>();
  // The effects layer drops the callbacks of flights still on their way
  // when the level ends.
  factory->effects->showEffectToStoneFromBoss(
      _stones, [self](GameStone* stone, GameCell* cell) { self->updateSpawn(stone, cell); });
}

void ShowEffectToStoneFromBossAction::updateSpawn(GameStone* stone, GameCell* cell) {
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
  for (const auto& kept : _stones)
    if (kept.get() == stone) {
      factory->timeline->addAction(std::make_shared<FlowersViewCreateAction>(kept), 0);
      break;
    }
}

}  // namespace vantrel::game::timeline::actions::view
