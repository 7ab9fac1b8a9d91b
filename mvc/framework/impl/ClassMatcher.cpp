#include "mvc/framework/impl/ClassMatcher.h"

namespace mvc::framework::impl {

bool ClassMatcher::matches(const foundation::Value& item) const { return asClass(item) != nullptr; }

inject::ClassRef ClassMatcher::asClass(const foundation::Value& item) {
  if (!item.isObject()) return nullptr;
  return dynamic_cast<const inject::reflection::ClassInfo*>(item.asObject().get());
}

}  // namespace mvc::framework::impl
