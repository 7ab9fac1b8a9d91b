#include "vantrel/graphics/fish/SwirlAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

SwirlAnimations::SwirlAnimations() = default;
SwirlAnimations::~SwirlAnimations() = default;

INJECT_EXTERNAL_CLASS(SwirlAnimations, "com.tramlo.vantrel.graphics.fish.SwirlAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
