/*
 * Drives the injector against the fixture classes in namespace fx and checks what injection leaves
 * behind: field values, call counts, journal entries and exact error texts. A typical test maps
 * providers on a fresh Injector, builds an object with instantiateUnmapped and reads the result; a
 * later injectInto on the same object shows which points run again. The fixture journal outlives a
 * single test, so a test that reads it clears it first. The last tests cover the helpers that hand
 * out instance and class ids and look members up by name.
 */
#include <gtest/gtest.h>

#include "support/ErrorText.h"

#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "foundation/errors/Error.h"
#include "inject/Injector.h"
#include "inject/errors/InjectorError.h"
#include "inject/errors/InjectorMissingMappingError.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/typedescriptions/PropertyInjectionPoint.h"
#include "inject/typedescriptions/TypeDescription.h"
#include "inject/utils/CallProxy.h"
#include "inject/utils/UID.h"

using foundation::Value;
using inject::Injector;
using inject::errors::InjectorError;
using inject::errors::InjectorMissingMappingError;
using inject::reflection::ClassRegistry;
using inject::reflection::classOf;
using inject::typedescriptions::TypeDescription;

namespace {

using testsupport::errorText;

}  // namespace

TEST(InjectionPoints, FieldsAreSetBeforePostConstructMethodsRunInAscendingOrder) {
  Injector injector;
  fx::mapTargetNeeds(injector);
  fx::journal().clear();
  auto before = std::make_shared<fx::Dep>();
  auto t = injector.instantiateUnmapped<fx::Target>();
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->dep);
  // Pointer equality holds only if the mapping named "x" yields the same instance on both
  // requests.
  EXPECT_EQ(t->namedDep, injector.getInstance<fx::Dep>("x"));
  EXPECT_EQ(t->label, "hello");
  EXPECT_EQ(t->count, 7);
  EXPECT_EQ(t->service->name(), "service");
  // The optional field without a provider keeps what the constructor gave it.
  EXPECT_TRUE(t->optionalDep);
  EXPECT_TRUE(t->fieldsSetAtPost);
  // Comparing the whole journal checks the order and also that each method ran exactly once.
  EXPECT_EQ(fx::journal(), (std::vector<std::string>{"post0", "post1", "post2"}));
  EXPECT_TRUE(injector.hasManagedInstance(t.get()));
}

TEST(InjectionPoints, PrivateMembersAreReachedThroughTheDeclaredRegistration) {
  Injector injector;
  injector.map<fx::Dep>().asSingleton();
  auto p = injector.instantiateUnmapped<fx::Private>();
  EXPECT_EQ(p->dep(), injector.getInstance<fx::Dep>());
  EXPECT_EQ(p->initialized(), 1);
  // The injector does not skip an object it has already filled: the counted method runs again and
  // the count goes from 1 to 2.
  injector.injectInto(p);
  EXPECT_EQ(p->initialized(), 2);
}

TEST(InjectionPoints, RequiredFieldWithoutProviderNamesPropertyObjectAndId) {
  Injector injector;
  fx::mapTargetNeeds(injector);
  // Removing this one mapping leaves the other needs of Target met, so the error has to name
  // "label". Its id is the type name, a bar and the mapping name.
  injector.unmap(ClassRegistry::stringClass(), "label");
  fx::journal().clear();
  EXPECT_EQ(errorText([&] { injector.instantiateUnmapped<fx::Target>(); }),
            "Injector is missing a mapping to handle injection into property \"label\" of object \"[object Target]\" "
            "with type \"fx.Target\". Target dependency: \"String|label\"");
  // The failure stopped the chain: no post-construct method ran.
  EXPECT_TRUE(fx::journal().empty());
}

TEST(InjectionPoints, ConstructorTakesGatheredValuesAndDefaultsTheRest) {
  Injector injector;
  injector.map(ClassRegistry::stringClass()).toValue("text");
  auto noDep = injector.instantiateUnmapped<fx::WithCtor>();
  EXPECT_EQ(noDep->text, "text");
  EXPECT_FALSE(noDep->dep);

  auto dep = std::make_shared<fx::Dep>();
  injector.map<fx::Dep>().toValue(dep);
  EXPECT_EQ(injector.instantiateUnmapped<fx::WithCtor>()->dep, dep);

  // With nothing mapped, the required first parameter fails. The message counts parameters from 1,
  // and an unnamed mapping leaves nothing after the bar in "String|".
  Injector empty;
  EXPECT_EQ(errorText([&] { empty.instantiateUnmapped<fx::WithCtor>(); }),
            "Injector is missing a mapping to handle injection into target \"fx.WithCtor\" of type \"fx.WithCtor\". "
            "Target dependency: String|, method: ctor, parameter: 1");
}

