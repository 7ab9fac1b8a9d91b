/*
 * Gives static access to class-level operations of ClassRegistry: creating instances, reading
 * class names and testing for fields. The only state is a name cache inside replaceClassName,
 * which fills on demand and is never emptied.
 */
#include "inject/utils/CallProxy.h"

#include <algorithm>
#include <unordered_map>

#include "inject/reflection/ClassRegistry.h"

namespace inject::utils {

foundation::ObjectPtr CallProxy::createInstance(ClassRef type, const foundation::ValueArray& args) {
  return reflection::ClassRegistry::createInstance(type, args);
}

// The registry is asked for the name only on a class's first call. An unordered_map keeps
// references to its elements valid when it grows, so the returned reference stays good as more
// classes are added.
const std::string& CallProxy::replaceClassName(ClassRef type) {
  static std::unordered_map<ClassRef, std::string> classNameCache;
  auto it = classNameCache.find(type);
  if (it == classNameCache.end()) it = classNameCache.emplace(type, reflection::ClassRegistry::className(type)).first;
  return it->second;
}

std::string CallProxy::getClassName(ClassRef type) { return reflection::ClassRegistry::className(type); }

bool CallProxy::hasField(const foundation::Value& value, std::string_view name) {
  // A plain record's fields are its keys.
  if (value.isMap()) return value.has(name);
  // Values that are neither maps nor objects, such as numbers, have no fields to look up.
  if (!value.isObject()) return false;
  const foundation::ObjectPtr object = value.asObject();
  // A class is itself an object, so this test must come before the member lookup. Otherwise the
  // lookup would search the members of the class object instead of the fields its instances have.
  if (auto* type = dynamic_cast<const reflection::ClassInfo*>(object.get())) {
    auto names = type->fieldNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  return reflection::ClassRegistry::instance().hasMember(*object, name);
}

}  // namespace inject::utils
