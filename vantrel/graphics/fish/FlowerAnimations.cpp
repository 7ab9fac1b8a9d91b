#include "vantrel/graphics/fish/FlowerAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

FlowerAnimations::FlowerAnimations() = default;
FlowerAnimations::~FlowerAnimations() = default;

INJECT_EXTERNAL_CLASS(FlowerAnimations, "com.tramlo.vantrel.graphics.fish.FlowerAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
