#include "vantrel/graphics/FieldWrapper.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

FieldWrapper::FieldWrapper() = default;
FieldWrapper::~FieldWrapper() = default;

INJECT_EXTERNAL_CLASS(FieldWrapper, "com.tramlo.vantrel.graphics.FieldWrapper", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
