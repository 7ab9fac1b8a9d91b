#include "vantrel/game/timeline/actions/view/ExplodeCellsViewAction.h"

#include "vantrel/game/Explosion.h"

namespace vantrel::game::timeline::actions::view {

ExplodeCellsViewAction::ExplodeCellsViewAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ExplodeCellsViewAction::~ExplodeCellsViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
