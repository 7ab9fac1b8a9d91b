#include "vantrel/graphics/CraftAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

CraftAnimations::CraftAnimations() = default;
CraftAnimations::~CraftAnimations() = default;

INJECT_EXTERNAL_CLASS(CraftAnimations, "com.tramlo.vantrel.graphics.CraftAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
