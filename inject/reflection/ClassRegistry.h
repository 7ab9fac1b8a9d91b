#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"

namespace inject::reflection {

// The table of classes by fully qualified name, standing in for run-time
// reflection. Filled at static-init time by ClassBuilder registrations;
// reached through instance() so that registration order across files does
// not matter.
class ClassRegistry {
 public:
  static ClassRegistry& instance();

  // The built-in types: any value, the growable array, a class handle,
  // numbers and text.
  static ClassRef dynamicClass();
  static ClassRef arrayClass();
  static ClassRef classClass();
  static ClassRef floatClass();
  static ClassRef intClass();
  static ClassRef stringClass();

  // Enters a record (for the C++ type, when given); a name or C++ type
  // registered twice is an InjectorError.
  ClassInfo& add(std::shared_ptr<ClassInfo> record, std::optional<std::type_index> type = std::nullopt);

  // The class of a fully qualified name, or none.
  ClassRef resolve(std::string_view name) const;
  // The class registered for a C++ type, or none.
  ClassRef byType(std::type_index type) const;
  // The class of a value (none for none and for values without a class:
  // maps, booleans); of an object, the record of its most derived C++ type.
  ClassRef classOf(const foundation::Value& value) const;
  ClassRef classOf(const foundation::Object& object) const;

  static const std::string& className(ClassRef type);
  static ClassRef superclass(ClassRef type);
  static const std::string* metadataText(ClassRef type);
  static foundation::ObjectPtr createInstance(ClassRef type, const foundation::ValueArray& args);
  // By the object's own class; an unknown field is an InjectorError.
  void setField(foundation::Object& object, std::string_view field, const foundation::Value& value) const;
  // The method of that name of the object's class (nearest override), or null.
  const ClassInfo::Invoker* methodByName(const foundation::Object& object, std::string_view method) const;
  // Calls it; an unknown method is an InjectorError.
  foundation::Value callMethod(foundation::Object& object, std::string_view method,
                               const foundation::ValueArray& args = {}) const;
  bool isInstance(const foundation::Value& value, ClassRef type) const;
  std::vector<std::string> instanceFieldNames(ClassRef type) const;
  std::vector<std::string> instanceFieldNames(const foundation::Object& object) const;
  bool hasMember(const foundation::Object& object, std::string_view name) const;

  // Checks a record against its metadata text: the base class resolves and
  // is a C++ base, the text is a JSON object, every field and method it
  // names is provided, and the constructor list matches the factory. Throws
  // InjectorError with the problem; done once per class (also on first use
  // by the injector).
  void verify(ClassRef type) const;
  // Verifies every registered class; throws one InjectorError listing every
  // problem found.
  void verifyAll() const;
  // Every registered class, by name.
  std::vector<ClassRef> all() const;

 private:
  ClassRegistry();
  void addBuiltins();
  // Problems of one record, empty when it is sound.
  std::vector<std::string> problemsOf(ClassRef type) const;

  std::unordered_map<std::string, std::shared_ptr<ClassInfo>> _byName;
  std::unordered_map<std::type_index, ClassInfo*> _byType;
  std::vector<ClassInfo*> _order;
  ClassRef _dynamic = nullptr;
  ClassRef _array = nullptr;
  ClassRef _class = nullptr;
  ClassRef _float = nullptr;
  ClassRef _int = nullptr;
  ClassRef _string = nullptr;
};

}  // namespace inject::reflection
