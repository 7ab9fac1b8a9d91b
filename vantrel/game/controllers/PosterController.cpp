#include "vantrel/game/controllers/PosterController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/data/Poster.h"

namespace vantrel::game::controllers {

PosterController::PosterController() = default;
PosterController::~PosterController() = default;

INJECT_EXTERNAL_CLASS(PosterController, "com.tramlo.vantrel.game.controllers.PosterController", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::controllers
