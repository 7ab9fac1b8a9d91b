#include "vantrel/graphics/fish/RuneAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

RuneAnimations::RuneAnimations() = default;
RuneAnimations::~RuneAnimations() = default;

INJECT_EXTERNAL_CLASS(RuneAnimations, "com.tramlo.vantrel.graphics.fish.RuneAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
