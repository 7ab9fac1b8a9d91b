#include "vantrel/graphics/fish/ClimbAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

ClimbAnimations::ClimbAnimations() = default;
ClimbAnimations::~ClimbAnimations() = default;

INJECT_EXTERNAL_CLASS(ClimbAnimations, "com.tramlo.vantrel.graphics.fish.ClimbAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
