// The title's effect table, effects layer and cells layer as a level gets
// them: from the title configuration's level context and from the title's
// level wiring, one of each per level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "pollek/game/PollekLevelWiring.h"
#include "pollek/graphics/effects/PollekEffectsConfiguration.h"
#include "pollek/graphics/effects/PollekStoneEffects.h"
#include "pollek/graphics/layers/PollekCellsLayer.h"
#include "pollek/graphics/layers/PollekEffectsLayer.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/support/DemoBoardScene.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace effectswiringtest {
namespace {

using inject::reflection::classOf;
using pollek::graphics::effects::PollekEffectsConfiguration;
using pollek::graphics::layers::PollekCellsLayer;
using pollek::graphics::layers::PollekEffectsLayer;
using vantrel::graphics::EffectsConfiguration;
using vantrel::graphics::layers::CellsLayer;
using vantrel::graphics::layers::EffectsLayer;

// The board builder's rule for its component types, on a level's injector.
class ComponentBuilder : public vantrel::FieldBuilder {
 public:
  // Sets the base class's injector pointer by hand. The builder does not own the injector, so the
  // level must outlive it, which holds in build(), where the builder is a local.
  explicit ComponentBuilder(inject::Injector& level) { _injector = &level; }
};

// Shared pointers keep the three objects alive through a level's teardown, so two levels' objects
// can be compared without one taking over the address of another that was freed.
struct Made {
  std::shared_ptr<EffectsConfiguration> table;
  std::shared_ptr<EffectsLayer> effects;
  std::shared_ptr<CellsLayer> cells;
};

// What the board builder makes of the three types in one level.
Made build(inject::Injector& level) {
  ComponentBuilder builder(level);
  // The list names the engine's base types only. Which class comes out is decided by the mappings
  // the level already holds, so the level has to be configured before build() is called.
  builder.initilizeComponents({vantrel::FieldBuilder::Component::of(classOf<EffectsConfiguration>()),
                               vantrel::FieldBuilder::Component::of(classOf<EffectsLayer>()),
                               vantrel::FieldBuilder::Component::of(classOf<CellsLayer>())});
  // Reads the three types back from the same injector. The once-per-level test asks again
  // afterwards and expects the same table, so these requests must not each make a new object.
  Made made{level.getInstance<EffectsConfiguration>(), level.getInstance<EffectsLayer>(), level.getInstance<CellsLayer>()};
  // The builder's later injection runs this build (a built level shows it).
  if (made.table) made.table->initialise();
  return made;
}

// Checks the title's classes on `one` only; `other` serves for comparing identity. Callers
// therefore pass two levels that were wired in the same way.
void expectTitlesAndApart(const Made& one, const Made& other) {
  EXPECT_TRUE(std::dynamic_pointer_cast<PollekEffectsConfiguration>(one.table));
  EXPECT_TRUE(std::dynamic_pointer_cast<PollekEffectsLayer>(one.effects));
  EXPECT_TRUE(std::dynamic_pointer_cast<PollekCellsLayer>(one.cells));
  EXPECT_NE(one.table, other.table);
  EXPECT_NE(one.effects, other.effects);
  EXPECT_NE(one.cells, other.cells);
  using namespace vantrel::game;
  // The ids are the addresses of constants of two unrelated types. The cast to const void* lets
  // them stand in one list and matches the table's lookup by address.
  for (const void* id : {static_cast<const void*>(ExplosionEffect::SUPER), static_cast<const void*>(ExplosionEffect::BOMB),
                         static_cast<const void*>(StartEffect::SUPER_CHILD)}) {
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its
    // teardown lines.
    ASSERT_NE(one.table->effectOf(id), nullptr);
    EXPECT_NE(one.table->effectOf(id), other.table->effectOf(id)) << "a shared effect object";
  }
  EXPECT_TRUE(dynamic_cast<pollek::graphics::effects::EffectSuperFlash*>(
      one.table->getStoneEffect(ExplosionEffect::SUPER)));
}

TEST(TitleEffectsWiring, TheTitleConfigurationsLevelContextsEachMakeTheirOwn) {
  auto app = std::make_shared<inject::Injector>();
  auto configuration = std::make_shared<pollek::configurations::PollekConfiguration>();
  // The configuration holds the application's injector, while each level's child injector is
  // passed to it as an argument below.
  configuration->injector = app;
  std::vector<std::shared_ptr<inject::Injector>> levels{app->createChildInjector(), app->createChildInjector()};
  // Both levels are configured before either is built. A mapping that landed in the common parent
  // would then hand both levels the same objects, and the comparison would show it.
  for (auto& level : levels) configuration->configureMatch3LogicClasses(level);
  const Made one = build(*levels[0]), other = build(*levels[1]);
  expectTitlesAndApart(one, other);
  // The child injectors are torn down before their parent.
  for (auto& level : levels) level->teardown();
  app->teardown();
  // The fonts manager and the singletons are process-wide. Clearing them here keeps what this test
  // set up from reaching the next one in the same run.
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
}

TEST(TitleEffectsWiring, TheTitlesLevelWiringMakesThemOncePerLevelWithABoardScreen) {
  const pollek::game::PollekLevelWiring wiring;
  auto dispatcher = std::make_shared<foundation::events::EventDispatcher>();
  // Two injectors without a common parent: whatever the levels might share can only come through
  // the wiring object or the dispatcher.
  inject::Injector first, second;
  // A played level's board screen (its object does not matter here).
  for (inject::Injector* level : {&first, &second})
    level->map(classOf<vantrel::ui::field::interfaces::IGameFieldUI>()).toValue(foundation::Value());
  // One const wiring and one dispatcher serve both levels, so this also checks that the wiring
  // itself does not hold on to a table or a layer and give it out twice.
  wiring.mapInto(first, dispatcher);
  wiring.mapInto(second, dispatcher);
  const Made one = build(first);
  // The temporary from build(second) lives until the end of this statement, so the second level's
  // objects still exist while they are compared.
  expectTitlesAndApart(one, build(second));
  EXPECT_EQ(first.getInstance<EffectsConfiguration>(), one.table) << "one table for the whole level";
  first.teardown();
  second.teardown();
}

// A headless demo game has no board screen: the engine's table and layers,
// whose flights need no panels.
TEST(TitleEffectsWiring, AHeadlessDemoGameKeepsTheEnginesTableAndLayers) {
  demoboard::Level level(1, 1);
  auto table = level.get<EffectsConfiguration>();
  // Stops here on a missing table, because the cast of a null pointer below gives null as well and
  // would pass as "not the title's".
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(std::dynamic_pointer_cast<PollekEffectsConfiguration>(table));
  EXPECT_FALSE(std::dynamic_pointer_cast<PollekEffectsLayer>(level.get<EffectsLayer>()));
  EXPECT_FALSE(std::dynamic_pointer_cast<PollekCellsLayer>(level.get<CellsLayer>()));
  auto actions = level.get<vantrel::game::timeline::ActionsFactory>();
  ASSERT_NE(actions, nullptr);
  // Compares pointers, not contents: a second table with equal effects would fail here.
  EXPECT_EQ(actions->effectsConfiguration, table) << "the model's actions read the level's own table";
}

}  // namespace
}  // namespace effectswiringtest
