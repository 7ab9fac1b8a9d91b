#include "vantrel/graphics/fish/WaterAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

WaterAnimations::WaterAnimations() = default;
WaterAnimations::~WaterAnimations() = default;

INJECT_EXTERNAL_CLASS(WaterAnimations, "com.tramlo.vantrel.graphics.fish.WaterAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
