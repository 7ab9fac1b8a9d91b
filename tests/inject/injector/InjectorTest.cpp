/*
 * Checks the injector from mapping to teardown, using the fixture classes. Most tests build their
 * own injector, or a parent and child pair, map values or classes, request instances and compare
 * object identity, exact error text or the journal. Injectors are separate from each other, but
 * the class registry, type descriptions, journal and Dep::made counter are shared by the whole
 * process. Tests that check the journal or the counter therefore reset it first, and the one that
 * replaces a type description ends by registering one again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "foundation/events/Event.h"
#include "inject/Injector.h"
#include "inject/dependencyproviders/FallbackDependencyProvider.h"
#include "inject/errors/InjectorError.h"
#include "inject/errors/InjectorInterfaceConstructionError.h"
#include "inject/errors/InjectorMissingMappingError.h"
#include "inject/events/InjectionEvent.h"
#include "inject/events/MappingEvent.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/typedescriptions/TypeDescription.h"

using foundation::Value;
using inject::Injector;
using inject::errors::InjectorError;
using inject::errors::InjectorMissingMappingError;
using inject::events::InjectionEvent;
using inject::events::MappingEvent;
using inject::reflection::ClassRegistry;
using inject::reflection::classOf;

namespace {

// Expects `f` to throw E with exactly `message`.
template <class E, class F>
void expectThrowText(F&& f, const std::string& message) {
  try {
    f();
    // Reached only if f returns normally. It records a failure and doesn't throw E, so the handler
    // below is not entered.
    ADD_FAILURE() << "nothing thrown, expected: " << message;
  } catch (const E& e) {
    // Comparing with a std::string compares the text, not the pointer. An exception of another
    // type leaves this helper and fails the test there.
    EXPECT_EQ(e.what(), message);
  }
}

}  // namespace

// Checks the registrations themselves, so a mismatch between a fixture's JSON and its C++ bindings
// shows up here by name instead of as an odd failure in another test.
TEST(Injector, EveryRegisteredClassMatchesItsMetadata) { EXPECT_NO_THROW(ClassRegistry::instance().verifyAll()); }

TEST(Injector, AClassThatRequiresValuesRefusesNoneForARequiredFieldAndNamesIt) {
  inject::Injector injector;
  // The mapping exists but yields an empty Value, so the lookup succeeds and the check on the
  // value is what has to fail.
  injector.map<fx::Dep>().toValue(foundation::Value());
  // Runs once for Strict and once for StrictChild, which declares nothing itself and has to
  // inherit the rule.
  for (bool child : {false, true}) {
    try {
      if (child)
        injector.instantiateUnmapped<fx::StrictChild>();
      else
        injector.instantiateUnmapped<fx::Strict>();
      ADD_FAILURE() << "no error";
    } catch (const inject::errors::InjectorMissingMappingError& e) {
      EXPECT_NE(std::string(e.what()).find("property \"dep\""), std::string::npos) << e.what();
      // An id is the class name, a bar and the mapping name; an unnamed request therefore ends in
      // the bar.
      EXPECT_NE(std::string(e.what()).find("fx.Dep|"), std::string::npos) << e.what();
    }
  }
  // Other classes keep taking none for a required field.
  EXPECT_EQ(injector.instantiateUnmapped<fx::Service>()->dep, nullptr);

  // None for an optional field is fine.
  injector.unmap<fx::Dep>();
  // A plain mapping creates a Dep, so the required field is now satisfied and only extra gets an
  // empty value.
  injector.map<fx::Dep>();
  injector.map<fx::Dep>("extra").toValue(foundation::Value());
  auto strict = injector.instantiateUnmapped<fx::Strict>();
  EXPECT_NE(strict->dep, nullptr);
  EXPECT_EQ(strict->extra, nullptr);
}

// Mappings are compared by address: a repeated map call for the same class and name has to return
// the same object, while another name gives another one.
TEST(Injector, MapReturnsOneMappingPerInjectorAndChildMappingsHideTheParents) {
  auto parent = std::make_shared<Injector>();
  auto child = parent->createChildInjector();
  auto& m = parent->map<fx::Dep>();
  EXPECT_EQ(&m, &parent->map<fx::Dep>());
  EXPECT_NE(&m, &parent->map<fx::Dep>("other"));

  auto parentDep = std::make_shared<fx::Dep>();
  auto childDep = std::make_shared<fx::Dep>();
  m.toValue(parentDep);
  auto& cm = child->map<fx::Dep>();
  EXPECT_NE(&cm, &m);
  cm.toValue(childDep);
  auto grandchild = child->createChildInjector();
  EXPECT_EQ(child->getInstance<fx::Dep>(), childDep);
  // The grandchild maps nothing, so the search goes upward and stops at the nearest mapping, the
  // child's, before it reaches the parent's.
  EXPECT_EQ(grandchild->getInstance<fx::Dep>(), childDep);
  EXPECT_EQ(parent->getInstance<fx::Dep>(), parentDep);
}

// The mapping for Service sits in the parent, but the injector that was asked builds the object
// and resolves its fields.
TEST(Injector, FreshMappingGivesNewInjectedInstancesCreatedByTheInjectorAsked) {
  auto parent = std::make_shared<Injector>();
  parent->map<fx::Service>();
  auto child = parent->createChildInjector();
  // The dependency is mapped only in the child: the child creates.
  auto childDep = std::make_shared<fx::Dep>();
  child->map<fx::Dep>().toValue(childDep);
  auto a = child->getInstance<fx::Service>();
  auto b = child->getInstance<fx::Service>();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->dep, childDep);
  // Asked directly, the parent has to wire Service itself and can't see the Dep that only the
  // child maps.
  EXPECT_THROW(parent->getInstance<fx::Service>(), InjectorMissingMappingError);
}

// The opposite of a plain mapping: a singleton is wired by the injector that holds its mapping,
// whoever asks first. Otherwise the first caller would decide which dependencies everyone shares.
TEST(Injector, SingletonIsSharedByDescendantsAndWiredByItsOwnInjector) {
  auto parent = std::make_shared<Injector>();
  auto child = parent->createChildInjector();
  auto parentDep = std::make_shared<fx::Dep>();
  parent->map<fx::Dep>().toValue(parentDep);
  // A decoy: if the child wired the singleton, fromChild->dep would be this object instead of
  // parentDep.
  child->map<fx::Dep>().toValue(std::make_shared<fx::Dep>());
  parent->map<fx::Service>().toSingleton<fx::Service>();

  auto fromChild = child->getInstance<fx::Service>();
  EXPECT_EQ(fromChild, parent->getInstance<fx::Service>());
  EXPECT_EQ(fromChild->dep, parentDep);
  EXPECT_TRUE(parent->hasSingletonMapping(classOf<fx::Service>()));
  // Answers true for the child although only the parent holds the mapping.
  EXPECT_TRUE(child->hasSingletonMapping(classOf<fx::Service>()));

  // The counter is static and earlier tests have created Deps, so it restarts here, before the
  // eager mapping.
  fx::Dep::made = 0;
  Injector eager;
  // With true the object is made during this call: made is 1 before anything is requested, and the
  // later request reuses it.
  eager.map<fx::Dep>().asSingleton(true);
  EXPECT_EQ(fx::Dep::made, 1);
  eager.getInstance<fx::Dep>();
  EXPECT_EQ(fx::Dep::made, 1);
}

TEST(Injector, ValueMappingsInjectAndDestroyOnlyWhenAsked) {
  fx::journal().clear();
  Injector injector;
  injector.map(ClassRegistry::stringClass(), "label").toValue("from value");

  auto managed = std::make_shared<fx::Holder>();
  // The two flags ask for injection and for destruction. Both are set, so label is filled at once,
  // the injector manages the object, and unmap runs dispose.
  injector.map<fx::Holder>().toValue(managed, true, true);
  EXPECT_EQ(managed->label, "from value");
  EXPECT_TRUE(injector.hasManagedInstance(managed.get()));
  injector.unmap<fx::Holder>();
  EXPECT_EQ(fx::journal(), std::vector<std::string>{"Holder.dispose"});
  EXPECT_FALSE(injector.hasManagedInstance(managed.get()));

  fx::journal().clear();
  auto plain = std::make_shared<fx::Holder>();
  // Only the destroy flag is set. The object is never injected, so label stays empty, and unmap
  // leaves it alone, which shows that destruction needs injection as well.
  injector.map<fx::Holder>().toValue(plain, false, true);
  EXPECT_EQ(plain->label, "");
  injector.unmap<fx::Holder>();
  EXPECT_TRUE(fx::journal().empty());
}

TEST(Injector, SoftMappingAnswersOnlyWhenNoAncestorMapsTheId) {
  auto parent = std::make_shared<Injector>();
  auto child = parent->createChildInjector();
  auto soft = std::make_shared<fx::Dep>();
  // With no mapping above it, the soft one answers; as soon as the parent maps the same id, the
  // parent's wins. The request before the parent's mapping must therefore not fix the answer for
  // later ones.
  child->map<fx::Dep>().softly().toValue(soft);
  EXPECT_EQ(child->getInstance<fx::Dep>(), soft);

  auto ordinary = std::make_shared<fx::Dep>();
  parent->map<fx::Dep>().toValue(ordinary);
  EXPECT_EQ(child->getInstance<fx::Dep>(), ordinary);
}

TEST(Injector, LocalMappingAnswersOnlyItsOwnInjector) {
  auto parent = std::make_shared<Injector>();
  auto child = parent->createChildInjector();
  auto local = std::make_shared<fx::Dep>();
  // locally hides the mapping from descendants: the parent still answers, but for the child it
  // counts as no mapping at all.
  parent->map<fx::Dep>().locally().toValue(local);
  EXPECT_EQ(parent->getInstance<fx::Dep>(), local);
  EXPECT_FALSE(child->satisfies(classOf<fx::Dep>()));
  EXPECT_THROW(child->getInstance<fx::Dep>(), InjectorMissingMappingError);
}

TEST(Injector, OverridingInjectorAnswersInsteadOfTheOneAsked) {
  auto a = std::make_shared<Injector>();
  auto b = std::make_shared<Injector>();
  auto bDep = std::make_shared<fx::Dep>();
  b->map<fx::Dep>().toValue(bDep);
  // a maps Service but no Dep, so the request can succeed only if b does the wiring. setInjector
  // gets a raw pointer, and the shared_ptr b keeps that injector alive for the whole test.
  a->map<fx::Service>().setInjector(b.get());
  EXPECT_EQ(a->getInstance<fx::Service>()->dep, bDep);
}

TEST(Injector, GetMappingLooksAtParentsOnlyWhenAsked) {
  auto parent = std::make_shared<Injector>();
  auto child = parent->createChildInjector();
  auto& m = parent->map<fx::Dep>();
  // The third argument allows the search to go on to the parents; without it, as in the next
  // check, the same id is an error.
  EXPECT_EQ(&child->getMapping(classOf<fx::Dep>(), "", true), &m);
  expectThrowText<InjectorMissingMappingError>(
      [&] { child->getMapping(classOf<fx::Dep>()); },
      "Error while retrieving an injector mapping: No mapping defined for dependency fx.Dep|");
  // hasMapping searches the ancestors too, while hasDirectMapping looks only at the injector it is
  // called on.
  EXPECT_TRUE(child->hasMapping<fx::Dep>());
  EXPECT_FALSE(child->hasDirectMapping<fx::Dep>());
  EXPECT_TRUE(parent->hasDirectMapping<fx::Dep>());
}

TEST(Injector, UnmappedRequestsFailWithTheMissingMappingText) {
  Injector injector;
  // The empty mapping name leaves the bar at the end of the id, "String|"; the next request, named
  // n, gives "fx.Dep|n".
  expectThrowText<InjectorMissingMappingError>(
      [&] { injector.getInstance(ClassRegistry::stringClass()); },
      "No mapping found for request String| and the injector has no fallbackProvider.");
  expectThrowText<InjectorMissingMappingError>(
      [&] { injector.getInstance<fx::Dep>("n"); },
      "No mapping found for request fx.Dep|n and the injector has no fallbackProvider.");
  expectThrowText<InjectorError>(
      [&] { injector.unmap<fx::Dep>(); },
      "Error while removing an injector mapping: No mapping defined for dependency fx.Dep|");
}

TEST(Injector, GetOrCreateNewInstanceUsesTheMappingWhenThereIsOne) {
  Injector injector;
  injector.map<fx::Dep>();
  // Service has no mapping yet, so each call builds a new one, with dep still filled from the Dep
  // mapping. Once Service is mapped as a singleton, the same call returns the shared object.
  auto a = injector.getOrCreateNewInstance<fx::Service>();
  auto b = injector.getOrCreateNewInstance<fx::Service>();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->dep);
  injector.map<fx::Service>().asSingleton();
  EXPECT_EQ(injector.getOrCreateNewInstance<fx::Service>(), injector.getOrCreateNewInstance<fx::Service>());
}

TEST(Injector, SharedSingletonProviderRefusesAfterUnmap) {
  Injector injector;
  injector.map<fx::Dep>().asSingleton();
  // The alias shares the provider of the unnamed Dep mapping, so both ids give the same object.
  // Unmapping the original ends the provider, and the alias, though still mapped, has to fail
  // instead of handing out a dead singleton.
  injector.map<fx::Dep>("alias").toProviderOf(classOf<fx::Dep>());
  EXPECT_EQ(injector.getInstance<fx::Dep>("alias"), injector.getInstance<fx::Dep>());
  injector.unmap<fx::Dep>();
  expectThrowText<InjectorError>([&] { injector.getInstance<fx::Dep>("alias"); },
                                 "Forbidden usage of unmapped singleton provider for type fx.Dep");
}

// An object comes under management in three ways here: as a mapped singleton, through
// instantiateUnmapped and through injectInto. Teardown has to run dispose on each of them exactly
// once, hence three journal entries.
TEST(Injector, TeardownDestroysEveryManagedObjectOnceAndEmptiesTheInjector) {
  fx::journal().clear();
  Injector injector;
  injector.map(ClassRegistry::stringClass(), "label").toValue("x");
  injector.map<fx::Holder>().asSingleton();
  auto singleton = injector.getInstance<fx::Holder>();
  auto unmapped = injector.instantiateUnmapped<fx::Holder>();
  auto injected = std::make_shared<fx::Holder>();
  // This object was made by the test, but injecting into it is enough for the injector to destroy
  // it at teardown.
  injector.injectInto(injected);
  EXPECT_TRUE(injector.hasManagedInstance(unmapped.get()));

  injector.teardown();
  EXPECT_EQ(fx::journal(), std::vector<std::string>(3, "Holder.dispose"));
  EXPECT_FALSE(injector.hasDirectMapping<fx::Holder>());
  EXPECT_FALSE(injector.hasMapping(ClassRegistry::stringClass(), "label"));
  EXPECT_FALSE(injector.hasManagedInstance(unmapped.get()));

  // After teardown the injector can be mapped afresh; the label "again" shows that neither the old
  // value nor the old singleton survived.
  injector.map(ClassRegistry::stringClass(), "label").toValue("again");
  injector.map<fx::Holder>().asSingleton();
  EXPECT_EQ(injector.getInstance<fx::Holder>()->label, "again");
}

TEST(Injector, DestroyInstanceRunsPreDestroyMethodsOfAnyObject) {
  fx::journal().clear();
  Injector injector;
  auto holder = std::make_shared<fx::Holder>();
  injector.destroyInstance(holder, true);
  // Dep declares no pre-destroy method, so this call passes quietly and adds nothing to the
  // journal.
  injector.destroyInstance(std::make_shared<fx::Dep>(), true);
  EXPECT_EQ(fx::journal(), std::vector<std::string>{"Holder.dispose"});
}

TEST(Injector, SealedMappingsRefuseChanges) {
  Injector injector;
  auto& m = injector.map<fx::Dep>();
  // seal returns the key that unseal will ask for; whoever holds it is the only one able to open
  // the mapping again.
  foundation::Object* key = m.toValue(std::make_shared<fx::Dep>()).seal();
  EXPECT_TRUE(m.isSealed());
  // Changing the provider, the scope or the injector is refused, and so is unmapping, each with
  // its own check that the mapping is left as it was sealed.
  expectThrowText<InjectorError>([&] { m.toType<fx::Dep>(); }, "Can't change a sealed mapping");
  expectThrowText<InjectorError>([&] { m.softly(); }, "Can't change a sealed mapping");
  expectThrowText<InjectorError>([&] { m.setInjector(&injector); }, "Can't change a sealed mapping");
  expectThrowText<InjectorError>([&] { injector.unmap<fx::Dep>(); }, "Can't unmap a sealed mapping");
  expectThrowText<InjectorError>([&] { m.seal(); }, "Mapping is already sealed.");
  Injector other;
  // Any object other than the returned key has to be refused; a mapping from another injector
  // serves as the wrong one.
  expectThrowText<InjectorError>([&] { m.unseal(&other.map<fx::Dep>()); },
                                 "Can't unseal mapping without the correct key.");
  EXPECT_EQ(&m.unseal(key), &m);
  expectThrowText<InjectorError>([&] { m.unseal(key); }, "Can't unseal a non-sealed mapping.");
  // Once opened with the right key, the mapping can be removed like any other.
  EXPECT_NO_THROW(injector.unmap<fx::Dep>());
}

TEST(Injector, MappingEventsAndTheirRules) {
  Injector injector;
  std::vector<std::string> seen;
  auto record = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    auto& me = foundation::events::eventAs<MappingEvent>(e);
    // Each entry is the event type, the mapping name, and + or - for whether the event carries a
    // mapping, for example "preMappingCreate:n-".
    seen.push_back(e.type() + ":" + me.mappedName + (me.mapping ? "+" : "-"));
  });
  for (const char* type : {MappingEvent::PRE_MAPPING_CREATE, MappingEvent::POST_MAPPING_CREATE,
                           MappingEvent::MAPPING_OVERRIDE, MappingEvent::POST_MAPPING_REMOVE})
    injector.addEventListener(type, record);

  auto& m = injector.map<fx::Dep>("n");
  m.toType<fx::Dep>();
  m.asSingleton();
  injector.unmap<fx::Dep>("n");
  // Before creation and after removal there is no mapping to carry, hence the minus signs. The two
  // provider changes, toType and then asSingleton, give a single mappingOverride.
  EXPECT_EQ(seen, (std::vector<std::string>{"preMappingCreate:n-", "postMappingCreate:n+", "mappingOverride:n+",
                                            "postMappingRemove:n-"}));

  // A listener of the creation request may not map the same id; one of the
  // creation itself gets the sealed mapping.
  Injector guarded;
  bool sawSealed = false;
  // The nested map call throws, and the helper catches it inside the listener, so the outer map
  // call can carry on and finish.
  guarded.addEventListener(MappingEvent::PRE_MAPPING_CREATE, foundation::events::EventListener::lambda([&](auto&) {
                             expectThrowText<InjectorError>(
                                 [&] { guarded.map<fx::Dep>(); },
                                 "Can't change a mapping from inside a listener to it's creation event");
                           }));
  // By now the mapping is registered, so this inner call returns it instead of creating another,
  // and it is sealed while the listeners run.
  guarded.addEventListener(MappingEvent::POST_MAPPING_CREATE, foundation::events::EventListener::lambda([&](auto&) {
                             sawSealed = guarded.map<fx::Dep>().isSealed();
                           }));
  // The seal lasts only for the creation event: the caller of map gets an open mapping.
  EXPECT_FALSE(guarded.map<fx::Dep>().isSealed());
  EXPECT_TRUE(sawSealed);
}

TEST(Injector, InjectionEventsFollowTheObjectsWork) {
  Injector injector;
  // Values only, so that the Target is the one object created.
  injector.map<fx::Dep>().toValue(std::make_shared<fx::Dep>());
  injector.map<fx::Dep>("x").toValue(std::make_shared<fx::Dep>());
  injector.map(ClassRegistry::stringClass(), "label").toValue("hello");
  injector.map(ClassRegistry::intClass(), "count").toValue(7);
  injector.map<fx::IService>().toValue(std::make_shared<fx::Service>());
  // Cleared after mapping, so that the journal holds only what happens from instantiateUnmapped
  // onwards.
  fx::journal().clear();
  auto record = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    EXPECT_EQ(foundation::events::eventAs<InjectionEvent>(e).instanceType, classOf<fx::Target>());
    // Events go into the same journal that Target's methods write to, which gives one list with
    // the order of both.
    fx::journal().push_back(e.type());
  });
  for (const char* type : {InjectionEvent::POST_INSTANTIATE, InjectionEvent::PRE_CONSTRUCT,
                           InjectionEvent::POST_CONSTRUCT})
    injector.addEventListener(type, record);
  injector.instantiateUnmapped<fx::Target>();
  EXPECT_EQ(fx::journal(), (std::vector<std::string>{"postInstantiate", "preConstruct", "post0", "post1", "post2",
                                                     "postConstruct"}));
}

TEST(Injector, DependencyCyclesFailInsteadOfRecursingForever) {
  Injector injector;
  injector.map<fx::CycleA>();
  injector.map<fx::CycleB>();
  // Neither class is a singleton: CycleA's constructor needs a CycleB, whose field needs a new
  // CycleA, and so on. The test ends only if the injector notices the loop.
  EXPECT_THROW(injector.getInstance<fx::CycleA>(), InjectorError);

  Injector singletons;
  // A singleton's provider meets a different case: the request comes back before its first object
  // is finished, so there is no instance to return yet.
  singletons.map<fx::SelfAsking>().asSingleton();
  expectThrowText<InjectorError>(
      [&] { singletons.getInstance<fx::SelfAsking>(); },
      "Circular dependency: the singleton fx.SelfAsking was requested while it was being created");
  // The failed creation left the provider usable: once the cycle is broken
  // it answers.
  singletons.map<fx::SelfAsking>("").toValue(std::make_shared<fx::SelfAsking>());
  EXPECT_TRUE(singletons.getInstance<fx::SelfAsking>());
}

TEST(Injector, MismatchedValueIsAnErrorNotANull) {
  Injector injector;
  // Service is an Object but not a Dep, and the mapping accepts it. The mismatch has to surface
  // when the value is put into Typed's field, not turn into a null pointer there.
  injector.map<fx::Dep>().toValue(std::make_shared<fx::Service>());
  EXPECT_THROW(injector.instantiateUnmapped<fx::Typed>(), InjectorError);
}

TEST(Injector, InterfacesAndDescriptionsWithoutConstructorCannotBeInstantiated) {
  Injector injector;
  expectThrowText<inject::errors::InjectorInterfaceConstructionError>(
      [&] { injector.instantiateUnmapped<fx::IService>(); }, "Can't instantiate interface fx.IService");
  // A description built with false has no constructor, so Holder is refused with the interface
  // error although it is an ordinary class.
  injector.addTypeDescription(classOf<fx::Holder>(), std::make_shared<inject::typedescriptions::TypeDescription>(false));
  EXPECT_FALSE(injector.canBeInstantiated(classOf<fx::Holder>()));
  expectThrowText<inject::errors::InjectorInterfaceConstructionError>(
      [&] { injector.instantiateUnmapped<fx::Holder>(); }, "Can't instantiate interface fx.Holder");
  // Descriptions are shared by every injector: put the real one back.
  injector.addTypeDescription(classOf<fx::Holder>(), injector.getTypeDescription(classOf<fx::Holder>()));
  EXPECT_TRUE(injector.canBeInstantiated(classOf<fx::Holder>()));
}

namespace {
// A stub provider that accepts one id and answers it with a fixed string, so a test can tell its
// answer from one that came out of a mapping.
class CountingFallback : public inject::dependencyproviders::FallbackDependencyProvider {
 public:
  foundation::Value apply(inject::ClassRef, Injector&, const inject::InjectParameters*) override { return "fallback"; }
  void destroy() override {}
  // Decides by the full id, class name, bar and mapping name; returning false makes the injector
  // report the request as unfulfilled.
  bool prepareNextRequest(const std::string& id) override { return id == "fx.Dep|fb"; }
  // This text appears in quotes in the error for a refused request.
  std::string toString() const override { return "counting"; }
};
}  // namespace

TEST(Injector, FallbackProviderAnswersUnmappedIdsItAccepts) {
  auto parent = std::make_shared<Injector>();
  auto child = parent->createChildInjector();
  parent->fallbackProvider(std::make_shared<CountingFallback>());
  // The child has no provider of its own and uses the parent's. The untyped request is needed
  // because the answer is a string and not a Dep.
  EXPECT_EQ(child->getInstance(classOf<fx::Dep>(), "fb").asString(), "fallback");
  expectThrowText<InjectorMissingMappingError>(
      [&] { parent->getInstance(classOf<fx::Dep>(), "other"); },
      "No mapping found for request fx.Dep|other and the fallbackProvider, 'counting', was unable to fulfill this "
      "request.");
  // Base types never go to a fallback.
  EXPECT_FALSE(parent->satisfies(ClassRegistry::stringClass()));
  // Cuts the child off from the parent's provider, so even the id it accepts is no longer
  // satisfied.
  child->blockParentFallbackProvider(true);
  EXPECT_FALSE(child->satisfies(classOf<fx::Dep>(), "fb"));
  parent->teardown();
  // Teardown drops the fallback provider along with the mappings.
  EXPECT_FALSE(parent->fallbackProvider());
}

TEST(Injector, TheInjectorIsARegisteredClass) {
  auto injector = std::make_shared<Injector>();
  EXPECT_EQ(ClassRegistry::instance().classOf(Value(injector)), ClassRegistry::instance().resolve("inject.Injector"));
  // An injector can be mapped as a value of itself and asked for.
  injector->map<Injector>().toValue(injector);
  EXPECT_EQ(injector->getInstance<Injector>(), injector);
  // The injector holds a mapping whose value is the injector itself; teardown removes that mapping
  // before the test lets go of its own pointer.
  injector->teardown();
}
