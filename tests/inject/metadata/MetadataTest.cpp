/*
 * Registers small classes with JSON injection metadata at namespace scope, then checks how the
 * registry and the reflector turn that metadata into chains of injection points. A typical test
 * passes a class to describe, which yields a TypeDescription, and flattens its linked points into
 * strings, so that order, ids and flags are compared together. Some registrations contradict their
 * metadata or their C++ type; they are refused when the class is described or verified, not when
 * it is registered. The registry and the cache of descriptions belong to the whole process, so
 * what one test describes or changes is still there for the next.
 */
#include <gtest/gtest.h>

#include "support/ErrorText.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/Object.h"
#include "foundation/errors/Error.h"
#include "inject/errors/InjectorError.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassMetadata.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/reflection/CustomMetaHelper.h"
#include "inject/reflection/DescribeTypeRTTIReflector.h"
#include "inject/typedescriptions/ConstructorInjectionPoint.h"
#include "inject/typedescriptions/NoParamsConstructorInjectionPoint.h"
#include "inject/typedescriptions/PostConstructInjectionPoint.h"
#include "inject/typedescriptions/PreDestroyInjectionPoint.h"
#include "inject/typedescriptions/PropertyInjectionPoint.h"
#include "inject/typedescriptions/TypeDescription.h"

using foundation::Value;
using inject::ClassRef;
using inject::errors::InjectorError;
using inject::reflection::ClassInfo;
using inject::reflection::ClassRegistry;
using inject::reflection::DescribeTypeRTTIReflector;
using inject::reflection::classOf;
using namespace inject::typedescriptions;

