/*
 * Registers the cells layer with the injector as a subclass of the engine's layer; its one change
 * in behaviour is the empty override in the header.
 */
#include "pollek/graphics/layers/PollekCellsLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::graphics::layers {

PollekCellsLayer::PollekCellsLayer() = default;
PollekCellsLayer::~PollekCellsLayer() = default;

INJECT_EXTERNAL_CLASS(PollekCellsLayer, "com.tramlo.pollek.graphics.layers.PollekCellsLayer",
                      "com.tramlo.vantrel.graphics.layers.CellsLayer", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::layers
