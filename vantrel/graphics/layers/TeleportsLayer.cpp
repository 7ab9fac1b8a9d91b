#include "vantrel/graphics/layers/TeleportsLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

TeleportsLayer::TeleportsLayer() = default;
TeleportsLayer::~TeleportsLayer() = default;

INJECT_EXTERNAL_CLASS(TeleportsLayer, "com.tramlo.vantrel.graphics.layers.TeleportsLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