namespace md {

class IThing {
 public:
  virtual ~IThing() = default;
};
// Implements IThing in C++ only: its registration names no interface, yet isInstance and
// typeImplements still report md.IThing.
class Plain : public foundation::Object, public IThing {};
class Base : public foundation::Object {
 public:
  // The default argument lets derived classes be built without arguments, while the registration
  // of Base itself takes one String.
  explicit Base(std::string s = {}) : text(std::move(s)) {}
  void pcBase() {}
  void pd2() {}
  void pd1() {}
  std::string text;
  std::shared_ptr<Plain> a;
  std::string ig;
};
// Adds no members and no metadata, so whatever is injected into it comes from md.Base.
class NoMeta : public Base {};
class Child : public Base {
 public:
  void pcLate() {}
  void pcEarly() {}
  std::shared_ptr<Plain> own;
  std::shared_ptr<Plain> both;
};
class Ctor : public foundation::Object {
 public:
  Ctor(std::string, std::shared_ptr<Plain>) {}
};
// Takes an untyped Value whose metadata type is "*". As a required parameter this is refused;
// StarOptional differs only in its optional flag and is accepted.
class Star : public foundation::Object {
 public:
  explicit Star(Value) {}
};
class StarOptional : public foundation::Object {
 public:
  explicit StarOptional(Value) {}
};
// Has a field like the one in Base without deriving from Base, so a class built on it can claim
// md.Base by name and still fail the C++ type check.
class Unrelated : public foundation::Object {
 public:
  std::shared_ptr<Plain> a;
};
// Common C++ parent of most of the mismatched classes below; it is not registered itself.
class Broken : public foundation::Object {
 public:
  void run() {}
  void twoArgs(int, int) {}
  std::string present;
};

INJECT_INTERFACE(IThing, "md.IThing", nullptr);
// The arguments are the C++ type, the registered name, the name of the registered base and the
// metadata text, with nullptr for none. The chained calls supply the constructor and members that
// the text refers to.
INJECT_EXTERNAL_CLASS(Plain, "md.Plain", nullptr, nullptr).ctor<>();
// The text and the chained calls have to agree: a field or method named in the JSON needs a
// matching registration, and the "ctor" list needs as many entries as the constructor has
// parameters. pd2 is listed ahead of pd1 but has the higher order, so a chain that runs pd1 first
// must have been sorted by the tag.
INJECT_EXTERNAL_CLASS(Base, "md.Base", nullptr,
                      R"({"ctor":[{"optional":false,"type":"String"}],)"
                      R"("vars":[{"name":"a","metadata":[{"name":"I","value":[]}],"type":"md.Plain"},)"
                      R"({"name":"ig","metadata":[{"name":"IG","value":[{"key":"name","value":"Panel.Title"}]}],"type":"String"}],)"
                      R"("methods":[{"name":"pcBase","metadata":[{"name":"PC","value":[]}],"type":null},)"
                      R"({"name":"pd2","metadata":[{"name":"PD","value":[{"key":"order","value":"2"}]}],"type":null},)"
                      R"({"name":"pd1","metadata":[{"name":"PD","value":[{"key":"order","value":"1"}]}],"type":null}]})")
    .ctor<std::string>()
    .field("a", &Base::a)
    .field("ig", &Base::ig)
    .method("pcBase", &Base::pcBase)
    .method("pd2", &Base::pd2)
    .method("pd1", &Base::pd1);
INJECT_EXTERNAL_CLASS(NoMeta, "md.NoMeta", "md.Base", nullptr).ctor<>();
// The text has no "ctor" list, and pcLate is listed before pcEarly, so position in the text alone
// would give the wrong order.
INJECT_EXTERNAL_CLASS(
    Child, "md.Child", "md.Base",
    R"({"vars":[{"name":"own","metadata":[{"name":"I","value":[{"key":"name","value":"x"}]}],"type":"md.Plain"},)"
    R"({"name":"both","metadata":[{"name":"I","value":[{"key":"name","value":"a"},{"key":"name","value":"b"}]}],"type":"md.Plain"}],)"
    R"("methods":[{"name":"pcLate","metadata":[{"name":"PC","value":[{"key":"order","value":"1"}]}],"type":null},)"
    R"({"name":"pcEarly","metadata":[{"name":"PC","value":[{"key":"order","value":"x"}]}],"type":null}]})")
    .ctor<>()
    .field("own", &Child::own)
    .field("both", &Child::both)
    .method("pcLate", &Child::pcLate)
    .method("pcEarly", &Child::pcEarly);
INJECT_EXTERNAL_CLASS(Ctor, "md.Ctor", nullptr,
                      R"({"ctor":[{"optional":false,"type":"String"},{"optional":true,"type":"md.Plain"}]})")
    .ctor<std::string, std::shared_ptr<Plain>>();
INJECT_EXTERNAL_CLASS(Star, "md.Star", nullptr, R"({"ctor":[{"optional":false,"type":"*"}]})").ctor<Value>();
INJECT_EXTERNAL_CLASS(StarOptional, "md.StarOptional", nullptr, R"({"ctor":[{"optional":true,"type":"*"}]})")
    .ctor<Value>();

// Registrations that do not match their metadata or their C++ type.
class BadField : public Broken {};
class BadMethod : public Broken {};
class BadBase : public Broken {};
class WrongBase : public Unrelated {};
class BadJson : public Broken {};
class BadArity : public Broken {};
class BadMethodArity : public Broken {};
// The text asks for "missing", and no field call supplies a member of that name.
INJECT_EXTERNAL_CLASS(BadField, "md.BadField", nullptr,
                      R"({"vars":[{"name":"missing","metadata":[{"name":"I","value":[]}],"type":"String"}]})")
    .ctor<>();
INJECT_EXTERNAL_CLASS(BadMethod, "md.BadMethod", nullptr,
                      R"({"methods":[{"name":"gone","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>();
// The base is given by name only, so an unregistered one goes unnoticed until the class is
// described or verified.
INJECT_EXTERNAL_CLASS(BadBase, "md.BadBase", "md.Nowhere", nullptr).ctor<>();
// md.Base does exist, but in C++ this class derives from Unrelated; only a comparison of the
// actual types can tell.
INJECT_EXTERNAL_CLASS(WrongBase, "md.WrongBase", "md.Base", nullptr).ctor<>();
// The text is not parsed at registration, so this line succeeds and the complaint comes later.
INJECT_EXTERNAL_CLASS(BadJson, "md.BadJson", nullptr, "not json").ctor<>();
// The list has two parameters while the registered constructor takes none.
INJECT_EXTERNAL_CLASS(BadArity, "md.BadArity", nullptr,
                      R"({"ctor":[{"optional":false,"type":"String"},{"optional":false,"type":"String"}]})")
    .ctor<>();
// A method entry without a "parameters" key counts as listing 0 parameters, which contradicts the
// two that twoArgs takes.
INJECT_EXTERNAL_CLASS(BadMethodArity, "md.BadMethodArity", nullptr,
                      R"({"methods":[{"name":"twoArgs","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .method("twoArgs", &Broken::twoArgs);

// A family asked for in any order: the leaves extend a class without text
// of its own.
class Root : public foundation::Object {
 public:
  std::shared_ptr<Plain> r;
};
class Middle : public Root {};
class LeafA : public Middle {
 public:
  std::shared_ptr<Plain> la;
};
class LeafB : public Middle {
 public:
  std::shared_ptr<Plain> lb;
};
class OverBroken : public BadField {};
INJECT_EXTERNAL_CLASS(Root, "md.Root", nullptr,
                      R"({"vars":[{"name":"r","metadata":[{"name":"I","value":[]}],"type":"md.Plain"}]})")
    .ctor<>()
    .field("r", &Root::r);
INJECT_EXTERNAL_CLASS(Middle, "md.Middle", "md.Root", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(LeafA, "md.LeafA", "md.Middle",
                      R"({"vars":[{"name":"la","metadata":[{"name":"I","value":[]}],"type":"md.Plain"}]})")
    .ctor<>()
    .field("la", &LeafA::la);
INJECT_EXTERNAL_CLASS(LeafB, "md.LeafB", "md.Middle",
                      R"({"vars":[{"name":"lb","metadata":[{"name":"I","value":[]}],"type":"md.Plain"}]})")
    .ctor<>()
    .field("lb", &LeafB::lb);
INJECT_EXTERNAL_CLASS(OverBroken, "md.OverBroken", "md.BadField", nullptr).ctor<>();

// A text the plain reading leaves to the decoder: escapes, a number, a key
// given twice, a flag written as text.
class Lenient : public foundation::Object {
 public:
  explicit Lenient(std::string = {}) {}
  void ready() {}
  std::shared_ptr<Plain> text;
};
INJECT_EXTERNAL_CLASS(Lenient, "md.Lenient", nullptr,
                      R"({"ctor":[{"optional":"true","type":"Str\u0069ng"}],)"
                      R"("vars":[{"name":"t\u0065xt","metadata":[{"name":"I","value":[{"key":"name","value":"a\/b"}]}],)"
                      R"("type":"String","type":"md.Plain"}],)"
                      R"("methods":[{"name":"ready","metadata":[{"name":"PC","value":[{"key":"order","value":"3"}]}],)"
                      R"("type":null}],"version":2})")
    .ctor<std::string>()
    .field("text", &Lenient::text)
    .method("ready", &Lenient::ready);

}  // namespace md

namespace {

// Flattens a linked chain into raw pointers by following next. The points stay owned by the chain,
// so the result is valid only while the description lives; a null head gives an empty vector.
std::vector<InjectionPoint*> chain(const std::shared_ptr<InjectionPoint>& head) {
  std::vector<InjectionPoint*> out;
  for (InjectionPoint* p = head.get(); p; p = p->next.get()) out.push_back(p);
  return out;
}

// Turns each point into one line such as "field own md.Plain|x" or "pc pcLate 1". The narrower
// cast comes before the general method one: a post-construct point that also passed as a method
// point would otherwise lose its "pc" label and its order. A point of another kind adds no line.
std::vector<std::string> describeChain(const TypeDescription& d) {
  std::vector<std::string> out;
  for (InjectionPoint* p : chain(d.injectionPoints)) {
    if (auto* f = dynamic_cast<PropertyInjectionPoint*>(p))
      out.push_back("field " + f->propertyName() + " " + f->mappingId() + (f->optional() ? " optional" : ""));
    else if (auto* pc = dynamic_cast<PostConstructInjectionPoint*>(p))
      out.push_back("pc " + pc->methodName() + " " + std::to_string(pc->order));
    else if (auto* m = dynamic_cast<MethodInjectionPoint*>(p))
      out.push_back("method " + m->methodName());
  }
  return out;
}

// Uses a new reflector for each call; results are still shared, because the cache is static and
// not part of the reflector.
std::shared_ptr<TypeDescription> describe(ClassRef type) { return DescribeTypeRTTIReflector().describeInjections(type); }

using testsupport::errorText;

}  // namespace

TEST(TypeDescriptions, ClassWithoutAnyMetadataGetsOnlyANoParamsConstructor) {
  auto d = describe(classOf<md::Plain>());
  ASSERT_TRUE(d && d->ctor);
  // typeid compares the exact dynamic type, where a dynamic_cast would also accept a subclass.
  EXPECT_EQ(typeid(*d->ctor), typeid(NoParamsConstructorInjectionPoint));
  EXPECT_FALSE(d->injectionPoints);
  EXPECT_FALSE(d->preDestroyMethods);
  // Two separate reflectors return the same pointer, so the description is shared and a change to
  // it would be seen by later callers.
  EXPECT_EQ(d, describe(classOf<md::Plain>()));
}

TEST(TypeDescriptions, ClassWithoutOwnMetadataInheritsFieldsButNotTheConstructor) {
  auto d = describe(classOf<md::NoMeta>());
  // The one-String constructor list of md.Base is not passed down: a derived class may have a
  // different constructor.
  EXPECT_EQ(typeid(*d->ctor), typeid(NoParamsConstructorInjectionPoint));
  EXPECT_EQ(describeChain(*d), (std::vector<std::string>{"field a md.Plain|", "pc pcBase 0"}));
  // Pre-destroy points form their own chain, in ascending order.
  std::vector<std::string> pd;
  // The cast is unchecked and relies on this chain holding only method points.
  for (InjectionPoint* p : chain(d->preDestroyMethods)) pd.push_back(static_cast<MethodInjectionPoint*>(p)->methodName());
  EXPECT_EQ(pd, (std::vector<std::string>{"pd1", "pd2"}));
}

TEST(TypeDescriptions, OwnEntriesComeBeforeTheAncestorsAndTagsGiveIdsAndOrders) {
  auto d = describe(classOf<md::Child>());
  // Own text without "ctor": a constructor point without parameters.
  EXPECT_EQ(typeid(*d->ctor), typeid(ConstructorInjectionPoint));
  EXPECT_TRUE(d->ctor->parameterMappingIds().empty());
  // An "order" that is not an integer counts as 0; the "IG" field makes no
  // point; a repeated tag key joins its values.
  EXPECT_EQ(describeChain(*d), (std::vector<std::string>{"field own md.Plain|x", "field both md.Plain|a,b",
                                                         "field a md.Plain|", "pc pcEarly 0", "pc pcBase 0",
                                                         "pc pcLate 1"}));
  // Entry 1 is the field "both" in the list above, which is what the unchecked cast depends on.
  auto* both = static_cast<PropertyInjectionPoint*>(chain(d->injectionPoints)[1]);
  ASSERT_TRUE(both->injectParameters);
  EXPECT_EQ(both->injectParameters->at("name"), "a,b");
}

TEST(TypeDescriptions, ConstructorListGivesIdsAndRequiredCount) {
  auto d = describe(classOf<md::Ctor>());
  EXPECT_EQ(d->ctor->parameterMappingIds(), (std::vector<std::string>{"String|", "md.Plain|"}));
  // The String is required and the md.Plain is optional, so one value is enough to construct.
  EXPECT_EQ(d->ctor->requiredParameters(), 1);

  // An optional "*" is accepted and its type is written as "null".
  EXPECT_EQ(describe(classOf<md::StarOptional>())->ctor->parameterMappingIds(), std::vector<std::string>{"null|"});
  EXPECT_EQ(errorText([] { describe(classOf<md::Star>()); }),
            "Error in method definition of injectee \"md.Star. Required parameters can't have type \"*\".");
  // A failed description leaves no cache entry, so a later request meets the same error and not a
  // half-built result.
  EXPECT_EQ(DescribeTypeRTTIReflector::describeCache().count("md.Star"), 0u);
}

TEST(TypeDescriptions, MergedDescriptionKeepsTheJsonEntries) {
  auto merged = inject::reflection::CustomMetaHelper::describe(classOf<md::Child>());
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->name, "md.Child");
  // The constructor list of md.Base is left out of the merge, as it is for the injection points.
  EXPECT_EQ(merged->ctor.size(), 0u);
  // Own entries come first: own and both from Child, then a and ig from Base, which puts ig at
  // index 3. It is still present here because untagged-for-injection fields are dropped only when
  // points are made. The methods add up the same way, 2 + 3 = 5.
  EXPECT_EQ(merged->vars.size(), 4u);
  EXPECT_EQ(merged->vars[3]["name"].asString(), "ig");
  EXPECT_EQ(merged->methods.size(), 5u);
  // With no metadata in the class or above it, there is nothing to merge and the result is null.
  EXPECT_FALSE(inject::reflection::CustomMetaHelper::describe(classOf<md::Plain>()));
}

TEST(TypeDescriptions, AncestorsMergedForOneClassServeTheOthersAlike) {
  using inject::reflection::CustomMetaHelper;
  using Chain = std::vector<std::string>;
  // A leaf first: its ancestors are merged on the way and kept.
  EXPECT_EQ(describeChain(*describe(classOf<md::LeafA>())), (Chain{"field la md.Plain|", "field r md.Plain|"}));
  // Middle has no text, yet it gets a merged record that carries the field of Root. The pointer is
  // borrowed from the helper, and the same one comes back on a second request.
  const auto* middle = CustomMetaHelper::describeShared(classOf<md::Middle>());
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle, CustomMetaHelper::describeShared(classOf<md::Middle>()));
  // Asked for afterwards, the base, a sibling and the root describe as if alone.
  EXPECT_EQ(describeChain(*describe(classOf<md::Middle>())), (Chain{"field r md.Plain|"}));
  EXPECT_EQ(describeChain(*describe(classOf<md::LeafB>())), (Chain{"field lb md.Plain|", "field r md.Plain|"}));
  EXPECT_EQ(describeChain(*describe(classOf<md::Root>())), (Chain{"field r md.Plain|"}));

  // A merged copy is the caller's own: changing it leaves the kept one as it was.
  auto copy = CustomMetaHelper::describe(classOf<md::LeafB>());
  ASSERT_TRUE(copy);
  // The copy now holds three vars. The kept record must still have two, lb and r, and no methods.
  copy->vars.push(Value("extra"));
  copy->methods.push(Value("extra"));
  EXPECT_EQ(CustomMetaHelper::describe(classOf<md::LeafB>())->vars.size(), 2u);
  EXPECT_EQ(CustomMetaHelper::describeShared(classOf<md::LeafB>())->methods.size(), 0u);
}

TEST(TypeDescriptions, ATextOutsideThePlainFormDescribesAsTheDecoderReadsIt) {
  using inject::reflection::ClassMetadata;
  // A null result means only that the strict reader declined the text; verify and describe then go
  // through the full decoder and succeed.
  EXPECT_EQ(ClassMetadata::plain(classOf<md::Lenient>()), nullptr);
  EXPECT_NO_THROW(ClassRegistry::instance().verify(classOf<md::Lenient>()));
  auto d = describe(classOf<md::Lenient>());
  // The last of a key given twice holds; "true" as text is a set flag.
  EXPECT_EQ(d->ctor->parameterMappingIds(), std::vector<std::string>{"String|"});
  // The only parameter is optional once "true" is taken as a flag, so no value is required.
  EXPECT_EQ(d->ctor->requiredParameters(), 0);
  // "a\/b" is an escaped slash and decodes to a/b; the decoded field name has to match the
  // registered "text" for the point to be made.
  EXPECT_EQ(describeChain(*d), (std::vector<std::string>{"field text md.Plain|a/b", "pc ready 3"}));
  // The usual texts are read without decoding.
  EXPECT_NE(ClassMetadata::plain(classOf<md::Child>()), nullptr);
}

TEST(TypeDescriptions, PlainReadingTakesOnlyWhatItReadsExactly) {
  using inject::reflection::ClassMetadata;
  // One object is reused for all the readings below, so each call has to replace what the previous
  // one left.
  ClassMetadata meta;
  // Covers what the strict reader tolerates: spaces around the object, an unknown key whose nested
  // value is passed over, and a "type" that is null or absent, both of which are read as "null".
  ASSERT_TRUE(meta.readPlain(
      R"( {"ctor":[{"optional":true,"type":"String"},{"type":null}], "other":[{"x":[true,false,null]}],)"
      R"("vars":[{"name":"a","metadata":[{"name":"I","value":[{"key":"name","value":"n"}]}]}],)"
      R"("methods":[{"name":"m","metadata":[{"value":[]}],"parameters":[]}]} )"));
  ASSERT_EQ(meta.ctor.size(), 2u);
  EXPECT_TRUE(meta.ctor[0].optional);
  EXPECT_EQ(meta.ctor[1].type, "null");
  ASSERT_EQ(meta.vars.size(), 1u);
  EXPECT_EQ(meta.vars[0].type, "null");
  ASSERT_EQ(meta.vars[0].tags.size(), 1u);
  // The values are string_views and own no characters. The texts passed in are literals, which
  // live as long as the program, so views into them stay valid.
  EXPECT_EQ(meta.vars[0].tags[0].values, (std::vector<std::pair<std::string_view, std::string_view>>{{"name", "n"}}));
  ASSERT_EQ(meta.methods.size(), 1u);
  // A tag without a "name" is kept and marked as unnamed.
  EXPECT_FALSE(meta.methods[0].tags[0].named);
  // The list is empty but the key is there; the flag separates that from an entry with no
  // "parameters" key.
  EXPECT_TRUE(meta.methods[0].hasParameters);

  // Strings without escapes are taken byte for byte, as the decoder takes them.
  ASSERT_TRUE(meta.readPlain("{\"vars\":[{\"name\":\"a\tb\xc3\xa9\"}]}"));
  EXPECT_EQ(meta.vars.at(0).name, "a\tb\xc3\xa9");

  // Each of these is left to the decoder.
  for (const char* text : {R"({"vars":[{"name":"a\u0062"}]})", R"({"vars":[],"n":1})", R"({"vars":[],"vars":[]})",
                           R"({"vars":[{"name":"a","name":"b"}]})", R"({"vars":[]} x)", R"({"vars":null})",
                           R"({"vars":[{"type":"String"}]})", R"({"ctor":[{"optional":"true"}]})",
                           R"({"methods":[{"name":"m","parameters":{}}]})", R"({"vars":[})", "", "[]"})
    EXPECT_FALSE(meta.readPlain(text)) << text;
  // The object held one field before the loop, so a refusal must discard old content as well as
  // anything read halfway.
  EXPECT_TRUE(meta.vars.empty());
}

TEST(Registration, AClassOverARefusedBaseIsRefusedEveryTimeItIsAsked) {
  // The class's own record is sound; its base's is not, and nothing is kept.
  EXPECT_NO_THROW(ClassRegistry::instance().verify(classOf<md::OverBroken>()));
  // The second round would expose anything kept from the first failure. The message names
  // md.BadField, where the fault lies, and not the class that was asked for.
  for (int ask = 0; ask < 2; ++ask)
    EXPECT_EQ(errorText([] { describe(classOf<md::OverBroken>()); }),
              "Class md.BadField does not provide the field \"missing\" named in its injection metadata");
}

TEST(Registration, MetadataThatDoesNotMatchTheRecordIsRefusedWithItsReason) {
  // Pairs a class with the full message expected from both describe and verify.
  struct Case {
    ClassRef type;
    std::string message;
  };
  auto& registry = ClassRegistry::instance();
  const std::vector<Case> cases = {
      {registry.resolve("md.BadField"),
       "Class md.BadField does not provide the field \"missing\" named in its injection metadata"},
      {registry.resolve("md.BadMethod"),
       "Class md.BadMethod does not provide the method \"gone\" named in its injection metadata"},
      {registry.resolve("md.BadBase"), "Class md.BadBase names the base class md.Nowhere, which is not registered"},
      {registry.resolve("md.WrongBase"),
       "Class md.WrongBase is registered with the base class md.Base, but its C++ type does not derive from that "
       "class's"},
      {registry.resolve("md.BadJson"), "The injection metadata of md.BadJson is not a JSON object: not json"},
      {registry.resolve("md.BadArity"),
       "The constructor of md.BadArity takes 0 arguments, but its injection metadata lists 2"},
      {registry.resolve("md.BadMethodArity"),
       "Method \"twoArgs\" of md.BadMethodArity takes 2 arguments, but its injection metadata lists 0"},
  };
  // Each class goes through both entry points, which must give the same reason. The assertion on
  // the type comes first because a name that does not resolve gives null, and the lines after it
  // dereference the pointer.
  for (const auto& c : cases) {
    ASSERT_TRUE(c.type);
    EXPECT_EQ(errorText([&] { describe(c.type); }), c.message) << c.type->name();
    EXPECT_EQ(errorText([&] { registry.verify(c.type); }), c.message) << c.type->name();
  }
  // verifyAll does not stop at the first bad class: its one error text contains every message in
  // the list, among whatever else it reports.
  std::string all = errorText([&] { registry.verifyAll(); });
  for (const auto& c : cases) EXPECT_NE(all.find(c.message), std::string::npos) << c.message;
  EXPECT_NO_THROW(registry.verify(classOf<md::Child>()));
}

TEST(Registration, NamesAndTypesAreRegisteredOnce) {
  auto& registry = ClassRegistry::instance();
  // The name is already taken here; in the next call the name is new but the C++ type already
  // belongs to md.Plain.
  EXPECT_THROW(registry.add(std::make_shared<ClassInfo>("md.Plain", "", std::nullopt, ClassInfo::Kind::Class)),
               InjectorError);
  EXPECT_THROW(registry.add(std::make_shared<ClassInfo>("md.Another", "", std::nullopt, ClassInfo::Kind::Class),
                            std::type_index(typeid(md::Plain))),
               InjectorError);
  // A refused add must leave no trace, or the new name would resolve to a class without a usable
  // type.
  EXPECT_EQ(registry.resolve("md.Another"), nullptr);
}

TEST(ClassRegistryOps, StandInForReflection) {
  auto& r = ClassRegistry::instance();
  ClassRef base = classOf<md::Base>();
  EXPECT_EQ(r.resolve("md.Base"), base);
  EXPECT_EQ(ClassRegistry::superclass(classOf<md::Child>()), base);
  EXPECT_EQ(ClassRegistry::superclass(base), nullptr);
  // Only a class's own text is returned: md.NoMeta gives null although its base has metadata.
  EXPECT_EQ(ClassRegistry::metadataText(classOf<md::NoMeta>()), nullptr);
  ASSERT_TRUE(ClassRegistry::metadataText(base));

  EXPECT_EQ(r.classOf(Value("s")), ClassRegistry::stringClass());
  EXPECT_EQ(r.classOf(Value::array()), ClassRegistry::arrayClass());
  // A plain map has no registered class, unlike a string or an array, and null has none either.
  EXPECT_EQ(r.classOf(Value::map()), nullptr);
  EXPECT_EQ(r.classOf(Value()), nullptr);
  EXPECT_EQ(r.classOf(base->toValue()), ClassRegistry::classClass());

  auto child = ClassRegistry::createInstance(classOf<md::Child>(), {});
  EXPECT_EQ(r.classOf(Value(child)), classOf<md::Child>());
  EXPECT_TRUE(r.isInstance(Value(child), base));
  EXPECT_FALSE(r.isInstance(Value(child), classOf<md::Plain>()));
  // Plain reaches IThing through its second C++ base, not through the registered base name.
  EXPECT_TRUE(r.isInstance(Value(ClassRegistry::createInstance(classOf<md::Plain>(), {})), classOf<md::IThing>()));
  EXPECT_TRUE(r.isInstance(Value(3), ClassRegistry::intClass()));
  EXPECT_FALSE(r.isInstance(Value(3.5), ClassRegistry::intClass()));

  // Constructing, setting fields and calling methods as code would.
  auto made = std::dynamic_pointer_cast<md::Base>(ClassRegistry::createInstance(base, {Value("txt")}));
  // createInstance returns a general object pointer; the cast gives null if another type was
  // built, and the argument list has to fit the registered constructor.
  EXPECT_EQ(made->text, "txt");
  r.setField(*made, "ig", Value("title"));
  EXPECT_EQ(made->ig, "title");
  // Lookup climbs the registered bases: pcBase is registered on md.Base and found on a Child.
  EXPECT_TRUE(r.methodByName(*child, "pcBase"));
  EXPECT_NO_THROW(r.callMethod(*child, "pcLate"));
  EXPECT_EQ(errorText([&] { r.setField(*made, "none", Value(1)); }), "Class md.Base has no field \"none\"");
  EXPECT_EQ(errorText([&] { r.callMethod(*made, "none"); }), "Class md.Base has no method \"none\"");
  // The class's own fields precede those of its base, each group in the order of registration.
  EXPECT_EQ(r.instanceFieldNames(*child), (std::vector<std::string>{"own", "both", "a", "ig"}));
  EXPECT_TRUE(r.hasMember(*child, "pd1"));
  EXPECT_EQ(errorText([&] { ClassRegistry::createInstance(classOf<md::IThing>(), {}); }),
            "Can't instantiate interface md.IThing");
}

TEST(Reflector, NamesInterfacesAndWhitelist) {
  DescribeTypeRTTIReflector reflector;
  // One conversion: the input name, the replace flag and the expected result.
  struct Fqcn {
    const char* in;
    bool replace;
    const char* out;
  };
  // Without the flag only the last dot becomes "::", so "a.b.C" gives "a.b::C"; a name already in
  // that form or without a package is unchanged. With the flag each "::" turns into a dot.
  for (const Fqcn& c : std::vector<Fqcn>{{"a.b.C", false, "a.b::C"},
                                         {"a.b::C", false, "a.b::C"},
                                         {"C", false, "C"},
                                         {"a::b::C", true, "a.b.C"}})
    EXPECT_EQ(reflector.getFQCN(Value(c.in), c.replace), c.out) << c.in;
  EXPECT_EQ(reflector.getFQCN(classOf<md::Child>()->toValue()), "md.Child");

  EXPECT_TRUE(reflector.isInterface(classOf<md::IThing>()));
  EXPECT_FALSE(reflector.isInterface(classOf<md::Plain>()));
  EXPECT_TRUE(reflector.typeImplements(classOf<md::Plain>(), classOf<md::IThing>()));
  // The first argument may be a class name as text. A name that is not registered raises an error
  // and does not count as false.
  EXPECT_TRUE(reflector.classExtendsOrImplements(Value("md.Child"), classOf<md::Base>()));
  EXPECT_FALSE(reflector.classExtendsOrImplements(Value("md.Base"), classOf<md::Child>()));
  EXPECT_EQ(errorText([&] { reflector.classExtendsOrImplements(Value("md.Nothing"), classOf<md::Base>()); }),
            "The parameter classOrClassName must be a Class or fully qualified class name.");

  EXPECT_TRUE(DescribeTypeRTTIReflector::whitelist().at("foundation.events.EventDispatcher"));
  // The whitelist is static, so this change lasts beyond the test.
  DescribeTypeRTTIReflector::removeFromWhitelist("md.Plain");
  EXPECT_TRUE(reflector.inWhitelist(classOf<md::Plain>()));
  // Removal leaves the key in place with the value false; at() would throw if the key were gone.
  EXPECT_FALSE(DescribeTypeRTTIReflector::whitelist().at("md.Plain"));
  EXPECT_EQ(reflector.getClass(Value(ClassRegistry::createInstance(classOf<md::Plain>(), {}))), classOf<md::Plain>());
}
