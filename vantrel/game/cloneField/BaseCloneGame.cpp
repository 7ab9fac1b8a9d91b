/*
 * Runs a second, headless board inside a child injector of the level's. startTest() goes through
 * initMvc(), initConfiguration() and initField() in that order: first the injector and event bus,
 * then the class mappings, then the board and the services obtained through them. While the copy
 * plays, the bus calls back into the listeners here, and _levelEnd keeps the latest outcome.
 * stop() takes the listeners off, disposes the board and tears the injector down; the destructor
 * calls it too. The steps are virtual, and CloneGame extends the last two set-up steps by calling
 * the base version first.
 */
#include "vantrel/game/cloneField/BaseCloneGame.h"

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/admin/unitTest/FieldBuilderUnitTest.h"
#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/cloneField/BossAIControllerClone.h"
#include "vantrel/game/cloneField/BossAIHintManagerClone.h"
#include "vantrel/game/cloneField/CycleEndControllerClone.h"
#include "vantrel/game/cloneField/EaseControllerClone.h"
#include "vantrel/game/cloneField/FallStonesOnStartControllerClone.h"
#include "vantrel/game/cloneField/HintsManagerClone.h"
#include "vantrel/game/controllers/GhostController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManagerUnitTest.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::cloneField {

using inject::reflection::classOf;
using ClassRef = const inject::reflection::ClassInfo*;

namespace {

// The class the level maps a service to, so the copy gets its own instance
// of the same class rather than the level's.
ClassRef levelClassOf(inject::Injector& level, ClassRef type) {
  // Falls back to the requested type when the level has no mapping for it, or when the mapping
  // names no class. For example, if the level maps StoneGenerator to a subclass, the copy gets a
  // singleton of that subclass; unmapped, it gets StoneGenerator itself.
  if (!level.hasMapping(type)) return type;
  ClassRef mapped = level.getMapping(type, std::string(), true).getMappingType();
  return mapped ? mapped : type;
}

// Class-wide view flags that a level sets for its life: the copy is built
// and taken down inside the level's life and must leave them as they were.
struct KeptFlags {
  KeptFlags() : ghostDeath(controllers::GhostController::IS_DEATH_ANIMATION_ENABLED) {}
  // Runs on a normal return and also while an exception unwinds the scope, so startTest() and
  // stop() need no restoring code of their own for the flag.
  ~KeptFlags() { controllers::GhostController::IS_DEATH_ANIMATION_ENABLED = ghostDeath; }
  bool ghostDeath;
};

}  // namespace

BaseCloneGame::BaseCloneGame(inject::Injector* parent,
                             std::shared_ptr<admin::unitTest::FieldBuilderUnitTest> fieldBuilder)
    : _context(parent), _fieldBuilder(std::move(fieldBuilder)) {}

// A virtual call made in a destructor reaches this class's stop(), not an override. Clean-up that
// a derived class adds, such as CloneGame::stop() dropping a pending start, has to run before
// destruction begins.
BaseCloneGame::~BaseCloneGame() { stop(); }

void BaseCloneGame::startTest(int gameId, const FieldBuilderDO* source, WeightList weight, int loseStreak,
                              bool ckQueue, bool prioritySelect) {
  _gameId = gameId;
  // Kept as a plain pointer and dereferenced without a test in prepareBuilderDO(), so it must be
  // non-null and alive while this call runs.
  _dataSources = source;
  _weight = std::move(weight);
  _loseStreak = loseStreak;
  _ckQueue = ckQueue;
  _prioritySelect = prioritySelect;
  // The copy reads the level the level has just read: its log lines would
  // only repeat the level's.
  const bool wasMuted = Cc::muted();
  Cc::setMuted(true);
  KeptFlags kept;
  try {
    initMvc();
    initConfiguration();
    initField();
  } catch (...) {
    // Muting is put back by hand on both ways out. Whatever was built before the exception stays
    // in the members until stop() releases it.
    Cc::setMuted(wasMuted);
    throw;
  }
  Cc::setMuted(wasMuted);
}

