#include "vantrel/graphics/layers/PuddleLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

PuddleLayer::PuddleLayer() = default;
PuddleLayer::~PuddleLayer() = default;

INJECT_EXTERNAL_CLASS(PuddleLayer, "com.tramlo.vantrel.graphics.layers.PuddleLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
