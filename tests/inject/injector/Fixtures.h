#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}

namespace fx {

// Calls made by fixture objects, in order.
std::vector<std::string>& journal();

class Dep : public foundation::Object {
 public:
  Dep() { ++made; }
  static inline int made = 0;
};

class IService {
 public:
  virtual ~IService() = default;
  virtual std::string name() const = 0;
};

class Service : public foundation::Object, public IService {
 public:
  std::string name() const override { return "service"; }
  std::shared_ptr<Dep> dep;
};

// Five injected fields, one optional one, ordered post-construct methods and
// a pre-destroy method.
class Target : public foundation::Object {
 public:
  Target() = default;
  void post0();
  void post1();
  void post2();
  void dispose();

  std::shared_ptr<Dep> dep;
  std::shared_ptr<Dep> namedDep;
  std::string label;
  int count = -1;
  std::shared_ptr<IService> service;
  std::shared_ptr<Dep> optionalDep = std::make_shared<Dep>();
  bool fieldsSetAtPost = false;
};

// Constructor (String, optional Dep).
class WithCtor : public foundation::Object {
 public:
  explicit WithCtor(std::string text, std::shared_ptr<Dep> dep = nullptr) : text(std::move(text)), dep(std::move(dep)) {}
  std::string text;
  std::shared_ptr<Dep> dep;
};

// Private injected members, registered through the declared access.
class Private : public foundation::Object {
 public:
  const std::shared_ptr<Dep>& dep() const { return _dep; }
  int initialized() const { return _initialized; }
  INJECT_DECLARE();

 private:
  void init() { ++_initialized; }
  std::shared_ptr<Dep> _dep;
  int _initialized = 0;
};

// An injected method with a required and an optional argument.
class WithMethod : public foundation::Object {
 public:
  void setup(std::shared_ptr<Dep> a, std::string b) {
    calls++;
    gotA = a;
    gotB = b;
  }
  int calls = 0;
  std::shared_ptr<Dep> gotA;
  std::string gotB = "unset";
};

// An optional injected method whose required argument has no mapping.
class OptionalMethod : public foundation::Object {
 public:
  void setup(std::shared_ptr<Service>) { calls++; }
  int calls = 0;
};

// Ten constructor arguments through the typed constructor, eleven through a
// factory of its own.
class Ten : public foundation::Object {
 public:
  Ten(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j) : sum(a + b + c + d + e + f + g + h + i + j) {}
  int sum;
};
class Eleven : public foundation::Object {};

// Dependency cycles.
class CycleA : public foundation::Object {
 public:
  std::shared_ptr<foundation::Object> other;
};
class CycleB : public foundation::Object {
 public:
  std::shared_ptr<foundation::Object> other;
};
class SelfAsking : public foundation::Object {
 public:
  void init();
};

// A singleton whose field comes from its own injector.
class Holder : public foundation::Object {
 public:
  std::string label;
  void dispose() { journal().push_back("Holder.dispose"); }
};

// Uses a class with a ctor whose field type is not what is mapped.
class Typed : public foundation::Object {
 public:
  std::shared_ptr<Dep> dep;
};

// Every required field must get an object; `extra` is optional.
class Strict : public foundation::Object {
 public:
  std::shared_ptr<Dep> dep;
  std::shared_ptr<Dep> extra;
};
class StrictChild : public Strict {};

// Maps everything a Target needs.
void mapTargetNeeds(inject::Injector& injector);

}  // namespace fx
