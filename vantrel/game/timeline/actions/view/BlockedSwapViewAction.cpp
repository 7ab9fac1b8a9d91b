#include "vantrel/game/timeline/actions/view/BlockedSwapViewAction.h"

#include <cmath>

#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/game/Direction.h"

namespace vantrel::game::timeline::actions::view {

BlockedSwapViewAction::BlockedSwapViewAction(std::shared_ptr<GameStone> stone, const Direction* direction) : _stone(std::move(stone)), _direction(direction) {}
BlockedSwapViewAction::~BlockedSwapViewAction() = default;

// A nudge of 10 units towards the blocked side and back.
void BlockedSwapViewAction::execute() {
  if (!hasViews() || !_stone || !_direction) return;
  const auto centre = centreOf(*_stone);
  // Along the direction's angle, so a diagonal nudges 10 units too.
  const float angle = std::atan2(static_cast<float>(_direction->y()), static_cast<float>(_direction->x()));
  const foundation::geom::Point nudge(centre.x + 10.f * std::cos(angle), centre.y + 10.f * std::sin(angle));
  moveStoneTwice(*_stone, centre, nudge, centre, NUDGE_TIME, true);
}

}  // namespace vantrel::game::timeline::actions::view
