#include "vantrel/game/timeline/actions/view/CombineStoneAction.h"

#include "vantrel/game/Explosion.h"

namespace vantrel::game::timeline::actions::view {

CombineStoneAction::CombineStoneAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
CombineStoneAction::~CombineStoneAction() = default;

}  // namespace vantrel::game::timeline::actions::view
