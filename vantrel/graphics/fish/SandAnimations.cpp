#include "vantrel/graphics/fish/SandAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

SandAnimations::SandAnimations() = default;
SandAnimations::~SandAnimations() = default;

INJECT_EXTERNAL_CLASS(SandAnimations, "com.tramlo.vantrel.graphics.fish.SandAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
