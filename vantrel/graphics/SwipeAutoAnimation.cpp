#include "vantrel/graphics/SwipeAutoAnimation.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

SwipeAutoAnimation::SwipeAutoAnimation() = default;
SwipeAutoAnimation::~SwipeAutoAnimation() = default;

INJECT_EXTERNAL_CLASS(SwipeAutoAnimation, "com.tramlo.vantrel.graphics.SwipeAutoAnimation", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
