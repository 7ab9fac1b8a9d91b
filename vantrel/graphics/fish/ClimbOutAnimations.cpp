#include "vantrel/graphics/fish/ClimbOutAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

ClimbOutAnimations::ClimbOutAnimations() = default;
ClimbOutAnimations::~ClimbOutAnimations() = default;

INJECT_EXTERNAL_CLASS(ClimbOutAnimations, "com.tramlo.vantrel.graphics.fish.ClimbOutAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