TEST(InjectionPoints, TenConstructorArgumentsAreAcceptedElevenAreNot) {
  Injector injector;
  // One unnamed int mapping serves all ten parameters, so the sum is 10 * 2 = 20; a skipped
  // argument would make it smaller.
  injector.map(ClassRegistry::intClass()).toValue(2);
  EXPECT_EQ(injector.instantiateUnmapped<fx::Ten>()->sum, 20);
  // The class of the error matters as well as its text, so InjectorError has its own handler ahead
  // of the general one and counts as a failure.
  try {
    injector.instantiateUnmapped<fx::Eleven>();
    ADD_FAILURE() << "eleven arguments accepted";
  } catch (const InjectorError&) {
    ADD_FAILURE() << "expected the plain error class";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "The constructor for fx.Eleven has too many arguments, maximum is 10");
  }
}

TEST(InjectionPoints, InjectedMethodsGatherByPositionAndOptionalOnesMaySkip) {
  Injector injector;
  auto dep = std::make_shared<fx::Dep>();
  injector.map<fx::Dep>().toValue(dep);
  auto m = injector.instantiateUnmapped<fx::WithMethod>();
  // The optional second argument has no provider: one value is passed.
  EXPECT_EQ(m->calls, 1);
  EXPECT_EQ(m->gotA, dep);
  EXPECT_EQ(m->gotB, "");
  // Providers are looked up at each injection: mapping "b" after the first one is enough for the
  // second to pass both values.
  injector.map(ClassRegistry::stringClass(), "b").toValue("bee");
  injector.injectInto(m);
  EXPECT_EQ(m->gotB, "bee");

  // An optional method whose needs are unmet is not called at all, while WithMethod above was
  // called with the one value it could get.
  auto o = injector.instantiateUnmapped<fx::OptionalMethod>();
  EXPECT_EQ(o->calls, 0);

  Injector empty;
  // When a method is injected the object already exists, so the target reads "[object
  // WithMethod]"; a failing constructor can only give the class name.
  EXPECT_EQ(errorText([&] { empty.instantiateUnmapped<fx::WithMethod>(); }),
            "Injector is missing a mapping to handle injection into target \"[object WithMethod]\" of type "
            "\"fx.WithMethod\". Target dependency: fx.Dep|, method: setup, parameter: 1");
}

TEST(InjectionPoints, DescriptionsBuiltInCode) {
  TypeDescription d;
  EXPECT_TRUE(d.ctor);
  // Types and names are paired by position, and each pair becomes "type|name".
  EXPECT_EQ(d.createParameterMappings({classOf<fx::Dep>(), ClassRegistry::stringClass()}, {"", "x"}),
            (std::vector<std::string>{"fx.Dep|", "String|x"}));
  // A post-construct method closes the description to field and method points, so those have to be
  // added before it.
  d.addFieldInjection("dep", classOf<fx::Dep>()).addPostConstructMethod("post0", {});
  EXPECT_EQ(errorText([&] { d.addFieldInjection("label", ClassRegistry::stringClass()); }),
            "Can't add injection point after post construct method");
  EXPECT_EQ(errorText([&] { d.addMethodInjection("post1", {}); }),
            "Can't add injection point after post construct method");

  // Applied to a registered class, the code-built chain finds members by name.
  auto desc = std::make_shared<TypeDescription>();
  desc->addFieldInjection("label", ClassRegistry::stringClass(), "label").addPostConstructMethod("post2", {});
  Injector injector;
  injector.map(ClassRegistry::stringClass(), "label").toValue("coded");
  auto t = std::make_shared<fx::Target>();
  fx::journal().clear();
  // Only the points in desc are applied to t: post2 alone reaches the journal, although
  // instantiating fx::Target runs three post-construct methods.
  injector.applyInjectionPoints(t, classOf<fx::Target>(), *desc);
  EXPECT_EQ(t->label, "coded");
  EXPECT_EQ(fx::journal(), std::vector<std::string>{"post2"});

  auto bad = std::make_shared<TypeDescription>();
  // An unknown member name is accepted while the description is built; it is refused when the
  // point is applied to a class.
  bad->addFieldInjection("nope", ClassRegistry::stringClass(), "label");
  EXPECT_EQ(errorText([&] { injector.applyInjectionPoints(t, classOf<fx::Target>(), *bad); }),
            "Class fx.Target has no field \"nope\" to inject");
}

