#include "vantrel/graphics/fish/IceCreamAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

IceCreamAnimations::IceCreamAnimations() = default;
IceCreamAnimations::~IceCreamAnimations() = default;

INJECT_EXTERNAL_CLASS(IceCreamAnimations, "com.tramlo.vantrel.graphics.fish.IceCreamAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
