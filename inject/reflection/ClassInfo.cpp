/*
 * Answers questions about one registered class and the classes above it. A record stores its own
 * setters, methods and flags, and lookups walk from it through superclass() to the farthest
 * ancestor, so the nearest entry wins. The link to the base is a name that the registry turns into
 * a record on first use. The builder calls must come before lookups hand out pointers, because
 * those point into the record's own vectors.
 */
#include "inject/reflection/ClassInfo.h"

#include <algorithm>

#include "inject/errors/InjectorError.h"
#include "inject/errors/InjectorInterfaceConstructionError.h"
#include "inject/reflection/ClassRegistry.h"

namespace inject::reflection {

// _mappingId is built from _name, not from the moved parameter, so _name must stay declared before
// it.
ClassInfo::ClassInfo(std::string name, std::string superclassName, std::optional<std::string> metadata, Kind kind)
    : _name(std::move(name)),
      _mappingId(_name + "|"),
      _superclassName(std::move(superclassName)),
      _metadata(std::move(metadata)),
      _kind(kind) {}

ClassInfo::~ClassInfo() = default;

std::string ClassInfo::shortName() const {
  auto dot = _name.rfind('.');
  return dot == std::string::npos ? _name : _name.substr(dot + 1);
}

// The base is looked up on the first call, not in the constructor, so a subclass may be registered
// before its base. When the lookup throws, the resolved flag stays false and a later call tries
// again.
const ClassInfo* ClassInfo::superclass() const {
  if (!_superclassResolved) {
    if (!_superclassName.empty()) {
      _superclass = ClassRegistry::instance().resolve(_superclassName);
      if (!_superclass)
        throw errors::InjectorError("Class " + _name + " names the base class " + _superclassName +
                                    ", which is not registered");
    }
    _superclassResolved = true;
  }
  return _superclass;
}

bool ClassInfo::requiresValues() const {
  for (const ClassInfo* c = this; c; c = c->superclass())
    if (c->_requiresValues) return true;
  return false;
}

// The test comes first because calling an empty std::function would throw a standard exception
// instead of the injector's own.
foundation::ObjectPtr ClassInfo::createInstance(const foundation::ValueArray& args) const {
  if (!_factory) throw errors::InjectorInterfaceConstructionError("Can't instantiate interface " + _name);
  return _factory(args);
}

const ClassInfo::Setter* ClassInfo::findSetter(std::string_view field) const {
  for (const ClassInfo* c = this; c; c = c->superclass())
    for (const auto& [n, s] : c->_setters)
      if (n == field) return &s;
  return nullptr;
}

const ClassInfo::Invoker* ClassInfo::findMethod(std::string_view method) const {
  for (const ClassInfo* c = this; c; c = c->superclass())
    for (const auto& m : c->_methods)
      if (m.name == method) return &m.invoker;
  return nullptr;
}

// An arity of -1 does not tell a custom invoker from a missing method; findMethod does.
int ClassInfo::methodArity(std::string_view method) const {
  for (const ClassInfo* c = this; c; c = c->superclass())
    for (const auto& m : c->_methods)
      if (m.name == method) return m.arity;
  return -1;
}

// A field that a subclass registers again appears once, at the subclass's place: own b, a over
// inherited a, c gives b, a, c.
std::vector<std::string> ClassInfo::fieldNames() const {
  std::vector<std::string> out;
  for (const ClassInfo* c = this; c; c = c->superclass())
    for (const auto& [n, s] : c->_setters)
      if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  return out;
}

std::vector<std::string> ClassInfo::methodNames() const {
  std::vector<std::string> out;
  for (const ClassInfo* c = this; c; c = c->superclass())
    for (const auto& m : c->_methods)
      if (std::find(out.begin(), out.end(), m.name) == out.end()) out.push_back(m.name);
  return out;
}

bool ClassInfo::hasMember(std::string_view name) const { return findSetter(name) || findMethod(name); }

// A type test set by the builder decides alone. Without one, only the Dynamic and Class builtins
// can accept an object.
bool ClassInfo::isInstance(const foundation::Object& object) const {
  if (_instanceTest) return _instanceTest(object);
  if (_kind == Kind::Builtin) {
    if (this == ClassRegistry::dynamicClass()) return true;
    if (this == ClassRegistry::classClass()) return dynamic_cast<const ClassInfo*>(&object) != nullptr;
  }
  return false;
}

bool ClassInfo::isInstance(const foundation::Value& value) const {
  using T = foundation::Value::Type;
  if (value.isObject()) return isInstance(*value.asObject());
  if (_kind != Kind::Builtin) return false;
  if (this == ClassRegistry::dynamicClass()) return !value.isNone();
  if (this == ClassRegistry::arrayClass()) return value.type() == T::Array;
  if (this == ClassRegistry::stringClass()) return value.type() == T::String;
  if (this == ClassRegistry::floatClass()) return value.type() == T::Number;
  if (this == ClassRegistry::intClass()) {
    // Numbers share one value type, so Int is decided by the value: 3.0 passes as both Float and
    // Int, 3.5 only as Float.
    if (!value.isNumber()) return false;
    double d = value.asNumber();
    return d == static_cast<double>(static_cast<long long>(d)) && d >= -2147483648.0 && d <= 2147483647.0;
  }
  return false;
}

bool ClassInfo::extendsOrImplements(const ClassInfo* other) const {
  if (!other) return false;
  if (other == this) return true;
  // When both records have their tests, this answer is final, even against the registered base
  // name. The walk below is the fallback, and it sees just the single base each record names.
  if (other->_catcher && _thrower) return other->_catcher(_thrower);
  for (const ClassInfo* c = superclass(); c; c = c->superclass())
    if (c == other) return true;
  return false;
}

// Needs a record owned by a shared pointer, as registered ones are. The const is cast away because
// a Value holds a non-const pointer.
foundation::Value ClassInfo::toValue() const {
  return foundation::Value(std::const_pointer_cast<ClassInfo>(std::static_pointer_cast<const ClassInfo>(shared_from_this())));
}

void ClassInfo::setFactory(int arity, Factory factory) {
  _factory = std::move(factory);
  _factoryArity = arity;
}

// Registering a name again replaces the setter in place, so names stay unique within a record and
// keep their order.
void ClassInfo::addSetter(std::string field, Setter setter) {
  for (auto& [n, s] : _setters)
    if (n == field) {
      s = std::move(setter);
      return;
    }
  _setters.emplace_back(std::move(field), std::move(setter));
}

void ClassInfo::addMethod(std::string method, int arity, Invoker invoker) {
  for (auto& m : _methods)
    if (m.name == method) {
      // Arity and invoker change together, as the arity is later compared with the metadata's
      // parameter list.
      m.arity = arity;
      m.invoker = std::move(invoker);
      return;
    }
  _methods.push_back(MethodEntry{std::move(method), arity, std::move(invoker)});
}

void ClassInfo::setTypeTests(InstanceTest test, PointerThrower thrower, PointerCatcher catcher) {
  _instanceTest = test;
  _thrower = thrower;
  _catcher = catcher;
}

}  // namespace inject::reflection
