#include "vantrel/graphics/FieldGlow.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

FieldGlow::FieldGlow() = default;
FieldGlow::~FieldGlow() = default;

INJECT_EXTERNAL_CLASS(FieldGlow, "com.tramlo.vantrel.graphics.FieldGlow", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
