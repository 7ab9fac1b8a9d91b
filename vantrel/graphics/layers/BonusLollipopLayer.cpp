#include "vantrel/graphics/layers/BonusLollipopLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

BonusLollipopLayer::BonusLollipopLayer() = default;
BonusLollipopLayer::~BonusLollipopLayer() = default;

INJECT_EXTERNAL_CLASS(BonusLollipopLayer, "com.tramlo.vantrel.graphics.layers.BonusLollipopLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
