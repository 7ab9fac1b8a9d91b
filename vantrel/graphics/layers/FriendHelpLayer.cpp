#include "vantrel/graphics/layers/FriendHelpLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

FriendHelpLayer::FriendHelpLayer() = default;
FriendHelpLayer::~FriendHelpLayer() = default;

INJECT_EXTERNAL_CLASS(FriendHelpLayer, "com.tramlo.vantrel.graphics.layers.FriendHelpLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
