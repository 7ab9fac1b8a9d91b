/*
 * Names the layer and turns its touch handling off on construction, and registers the class with a
 * default constructor and its initialize method for injection.
 */
#include "vantrel/graphics/layers/UpPanelLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

UpPanelLayer::UpPanelLayer() : lumen::display::BaseLayer("layer_field_up_panel") { touchable = false; }
UpPanelLayer::~UpPanelLayer() = default;

INJECT_CLASS(UpPanelLayer, "com.tramlo.vantrel.graphics.layers.UpPanelLayer", nullptr,
             R"({"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("initialize", &UpPanelLayer::initialize);

}  // namespace vantrel::graphics::layers
