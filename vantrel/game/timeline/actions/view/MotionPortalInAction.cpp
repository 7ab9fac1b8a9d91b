#include "vantrel/game/timeline/actions/view/MotionPortalInAction.h"

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/MotionPortalEffectAction.h"
#include "vantrel/graphics/layers/MotionLayer.h"

namespace vantrel::game::timeline::actions::view {

MotionPortalInAction::MotionPortalInAction(std::shared_ptr<core::controllers::motion::MotionMove> move,
                                           std::shared_ptr<stonesComponents::MotionSwap> swap,
                                           std::shared_ptr<GameStone> motionStone, std::shared_ptr<GameStone> nextStone,
                                           foundation::geom::Point margin)
    : _move(std::move(move)), _swap(std::move(swap)), _motionStone(std::move(motionStone)),
      _nextStone(std::move(nextStone)), _margin(margin) {}
MotionPortalInAction::~MotionPortalInAction() = default;

void MotionPortalInAction::execute() {
  // The entrance plays its effect for the stone it takes in (when the board has views).
  if (factory->motionLayer && factory->field && _motionStone)
    factory->motionLayer->portalEffect(factory->field->getCell(_motionStone->posX(), _motionStone->posY()));
  factory->timeline->addAction(std::make_shared<MotionPortalEffectAction>(_move, _motionStone, 1.75f),
                               TRAVEL_TIME + 0.05f);
}

}  // namespace vantrel::game::timeline::actions::view
