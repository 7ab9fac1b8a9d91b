/*
 * Plays a motion stone's entry into a portal. The distance from the step's current cell to a point
 * on the portal's edge, times a fixed time per unit, gives the length, and execute times
 * everything by it: the pushed-out stone starts its slide from that edge at once, the portal's
 * effect is due when the slide ends, and the MotionPortalEffectAction that carries the passage on
 * is filed slightly later.
 */
#include "vantrel/game/timeline/actions/view/MotionPortalInAction.h"

#include <cmath>

#include "display/game/Delayed.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/MotionPortalEffectAction.h"
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/layers/MotionLayer.h"

namespace vantrel::game::timeline::actions::view {

using foundation::geom::Point;

namespace {
Point centreOf(int x, int y) { return {static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32)}; }
}  // namespace

MotionPortalInAction::MotionPortalInAction(std::shared_ptr<core::controllers::motion::MotionMove> move,
                                           std::shared_ptr<stonesComponents::MotionSwap> swap,
                                           std::shared_ptr<GameStone> motionStone, std::shared_ptr<GameStone> nextStone,
                                           Point margin)
    : _motionMove(std::move(move)), _motionSwap(std::move(swap)), _motionStone(std::move(motionStone)),
      _nextStone(std::move(nextStone)), _margin(margin) {}
MotionPortalInAction::~MotionPortalInAction() = default;

// Without a swap or a current cell the result is a default Point, and getDistance then measures
// from that.
Point MotionPortalInAction::wrapperPoint() const {
  const GameCell* current = _motionSwap ? _motionSwap->getCurrentCell() : nullptr;
  return current ? centreOf(current->posX(), current->posY()) : Point();
}

// The stone's position is read on each call, so the point, and the duration that follows from it,
// change if the stone has moved in between. Without a motion stone only the margin is left.
Point MotionPortalInAction::inPoint() const {
  if (!_motionStone) return _margin;
  Point at = centreOf(_motionStone->posX(), _motionStone->posY());
  // The motion move itself is made without the level's factory.
  const GameField* field = _motionMove ? _motionMove->field : nullptr;
  // The factory is asked first and the motion move's field stands in when that gives no cell. The
  // bounds are checked before the field is read.
  const GameCell* portal = cellAt(factory, _motionStone->posX(), _motionStone->posY());
  if (!portal && field && _motionStone->posX() >= 0 && _motionStone->posY() >= 0 &&
      _motionStone->posX() < field->width() && _motionStone->posY() < field->height())
    portal = field->getCell(_motionStone->posX(), _motionStone->posY());
  // The pivot picks the side of the cell, half a cell being 32 units. For a stone at column 3, row
  // 2 the centre is (224, 160), and a pivot of (1, 0) moves the point to (256, 160), the right
  // edge.
  if (portal && portal->motionData && portal->motionData->portalPivot) {
    at.x += 32.0f * static_cast<float>(portal->motionData->portalPivot->x());
    at.y += 32.0f * static_cast<float>(portal->motionData->portalPivot->y());
  }
  return {at.x + _margin.x, at.y + _margin.y};
}

float MotionPortalInAction::getDistance() const {
  const Point from = wrapperPoint(), to = inPoint();
  return static_cast<float>(std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y)));
}

// From a cell's centre to the near edge of its neighbour is 32 units, or 0.15 s; to the
// neighbour's far edge it is 96 units, or 0.45 s.
float MotionPortalInAction::getDuration() const { return getDistance() * SECONDS_PER_UNIT; }

void MotionPortalInAction::execute() {
  if (!factory || !factory->timeline) return;
  const float duration = getDuration();
  // The slide ends at the centre of the pushed-out stone's own position, so the model must already
  // have moved it to the cell it is to take.
  if (_nextStone && _nextStone->stoneType() != StoneType::EMPTY)
    factory->timeline->addAction(
        foundation::memory::makeRecycled<MoveStoneSwapActionView>(_nextStone, inPoint(),
                                                  centreOf(_nextStone->posX(), _nextStone->posY()), duration),
        0);
  // The level may end first: its motion layer is only reached while it
  // lives, and the portal is the one the stone stands on now.
  if (factory->motionLayer && _motionStone) {
    // The callback captures the layer and the cell but not this action, so it does not depend on
    // the action still being alive when the delay is over.
    std::weak_ptr<foundation::Object> layer = factory->motionLayer->weak_from_this();
    GameCell* portal = cellAt(factory, _motionStone->posX(), _motionStone->posY());
    Delayed::call0(duration, Delayed::Callback0::lambda([layer, portal] {
      if (auto live = std::static_pointer_cast<graphics::layers::MotionLayer>(layer.lock()); live && portal)
        live->portalEffect(portal);
    }));
  }
  // Filed whether or not there is a next stone or a motion layer, because the passage goes on from
  // it. With a slide of 0.15 s the effect is due at 0.15 s and this action at 0.2 s.
  factory->timeline->addAction(
      foundation::memory::makeRecycled<MotionPortalEffectAction>(_motionMove, _motionStone, portalEffectDuration()), duration + 0.05f);
}

// Plays at once the effect that execute puts off until the slide has ended.
void MotionPortalInAction::portalEffect() {
  if (!factory || !factory->motionLayer || !_motionStone) return;
  if (GameCell* portal = cellAt(factory, _motionStone->posX(), _motionStone->posY()))
    factory->motionLayer->portalEffect(portal);
}

bool MotionPortalInAction::lockCycle() const { return locksCycleInMode(factory); }

}  // namespace vantrel::game::timeline::actions::view
