#include "vantrel/graphics/fish/MarkAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

MarkAnimations::MarkAnimations() = default;
MarkAnimations::~MarkAnimations() = default;

INJECT_EXTERNAL_CLASS(MarkAnimations, "com.tramlo.vantrel.graphics.fish.MarkAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
