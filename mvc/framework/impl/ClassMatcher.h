#pragma once
#include "inject/reflection/ClassInfo.h"
#include "mvc/framework/api/IMatcher.h"

namespace mvc::framework::impl {

// Matches class handles.
class ClassMatcher : public api::IMatcher {
 public:
  bool matches(const foundation::Value& item) const override;

  // The class an item holds, or none when it holds no class handle.
  static inject::ClassRef asClass(const foundation::Value& item);
};

}  // namespace mvc::framework::impl
