#include "vantrel/graphics/fish/ColorAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

ColorAnimations::ColorAnimations() = default;
ColorAnimations::~ColorAnimations() = default;

INJECT_EXTERNAL_CLASS(ColorAnimations, "com.tramlo.vantrel.graphics.fish.ColorAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
