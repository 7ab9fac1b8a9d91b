#include "vantrel/graphics/ExploderView.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

ExploderView::ExploderView() = default;
ExploderView::~ExploderView() = default;

INJECT_EXTERNAL_CLASS(ExploderView, "com.tramlo.vantrel.graphics.ExploderView", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
