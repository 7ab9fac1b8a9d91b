/*
 * Times an injector and a child injector below it: a singleton asked of its own injector, the same
 * one asked of the child, and an object with five injected fields obtained in two ways. The macro
 * registrations run at program start and give the classes their constructors, fields and metadata.
 * Each benchmark then builds a fresh Scopes, which maps the types and requests the singletons, and
 * looks its class up before the loop, so that the setup stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/Object.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"

namespace benchfx {

class Service : public foundation::Object {};
class Model : public foundation::Object {};
class IView {
 public:
  virtual ~IView() = default;
};
class View : public foundation::Object, public IView {};

class Five : public foundation::Object {
 public:
  void ready() { ++readyCalls; }
  std::shared_ptr<Service> service;
  std::shared_ptr<Model> model;
  std::shared_ptr<IView> view;
  std::string label;
  int count = 0;
  int readyCalls = 0;
};

INJECT_EXTERNAL_CLASS(Service, "benchfx.Service", nullptr, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(Model, "benchfx.Model", nullptr, nullptr).ctor<>();
INJECT_INTERFACE(IView, "benchfx.IView", nullptr);
INJECT_EXTERNAL_CLASS(View, "benchfx.View", nullptr, nullptr).ctor<>();
// The metadata repeats the field names bound below. The entries for label and count also carry a
// name, which has to agree with the one Scopes maps the String and the Int under.
INJECT_EXTERNAL_CLASS(
    Five, "benchfx.Five", nullptr,
    R"({"vars":[{"name":"service","metadata":[{"name":"I","value":[]}],"type":"benchfx.Service"},)"
    R"({"name":"model","metadata":[{"name":"I","value":[]}],"type":"benchfx.Model"},)"
    R"({"name":"view","metadata":[{"name":"I","value":[]}],"type":"benchfx.IView"},)"
    R"({"name":"label","metadata":[{"name":"I","value":[{"key":"name","value":"label"}]}],"type":"String"},)"
    R"({"name":"count","metadata":[{"name":"I","value":[{"key":"name","value":"count"}]}],"type":"Int"}],)"
    R"("methods":[{"name":"ready","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("service", &Five::service)
    .field("model", &Five::model)
    .field("view", &Five::view)
    .field("label", &Five::label)
    .field("count", &Five::count)
    .method("ready", &Five::ready);

// An application injector with the usual kinds of mapping, and a level
// injector below it.
struct Scopes {
  std::shared_ptr<inject::Injector> app = std::make_shared<inject::Injector>();
  // Needs app, which therefore has to stay declared first: members are initialised in declaration
  // order.
  std::shared_ptr<inject::Injector> level = app->createChildInjector();
  Scopes() {
    using inject::reflection::ClassRegistry;
    app->map<Service>().asSingleton();
    app->map(ClassRegistry::stringClass(), "label").toValue("label");
    level->map<Model>().toValue(std::make_shared<Model>());
    level->map<IView>().toSingleton<View>();
    level->map(ClassRegistry::intClass(), "count").toValue(3);
    level->map<Five>();
    // Both singletons are requested once here, so that the work of a first request falls outside
    // the timed loops.
    app->getInstance<Service>();
    level->getInstance<IView>();
  }
};

}  // namespace benchfx

static void BM_ResolveSingleton(benchmark::State& state) {
  benchfx::Scopes s;
  auto type = inject::reflection::classOf<benchfx::Service>();
  for (auto _ : state) benchmark::DoNotOptimize(s.app->getInstance(type));
}
BENCHMARK(BM_ResolveSingleton);

static void BM_ResolveSingletonFromChild(benchmark::State& state) {
  benchfx::Scopes s;
  auto type = inject::reflection::classOf<benchfx::Service>();
  // level has no mapping of Service itself, so the request has to reach the one in app.
  for (auto _ : state) benchmark::DoNotOptimize(s.level->getInstance(type));
}
BENCHMARK(BM_ResolveSingletonFromChild);

static void BM_InstantiateWithFiveFields(benchmark::State& state) {
  benchfx::Scopes s;
  auto type = inject::reflection::classOf<benchfx::Five>();
  // Asked of level because app maps no Model, IView or count: service and label come from app, the
  // other three from level.
  for (auto _ : state) benchmark::DoNotOptimize(s.level->instantiateUnmapped(type));
}
BENCHMARK(BM_InstantiateWithFiveFields);

static void BM_GetInstanceOfTypeMappingWithFiveFields(benchmark::State& state) {
  benchfx::Scopes s;
  auto type = inject::reflection::classOf<benchfx::Five>();
  for (auto _ : state) benchmark::DoNotOptimize(s.level->getInstance(type));
}
BENCHMARK(BM_GetInstanceOfTypeMappingWithFiveFields);
