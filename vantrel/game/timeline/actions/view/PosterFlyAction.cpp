#include "vantrel/game/timeline/actions/view/PosterFlyAction.h"

#include "vantrel/game/data/Poster.h"

namespace vantrel::game::timeline::actions::view {

PosterFlyAction::PosterFlyAction(std::shared_ptr<data::Poster> poster) : _poster(std::move(poster)) {}
PosterFlyAction::~PosterFlyAction() = default;

}  // namespace vantrel::game::timeline::actions::view
