/*
 * Shows a motion stone coming out of a portal's exit and unlocks the entry paired with it. execute
 * first snaps the views of both stones to their cells, then puts the motion stone's view at the
 * exit's centre plus the margin, sets its level and plays the exit's effect. Last it clears the
 * lock on the entry that getPortalIn finds through the shared motion id. The steps on screen are
 * skipped where a view or layer is absent, while the unlocking needs only the cells.
 */
#include "vantrel/game/timeline/actions/view/MotionPortalOutAction.h"

#include <vector>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/MOTION_PORTAL_IN.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/MotionLayer.h"

namespace vantrel::game::timeline::actions::view {

MotionPortalOutAction::MotionPortalOutAction(std::shared_ptr<GameStone> motionStone,
                                             std::shared_ptr<GameStone> nextStone, foundation::geom::Point margin,
                                             GameField* field)
    : _motionStone(std::move(motionStone)), _nextStone(std::move(nextStone)), _margin(margin), _field(field) {}
MotionPortalOutAction::~MotionPortalOutAction() = default;

namespace {
// A kept list: an exit is looked for at each move through a portal.
std::vector<GameCell*>& entriesFound() {
  // One list per thread, shared by the actions running on it, so a search must not keep its result
  // here past its own end.
  thread_local std::vector<GameCell*> found;
  return found;
}
}  // namespace

// Only ever grows the list, and only that of the calling thread, so it has to be called on the
// thread that plays the moves.
void MotionPortalOutAction::keepRoom(std::size_t cells) {
  if (entriesFound().capacity() < cells) entriesFound().reserve(cells);
}

GameCell* MotionPortalOutAction::getPortalIn(const GameCell* portalOut) const {
  if (!_field || !portalOut || !portalOut->motionData) return nullptr;
  selector::cells::MOTION_PORTAL_IN entries(portalOut->motionData->id);
  std::vector<GameCell*>& found = entriesFound();
  found.clear();
  _field->table()->selectCells(&entries, selector::SelectType::ALL_FIELD, nullptr, found);
  GameCell* entry = found.empty() ? nullptr : found.back();
  // Emptied again so that no cell pointers outlive the search in the thread's list; the room stays
  // for the next one.
  found.clear();
  return entry;
}

void MotionPortalOutAction::execute() {
  if (!_field || !factory || !factory->motionController || !_motionStone) return;
  graphics::StoneWrapper* view = stoneViewOf(factory, _motionStone.get());
  // Both views jump to their cells first (now: filed, the jump would come
  // after the placing below); the motion stone's then rises from the exit.
  if (view && stoneViewOf(factory, _nextStone.get())) {
    auto jump = factory->init(std::make_shared<RegularSwapViewAction>(_motionStone, _nextStone, 0.0f));
    jump->execute();
  }
  GameCell* cell = _field->getCell(_motionStone->posX(), _motionStone->posY());
  // The stone's own cell is not the exit: the motion controller gives the exit as that cell's
  // parent.
  GameCell* exit = factory->motionController->cellParent(cell);
  if (view && exit && factory->motionLayer) {
    // When the layer has no centre for the exit, the view stays where the jump left it.
    if (const auto centre = factory->motionLayer->getCenterView(exit)) {
      view->currentAnimator(nullptr);
      view->x(centre->x + _margin.x);
      view->y(centre->y + _margin.y);
    }
  }
  if (view && view->view()) view->view()->setLevel(_motionStone->getLevel());
  if (exit && factory->motionLayer) factory->motionLayer->portalEffect(exit);
  // getPortalIn answers a null exit with null, so a stone whose cell has no parent unlocks
  // nothing.
  if (GameCell* entry = getPortalIn(exit)) entry->motionData->lockPortalIn = false;
}

bool MotionPortalOutAction::lockCycle() const { return locksCycleInMode(factory); }

}  // namespace vantrel::game::timeline::actions::view
