#include "vantrel/graphics/SwipeViewController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

SwipeViewController::SwipeViewController() = default;
SwipeViewController::~SwipeViewController() = default;

INJECT_EXTERNAL_CLASS(SwipeViewController, "com.tramlo.vantrel.graphics.SwipeViewController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
