#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

#include <algorithm>

#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"

namespace vantrel::game::timeline::actions::view {

PlatformsMoveViewAction::PlatformsMoveViewAction(List moved) : _moved(std::move(moved)) {}
PlatformsMoveViewAction::~PlatformsMoveViewAction() = default;

float PlatformsMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& platform : _moved) {
    if (!platform || !platform->data()) continue;
    const auto steps = static_cast<float>(std::max<std::size_t>(platform->moveCandidates().size(), 1));
    longest = std::max(longest, steps * static_cast<float>(platform->data()->speedTime) / 1000.0f);
  }
  return longest;
}

void PlatformsMoveViewAction::execute() {
  if (!factory || !factory->fieldTable) return;
  // Special drops, drop arrows, exits and teleports.
  graphics::layers::SpecialDropLayer* special = factory->specialDropLayer;
  graphics::layers::DropArrowLayer* arrows = factory->dropArrowLayer;
  graphics::layers::ClimbOutLayer* climbOut = factory->climbOutLayer;
  graphics::layers::TeleportsLayer* teleports = factory->teleportsLayer;
  graphics::layers::RuneEscapeLayer* runes = factory->runeEscapeLayer;
  if (special) special->duplicateCells();
  if (arrows) arrows->duplicateCells();
  if (climbOut) climbOut->duplicateCells();
  if (teleports) teleports->duplicateCells();
  std::vector<GameCell*> runeRedraws;
  for (const auto& platform : _moved) {
    if (!platform || !platform->data()) continue;
    const stonesComponents::PlatformData& data = *platform->data();
    const auto& cells = platform->union_();
    const auto& previous = platform->previousPositions();
    for (std::size_t k = 0; k < cells.size() && k < previous.size(); ++k) {
      GameCell* cell1 = cells[k];
      GameCell* cell2 = factory->fieldTable->getCell(previous[k]->x, previous[k]->y);
      if (!cell1 || !cell2 || cell1 == cell2) continue;
      if (!data.moveDrop) {
        if (special) special->swap(cell1, cell2);
        if (arrows) arrows->swap(cell1, cell2);
      }
      if (!data.moveRuneOut && runes) {
        runes->updateCellView(previous[k]->x, previous[k]->y, cell1->isRuneEscape, cell1->getDirection());
        runeRedraws.push_back(cell2);
      }
      if (!data.moveTeleport && teleports) teleports->swap(cell1, cell2);
      if (!data.moveClimbEnd && climbOut) climbOut->swap(cell1, cell2);
    }
  }
  for (GameCell* cell : runeRedraws) runes->updateCellGraphics(cell);
  if (special) special->updateTable();
  if (arrows) arrows->updateTable();
  if (teleports) teleports->updateTable();
  if (climbOut) climbOut->updateTable();
}

}  // namespace vantrel::game::timeline::actions::view
