/*
 * Defines the fixture classes' out-of-line methods and registers the classes with the reflection
 * registry, so that injector tests can build and wire them by metadata. Each registration pairs a
 * JSON description (what to inject, under which name, what is optional) with the C++ constructor,
 * field and method bindings that carry it out, and the names on both sides have to agree.
 * Post-construct, init and dispose methods append to one shared journal, which tests compare with
 * the expected order of calls.
 */
#include "Fixtures.h"

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"

namespace fx {

// The static is built on first use and returned by reference, so fixtures and tests append to the
// same list. It lives for the whole process, so a test that checks it has to clear it first.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// Covers the five required fields of Target: an unnamed Dep, a Dep named "x", a String, an Int and
// an IService. The name "absent", which optionalDep asks for, stays unmapped on purpose. The
// unnamed Dep also serves the dep field of the Service built for IService.
void mapTargetNeeds(inject::Injector& injector) {
  injector.map<Dep>();
  injector.map<Dep>("x").toSingleton<Dep>();
  injector.map(inject::reflection::ClassRegistry::stringClass(), "label").toValue("hello");
  injector.map(inject::reflection::ClassRegistry::intClass(), "count").toValue(7);
  injector.map<IService>().toSingleton<Service>();
}

void Target::post0() { journal().push_back("post0"); }
void Target::post1() {
  journal().push_back("post1");
  // Records whether the required fields were filled before post-construct ran. count starts at -1,
  // so count >= 0 shows that a value arrived; optionalDep is left out because it may have none.
  fieldsSetAtPost = dep && namedDep && !label.empty() && count >= 0 && service;
}
void Target::post2() { journal().push_back("post2"); }
void Target::dispose() { journal().push_back("Target.dispose"); }

void SelfAsking::init() {
  // Reaches its own singleton mapping while that is being made.
  journal().push_back("SelfAsking.init");
}

INJECT_EXTERNAL_CLASS(Dep, "fx.Dep", nullptr, nullptr).ctor<>();
INJECT_INTERFACE(IService, "fx.IService", nullptr);
// requireValues makes an empty value for a required field an error. dep is required, while extra
// is looked up by its own name and marked optional, so it may end up null.
INJECT_EXTERNAL_CLASS(Strict, "fx.Strict", nullptr,
                      R"({"vars":[{"name":"dep","metadata":[{"name":"I","value":[]}],"type":"fx.Dep"},)"
                      R"({"name":"extra","metadata":[{"name":"I","value":[{"key":"name","value":"extra"},{"key":"optional","value":"true"}]}],"type":"fx.Dep"}]})")
    .ctor<>()
    .field("dep", &Strict::dep)
    .field("extra", &Strict::extra)
    .requireValues();
// Has no metadata and no requireValues of its own; both the fields and the strictness come from
// the parent named here, "fx.Strict".
INJECT_EXTERNAL_CLASS(StrictChild, "fx.StrictChild", "fx.Strict", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(Service, "fx.Service", nullptr,
                      R"({"vars":[{"name":"dep","metadata":[{"name":"I","value":[]}],"type":"fx.Dep"}]})")
    .ctor<>()
    .field("dep", &Service::dep);

// The post-construct methods are listed in reverse, post2, post1, post0, so running them in list
// order would show up in the journal. post0 has no order value and is expected before order 1 and
// order 2.
INJECT_EXTERNAL_CLASS(
    Target, "fx.Target", nullptr,
    R"({"vars":[{"name":"dep","metadata":[{"name":"I","value":[]}],"type":"fx.Dep"},)"
    R"({"name":"namedDep","metadata":[{"name":"I","value":[{"key":"name","value":"x"}]}],"type":"fx.Dep"},)"
    R"({"name":"label","metadata":[{"name":"I","value":[{"key":"name","value":"label"}]}],"type":"String"},)"
    R"({"name":"count","metadata":[{"name":"I","value":[{"key":"name","value":"count"}]}],"type":"Int"},)"
    R"({"name":"service","metadata":[{"name":"I","value":[]}],"type":"fx.IService"},)"
    R"({"name":"optionalDep","metadata":[{"name":"I","value":[{"key":"name","value":"absent"},{"key":"optional","value":"true"}]}],"type":"fx.Dep"}],)"
    R"("methods":[{"name":"post2","metadata":[{"name":"PC","value":[{"key":"order","value":"2"}]}],"type":null},)"
    R"({"name":"post1","metadata":[{"name":"PC","value":[{"key":"order","value":"1"}]}],"type":null},)"
    R"({"name":"post0","metadata":[{"name":"PC","value":[]}],"type":null},)"
    R"({"name":"dispose","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("dep", &Target::dep)
    .field("namedDep", &Target::namedDep)
    .field("label", &Target::label)
    .field("count", &Target::count)
    .field("service", &Target::service)
    .field("optionalDep", &Target::optionalDep)
    .method("post0", &Target::post0)
    .method("post1", &Target::post1)
    .method("post2", &Target::post2)
    .method("dispose", &Target::dispose);

// The typed constructor's arguments follow the order of the ctor list: the String is required, the
// Dep may be missing.
INJECT_EXTERNAL_CLASS(WithCtor, "fx.WithCtor", nullptr,
                      R"({"ctor":[{"optional":false,"type":"String"},{"optional":true,"type":"fx.Dep"}]})")
    .ctor<std::string, std::shared_ptr<Dep>>();

// _dep and init are private, so this class uses INJECT_CLASS together with INJECT_DECLARE in its
// body, unlike the classes whose bound members are public.
INJECT_CLASS(Private, "fx.Private", nullptr,
             R"({"vars":[{"name":"_dep","metadata":[{"name":"I","value":[]}],"type":"fx.Dep"}],)"
             R"("methods":[{"name":"init","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_dep", &Private::_dep)
    .method("init", &Private::init);

INJECT_EXTERNAL_CLASS(WithMethod, "fx.WithMethod", nullptr,
                      R"({"methods":[{"name":"setup","metadata":[{"name":"I","value":[{"key":"name","value":",b"}]}],)"
                      R"("type":null,"parameters":[{"optional":false,"type":"fx.Dep"},{"optional":true,"type":"String"}]}]})")
    .ctor<>()
    .method("setup", &WithMethod::setup);

// Here the optional flag sits on the method and not on its parameter: the fx.Service argument is
// itself required, and lacking it should skip the whole call.
INJECT_EXTERNAL_CLASS(OptionalMethod, "fx.OptionalMethod", nullptr,
                      R"({"methods":[{"name":"setup","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
                      R"("type":null,"parameters":[{"optional":false,"type":"fx.Service"}]}]})")
    .ctor<>()
    .method("setup", &OptionalMethod::setup);

INJECT_EXTERNAL_CLASS(Ten, "fx.Ten", nullptr,
                      R"({"ctor":[{"optional":false,"type":"Int"},{"optional":false,"type":"Int"},)"
                      R"({"optional":false,"type":"Int"},{"optional":false,"type":"Int"},{"optional":false,"type":"Int"},)"
                      R"({"optional":false,"type":"Int"},{"optional":false,"type":"Int"},{"optional":false,"type":"Int"},)"
                      R"({"optional":false,"type":"Int"},{"optional":false,"type":"Int"}]})")
    .ctor<int, int, int, int, int, int, int, int, int, int>();

// The 11 given to factory matches the eleven Int entries in the ctor list; change both together.
// The factory ignores the values, as Eleven stores nothing.
INJECT_EXTERNAL_CLASS(Eleven, "fx.Eleven", nullptr,
                      R"({"ctor":[{"optional":false,"type":"Int"},{"optional":false,"type":"Int"},)"
                      R"({"optional":false,"type":"Int"},{"optional":false,"type":"Int"},{"optional":false,"type":"Int"},)"
                      R"({"optional":false,"type":"Int"},{"optional":false,"type":"Int"},{"optional":false,"type":"Int"},)"
                      R"({"optional":false,"type":"Int"},{"optional":false,"type":"Int"},{"optional":false,"type":"Int"}]})")
    .factory(11, [](const foundation::ValueArray&) { return std::make_shared<Eleven>(); });

// First half of a cycle: CycleB is a constructor argument, so it has to exist before CycleA can be
// made.
INJECT_EXTERNAL_CLASS(CycleA, "fx.CycleA", nullptr, R"({"ctor":[{"optional":false,"type":"fx.CycleB"}]})")
    .factory(1, [](const foundation::ValueArray& a) {
      // a[0] is the CycleB from the single ctor entry, kept as a plain Object.
      auto o = std::make_shared<CycleA>();
      o->other = a[0].asObject();
      return o;
    });
// Second half of the cycle: CycleB can be constructed alone, but filling its field asks for a
// CycleA again.
INJECT_EXTERNAL_CLASS(CycleB, "fx.CycleB", nullptr,
                      R"({"vars":[{"name":"other","metadata":[{"name":"I","value":[]}],"type":"fx.CycleA"}]})")
    .ctor<>()
    .field("other", &CycleB::other);
// The metadata gives init a SelfAsking parameter that the C++ method doesn't have. Resolving it
// requests the class again while the first object is still being wired; the invoker then drops the
// argument.
INJECT_EXTERNAL_CLASS(SelfAsking, "fx.SelfAsking", nullptr,
                      R"({"methods":[{"name":"init","metadata":[{"name":"I","value":[]}],"type":null,)"
                      R"("parameters":[{"optional":false,"type":"fx.SelfAsking"}]}]})")
    .ctor<>()
    .invoker("init", [](SelfAsking& s, const foundation::ValueArray&) { s.init(); });

// One named String to inject and one pre-destroy method, so a test can check injection through
// label and destruction through the journal.
INJECT_EXTERNAL_CLASS(Holder, "fx.Holder", nullptr,
                      R"({"vars":[{"name":"label","metadata":[{"name":"I","value":[{"key":"name","value":"label"}]}],"type":"String"}],)"
                      R"("methods":[{"name":"dispose","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("label", &Holder::label)
    .method("dispose", &Holder::dispose);

INJECT_EXTERNAL_CLASS(Typed, "fx.Typed", nullptr,
                      R"({"vars":[{"name":"dep","metadata":[{"name":"I","value":[]}],"type":"fx.Dep"}]})")
    .ctor<>()
    .field("dep", &Typed::dep);

}  // namespace fx