void BaseCloneGame::initMvc() {
  using mvc::framework::impl::ReferenceProvider;
  _injector = _context->createChildInjector();
  _ed = std::make_shared<foundation::events::EventDispatcher>();
  inject::Injector& own = *_injector;
  own.map<foundation::events::IEventDispatcher>().toValue(
      foundation::Value(std::static_pointer_cast<foundation::Object>(_ed)));
  // Code in the copy that asks for an injector gets the child one, under either type, so its
  // further lookups start at the copy's mappings and not at the level's.
  own.map<inject::Injector>().toProvider(std::make_shared<ReferenceProvider>(&own));
  own.map(classOf<mvc::framework::api::IInjector>()).toProvider(std::make_shared<ReferenceProvider>(&own));
  own.map<unitTest::behaviorPatterns::HintsManager>().toType<unitTest::behaviorPatterns::HintsManagerUnitTest>();
  own.map<timeline::GameTimeline>().toType<admin::unitTest::GameTimelineUnitTest>();
}

void BaseCloneGame::initConfiguration() {
  inject::Injector& own = *_injector;
  // Maps HintsManager a second time, in place of the class chosen in initMvc(), so this step has
  // to come after that one.
  own.map<unitTest::behaviorPatterns::HintsManager>().toType<HintsManagerClone>();
  own.map<core::controllers::bossFight::BossAIController>().toType<BossAIControllerClone>();
  own.map<unitTest::behaviorPatterns::BossAIHintManager>().toType<BossAIHintManagerClone>();
  own.map<controllers::FallStonesOnStartController>().toType<FallStonesOnStartControllerClone>();
  own.map<controllers::CycleEndController>().toType<CycleEndControllerClone>();
  own.map<controllers::EaseController>().toType<EaseControllerClone>();
  // The level's services are singletons of its injector; under it the copy
  // would be handed the level's own instances, bound to the real board.
  own.map<requirements::RequirementCheckers>().asSingleton();
  for (ClassRef type : {classOf<CombinationFinder>(), classOf<CombinationHintFinder>(), classOf<BonusCollector>(),
                        classOf<stoneGenerators::StoneGenerator>()})
    own.map(type).toSingleton(levelClassOf(*_context, type));
}

std::shared_ptr<FieldBuilderDO> BaseCloneGame::prepareBuilderDO() {
  auto builder = std::make_shared<FieldBuilderDO>();
  const FieldBuilderDO& source = *_dataSources;
  builder->levelSource = source.levelSource;
  builder->balanceData = source.balanceData;
  // Goals of its own: the copy's build and play may repair or count them,
  // and the level's must not change with it.
  builder->requirements.reserve(source.requirements.size());
  // A null goal stays null, which keeps the count and positions of the source list;
  // updateRequirements() skips such entries.
  for (const auto& requirement : source.requirements)
    builder->requirements.push_back(requirement ? std::make_shared<requirements::LevelRequirement>(*requirement)
                                                : nullptr);
  builder->cameras = source.cameras;
  builder->hornData = source.hornData;
  builder->inkwellData = source.inkwellData;
  builder->ghostData = source.ghostData;
  builder->hand = false;
  builder->saveColor = source.saveColor;
  builder->randomizeColor = source.randomizeColor;
  // Comes from the startTest() argument, not from the source, so the caller decides which streak
  // the copy is built with.
  builder->loseStreak = _loseStreak;
  builder->fallingUniqueStones = source.fallingUniqueStones;
  builder->uniqueStonePercent = source.uniqueStonePercent;
  builder->fallingStart = source.fallingStart;
  builder->easeUnique = source.easeUnique;
  builder->levelForAnalytics = source.levelForAnalytics;
  builder->mechanicsMode(source.mechanicsMode());
  return builder;
}

