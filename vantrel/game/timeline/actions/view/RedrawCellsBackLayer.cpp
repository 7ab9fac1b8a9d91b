/*
 * Asks the board view to redraw its cell background and, as long as the answer is 1, books the
 * same question again through Delayed; any other answer ends the chain.
 */
#include "vantrel/game/timeline/actions/view/RedrawCellsBackLayer.h"

#include "display/game/Delayed.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace vantrel::game::timeline::actions::view {

RedrawCellsBackLayer::RedrawCellsBackLayer() = default;
RedrawCellsBackLayer::~RedrawCellsBackLayer() = default;

void RedrawCellsBackLayer::execute() {
  if (factory && factory->fieldWrapper) tryRedraw(factory->fieldWrapper->weak_from_this());
}

// 0: nothing changed (or the board is gone); 1: changed too recently, ask
// again; 2: redrawn.
void RedrawCellsBackLayer::tryRedraw(const std::weak_ptr<foundation::Object>& board) {
  // Only a weak reference passes from ask to ask, so a waiting retry does not keep the board
  // alive; once it is gone the lock gives null.
  auto wrapper = std::dynamic_pointer_cast<graphics::FieldWrapper>(board.lock());
  if (!wrapper || wrapper->redrawBackIfChanged() != 1) return;
  Delayed::call0(RETRY_DELAY, Delayed::Callback0::lambda([board] { tryRedraw(board); }));
}

}  // namespace vantrel::game::timeline::actions::view
