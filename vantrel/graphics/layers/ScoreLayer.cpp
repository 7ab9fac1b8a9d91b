#include "vantrel/graphics/layers/ScoreLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

ScoreLayer::ScoreLayer() = default;
ScoreLayer::~ScoreLayer() = default;

INJECT_EXTERNAL_CLASS(ScoreLayer, "com.tramlo.vantrel.graphics.layers.ScoreLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
