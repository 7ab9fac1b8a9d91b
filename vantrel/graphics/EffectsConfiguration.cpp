#include "vantrel/graphics/EffectsConfiguration.h"

namespace vantrel::graphics {

EffectsConfiguration::EffectsConfiguration() = default;
EffectsConfiguration::~EffectsConfiguration() = default;

}  // namespace vantrel::graphics
