#include "vantrel/graphics/fish/MirrrorAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

MirrrorAnimations::MirrrorAnimations() = default;
MirrrorAnimations::~MirrrorAnimations() = default;

INJECT_EXTERNAL_CLASS(MirrrorAnimations, "com.tramlo.vantrel.graphics.fish.MirrrorAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