TEST(InjectionUtils, InstanceIdsCountUpAndClearing) {
  auto a = std::make_shared<fx::Dep>();
  auto b = std::make_shared<fx::Dep>();
  // The counter is process-wide: compare with the first id handed out here.
  std::string first = inject::utils::UID::instanceID(a.get());
  int n = std::stoi(first.substr(2));
  EXPECT_EQ(first.substr(0, 2), "id");
  EXPECT_EQ(inject::utils::UID::instanceID(a.get()), first);
  EXPECT_EQ(inject::utils::UID::instanceID(b.get()), "id" + std::to_string(n + 1));
  EXPECT_EQ(inject::utils::UID::clearInstanceID(a.get()), first);
  // Asking again for a known object does not advance the counter, and a cleared number is not
  // reused: if first is "id5", b gets "id6" and a comes back as "id7".
  EXPECT_EQ(inject::utils::UID::instanceID(a.get()), "id" + std::to_string(n + 2));
  EXPECT_EQ(inject::utils::UID::clearInstanceID(nullptr), "");
}

TEST(InjectionUtils, ANewObjectAtADeadObjectsAddressHasNoIdYet) {
  using inject::utils::UID;
  // Owned apart from their control blocks, so that the memory of a dead
  // object is freed while the id table still watches it; the allocator
  // normally hands the freed block to the next object of the same size.
  std::shared_ptr<fx::Dep> a(new fx::Dep);
  // Kept only to compare addresses; it must not be dereferenced once a is reset.
  const foundation::Object* at = a.get();
  std::string old = UID::instanceID(at);
  a.reset();
  std::shared_ptr<fx::Dep> b(new fx::Dep);
  if (b.get() != at) GTEST_SKIP() << "the address was not reused";
  // Clearing comes before instanceID, which would hand out a new id and so hide a stale entry left
  // by the dead object.
  EXPECT_EQ(UID::clearInstanceID(b.get()), "");
  EXPECT_NE(UID::instanceID(b.get()), old);
}

TEST(InjectionUtils, ClassIdsAndMembers) {
  using inject::utils::CallProxy;
  using inject::utils::UID;
  EXPECT_EQ(UID::classID(Value()), "");
  EXPECT_EQ(UID::create(Value()).substr(0, 1), "-");
  EXPECT_EQ(UID::classID(classOf<fx::Dep>()->toValue()), "fx.Dep");
  EXPECT_EQ(UID::classID(Value(std::make_shared<fx::Dep>())), "fx.Dep");
  std::string made = UID::create(classOf<fx::Dep>()->toValue());
  ASSERT_EQ(made.rfind("fx.Dep-", 0), 0u);
  // "fx.Dep-" is seven characters long, so the number starts at index 7.
  int r = std::stoi(made.substr(7));
  EXPECT_TRUE(r >= 0 && r <= 254);

  auto t = Value(std::make_shared<fx::Target>());
  EXPECT_TRUE(CallProxy::hasField(t, "label"));
  EXPECT_TRUE(CallProxy::hasField(t, "post1"));
  EXPECT_FALSE(CallProxy::hasField(t, "nothing"));
  // Asked of the class instead of an instance, the field is found but the method is not.
  EXPECT_TRUE(CallProxy::hasField(classOf<fx::Target>()->toValue(), "label"));
  EXPECT_FALSE(CallProxy::hasField(classOf<fx::Target>()->toValue(), "post1"));
  // A plain record's fields are its keys.
  Value record = Value::map();
  record.set("configure", true);
  EXPECT_TRUE(CallProxy::hasField(record, "configure"));
  EXPECT_FALSE(CallProxy::hasField(record, "extend"));
  EXPECT_EQ(CallProxy::replaceClassName(classOf<fx::Target>()), "fx.Target");
}
