#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/InjectDeclare.h"
#include "inject/reflection/ValueCast.h"

namespace inject::reflection {

namespace detail {
ClassInfo& registerClass(const char* name, const char* superclassName, const char* metadata, ClassInfo::Kind kind,
                         std::type_index type);
[[noreturn]] void throwTooManyArguments(const ClassInfo& info, std::size_t given);

inline const foundation::Value& argAt(const foundation::ValueArray& args, std::size_t i) {
  return i < args.size() ? args[i] : foundation::kNoneValue;
}

template <class R, class F>
foundation::Value callToValue(F&& f) {
  if constexpr (std::is_void_v<R>) {
    f();
    return foundation::Value();
  } else {
    return ValueCast<std::decay_t<R>>::to(f());
  }
}
}  // namespace detail

// Registers the C++ class T in the ClassRegistry under its dotted name, with
// its base class name and its injection metadata text (null when it has
// none), and collects the factory, field setters and method invokers the
// metadata names. Used through the INJECT_* macros below; every chained call
// returns the builder, which converts to true at the end of the chain.
template <class T>
class ClassBuilder {
 public:
  ClassBuilder(const char* name, const char* superclassName, const char* metadata)
      : _info(&detail::registerClass(name, superclassName, metadata,
                                     std::is_base_of_v<foundation::Object, T> ? ClassInfo::Kind::Class
                                                                               : ClassInfo::Kind::Interface,
                                     std::type_index(typeid(T)))) {
    static_assert(std::is_polymorphic_v<T>, "registered classes and interfaces must be polymorphic");
    _info->setTypeTests(
        [](const foundation::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
        [] { throw static_cast<T*>(nullptr); },
        [](ClassInfo::PointerThrower thrower) {
          try {
            thrower();
          } catch (T*) {
            return true;
          } catch (...) {
            return false;
          }
          return false;
        });
  }

  // The constructor injection point: T(A...) called with the gathered
  // values; arguments that were not gathered convert from none.
  template <class... A>
  ClassBuilder& ctor() {
    static_assert(std::is_base_of_v<foundation::Object, T>, "only classes have constructors");
    static_assert(!std::is_abstract_v<T>, "an abstract class has no constructor injection point");
    static_assert(sizeof...(A) <= 10, "at most ten constructor arguments");
    _info->setFactory(static_cast<int>(sizeof...(A)), [info = _info](const foundation::ValueArray& args) {
      if (args.size() > sizeof...(A)) detail::throwTooManyArguments(*info, args.size());
      return make(args, std::index_sequence_for<A...>{}, static_cast<std::tuple<A...>*>(nullptr));
    });
    return *this;
  }

  // A constructor of its own: f(const ValueArray& args) -> shared_ptr<T>,
  // for parameters whose defaults are not the none conversion.
  template <class F>
  ClassBuilder& factory(int arity, F f) {
    _info->setFactory(arity, [f = std::move(f)](const foundation::ValueArray& args) -> foundation::ObjectPtr {
      return f(args);
    });
    return *this;
  }

  // A field set from the injected value (member of T or of a base of T).
  template <class M, class C>
  ClassBuilder& field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
    _info->addSetter(name, [member](foundation::Object& o, const foundation::Value& v) {
      static_cast<T&>(o).*member = ValueCast<M>::from(v);
    });
    return *this;
  }

  // A field set by code of its own: f(T&, const Value&).
  template <class F>
  ClassBuilder& setter(const char* name, F f) {
    _info->addSetter(name, [f = std::move(f)](foundation::Object& o, const foundation::Value& v) {
      f(static_cast<T&>(o), v);
    });
    return *this;
  }

  // A method called with converted arguments; its result becomes a Value.
  template <class R, class C, class... A>
  ClassBuilder& method(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
    _info->addMethod(name, static_cast<int>(sizeof...(A)),
                     [fn](foundation::Object& o, const foundation::ValueArray& args) {
                       return invoke<R>(static_cast<T&>(o), fn, args, std::index_sequence_for<A...>{},
                                        static_cast<std::tuple<A...>*>(nullptr));
                     });
    return *this;
  }
  template <class R, class C, class... A>
  ClassBuilder& method(const char* name, R (C::*fn)(A...) const) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
    _info->addMethod(name, static_cast<int>(sizeof...(A)),
                     [fn](foundation::Object& o, const foundation::ValueArray& args) {
                       return invoke<R>(static_cast<const T&>(o), fn, args, std::index_sequence_for<A...>{},
                                        static_cast<std::tuple<A...>*>(nullptr));
                     });
    return *this;
  }

  // A method called by code of its own: f(T&, const ValueArray&) returning
  // a Value or nothing.
  template <class F>
  ClassBuilder& invoker(const char* name, F f) {
    _info->addMethod(name, -1, [f = std::move(f)](foundation::Object& o, const foundation::ValueArray& args) {
      using R = decltype(f(static_cast<T&>(o), args));
      return detail::callToValue<R>([&] { return f(static_cast<T&>(o), args); });
    });
    return *this;
  }

  ClassInfo& info() const { return *_info; }
  // Required fields must get an object, not none (see ClassInfo::requiresValues).
  ClassBuilder& requireValues() {
    _info->requireValues();
    return *this;
  }

  operator bool() const { return true; }

 private:
  template <class... A, std::size_t... I>
  static foundation::ObjectPtr make(const foundation::ValueArray& args, std::index_sequence<I...>, std::tuple<A...>*) {
    (void)args;
    return std::make_shared<T>(ValueCast<std::decay_t<A>>::from(detail::argAt(args, I))...);
  }

  template <class R, class Obj, class Fn, class... A, std::size_t... I>
  static foundation::Value invoke(Obj& o, Fn fn, const foundation::ValueArray& args, std::index_sequence<I...>,
                                  std::tuple<A...>*) {
    (void)args;
    return detail::callToValue<R>(
        [&]() -> R { return (o.*fn)(ValueCast<std::decay_t<A>>::from(detail::argAt(args, I))...); });
  }

  ClassInfo* _info;
};

}  // namespace inject::reflection

#define INJECT_CONCAT_(a, b) a##b
#define INJECT_CONCAT(a, b) INJECT_CONCAT_(a, b)

// In the class's source file, for a class that declared INJECT_DECLARE():
//   INJECT_CLASS(FieldTable, "com.tramlo.vantrel.game.FieldTable", nullptr,
//                R"({"vars":[...]})")
//       .field("_field", &FieldTable::_field)
//       .method("init", &FieldTable::init);
#define INJECT_CLASS(Type, name, superclassName, metadata) \
  const bool Type::injectRegistered_ = ::inject::reflection::ClassBuilder<Type>(name, superclassName, metadata)

// The same for a class that cannot declare the member (a class of another
// library, or one whose injected members are public).
#define INJECT_EXTERNAL_CLASS(Type, name, superclassName, metadata)                       \
  [[maybe_unused]] static const bool INJECT_CONCAT(injectRegistered_, __COUNTER__) = \
      ::inject::reflection::ClassBuilder<Type>(name, superclassName, metadata)

// An interface: no metadata, no constructor; values implement it through C++
// inheritance.
#define INJECT_INTERFACE(Type, name, superclassName) INJECT_EXTERNAL_CLASS(Type, name, superclassName, nullptr)
