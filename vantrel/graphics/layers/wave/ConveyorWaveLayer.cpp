/*
 * Passes one fixed name to the BaseCellLayer constructor, adds no behaviour of its own, and
 * registers the class, its base and its default constructor for injection.
 */
#include "vantrel/graphics/layers/wave/ConveyorWaveLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers::wave {

ConveyorWaveLayer::ConveyorWaveLayer() : BaseCellLayer("layer_field_stone_wave") {}
ConveyorWaveLayer::~ConveyorWaveLayer() = default;

INJECT_CLASS(ConveyorWaveLayer, "com.tramlo.vantrel.graphics.layers.wave.ConveyorWaveLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer", nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers::wave
