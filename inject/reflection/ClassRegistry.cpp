/*
 * Keeps the records of the registered classes and uses them to create objects, set fields and call
 * methods by name. The name table owns the records, while the type table and the order list hold
 * plain pointers to them. An object is matched to its record by its exact C++ type, and the record
 * then searches its ancestors for the member. Verification compares a class's metadata with what
 * was registered for it and marks the record once nothing is wrong. It must run after the class,
 * its base and their members are registered, or it reports them as missing.
 */
#include "inject/reflection/ClassRegistry.h"

#include <algorithm>
#include <exception>

#include "inject/errors/InjectorError.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassMetadata.h"

namespace inject::reflection {

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The constructor list's length against the record's factory.
void checkConstructor(ClassRef type, int listed, std::vector<std::string>& problems) {
  // The two problems exclude each other, as one needs a factory and the other its absence. A
  // factory of 2 arguments with 3 listed gives the first. An empty list is compared too, so a
  // factory of 1 argument with none listed is also reported. Interfaces may list parameters
  // without a constructor.
  const std::string& name = type->name();
  if (type->hasFactory() && type->factoryArity() != listed)
    problems.push_back("The constructor of " + name + " takes " + std::to_string(type->factoryArity()) +
                       " arguments, but its injection metadata lists " + std::to_string(listed));
  if (listed > 0 && !type->hasFactory() && !type->isInterface())
    problems.push_back("Class " + name + " lists constructor parameters in its injection metadata but registers no constructor");
}

}  // namespace

// Built on the first call, so static initialisers in any source file can register classes whatever
// order they run in.
ClassRegistry& ClassRegistry::instance() {
  // Never destroyed: the records live for the whole run, and taking a few
  // hundred of them apart at exit cost more than some levels' set-up.
  static ClassRegistry* const registry = new ClassRegistry();
  return *registry;
}

ClassRegistry::ClassRegistry() {
  // Room for every class the libraries register, so that the tables are not
  // rebuilt again and again during start-up.
  constexpr std::size_t kExpectedClasses = 512;
  _byName.reserve(kExpectedClasses);
  _byType.reserve(kExpectedClasses);
  _order.reserve(kExpectedClasses);
  addBuiltins();
}

// Runs inside the registry's constructor, so it must go through this object: calling instance()
// here would re-enter the static that is still being initialised. The builtins have no base and no
// metadata, and their names are taken before any other class can claim them.
void ClassRegistry::addBuiltins() {
  auto builtin = [this](const char* name, std::type_index type) -> ClassRef {
    return &add(std::make_shared<ClassInfo>(name, std::string(), std::nullopt, ClassInfo::Kind::Builtin), type);
  };
  _dynamic = builtin("Dynamic", typeid(foundation::Value));
  _array = builtin("Array", typeid(foundation::ValueArray));
  _class = builtin("Class", typeid(ClassInfo));
  _float = builtin("Float", typeid(double));
  _int = builtin("Int", typeid(int));
  _string = builtin("String", typeid(std::string));
}

ClassRef ClassRegistry::dynamicClass() { return instance()._dynamic; }
ClassRef ClassRegistry::arrayClass() { return instance()._array; }
ClassRef ClassRegistry::classClass() { return instance()._class; }
ClassRef ClassRegistry::floatClass() { return instance()._float; }
ClassRef ClassRegistry::intClass() { return instance()._int; }
ClassRef ClassRegistry::stringClass() { return instance()._string; }

// The checks come before any change, so a refused registration leaves the tables as they were. The
// returned reference stays valid as the tables grow, because they hold pointers to the record and
// not the record itself. Without a C++ type the record can be found by name but not from an
// object.
ClassInfo& ClassRegistry::add(std::shared_ptr<ClassInfo> record, std::optional<std::type_index> type) {
  if (!record || record->name().empty()) throw errors::InjectorError("A class must be registered with a name");
  if (_byName.count(record->name()))
    throw errors::InjectorError("The class name " + record->name() + " is registered twice");
  if (type && _byType.count(*type))
    throw errors::InjectorError("The C++ type of " + record->name() + " is already registered as " +
                                _byType.at(*type)->name());
  // Taken before the shared pointer is moved into the name table, as the steps after that still
  // need the record.
  ClassInfo* raw = record.get();
  if (type) {
    raw->setCppType(*type);
    _byType.emplace(*type, raw);
  }
  _byName.emplace(raw->name(), std::move(record));
  _order.push_back(raw);
  return *raw;
}

