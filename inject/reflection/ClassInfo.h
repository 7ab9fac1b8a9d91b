#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace inject::reflection {

// The record of one class in the ClassRegistry: what reflection would tell
// about it. Records are made at static-init time by ClassBuilder (see
// ClassBuilder.h) and live for the whole run; a record is also the class
// handle, so it can travel inside a Value (a "Class" value).
class ClassInfo : public foundation::Object {
 public:
  enum class Kind { Builtin, Class, Interface };

  using Factory = std::function<foundation::ObjectPtr(const foundation::ValueArray&)>;
  using Setter = std::function<void(foundation::Object&, const foundation::Value&)>;
  using Invoker = std::function<foundation::Value(foundation::Object&, const foundation::ValueArray&)>;
  // Tests of the C++ type behind the record, made by ClassBuilder.
  using InstanceTest = bool (*)(const foundation::Object&);
  using PointerThrower = void (*)();
  using PointerCatcher = bool (*)(PointerThrower);

  ClassInfo(std::string name, std::string superclassName, std::optional<std::string> metadata, Kind kind);
  ~ClassInfo() override;

  // Dotted fully qualified name; never changes, never shared.
  const std::string& name() const { return _name; }
  // The mapping id of the class without an injection name: name + "|".
  const std::string& mappingId() const { return _mappingId; }
  // The last dotted segment of the name.
  std::string shortName() const;
  const std::string& superclassName() const { return _superclassName; }
  // The class it extends, or none. Throws InjectorError when the record
  // names a base class that is not registered.
  const ClassInfo* superclass() const;
  // The class's own injection metadata text, or null when it declares none.
  const std::string* metadata() const { return _metadata ? &*_metadata : nullptr; }
  Kind kind() const { return _kind; }
  bool isInterface() const { return _kind == Kind::Interface; }
  bool isBuiltin() const { return _kind == Kind::Builtin; }

  bool hasFactory() const { return static_cast<bool>(_factory); }
  // Number of constructor arguments the factory takes.
  int factoryArity() const { return _factoryArity; }
  // A new instance from 0 to 10 argument values; missing trailing arguments
  // take their defaults. Throws InjectorInterfaceConstructionError without a
  // factory (interfaces, abstract classes).
  foundation::ObjectPtr createInstance(const foundation::ValueArray& args) const;

  // Setter / invoker of this class or its nearest ancestor that has one; null
  // when none does.
  const Setter* findSetter(std::string_view field) const;
  const Invoker* findMethod(std::string_view method) const;
  // Declared argument count of a method of this record or an ancestor; -1
  // when unknown (custom invoker) or absent.
  int methodArity(std::string_view method) const;
  // Field names of this class and its ancestors, own ones first.
  std::vector<std::string> fieldNames() const;
  std::vector<std::string> methodNames() const;
  bool hasMember(std::string_view name) const;

  // Whether the value is an instance of this class or implements this
  // interface (builtins test the value's kind).
  bool isInstance(const foundation::Value& value) const;
  bool isInstance(const foundation::Object& object) const;
  // Whether `other` is this class or one it extends or implements (by the
  // C++ types behind the records).
  bool extendsOrImplements(const ClassInfo* other) const;

  // A Value holding this class handle.
  foundation::Value toValue() const;
  std::string className() const override { return "Class"; }
  std::string toString() const { return _name; }

  // Filled by ClassBuilder.
  void setFactory(int arity, Factory factory);
  void addSetter(std::string field, Setter setter);
  void addMethod(std::string method, int arity, Invoker invoker);
  void setTypeTests(InstanceTest test, PointerThrower thrower, PointerCatcher catcher);
  void setCppType(std::type_index type) { _cppType = type; }
  // Whether a required field of this class (or of a class that extends it)
  // must get an object: a mapping that gives none then fails the injection
  // like a missing one.
  bool requiresValues() const;
  void requireValues() { _requiresValues = true; }
  const std::optional<std::type_index>& cppType() const { return _cppType; }

  // Registry bookkeeping: metadata checked and decoded once per class. The
  // decoded text is shared and must not be changed.
  bool verified() const { return _verified; }
  void markVerified() const { _verified = true; }
  const foundation::Value& decodedMetadata() const { return _decoded; }
  void decodedMetadata(foundation::Value decoded) const { _decoded = std::move(decoded); }

 private:
  struct MethodEntry {
    std::string name;
    int arity;
    Invoker invoker;
  };

  std::string _name;
  std::string _mappingId;
  std::string _superclassName;
  std::optional<std::string> _metadata;
  Kind _kind;
  mutable const ClassInfo* _superclass = nullptr;
  mutable bool _superclassResolved = false;
  mutable bool _verified = false;
  mutable foundation::Value _decoded;
  Factory _factory;
  int _factoryArity = 0;
  std::vector<std::pair<std::string, Setter>> _setters;
  std::vector<MethodEntry> _methods;
  std::optional<std::type_index> _cppType;
  InstanceTest _instanceTest = nullptr;
  PointerThrower _thrower = nullptr;
  PointerCatcher _catcher = nullptr;
  bool _requiresValues = false;
};

}  // namespace inject::reflection

namespace inject {
// The class handle used throughout the injector.
using ClassRef = const reflection::ClassInfo*;
}  // namespace inject
