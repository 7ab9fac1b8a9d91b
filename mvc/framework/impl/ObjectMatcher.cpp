/*
 * Accepts an item exactly when ClassMatcher::asClass finds no class handle in it.
 */
#include "mvc/framework/impl/ObjectMatcher.h"

#include "mvc/framework/impl/ClassMatcher.h"

namespace mvc::framework::impl {

bool ObjectMatcher::matches(const foundation::Value& item) const { return ClassMatcher::asClass(item) == nullptr; }

}  // namespace mvc::framework::impl