ClassRef ClassRegistry::resolve(std::string_view name) const {
  auto it = _byName.find(std::string(name));
  return it == _byName.end() ? nullptr : it->second.get();
}

ClassRef ClassRegistry::byType(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

// typeid gives the object's most derived type and the match is exact, so an object of an
// unregistered subclass gives null even when its base is registered.
ClassRef ClassRegistry::classOf(const foundation::Object& object) const { return byType(typeid(object)); }

// A number gives null, since it could be a Float or an Int; callers must be ready for no class
// here.
ClassRef ClassRegistry::classOf(const foundation::Value& value) const {
  switch (value.type()) {
    case foundation::Value::Type::Object: return classOf(*value.asObject());
    case foundation::Value::Type::String: return _string;
    case foundation::Value::Type::Array: return _array;
    default: return nullptr;
  }
}

const std::string& ClassRegistry::className(ClassRef type) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return type ? type->name() : none;
}

ClassRef ClassRegistry::superclass(ClassRef type) { return type ? type->superclass() : nullptr; }

const std::string* ClassRegistry::metadataText(ClassRef type) { return type ? type->metadata() : nullptr; }

foundation::ObjectPtr ClassRegistry::createInstance(ClassRef type, const foundation::ValueArray& args) {
  if (!type) throw errors::InjectorError("Can't create an instance of no class");
  return type->createInstance(args);
}

// The setter may come from an ancestor. The error names the registered class, or the object's own
// className() when its type has no record.
void ClassRegistry::setField(foundation::Object& object, std::string_view field, const foundation::Value& value) const {
  ClassRef type = classOf(object);
  const ClassInfo::Setter* setter = type ? type->findSetter(field) : nullptr;
  if (!setter)
    throw errors::InjectorError("Class " + (type ? type->name() : object.className()) + " has no field " +
                                quoted(std::string(field)));
  (*setter)(object, value);
}

const ClassInfo::Invoker* ClassRegistry::methodByName(const foundation::Object& object, std::string_view method) const {
  ClassRef type = classOf(object);
  return type ? type->findMethod(method) : nullptr;
}

// Throws when the method is not found, where methodByName gives null. The class is looked up again
// only to word the error.
foundation::Value ClassRegistry::callMethod(foundation::Object& object, std::string_view method,
                                            const foundation::ValueArray& args) const {
  const ClassInfo::Invoker* invoker = methodByName(object, method);
  if (!invoker) {
    ClassRef type = classOf(object);
    throw errors::InjectorError("Class " + (type ? type->name() : object.className()) + " has no method " +
                                quoted(std::string(method)));
  }
  return (*invoker)(object, args);
}

bool ClassRegistry::isInstance(const foundation::Value& value, ClassRef type) const {
  return type && type->isInstance(value);
}

std::vector<std::string> ClassRegistry::instanceFieldNames(ClassRef type) const {
  return type ? type->fieldNames() : std::vector<std::string>();
}

std::vector<std::string> ClassRegistry::instanceFieldNames(const foundation::Object& object) const {
  return instanceFieldNames(classOf(object));
}

bool ClassRegistry::hasMember(const foundation::Object& object, std::string_view name) const {
  ClassRef type = classOf(object);
  return type && type->hasMember(name);
}

