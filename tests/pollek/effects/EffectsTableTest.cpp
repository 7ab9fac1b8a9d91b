// The title's effect table: which object answers each id, one table per
// level context, and the times the model's actions schedule by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <typeinfo>

#include "inject/Injector.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/graphics/effects/PollekEffectsConfiguration.h"
#include "pollek/graphics/effects/PollekStoneEffects.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "inject/mapping/InjectionMapping.h"
#include "vantrel/graphics/effects/EffectLollipop.h"
#include "vantrel/graphics/effects/IceCreamEffects.h"
#include "vantrel/graphics/effects/ParentEffectWand.h"
#include "vantrel/graphics/effects/TableEffects.h"

namespace {

using namespace vantrel::game;
using pollek::graphics::effects::PollekEffectsConfiguration;
using vantrel::graphics::EffectsConfiguration;
namespace fx = vantrel::graphics::effects;
namespace pfx = pollek::graphics::effects;

// No injector is involved here, so initialise has to be called by hand to fill the table. In the
// test with level contexts the injector makes that call.
std::shared_ptr<PollekEffectsConfiguration> table() {
  auto t = std::make_shared<PollekEffectsConfiguration>();
  t->initialise();
  return t;
}

// Compares the dynamic type itself, so an object of a derived class does not pass, as it would
// with dynamic_cast. That matters where a title's class could extend the engine's. Null gives
// false, and the test for it comes first because typeid on a null dereference throws.
template <class T>
bool exactly(const foundation::Object* object) {
  return object && typeid(*object) == typeid(T);
}

TEST(TitleEffectsTable, AnswersTheTitlesClassesForItsIdsAndTheEnginesForTheOthers) {
  auto t = table();
  // A row holds a predicate and not a type, so the same loop can ask for an exact class or for
  // null. The objects are plain pointers taken from the table, which stays alive through the loop.
  struct Case {
    const char* id;
    const foundation::Object* object;
    std::function<bool(const foundation::Object*)> is;
  };
  // Some names occur as two kinds of id. EXCALIBUR as an explosion answers with the engine's base
  // effect, but as a start effect with the title's own class, so the kinds must not be mixed up.
  const Case cases[] = {
      {"SUPER", t->getStoneEffect(ExplosionEffect::SUPER), exactly<pfx::EffectSuperFlash>},
      {"SUPER_LINE", t->getStoneEffect(ExplosionEffect::SUPER_LINE), exactly<pfx::EffectSuperFlash>},
      {"SUPER_DIAGONAL", t->getStoneEffect(ExplosionEffect::SUPER_DIAGONAL), exactly<pfx::EffectSuperFlash>},
      {"SUPER_SQUARE", t->getStoneEffect(ExplosionEffect::SUPER_SQUARE), exactly<pfx::EffectSuperFlash>},
      {"SUPER_BOMB", t->getStoneEffect(ExplosionEffect::SUPER_BOMB), exactly<pfx::EffectSuperFlash>},
      {"SUPER_SUPER", t->getStoneEffect(ExplosionEffect::SUPER_SUPER), exactly<pfx::EffectSuperSuperPollek>},
      {"ENERGY", t->getStoneEffect(ExplosionEffect::ENERGY), exactly<pfx::PollekEffectEnergy>},
      {"CLIMB_FLY", t->getStoneEffect(ExplosionEffect::CLIMB_FLY), exactly<pfx::PollekEffectClimbFlyExplosion>},
      {"BOSS_AI_BONUS", t->getStoneEffect(ExplosionEffect::BOSS_AI_BONUS), exactly<pfx::PollekEffectBossAIBonus>},
      {"SQUARE", t->getStoneEffect(ExplosionEffect::SQUARE), exactly<fx::EffectSquare>},
      {"EXCALIBUR (explosion)", t->getStoneEffect(ExplosionEffect::EXCALIBUR), exactly<fx::EffectExcaliburBase>},
      {"LOLLIPOP (explosion)", t->getStoneEffect(ExplosionEffect::LOLLIPOP), exactly<fx::EffectLollipopDelays>},
      {"ICE_CREAM_SUPER", t->getStoneEffect(ExplosionEffect::ICE_CREAM_SUPER), exactly<fx::EffectIceCreamSuper>},
      {"SUPER_CHILD", t->getStoneStartEffect(StartEffect::SUPER_CHILD), exactly<pfx::EffectSuperChildFlash>},
      {"ENERGY_CHILD", t->getStoneStartEffect(StartEffect::ENERGY_CHILD), exactly<pfx::PollekEffectEnergyChild>},
      {"EXCALIBUR (start)", t->getStoneStartEffect(StartEffect::EXCALIBUR), exactly<pfx::PollekEffectExcalibur>},
      {"WAND (start)", t->getStoneStartEffect(StartEffect::WAND), exactly<fx::ParentEffectWand>},
      {"SQUARE_CHILD", t->getStoneStartEffect(StartEffect::SQUARE_CHILD), exactly<fx::EffectSquareChild>},
      {"SPAWN_START_BOOSTER", t->getStoneStartEffect(StartEffect::SPAWN_START_BOOSTER),
       exactly<fx::EffectSpawnStartBooster>},
      {"LOLLIPOP_ICE_CREAM", t->getStoneStartEffect(StartEffect::LOLLIPOP_ICE_CREAM),
       exactly<fx::EffectLollipopIceCream>},
      {"triger", t->getPrepareEffect(PrepareEffect::TRIGER), exactly<pfx::EffectTrigerFlash>},
      {"wand (cell)", t->getConcreteEffect(ConcreteEffect::WAND), exactly<pfx::PollekEffectWand>},
      // Bound by the engine alone: its objects stay.
      {"BOMB", t->getStoneEffect(ExplosionEffect::BOMB), exactly<fx::EffectBomb>},
      {"KEY_CHILD", t->getStoneStartEffect(StartEffect::KEY_CHILD), exactly<fx::EffectKeyChild>},
      {"net_1", t->getPrepareEffect(PrepareEffect::NET), exactly<fx::NetEffect>},
      {"ice", t->getConcreteEffect(ConcreteEffect::ICE), exactly<fx::EffectIce>},
      // Nothing in this title.
      {"MARK", t->getStoneEffect(ExplosionEffect::MARK), [](const foundation::Object* o) { return o == nullptr; }},
      {"CHEST", t->getStoneEffect(ExplosionEffect::CHEST), [](const foundation::Object* o) { return o == nullptr; }},
      {"POSTER", t->getConcreteEffect(ConcreteEffect::POSTER), [](const foundation::Object* o) { return o == nullptr; }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.is(c.object)) << c.id;

  // The rows above prove the class of the five supers but would pass if they shared one object.
  // Five different addresses in the set rule that out.
  std::set<const void*> supers;
  for (const ExplosionEffect* id : {ExplosionEffect::SUPER, ExplosionEffect::SUPER_LINE, ExplosionEffect::SUPER_DIAGONAL,
                                    ExplosionEffect::SUPER_SQUARE, ExplosionEffect::SUPER_BOMB})
    supers.insert(t->getStoneEffect(id));
  EXPECT_EQ(supers.size(), 5u) << "each super has its own object";

  // Start effects are complete: each index below COUNT must have an object. Explosion and concrete
  // effects are not, as the null rows above show.
  for (int i = 0; i < StartEffect::COUNT; ++i)
    EXPECT_NE(t->getStoneStartEffect(StartEffect::at(i)), nullptr) << "start effect " << i;
  for (const PrepareEffect* id :
       {PrepareEffect::NET, PrepareEffect::AMBER, PrepareEffect::INK_ELEMENT, PrepareEffect::SAND, PrepareEffect::TRIGER})
    EXPECT_NE(t->getPrepareEffect(id), nullptr);
}

TEST(TitleEffectsTable, TwoLevelContextsNeverShareAnEffectObject) {
  using inject::reflection::classOf;
  auto tableOf = [](inject::Injector& level) {
    // The mapping is a singleton within one injector, so each level context gets a table of its
    // own. Asking for the base type also shows that game code receives the title's table without
    // naming it.
    level.map<EffectsConfiguration>().toSingleton(classOf<PollekEffectsConfiguration>());
    return level.getInstance<EffectsConfiguration>();
  };
  inject::Injector first, second;
  auto a = tableOf(first);
  auto b = tableOf(second);
  ASSERT_TRUE(dynamic_cast<PollekEffectsConfiguration*>(a.get()));
  ASSERT_NE(a, b);
  // The injector ran the post-construct build: the title's entries are there.
  ASSERT_TRUE(dynamic_cast<pfx::EffectSuperFlash*>(a->getStoneEffect(ExplosionEffect::SUPER)));
  // The ids are of four unrelated types, so they are held as plain addresses, which is the form
  // effectOf looks up. The list mixes entries bound by the title with some bound by the engine
  // alone, such as BOMB and ICE.
  const void* ids[] = {ExplosionEffect::SUPER, ExplosionEffect::SUPER_SUPER, ExplosionEffect::BOMB,
                       ExplosionEffect::BOSS_AI_BONUS, StartEffect::SUPER_CHILD, StartEffect::EXCALIBUR,
                       PrepareEffect::TRIGER, ConcreteEffect::WAND, ConcreteEffect::ICE};
  for (const void* id : ids) {
    // Separate tables could still hand out one shared object, so the entries are compared one by
    // one. The null check comes first because two missing entries would also be equal, and would
    // look like sharing.
    ASSERT_NE(a->effectOf(id), nullptr);
    EXPECT_NE(a->effectOf(id), b->effectOf(id));
  }
  first.teardown();
  second.teardown();
}

std::shared_ptr<GameStone> stone(int x, int y, const StoneType* type = StoneType::RED) {
  return std::make_shared<GameStone>(type, x, y);
}

// The offsets and child delays the explode actions take from the table.
TEST(TitleEffectsTable, TheModelsActionsScheduleByTheTitlesTimes) {
  auto t = table();
  // The actions reach the table through their factory, so this is the single place where the
  // title's times come in.
  timeline::ActionsFactory factory;
  factory.effectsConfiguration = t;
  // Links the child back to its parent and sets its start effect by hand. The timing of a child
  // can depend on both, and here no game action runs that would set them.
  auto childOf = [](const std::shared_ptr<Explosion>& parent, int x, int y, const StartEffect* start) {
    auto child = parent->addExplosion(stone(x, y));
    child->parentExplosion = parent;
    child->startEffect = start;
    return child;
  };
  // The offset is asked of an action that is neither initialised nor run, so it has to follow from
  // the explosion and the table alone.
  auto offset = [&](const std::shared_ptr<Explosion>& e) {
    timeline::actions::ExplodeAction action(e);
    action.factory = &factory;
    return action.offset();
  };
  // initComplete is what writes the delays into the children; before it they hold none of the
  // table's values. The result keeps the order of the parent's list of children.
  auto delaysAfterInit = [&](const std::shared_ptr<Explosion>& e) {
    timeline::actions::ExplodeAction action(e);
    action.factory = &factory;
    action.initComplete();
    std::vector<float> out;
    for (const auto& c : e->explosions()) out.push_back(c->delay());
    return out;
  };

  auto super = std::make_shared<Explosion>(stone(0, 0), ExplosionEffect::SUPER);
  EXPECT_FLOAT_EQ(offset(childOf(super, 6, 6, StartEffect::SUPER_CHILD)), 1.3f) << "lightning far away";
  EXPECT_FLOAT_EQ(offset(childOf(super, 1, 0, StartEffect::SUPER_CHILD)), 1.3f) << "lightning next door";
  // A root explosion can have this start effect too, so the time must be found without going
  // through a parent.
  auto lone = std::make_shared<Explosion>(stone(2, 2));
  lone->startEffect = StartEffect::SUPER_CHILD;
  EXPECT_FLOAT_EQ(offset(lone), 1.3f) << "without a parent";

  auto energy = std::make_shared<Explosion>(stone(0, 0), ExplosionEffect::ENERGY);
  // The expected offset is 1.7 less 0.45, which is 1.25 s, for a child at (4, 1).
  EXPECT_FLOAT_EQ(offset(childOf(energy, 4, 1, StartEffect::ENERGY_CHILD)), 1.7f - 0.45f);
  auto sword = std::make_shared<Explosion>(stone(3, 3));
  sword->startEffect = StartEffect::EXCALIBUR;
  EXPECT_FLOAT_EQ(offset(sword), 2.38f);

  auto doubleSuper = std::make_shared<Explosion>(stone(0, 0), ExplosionEffect::SUPER_SUPER);
  // These children get no start effect, because the delay checked here comes from the parent's
  // explosion effect.
  doubleSuper->addExplosion(stone(3, 0));
  doubleSuper->addExplosion(stone(0, 1));
  const std::vector<float> doubles = delaysAfterInit(doubleSuper);
  // A fatal check, since the two entries are indexed next.
  ASSERT_EQ(doubles.size(), 2u);
  // Both values fit 2 s plus 0.1 s for each cell of distance: 3 cells give 2.3 and 1 cell gives
  // 2.1. The farther child was added first, so a delay by order of adding would fail.
  EXPECT_FLOAT_EQ(doubles[0], 2.3f) << "distance 3";
  EXPECT_FLOAT_EQ(doubles[1], 2.1f) << "distance 1";

  auto rockets = std::make_shared<Explosion>(stone(0, 0), ExplosionEffect::BOSS_AI_BONUS);
  // One target is next to the start and the other far off at (7, 8), so a delay that grew with
  // distance would differ between them.
  rockets->addExplosion(stone(1, 0));
  rockets->addExplosion(stone(7, 8));
  for (float delay : delaysAfterInit(rockets)) EXPECT_FLOAT_EQ(delay, 1.1f) << "every rocket, whatever the distance";

  // A super's children wait nothing for the super itself.
  auto superRoot = std::make_shared<Explosion>(stone(0, 0), ExplosionEffect::SUPER);
  auto hit = childOf(superRoot, 5, 0, StartEffect::SUPER_CHILD);
  // The duration is asked with the child, not the super. It must be 0 because the child's own
  // offset of 1.3 s, checked above, already holds the whole wait; a second time here would be
  // added to it.
  EXPECT_FLOAT_EQ(t->getStoneEffectDuration(*hit), 0);
}

}  // namespace
