#include "vantrel/graphics/FieldItemsVisibilityController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

FieldItemsVisibilityController::FieldItemsVisibilityController() = default;
FieldItemsVisibilityController::~FieldItemsVisibilityController() = default;

INJECT_EXTERNAL_CLASS(FieldItemsVisibilityController, "com.tramlo.vantrel.graphics.FieldItemsVisibilityController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
