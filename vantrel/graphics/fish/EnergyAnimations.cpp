#include "vantrel/graphics/fish/EnergyAnimations.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::fish {

EnergyAnimations::EnergyAnimations() = default;
EnergyAnimations::~EnergyAnimations() = default;

INJECT_EXTERNAL_CLASS(EnergyAnimations, "com.tramlo.vantrel.graphics.fish.EnergyAnimations", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::fish
