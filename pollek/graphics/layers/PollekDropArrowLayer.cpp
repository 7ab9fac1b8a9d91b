/*
 * Registers a drop arrow layer that draws nothing. Both update methods are empty and the header's
 * query answers false, so the three agree that there is nothing to show.
 */
#include "pollek/graphics/layers/PollekDropArrowLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::graphics::layers {

PollekDropArrowLayer::PollekDropArrowLayer() = default;
PollekDropArrowLayer::~PollekDropArrowLayer() = default;

// Empty on purpose: calling the engine's version from here would bring the arrows back.
void PollekDropArrowLayer::updateCellGraphics(vantrel::game::GameCell*) {}
void PollekDropArrowLayer::updateVisibility(int, int, bool, float) {}

INJECT_EXTERNAL_CLASS(PollekDropArrowLayer, "com.tramlo.pollek.graphics.layers.PollekDropArrowLayer",
                      "com.tramlo.vantrel.graphics.layers.DropArrowLayer", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::layers
