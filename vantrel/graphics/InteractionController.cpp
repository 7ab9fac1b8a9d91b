#include "vantrel/graphics/InteractionController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

InteractionController::InteractionController() = default;
InteractionController::~InteractionController() = default;

INJECT_EXTERNAL_CLASS(InteractionController, "com.tramlo.vantrel.graphics.InteractionController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
