/*
 * Exercises GuardsApprove::call and ApplyHooks::call with lists that mix closures, class values
 * and ready-made objects. The small guard and hook types are registered for reflection, so a class
 * value alone is enough to get an instance made and asked. They count their calls in static
 * fields, because the tests never hold the instances made from a class value. A test that reads
 * such a counter sets it to zero first, since it outlives the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/ClassBuilder.h"
#include "mvc/framework/api/IGuard.h"
#include "mvc/framework/api/IHook.h"
#include "mvc/framework/impl/ApplyHooks.h"
#include "mvc/framework/impl/Closure.h"
#include "mvc/framework/impl/GuardsApprove.h"
#include "mvc/framework/impl/MvcInjector.h"

using foundation::Value;
using foundation::ValueArray;
using inject::reflection::classOf;
using mvc::framework::impl::ApplyHooks;
using mvc::framework::impl::Closure;
using mvc::framework::impl::GuardsApprove;
using mvc::framework::impl::MvcInjector;

namespace {

struct Refuse : foundation::Object, mvc::framework::api::IGuard {
  bool approve() override { return false; }
};
INJECT_EXTERNAL_CLASS(Refuse, "tests.mvc.Refuse", nullptr, nullptr).ctor<>();

// Approves through a dynamic member that returns nothing.
struct SilentGuard : foundation::Object {
  void approve() { ++asked; }
  static inline int asked = 0;
};
// SilentGuard does not implement IGuard, so its approve can only be reached by the name registered
// here.
INJECT_EXTERNAL_CLASS(SilentGuard, "tests.mvc.SilentGuard", nullptr, nullptr)
    .ctor<>()
    .method("approve", &SilentGuard::approve);

struct RecordingHook : foundation::Object, mvc::framework::api::IHook {
  void hook() override { ++hooked; }
  static inline int hooked = 0;
};
INJECT_EXTERNAL_CLASS(RecordingHook, "tests.mvc.RecordingHook", nullptr, nullptr).ctor<>();

// The result is captured by value, as the closure runs long after this parameter is gone.
Value fn(Value result) {
  return Closure::make([result] { return result; });
}

}  // namespace

TEST(GuardsApproveTest, WhichResultsRefuse) {
  MvcInjector injector;
  struct Case {
    const char* name;
    ValueArray guards;
    bool approved;
  };
  // The two kinds of empty answer differ: a function that yields an empty Value refuses, while an
  // object or class whose approve returns nothing lets the call through.
  std::vector<Case> cases = {
      {"empty list", {}, true},
      {"function true", {fn(true)}, true},
      {"function false", {fn(false)}, false},
      {"function without result", {fn(Value())}, false},
      {"object returning nothing", {Value(std::make_shared<SilentGuard>())}, true},
      {"class that refuses", {classOf<Refuse>()->toValue()}, false},
      {"class returning nothing", {classOf<SilentGuard>()->toValue()}, true},
      {"first refusal wins", {fn(true), Value(std::make_shared<Refuse>()), fn(true)}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuardsApprove::call(c.guards, &injector), c.approved) << c.name;
    // The class entries must give the same answer when no injector is there to build them.
    EXPECT_EQ(GuardsApprove::call(c.guards, nullptr), c.approved) << c.name << " without injector";
  }
}

TEST(GuardsApproveTest, StopsAtTheFirstRefusal) {
  SilentGuard::asked = 0;
  // The refusing function stands first, so the class behind it must not be asked at all.
  EXPECT_FALSE(GuardsApprove::call({fn(false), classOf<SilentGuard>()->toValue()}));
  EXPECT_EQ(SilentGuard::asked, 0);
}

TEST(ApplyHooksTest, RunsFunctionsClassesAndObjectsInOrder) {
  MvcInjector injector;
  RecordingHook::hooked = 0;
  // Each closure notes how many hooks ran before it: 0 for the first, then 2 for the last, after
  // the class and the object have each added one.
  std::vector<int> order;
  ApplyHooks::call({Closure::make([&] {
                      order.push_back(RecordingHook::hooked);
                      return Value();
                    }),
                    classOf<RecordingHook>()->toValue(), Value(std::make_shared<RecordingHook>()),
                    Closure::make([&] {
                      order.push_back(RecordingHook::hooked);
                      return Value();
                    })},
                   &injector);
  EXPECT_EQ(order, (std::vector<int>{0, 2}));
}