void BaseCloneGame::initField() {
  _builderDO = prepareBuilderDO();
  // The board is built through the copy's injector, so the mappings must be complete by now.
  _field = _fieldBuilder->create(_builderDO, _injector);
  inject::Injector& own = *_injector;
  _counter = own.getInstance<LevelCounter>();
  _timeline = own.getInstance<timeline::GameTimeline>();
  _comFinder = own.getInstance<CombinationFinder>();
  _hintsManager = own.getInstance<unitTest::behaviorPatterns::HintsManager>().get();
  _field->unitTest = true;
  if (_hintsManager != nullptr)
    _hintsManager->setWeight(_weight, _ckQueue ? unitTest::behaviorPatterns::HintsManager::QUEUE_SELECT
                                                : unitTest::behaviorPatterns::HintsManager::RANDOM_SELECT,
                             _prioritySelect);
  // Done before startGame(), so the counter already holds the move limit when play begins.
  updateRequirements(_builderDO->requirements);

  using foundation::events::EventListener;
  // The listeners point to virtual methods, so an override in a derived class is what gets called.
  _ed->addEventListener("levelFail", EventListener(this, &BaseCloneGame::onLevelFail));
  _ed->addEventListener("levelComplete", EventListener(this, &BaseCloneGame::onLevelComplete));
  _timeline->startGame();
  // Added only after startGame(): a cascade that completes inside that call does not reach
  // onCascade(), while a level end raised there is already recorded.
  _ed->addEventListener("CASCADE_COMPLETE", EventListener(this, &BaseCloneGame::onCascade));
  if (_hintsManager != nullptr && _hintsManager->dispatcher)
    _hintsManager->dispatcher->addEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE,
                                                EventListener(this, &BaseCloneGame::onCombinationFound));
  _listening = true;
}

void BaseCloneGame::updateRequirements(const RequirementList& requirements) {
  for (const auto& requirement : requirements) {
    // Only the first "moves" goal counts. With goals null, "moves" 20 and "moves" 5, HAS_MOVES
    // becomes 20 and the loop returns; with no such goal the counter and its mode stay untouched.
    if (!requirement || requirement->getType() != "moves") continue;
    _counter->setCounterValue(LevelCounter::HAS_MOVES, requirement->count);
    _counter->mode(std::string(LevelCounter::MODE_MOVES));
    return;
  }
}

void BaseCloneGame::onCascade(foundation::events::Event&) {}
void BaseCloneGame::onCombinationFound(foundation::events::Event&) {}

// _levelEnd is 0 until an end is reported, then 1 for a completed level or -1 for a failed one; a
// later event overwrites an earlier one.
void BaseCloneGame::onLevelComplete(foundation::events::Event&) { _levelEnd = 1; }

void BaseCloneGame::onLevelFail(foundation::events::Event&) { _levelEnd = -1; }

void BaseCloneGame::stop() {
  if (_stopped) return;
  // Set before any work, so a call that comes back here during the clean-up returns at once.
  _stopped = true;
  using foundation::events::EventListener;
  if (_listening) {
    _ed->removeEventListener("levelFail", EventListener(this, &BaseCloneGame::onLevelFail));
    _ed->removeEventListener("levelComplete", EventListener(this, &BaseCloneGame::onLevelComplete));
    _ed->removeEventListener("CASCADE_COMPLETE", EventListener(this, &BaseCloneGame::onCascade));
    // Needs the manager still alive, so it runs before the pointer is cleared and the injector
    // torn down.
    if (_hintsManager != nullptr && _hintsManager->dispatcher)
      _hintsManager->dispatcher->removeEventListener(
          unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE,
          EventListener(this, &BaseCloneGame::onCombinationFound));
    _listening = false;
  }
  KeptFlags kept;
  // The board is disposed while its services and injector still exist; the references go next and
  // the injector last. The tests for null let stop() follow a startTest() that failed midway or
  // never ran.
  if (_field) _field->dispose();
  _hintsManager = nullptr;
  _timeline.reset();
  _comFinder.reset();
  _counter.reset();
  _field.reset();
  if (_injector) _injector->teardown();
  _injector.reset();
}

}  // namespace vantrel::game::cloneField