// Collects the problems instead of throwing, so one run can report them together. The type must
// not be null. The order is base class, fields, methods, constructor.
std::vector<std::string> ClassRegistry::problemsOf(ClassRef type) const {
  std::vector<std::string> problems;
  const std::string& name = type->name();
  ClassRef super = nullptr;
  try {
    super = type->superclass();
  } catch (const std::exception& e) {
    problems.emplace_back(e.what());
    // Stops here because the member lookups walk the same chain and would throw the same error.
    return problems;
  }
  // Tells something new only when both records have their C++ type tests; otherwise the check
  // walks the registered bases and finds this one at once.
  if (super && !type->extendsOrImplements(super))
    problems.push_back("Class " + name + " is registered with the base class " + super->name() +
                       ", but its C++ type does not derive from that class's");
  const std::string* text = type->metadata();
  // Without metadata there is nothing to compare, so the constructor check is skipped too.
  if (!text) return problems;

  // The usual text is checked from its plain reading; anything else from
  // its decoded value, which also names what is wrong with it.
  if (const ClassMetadata* plain = ClassMetadata::plain(type)) {
    // The plain reader refuses members without a name, so this path needs no check for one, unlike
    // the decoded path below.
    auto checkMembers = [&](const std::vector<ClassMetadata::Member>& members, bool fields) {
      for (const ClassMetadata::Member& entry : members) {
        const std::string member(entry.name);
        if (fields) {
          if (!type->findSetter(member))
            problems.push_back("Class " + name + " does not provide the field " + quoted(member) +
                               " named in its injection metadata");
          continue;
        }
        if (!type->findMethod(member)) {
          problems.push_back("Class " + name + " does not provide the method " + quoted(member) +
                             " named in its injection metadata");
          continue;
        }
        int arity = type->methodArity(member);
        int listed = static_cast<int>(entry.parameters.size());
        // An arity of -1 means a custom invoker whose count is unknown, so it is not compared. A
        // method of 2 arguments with 1 parameter listed is reported, and an absent list counts as
        // 0.
        if (arity >= 0 && arity != listed)
          problems.push_back("Method " + quoted(member) + " of " + name + " takes " + std::to_string(arity) +
                             " arguments, but its injection metadata lists " + std::to_string(listed));
      }
    };
    checkMembers(plain->vars, true);
    checkMembers(plain->methods, false);
    checkConstructor(type, static_cast<int>(plain->ctor.size()), problems);
    return problems;
  }

  foundation::Value meta = ClassMetadata::decoded(type);
  if (!meta.isMap()) {
    problems.push_back("The injection metadata of " + name + " is not a JSON object: " + *text);
    return problems;
  }
  // A missing member is accepted, and one of the wrong kind is reported but still returned, so the
  // checks go on. The reference points into meta, which must outlive its use.
  auto listOf = [&](const char* key) -> const foundation::Value& {
    const foundation::Value& v = meta[key];
    if (!v.isNone() && !v.isArray()) problems.push_back("The injection metadata of " + name + " has a \"" + key +
                                                        "\" member that is not a list");
    return v;
  };
  const foundation::Value& vars = listOf("vars");
  for (std::size_t i = 0; i < vars.size(); ++i) {
    const foundation::Value& entry = vars[i];
    // Tested before asString() is used below. With no name to quote, the message can tell only the
    // kind of entry.
    if (!entry["name"].isString()) {
      problems.push_back("The injection metadata of " + name + " has a field entry without a name");
      continue;
    }
    if (!type->findSetter(entry["name"].asString()))
      problems.push_back("Class " + name + " does not provide the field " + quoted(entry["name"].asString()) +
                         " named in its injection metadata");
  }
  const foundation::Value& methods = listOf("methods");
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const foundation::Value& entry = methods[i];
    if (!entry["name"].isString()) {
      problems.push_back("The injection metadata of " + name + " has a method entry without a name");
      continue;
    }
    const std::string& method = entry["name"].asString();
    // Searches the ancestors too, so the metadata may name a method that only a base class
    // registers.
    if (!type->findMethod(method)) {
      problems.push_back("Class " + name + " does not provide the method " + quoted(method) +
                         " named in its injection metadata");
      continue;
    }
    int arity = type->methodArity(method);
    int listed = static_cast<int>(entry["parameters"].size());
    if (arity >= 0 && arity != listed)
      problems.push_back("Method " + quoted(method) + " of " + name + " takes " + std::to_string(arity) +
                         " arguments, but its injection metadata lists " + std::to_string(listed));
  }
  // Asking for the list can itself add a problem, which then comes before those of the constructor
  // check.
  checkConstructor(type, static_cast<int>(listOf("ctor").size()), problems);
  return problems;
}



