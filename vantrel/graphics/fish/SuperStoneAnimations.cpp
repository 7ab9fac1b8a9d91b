#include "vantrel/graphics/fish/SuperStoneAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

SuperStoneAnimations::SuperStoneAnimations() = default;
SuperStoneAnimations::~SuperStoneAnimations() = default;

INJECT_EXTERNAL_CLASS(SuperStoneAnimations, "com.tramlo.vantrel.graphics.fish.SuperStoneAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
