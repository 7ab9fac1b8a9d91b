/*
 * Builds an untouchable layer under the LAYER_FIELD_LOLLIPOP name and registers it with the
 * injector, which can make one without any arguments.
 */
#include "vantrel/graphics/layers/BonusLollipopLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"

namespace vantrel::graphics::layers {

BonusLollipopLayer::BonusLollipopLayer() : lumen::display::BaseLayer(LayersSortOrder::LAYER_FIELD_LOLLIPOP) { touchable = false; }
BonusLollipopLayer::~BonusLollipopLayer() = default;

INJECT_EXTERNAL_CLASS(BonusLollipopLayer, "com.tramlo.vantrel.graphics.layers.BonusLollipopLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
