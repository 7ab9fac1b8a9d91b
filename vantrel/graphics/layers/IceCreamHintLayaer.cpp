#include "vantrel/graphics/layers/IceCreamHintLayaer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

IceCreamHintLayaer::IceCreamHintLayaer() = default;
IceCreamHintLayaer::~IceCreamHintLayaer() = default;

INJECT_EXTERNAL_CLASS(IceCreamHintLayaer, "com.tramlo.vantrel.graphics.layers.IceCreamHintLayaer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
