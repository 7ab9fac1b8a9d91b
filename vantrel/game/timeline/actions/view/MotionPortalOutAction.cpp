#include "vantrel/game/timeline/actions/view/MotionPortalOutAction.h"

#include "vantrel/graphics/layers/MotionLayer.h"

#include <vector>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/MOTION_PORTAL_IN.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions::view {

MotionPortalOutAction::MotionPortalOutAction(std::shared_ptr<GameStone> motionStone,
                                             std::shared_ptr<GameStone> nextStone, foundation::geom::Point margin,
                                             GameField* field)
    : _motionStone(std::move(motionStone)), _nextStone(std::move(nextStone)), _margin(margin), _field(field) {}
MotionPortalOutAction::~MotionPortalOutAction() = default;

void MotionPortalOutAction::execute() {
  if (!_field || !factory || !factory->motionController) return;
  GameCell* cell = _field->getCell(_motionStone->posX(), _motionStone->posY());
  GameCell* exit = factory->motionController->cellParent(cell);
  if (!exit || !exit->motionData) return;
  // The exit plays its effect for the stone it lets out (when the board has views).
  if (factory->motionLayer) factory->motionLayer->portalEffect(exit);
  selector::cells::MOTION_PORTAL_IN entries(exit->motionData->id);
  std::vector<GameCell*> found;
  _field->table()->selectCells(&entries, selector::SelectType::ALL_FIELD, nullptr, found);
  for (GameCell* entry : found) entry->motionData->lockPortalIn = false;
}

}  // namespace vantrel::game::timeline::actions::view
