/*
 * Builds the name of a target for error messages.
 */
#include "inject/typedescriptions/TextForm.h"

#include "inject/reflection/ClassRegistry.h"

namespace inject::typedescriptions {

std::string textForm(const foundation::Object& target) {
  // Constructor injection passes the class handle itself as target, so it must be recognized
  // before the instance form is built.
  if (auto* info = dynamic_cast<const reflection::ClassInfo*>(&target)) return info->name();
  ClassRef type = reflection::ClassRegistry::instance().classOf(target);
  return "[object " + (type ? type->shortName() : target.className()) + "]";
}

}  // namespace inject::typedescriptions
