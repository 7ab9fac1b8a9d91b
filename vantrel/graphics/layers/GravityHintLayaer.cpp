#include "vantrel/graphics/layers/GravityHintLayaer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

GravityHintLayaer::GravityHintLayaer() = default;
GravityHintLayaer::~GravityHintLayaer() = default;

INJECT_EXTERNAL_CLASS(GravityHintLayaer, "com.tramlo.vantrel.graphics.layers.GravityHintLayaer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
