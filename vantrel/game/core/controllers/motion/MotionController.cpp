#include "vantrel/game/core/controllers/motion/MotionController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::motion {

MotionController::MotionController() = default;
MotionController::~MotionController() = default;

INJECT_EXTERNAL_CLASS(MotionController, "com.tramlo.vantrel.game.core.controllers.motion.MotionController", nullptr,
                      nullptr)
    .ctor<>();

}  // namespace vantrel::game::core::controllers::motion
