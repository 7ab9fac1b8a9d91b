#include "vantrel/tutorial/MechanicsPreviewHelper.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::tutorial {

MechanicsPreviewHelper::MechanicsPreviewHelper() = default;
MechanicsPreviewHelper::~MechanicsPreviewHelper() = default;

INJECT_EXTERNAL_CLASS(MechanicsPreviewHelper, "com.tramlo.vantrel.tutorial.MechanicsPreviewHelper", nullptr, nullptr).ctor<>();

}  // namespace vantrel::tutorial
