#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/Object.h"

namespace tween {

// One tweenable float property of a class: read and written through the
// class's own accessors.
struct TweenProperty {
  std::string name;
  float (*get)(foundation::Object* target) = nullptr;
  void (*set)(foundation::Object* target, float value) = nullptr;
};

// Named float properties without reflection: each tweenable class registers
// a table (name -> getter and setter) at static-init time, the way injectable
// classes register their records. A tween looks a property up once per
// property record, when it initialises, and keeps the entry.
//
//   TWEEN_PROPERTIES(ProgressBar)
//       .accessor<&ProgressBar::progress, &ProgressBar::progress>("progress")  // progress() / progress(v)
//       .field<&ProgressBar::volume>("volume")                                  // a public float field
//       .prop("zoom", [](ProgressBar& b) { return b.zoom(); }, [](ProgressBar& b, float v) { b.zoom(v); });
//
// A class's table also serves its subclasses; a name is declared once along
// a class chain.
class PropertyTable {
 public:
  template <class T>
  class Builder {
   public:
    // Captureless lambdas (or other empty function objects) over T&.
    template <class G, class S>
    Builder& prop(std::string name, G, S) {
      static_assert(std::is_empty_v<G> && std::is_empty_v<S>, "accessors must not capture");
      add(std::move(name), &getThunk<G>, &setThunk<S>);
      return *this;
    }
    // A field of T, read and written directly.
    template <auto Member>
    Builder& field(std::string name) {
      add(std::move(name), &fieldGet<Member>, &fieldSet<Member>);
      return *this;
    }
    // A pair of member functions: a getter without arguments and a setter
    // taking the value (overloads are picked by these signatures).
    template <auto Getter, auto Setter>
    Builder& accessor(std::string name) {
      add(std::move(name), &memberGet<Getter>, &memberSet<Setter>);
      return *this;
    }

    // Ends a registration chain.
    operator bool() const { return true; }

   private:
    friend class PropertyTable;
    explicit Builder(int table) : _table(table) {}
    void add(std::string name, float (*get)(foundation::Object*), void (*set)(foundation::Object*, float)) {
      PropertyTable::addProperty(_table, TweenProperty{std::move(name), get, set});
    }
    static T& self(foundation::Object* o) {
      if constexpr (requires { static_cast<T*>(o); })
        return *static_cast<T*>(o);
      else
        return *dynamic_cast<T*>(o);
    }
    template <class G>
    static float getThunk(foundation::Object* o) {
      return static_cast<float>(G{}(self(o)));
    }
    template <class S>
    static void setThunk(foundation::Object* o, float v) {
      S{}(self(o), v);
    }
    template <auto M>
    static float fieldGet(foundation::Object* o) {
      return static_cast<float>(self(o).*M);
    }
    template <auto M>
    static void fieldSet(foundation::Object* o, float v) {
      using F = std::remove_cvref_t<decltype(self(o).*M)>;
      self(o).*M = static_cast<F>(v);
    }
    template <auto G>
    static float memberGet(foundation::Object* o) {
      return static_cast<float>((self(o).*G)());
    }
    template <auto S>
    static void memberSet(foundation::Object* o, float v) {
      (self(o).*S)(v);
    }

    int _table;
  };

  // Opens the table of T (one per class; declaring it again adds to it).
  template <class T>
  static Builder<T> declare() {
    return Builder<T>(tableFor(typeid(T), [](foundation::Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
  }

  // The property of that name on the object's class or a registered base
  // class; null when there is none.
  static const TweenProperty* find(foundation::Object* target, std::string_view name);

 private:
  static int tableFor(const std::type_info& type, bool (*isInstance)(foundation::Object*));
  static void addProperty(int table, TweenProperty property);
};

}  // namespace tween

#define TWEEN_PROPERTIES_CAT2(a, b) a##b
#define TWEEN_PROPERTIES_CAT(a, b) TWEEN_PROPERTIES_CAT2(a, b)
// Registers the tweenable properties of a class at static-init time; chain
// `.accessor`, `.field` and `.prop` after it, in the class's .cpp.
#define TWEEN_PROPERTIES(Class)                                                               \
  [[maybe_unused]] static const bool TWEEN_PROPERTIES_CAT(tweenProperties_, __LINE__) = \
      ::tween::PropertyTable::declare<Class>()
