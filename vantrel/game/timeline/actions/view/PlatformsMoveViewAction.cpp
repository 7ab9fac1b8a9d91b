#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

#include <algorithm>

#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/motion/MotionView.h"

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

namespace {

// Moves a view by the cell's travel over the move's time.
void carry(lumen::display::DisplayObject* view, float dx, float dy, float duration) {
  if (!view) return;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", view->x() + dx).prop("y", view->y() + dy);
  tween::Tween::to(view->sharedFromThis<lumen::display::DisplayObject>(), duration, vars);
}

}  // namespace

void PlatformsMoveViewAction::moveCellItems() {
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

void PlatformsMoveViewAction::execute() {
  if (!factory) return;
  moveCellItems();
  graphics::layers::SwapblockLayer* swapblocks = factory->swapblockLayer;
  graphics::layers::MotionLayer* motion = factory->motionLayer;
  const float duration = getDuration();
  graphics::layers::SwapblockLayer::MovedCells cells;
  for (const auto& platform : _moved)
    if (platform)
      for (GameCell* cell : platform->union_()) cells.push_back(cell);
  if (swapblocks) swapblocks->hideMovedCorners(cells);
  for (const auto& platform : _moved) {
    if (!platform) continue;
    const auto& previous = platform->previousPositions();
    const auto& union_ = platform->union_();
    for (std::size_t i = 0; i < union_.size() && i < previous.size(); ++i) {
      GameCell* cell = union_[i];
      if (!cell || !previous[i]) continue;
      const float dx = static_cast<float>((cell->posX() - previous[i]->x) * 64);
      const float dy = static_cast<float>((cell->posY() - previous[i]->y) * 64);
      if (dx == 0 && dy == 0) continue;
      if (motion) carry(motion->viewOf(cell), dx, dy, duration);
      if (swapblocks)
        if (const auto* list = swapblocks->getListView(cell))
          for (const auto& entry : *list) carry(entry.view.get(), dx, dy, duration);
    }
  }
  // The level may end first: the board view is only reached while it lives.
  std::weak_ptr<graphics::FieldWrapper> board =
      factory->fieldWrapper ? factory->fieldWrapper->sharedFromThis<graphics::FieldWrapper>() : nullptr;
  std::weak_ptr<graphics::layers::SwapblockLayer> walls =
      swapblocks ? swapblocks->sharedFromThis<graphics::layers::SwapblockLayer>() : nullptr;
  Delayed::call0(duration, Delayed::Callback0::lambda([board, walls] {
                   if (auto live = board.lock()) {
                     if (game::FieldTable* table = live->_table)
                       for (int x = 0; x < table->width(); ++x)
                         for (int y = 0; y < table->height(); ++y)
                           if (GameCell* cell = table->getCell(x, y)) live->updateCell(cell);
                   }
                   if (auto live = walls.lock()) live->updateCells();
                 }));
}

}  // namespace vantrel::game::timeline::actions::view
