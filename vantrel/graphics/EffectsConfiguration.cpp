#include "vantrel/graphics/EffectsConfiguration.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

EffectsConfiguration::EffectsConfiguration() = default;
EffectsConfiguration::~EffectsConfiguration() = default;

INJECT_EXTERNAL_CLASS(EffectsConfiguration, "com.tramlo.vantrel.graphics.EffectsConfiguration", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
