#include "vantrel/graphics/fish/SquareAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

SquareAnimations::SquareAnimations() = default;
SquareAnimations::~SquareAnimations() = default;

INJECT_EXTERNAL_CLASS(SquareAnimations, "com.tramlo.vantrel.graphics.fish.SquareAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
