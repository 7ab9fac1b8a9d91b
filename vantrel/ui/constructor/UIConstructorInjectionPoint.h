#pragma once
#include <string>

#include "foundation/Object.h"
#include "inject/reflection/ClassInfo.h"

namespace vantrel::ui::constructor {

// One binding: the field to set and the class to build for the layer.
class UIConstructorInjectionPoint : public foundation::Object {
 public:
  UIConstructorInjectionPoint(std::string field, inject::ClassRef customClass)
      : field(std::move(field)), customClass(customClass) {}

  std::string field;
  inject::ClassRef customClass = nullptr;
};

}  // namespace vantrel::ui::constructor