// Joins a class's problems into one error, a line for each. A class that fails is not marked, so
// the next call checks it again and throws again.
void ClassRegistry::verify(ClassRef type) const {
  if (!type || type->verified()) return;
  std::vector<std::string> problems = problemsOf(type);
  if (!problems.empty()) {
    std::string text = problems.front();
    for (std::size_t i = 1; i < problems.size(); ++i) text += "\n" + problems[i];
    throw errors::InjectorError(text);
  }
  type->markVerified();
}

// Carries on past a failing class so that the error covers them all. Classes without problems are
// marked even when the call ends by throwing, and later calls skip them.
void ClassRegistry::verifyAll() const {
  std::vector<std::string> problems;
  for (ClassRef type : all()) {
    if (type->verified()) continue;
    std::vector<std::string> own = problemsOf(type);
    if (own.empty())
      type->markVerified();
    else
      problems.insert(problems.end(), own.begin(), own.end());
  }
  if (!problems.empty()) {
    std::string text = problems.front();
    for (std::size_t i = 1; i < problems.size(); ++i) text += "\n" + problems[i];
    throw errors::InjectorError(text);
  }
}

// Sorted by name because registration order depends on static initialisation, which may differ
// between builds. Names are unique, so the result is the same for the same set of classes.
std::vector<ClassRef> ClassRegistry::all() const {
  std::vector<ClassRef> out(_order.begin(), _order.end());
  std::sort(out.begin(), out.end(), [](ClassRef a, ClassRef b) { return a->name() < b->name(); });
  return out;
}

// Serves classOf<T>(), which caches the result. A throw leaves that cache empty, so a later call
// can succeed once the type is registered.
ClassRef classOfType(std::type_index type) {
  ClassRef c = ClassRegistry::instance().byType(type);
  if (!c) throw errors::InjectorError(std::string("The C++ type ") + type.name() + " is not registered as a class");
  return c;
}

namespace detail {

ClassInfo& registerClass(const char* name, const char* superclassName, const char* metadata, ClassInfo::Kind kind,
                         std::type_index type) {
  std::optional<std::string> text;
  // A null pointer means no metadata, while an empty text still counts as one and is checked. The
  // null tests are needed because a std::string must not be built from a null pointer; a null name
  // becomes empty and add() refuses it.
  if (metadata) text = std::string(metadata);
  return ClassRegistry::instance().add(
      std::make_shared<ClassInfo>(name ? name : "", superclassName ? superclassName : "", std::move(text), kind), type);
}

// The count passed in is not used. The 10 is part of the message and must be kept in step with the
// limit stated for createInstance.
void throwTooManyArguments(const ClassInfo& info, std::size_t) {
  throw foundation::errors::Error("The constructor for " + info.name() + " has too many arguments, maximum is 10");
}

// Always throws. A value without a class, such as a number, is described by its own text, and an
// unregistered target by its C++ type name.
void throwBadCast(const foundation::Value& value, const std::type_info& wanted) {
  ClassRef want = ClassRegistry::instance().byType(wanted);
  ClassRef have = ClassRegistry::instance().classOf(value);
  std::string haveText = have ? have->name() : value.toString();
  throw errors::InjectorError("Can't use a value of " + haveText + " as " +
                              (want ? want->name() : std::string(wanted.name())));
}

// None becomes an empty string here, unlike in ClassMetadata, where it reads as "null".
std::string textOf(const foundation::Value& value) {
  if (value.isNone()) return std::string();
  if (value.isString()) return value.asString();
  return value.toString();
}

foundation::Value valueOfRaw(const foundation::Object* object) {
  if (!object) return foundation::Value();
  // lock() gives null when no shared pointer owns the object, where shared_from_this() would throw
  // a standard exception. That is also the case while the object's constructor is still running.
  // The const is cast away because the Value needs a non-const owner.
  auto owner = const_cast<foundation::Object*>(object)->weak_from_this().lock();
  if (!owner) throw errors::InjectorError("Can't make a value of an object that no shared pointer owns");
  return foundation::Value(owner);
}

}  // namespace detail

}  // namespace inject::reflection
