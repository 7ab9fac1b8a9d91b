/*
 * Builds a level in the order create() sets: timeline components, the board with its logic, the
 * stones, the views, and last the injection into the timeline. Components are made from lists of
 * registry names in two passes, first created and mapped, then injected, so that they can refer to
 * each other whatever their place in a list. generateField() seeds the level's generator before
 * anything draws from it, loads the source, replaces the RANDOM stones and deals the board anew
 * when it has shapes but no move. The shuffle functions are static and work on process-wide lists,
 * the generator and the level number left by the latest build, so they suit one board at a time.
 */
#include "vantrel/FieldBuilder.h"

#include <cmath>
#include <string>
#include <utility>

#include "foundation/Cc.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/domain/M3ChurnBonus.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/EaseController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/controllers/GhostController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/directionRules/RULE_ANY_TYPE.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/MOVABLE.h"
#include "vantrel/game/selector/SHUFFLE_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneListGenerator.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/GhostSpawnAction.h"
#include "vantrel/game/timeline/actions/ShuffleAction.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/game/timeline/actions/UnlockFallAction.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/graphics/StoneFriendManager.h"
#include "vantrel/tutorial/MechanicsPreviewHelper.h"

namespace vantrel {

using game::GameField;
using game::GameStone;
using game::StoneType;

namespace {

constexpr const char* CHANNEL = "FieldBuilder";

// Component lists name their classes by registry name, so that this file
// needs none of their headers.
FieldBuilder::ClassRef componentClass(const char* name) {
  // An unregistered name throws here, because initilizeComponents() skips an entry without a class
  // and the component would then be missing without notice.
  FieldBuilder::ClassRef type = inject::reflection::ClassRegistry::instance().resolve(name);
  if (!type) throw foundation::errors::IllegalOperationError(std::string("Unknown component class: ") + name);
  return type;
}

// The whole list is resolved before it is returned, so an unknown name stops the build before the
// first component of that list is created. The order of the names is kept and becomes the order of
// creation and injection.
FieldBuilder::ComponentList classList(std::initializer_list<const char*> names) {
  FieldBuilder::ComponentList list;
  list.reserve(names.size());
  for (const char* name : names) list.push_back(FieldBuilder::Component::of(componentClass(name)));
  return list;
}

// A 12x12 board's stones.
constexpr std::size_t SHUFFLE_ROOM = 144;

// The spare lists the model's actions take in a move wait with their room
// from the board's set-up on: a move grows none of them.
void keepActionsRoom() {
  game::timeline::actions::UnlockFallAction::keepRoom();
  game::timeline::actions::UnlockStonesAction::keepRoom();
  game::timeline::actions::GhostSpawnAction::keepRoom();
  game::timeline::actions::SwapAction::keepRoom();
  game::timeline::actions::ShuffleAction::keepRoom();
  // The process's list of set landing flags, else made by the first stone
  // that lands.
  (void)game::LandingFlag::setCount();
}

}  // namespace

// These strings are initialized at run time, so mapOnly() and mapInject() entries have to be made
// after static initialization, as graphicComponents() does when it is called.
const std::string FieldBuilder::MAP = "mapOnly";
const std::string FieldBuilder::MAP_INJECT = "mapInject";
std::optional<std::string> FieldBuilder::FORCE_MECHANICS_MODE;
// Written by create() and read by the static shuffle functions for their analytics events, which
// therefore carry the level built last.
std::int32_t FieldBuilder::_levelForAnalytics = 0;
FieldBuilder::CombinationList FieldBuilder::_haveCombinations;
FieldBuilder::StoneList FieldBuilder::_movableStones;
FieldBuilder::StoneList FieldBuilder::_shuffledStones;
FieldBuilder::CombinationList FieldBuilder::_shuffleMoves;
// Empty until the first generateField(). The share held here keeps the generator alive for in-game
// shuffles until the next build replaces it.
std::shared_ptr<game::generators::RandomGenerator> FieldBuilder::_randomGenerator;

FieldBuilder::FieldBuilder() = default;
FieldBuilder::~FieldBuilder() = default;

// Defined in this source file, so only code here can instantiate it. It needs _injector and so
// works only once create() has stored it.
template <class T>
std::shared_ptr<T> FieldBuilder::component() {
  return _injector->getInstance<T>();
}

// The steps depend on each other: createLogic() needs the final requirements, generateField()
// needs the logic components mapped, and initMechanicsPreview() needs a helper that
// createGraphics() maps.
std::shared_ptr<GameField> FieldBuilder::create(const std::shared_ptr<FieldBuilderDO>& builderDO,
                                                const std::shared_ptr<inject::Injector>& injector) {
  // Only the raw pointer is kept. injector() and component() stay usable after this call just as
  // long as another holder keeps the injector alive.
  _injector = injector.get();
  _levelForAnalytics = builderDO->levelForAnalytics;
  // Runs before createLogic(), which hands the requirements to the goal controllers, and before
  // generateField(), which records the lose streak for the replay.
  tryUseWillChurnBonus(*builderDO);
  if (FORCE_MECHANICS_MODE) builderDO->mechanicsMode(FORCE_MECHANICS_MODE);
  // Created and mapped first, so that the logic and view components can be injected with the
  // timeline. Its own injection waits until the end of create().
  ObjectList timeline = initilizeComponents(timelineComponents());
  std::shared_ptr<GameField> field = createLogic(builderDO);
  generateField(*builderDO, *field);
  createGraphics();
  initMechanicsPreview();
  // By now the board, the logic and the views are all mapped, so the timeline components can be
  // injected with any of them.
  for (const foundation::ObjectPtr& item : timeline) _injector->injectInto(item);
  return field;
}

// Changes the level's description itself and not a copy, so the later steps of create() see the
// new moves and streak. An inactive bonus, or one that does not accept this level, leaves the
// description untouched.
void FieldBuilder::tryUseWillChurnBonus(FieldBuilderDO& builderDO) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3ChurnBonus* churn = repository->user()->m3ChurnBonus();
  if (!churn->active() || !churn->canUseOn(builderDO.isBonus, builderDO.completedCnt)) return;
  Cc::logch(CHANNEL, "Use churn bonus!");
  // A level without a "moves" requirement gets no extra moves but still gets the streak below.
  // With one, a count of 25 and a bonus of 5 give 30.
  if (FieldBuilderDO::RequirementPtr moves = builderDO.getRequirementByType("moves"))
    moves->count += repository->gameConfig()->firebaseBonusMoves;
  // The stone generator then takes the ease entry of the longest lose streak.
  builderDO.loseStreak = 999;
}

// A mapping made before the build replaces a listed class. If A is mapped to B, listing A creates
// a B, and initilizeComponents() then maps A to that object. A mapping that yields no class falls
// back to the listed one.
FieldBuilder::ClassRef FieldBuilder::instanceClass(ClassRef type) {
  if (!_injector->hasMapping(type)) return type;
  ClassRef mapped = _injector->getMapping(type, std::string(), true).getMappingType();
  return mapped ? mapped : type;
}

// Returns the objects in list order for the caller to inject later. Injecting inside this loop
// would reach components whose neighbours further down the list are not mapped yet.
FieldBuilder::ObjectList FieldBuilder::initilizeComponents(const ComponentList& list) {
  ObjectList result;
  result.reserve(list.size());
  for (const Component& entry : list) {
    // Lists made by classList() hold no empty classes, since componentClass() throws. This covers
    // entries put together in another way.
    if (!entry.type) continue;
    ClassRef created = nullptr;
    if (entry.whatDo.empty()) {
      created = instanceClass(entry.type);
    } else if (entry.whatDo == MAP_INJECT) {
      // A "mapInject" entry without a class to create is dropped, and its type stays as the
      // injector had it.
      if (!entry.valueClass) continue;
      // The replacement is looked up for the value class, not for the listed type. For the stone
      // layer entry, a mapping of InteractiveStoneLayer is followed, while an earlier one of
      // StoneLayer is not consulted.
      created = instanceClass(entry.valueClass);
    } else if (entry.whatDo == MAP) {
      // A ready-made object joins the result too, so the caller injects into it just as into the
      // created ones.
      result.push_back(entry.value.asObject());
      _injector->map(entry.type).toValue(entry.value).seal();
      continue;
    } else {
      // An entry with an unknown whatDo creates and maps nothing.
      continue;
    }
    // No arguments are passed, so a listed class must be constructible without them. What it
    // depends on has to arrive by injection.
    foundation::ObjectPtr instance = created->createInstance({});
    result.push_back(instance);
    // The key is the listed type even when another class was created, so code that asks for the
    // listed type receives the replacement.
    _injector->map(entry.type).toValue(foundation::Value(instance)).seal();
  }
  return result;
}

// Creates the board between the two passes over the logic components: they are mapped before the
// board is injected, and injected after the board is mapped. Either side can thus be given the
// other.
std::shared_ptr<GameField> FieldBuilder::createLogic(const std::shared_ptr<FieldBuilderDO>& builderDO) {
  using inject::reflection::classOf;
  // Mapped before the first logic component is created, so it is there for whatever is injected
  // from here on. Unlike the components and the board, this mapping is not sealed.
  _injector->map(classOf<FieldBuilderDO>()).toValue(foundation::Value(builderDO));
  ObjectList logic = initilizeComponents(logicComponents());

  auto field = std::make_shared<GameField>();
  // A replaySeed of -1 stands for an ordinary game. Any other value, 0 included, marks a replay.
  field->replay = builderDO->replaySeed != -1;
  // Both goal controllers get the same requirements and the board as a raw pointer, since
  // GameField itself is mapped only further down.
  auto levelComplete = std::make_shared<game::LevelCompleteController>(builderDO->requirements, field.get());
  _injector->map(classOf<game::LevelCompleteController>()).toValue(foundation::Value(levelComplete));
  auto fuuu = std::make_shared<game::fuuu::FuuuChecker>(builderDO->requirements, field.get());
  _injector->map(classOf<game::fuuu::FuuuChecker>()).toValue(foundation::Value(fuuu));

  // These three are injected while createLogic() has not yet mapped GameField. The controllers
  // already have the board from their constructors, and the board can be given both controllers.
  _injector->injectInto(levelComplete);
  _injector->injectInto(fuuu);
  _injector->injectInto(field);
  _injector->map(classOf<GameField>()).toValue(foundation::Value(field)).seal();
  // Comes last, so that a logic component can ask for the board, the goal controllers, the level's
  // description or another logic component.
  for (const foundation::ObjectPtr& item : logic) _injector->injectInto(item);
  return field;
}

// Called after generateField(), so the views are created and injected when the board already has
// its starting stones.
void FieldBuilder::createGraphics() {
  ObjectList graphics = initilizeComponents(graphicComponents());
  for (const foundation::ObjectPtr& item : graphics) _injector->injectInto(item);
}

// The order of the steps is part of the result. The seed precedes the draws, the source precedes
// the controllers that set themselves up from the board, and the guaranteed moves are placed while
// RANDOM stones still stand. A draw added, dropped or moved here can change the board that a
// recorded seed gives.
void FieldBuilder::generateField(FieldBuilderDO& builderDO, GameField& field) {
  using namespace game;
  // Singletons are created by the first of these requests, in this order.
  auto combinationFinder = component<CombinationFinder>();
  auto bonusCollector = component<BonusCollector>();
  auto cameraController = component<camera::CameraController>();
  auto motionController = component<core::controllers::motion::MotionController>();
  auto climbController = component<controllers::ClimbController>();
  auto stoneCounter = component<StoneCounter>();
  auto posterController = component<controllers::PosterController>();
  auto platformController = component<core::controllers::platform::PlatformController>();
  auto conveyorController = component<core::controllers::conveyor::ConveyorController>();
  auto ghostController = component<controllers::GhostController>();
  auto platformTriggers = component<core::controllers::platform::PlatformTrigerStonesController>();
  auto mirrorController = component<controllers::MirrorController>();
  auto stoneGenerator = component<stoneGenerators::StoneGenerator>();
  auto easeController = component<controllers::EaseController>();
  auto stoneListGenerator = component<stoneGenerators::StoneListGenerator>();
  auto startBoosters = component<controllers::StartBoostersController>();
  auto swapblockController = component<core::controllers::swapblock::SwapblockController>();
  auto flowerController = component<controllers::FlowerController>();
  auto columnController = component<core::controllers::column::ColumnController>();
  auto scoreController = component<ScoreController>();
  auto cellColorController = component<controllers::CellColorController>();
  // Kept in the static member, because the static shuffle functions draw from it after the build
  // as well.
  _randomGenerator = component<generators::RandomGenerator>();

  // The manager belongs to the process-wide repository and not to the level's injector, so what
  // the previous level left in it has to be cleared here.
  domain::M3Repository::getInstance()->stoneFriendManager()->reset();
  combinationFinder->setField(&field);

  std::int32_t seed = builderDO.replaySeed;
  // No generator is passed, as the level's own has no seed yet. A fraction of 0.5 gives 1073741823
  // after truncation. Fractions from 0 to 1 give no negative seed, so a drawn seed is not mistaken
  // for the -1 that asks for a new one.
  if (seed == -1) seed = static_cast<std::int32_t>(vantrel::misc::GlobalRandom::fraction(nullptr) * 2147483647.0);
  _randomGenerator->initSeed(seed);
  Cc::logch(CHANNEL, "Random seed = " + std::to_string(seed));

  // Receives the seed in use and not replaySeed, so an ordinary game is recorded with the number
  // that was drawn for it.
  initReplayRecorder(builderDO, seed);

  // Collecting stays off while stones are placed and dealt anew, and is turned on again when the
  // board is finished.
  bonusCollector->enabled(false);
  scoreController->resetScores();
  scoreController->resetCombo();

  const std::shared_ptr<LevelSource>& source = builderDO.levelSource;
  // A level without a source stops the build here, before the source is first dereferenced and
  // before the board gets a size.
  if (!source) throw foundation::errors::IllegalOperationError("FieldBuilder: the level has no levelSource");
  field.levelSource = source;
  // The board and its active area have separate sizes, and both are set before setLevelSource().
  // The match search and the shuffle further down select stones from the active area only.
  field.setLevelSize(source->width(), source->height());
  field.setActiveSize(source->activeWidth(), source->activeHeight());

  // The stone generator is given the seed as well, besides the shared generator, so both start
  // from the number that the replay recorder gets.
  stoneGenerator->initialize(seed);
  stoneListGenerator->initialize();
  field.setLevelSource(source->src().get(), builderDO.saveColor);

  easeController->initialize();
  stoneCounter->update();

  // The controllers set themselves up on the loaded board while RANDOM stones are still in place.
  // The cameras have to be initialized in this group, because the next step asks for their count.
  flowerController->setupSource();
  posterController->setupSource();
  climbController->setupSource();
  platformTriggers->setupSource();
  platformController->setupSource();
  conveyorController->setupSource();
  cameraController->initialize();
  motionController->setupSource();
  swapblockController->setupSource();
  columnController->setupSource();
  cellColorController->setupSource();
  startBoosters->setupSource(builderDO.boosters);

  // With cameras, the check is repeated after each setCamera(), so three cameras give three checks
  // and a move is sought for each view. This precedes fillRandomStones(), which uses up the RANDOM
  // stones that a move can be built from.
  if (cameraController->hasAnyCamera()) {
    const int cameras = cameraController->camerasCount();
    for (int i = 0; i < cameras; ++i) {
      field.setCamera(cameraController->getCamera(i));
      checkAndCreateCombination(field);
    }
  } else {
    checkAndCreateCombination(field);
  }

  fillRandomStones(field);
  // The loop above leaves the last camera set, so the starting one is chosen afterwards.
  cameraController->selectStartCamera();
  ghostController->startLevelPlaceGhosts();
  // A second pass for RANDOM stones present after the camera choice and the ghosts. When there are
  // none, it places nothing.
  fillRandomStones(field);
  mirrorController->setupSource();

  // Three outcomes: without any shape, dealing kinds anew cannot produce a move, so the shuffle is
  // skipped. With shapes but no move of equal kinds, the stones are shuffled. A board that already
  // offers a move stays as it is.
  if (!anyShapeOnBoard(field)) {
    Cc::logch(CHANNEL, "No combinations can be created on Field. Skip shuffling.");
  } else if (!havePossibleCombinations(field)) {
    Cc::logch(CHANNEL, "field doen't have any combination, try to create one");
    selector::SHUFFLE_STONES shuffleStones;
    fillFieldAndRemoveCombinations(field, &shuffleStones);
  }

  if (builderDO.hand) field.removeBarriers();
  bonusCollector->enabled(true);
  keepActionsRoom();
  // The in-game shuffle's lists, first used in some move: a board's stones,
  // and a move list's room (the search trades it with the finder's held list,
  // which would grow again for an empty one).
  if (_shuffledStones.capacity() < SHUFFLE_ROOM) _shuffledStones.reserve(SHUFFLE_ROOM);
  if (_shuffleMoves.capacity() < game::CombinationFinder::MOVE_LIST_ROOM)
    _shuffleMoves.reserve(game::CombinationFinder::MOVE_LIST_ROOM);
}

// A level that took the churn bonus is recorded with a lose streak of 999, since the streak is
// read after that change. The timeline comes from the injector, where create() mapped it before
// everything else.
void FieldBuilder::initReplayRecorder(const FieldBuilderDO& builderDO, std::int32_t seed) {
  game::timeline::ReplayRecorder::getInstance()->initialize(
      builderDO.levelForAnalytics, ApplicationConfig::getInstance()->testAB(), seed, builderDO.loseStreak,
      builderDO.levelVersion, builderDO.reload, builderDO.indexByBoosters,
      component<game::timeline::GameTimeline>().get());
}

// The helper is the last entry of graphicComponents(), so this has to follow createGraphics().
void FieldBuilder::initMechanicsPreview() { component<tutorial::MechanicsPreviewHelper>()->initialize(); }

void FieldBuilder::checkAndCreateCombination(GameField& field) {
  if (!havePossibleCombinations(field)) createCombinationAtRandomStones(field);
}

// Places one move on stones that are still RANDOM, so it has to run before fillRandomStones().
// Without candidates the board is left alone, and the shuffle at the end of generateField() can
// still bring a move.
void FieldBuilder::createCombinationAtRandomStones(GameField& field) {
  CombinationList list = field.findPossibleCombinationForRandomStones();
  if (list.empty()) return;
  // Shuffled with the level's generator, so that the same seed tries the candidates in the same
  // order.
  vantrel::misc::ArrayUtils::shuffleArray(list, _randomGenerator.get());
  for (const CombinationPtr& move : list) {
    if (field.tryCreateCombination(*move)) return;
  }
  // Reached when the plain call refused each candidate. The first in shuffled order is then tried
  // again with the second argument set.
  field.tryCreateCombination(*list.front(), true);
}

// Works in two passes, collecting the places first and generating afterwards, so stones are not
// replaced while the board is being scanned. It covers the whole board and not just the active
// area.
void FieldBuilder::fillRandomStones(GameField& field) {
  struct Placeholder {
    int x;
    int y;
    const game::StoneEffect* effect;
  };
  std::vector<Placeholder> positions;
  game::FieldTable* table = field.table();
  const int width = field.width();
  const int height = field.height();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      game::GameCell* cell = table->getCell(x, y);
      // A place without a cell, or with a null cell, can hold no stone and is passed over.
      if (!cell || cell->isNull) continue;
      // The place is remembered by its coordinates and effect, not by the stone, because the
      // placeholder is what gets replaced.
      const game::GameStonePtr& stone = cell->getStone();
      if (stone && stone->stoneType() == StoneType::RANDOM) positions.push_back({x, y, stone->effect()});
    }
  }
  // The stones are then generated in an order drawn from the seed instead of column by column.
  vantrel::misc::ArrayUtils::shuffleArray(positions, _randomGenerator.get());
  for (const Placeholder& place : positions) field.generateStartStone(place.x, place.y, place.effect);
}

// Tells whether dealing the kinds anew could help at all: kinds are ignored, so a board of nothing
// but different stones still counts when its layout holds a shape.
bool FieldBuilder::anyShapeOnBoard(GameField& field) {
  game::directionRules::IDirectionRule* anyType = game::directionRules::RULE_ANY_TYPE::instance;
  // Under the any-kind rule a shape runs along every line of matchable
  // stones, so listing them all costs the board's cells times its length.
  // Only whether there is one matters; the move search that follows leaves
  // the stones' last moves as the full listing would have.
  if (component<game::CombinationHintFinder>()->hasPossibleCombination(&field, anyType)) return true;
  // Nothing to list is cheap to list, and the listing's last moves stay.
  return !field.findPossibleCombination(anyType).empty();
}

// Looks for moves that could be made, while haveCombinations() looks for matches that already
// stand. A finished shuffle needs the first to be true and the second false.
bool FieldBuilder::havePossibleCombinations(GameField& field) {
  return !field.findPossibleCombination(game::directionRules::RULE_EQUAL_TYPE::instance).empty();
}

// Use the returned list and not the argument, since the reference comes from findCombinations().
// With no movable stones it is `result` itself, unchanged, including whatever the caller left in
// it.
FieldBuilder::CombinationList& FieldBuilder::getAllCombinations(GameField& field, bool findSuper,
                                                                CombinationList& result) {
  _movableStones.clear();
  field.table()->selectStones(game::selector::MOVABLE::instance, game::selector::SelectType::ACTIVE_FIELD, nullptr,
                              _movableStones);
  if (_movableStones.empty()) return result;
  CombinationList& found = field.findCombinations(_movableStones, findSuper, true, result);
  // Hold no stones between calls; the capacity stays.
  _movableStones.clear();
  return found;
}

bool FieldBuilder::haveCombinations(GameField& field, bool findSuper) {
  // The search appends, so a leftover entry would be taken for a match on this board.
  _haveCombinations.clear();
  // The answer is taken before the list is cleared, because the returned reference may be to that
  // same list.
  const bool found = !getAllCombinations(field, findSuper, _haveCombinations).empty();
  // Released, so that the match finder can reuse them.
  _haveCombinations.clear();
  return found;
}

// A board with a move and no ready match is not dealt at all. Otherwise it is dealt until both
// conditions hold: success on the third deal ends with attempts at 3 and cutOff false. After the
// fiftieth deal cutOff is set whatever the outcome, and the state of the board then decides what
// follows.
void FieldBuilder::fillFieldAndRemoveCombinations(GameField& field, game::selector::IStoneSelector* selector) {
  game::directionRules::IDirectionRule* equalType = game::directionRules::RULE_EQUAL_TYPE::instance;
  // Only the count of moves matters: the moves are let go at once, as a
  // returned list's would be, so that the next search reuses them.
  const auto countMoves = [&field, equalType] {
    field.findPossibleCombination(equalType, _shuffleMoves);
    // Counted before the list is cleared, which also lets the next count start from an empty list.
    const std::size_t count = _shuffleMoves.size();
    _shuffleMoves.clear();
    return count;
  };
  std::size_t moves = countMoves();
  bool ready = haveCombinations(field, false);
  StoneList& stones = _shuffledStones;
  stones.clear();
  // The stones are selected once and serve all the deals, since a deal changes what the stones
  // carry and not which stones take part.
  field.table()->selectStones(selector, game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  int attempts = 0;
  bool cutOff = false;
  if (ready || moves < 1) {
    do {
      // Deals the kinds, effects, marks and levels out anew with the table's generator.
      field.table()->shuffle(stones);
      moves = countMoves();
      ++attempts;
      ready = haveCombinations(field, false);
      cutOff = attempts >= MAX_ITERATIONS;
    } while ((ready || moves < 1) && attempts < MAX_ITERATIONS);
  }
  // Holds no stones past the call.
  stones.clear();
  Cc::logch(CHANNEL, "shuffles:", attempts, "combinations:", static_cast<int>(moves), "haveCombinations:",
            ready ? "true" : "false");
  // With cutOff set there are three cases. A ready match is only reported, even if no move exists.
  // A board without a match or a move gets one built by createRandomCombination(). A fiftieth deal
  // that succeeded needs nothing more.
  if (!cutOff) return;
  if (ready) {
    analytics::Analytics::trackDesign("Levels:GenAttempsEnd:ReadyCombinations", 1,
                                      analytics::M3Analytics::areaLevel(_levelForAnalytics));
  } else if (moves < 1) {
    createRandomCombination(field);
  }
}

// The last resort after the deals: it turns one existing shape into a real move by changing kinds.
// When no shape consists of regular stones, the board stays as it is and the failure is logged and
// tracked.
void FieldBuilder::createRandomCombination(GameField& field) {
  CombinationPtr combination = getRandomCombination(field);
  if (combination) {
    setFakeCombination(field, combination.get());
    return;
  }
  Cc::errorch(CHANNEL, "CAN'T CREATE FIELD");
  analytics::Analytics::trackDesign("Levels:GenAttempsEnd:NoMoves", 1,
                                    analytics::M3Analytics::areaLevel(_levelForAnalytics));
}

FieldBuilder::CombinationPtr FieldBuilder::getRandomCombination(GameField& field) {
  // Kinds are ignored in this search because setFakeCombination() overwrites them. Shapes with a
  // non-regular stone are dropped, so that no such stone is given a regular kind.
  CombinationList candidates =
      getAllAvailableCombinations(field.findPossibleCombination(game::directionRules::RULE_ANY_TYPE::instance));
  CombinationList pairs;
  for (const CombinationPtr& candidate : candidates) {
    const game::Combination::StoneList* stones = candidate->stones();
    // Shapes of two stones are preferred, as they need the fewest stones changed. The longer ones
    // serve only when there is no pair.
    if (stones && stones->size() == 2) pairs.push_back(candidate);
  }
  const CombinationList& list = pairs.empty() ? candidates : pairs;
  // Drawn also for an empty list: the draw is part of the level's sequence.
  const double r = vantrel::misc::GlobalRandom::fraction(_randomGenerator.get());
  // Has to come before the index is worked out: size() is unsigned, so subtracting 1 from 0 would
  // wrap around to a huge number.
  if (list.empty()) return nullptr;
  // For 5 entries and r = 0.5 this gives floor(2.0) = 2. Scaling by size() - 1 keeps the index at
  // 4 or below even for r = 1.
  const auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(list.size() - 1)));
  return list[index];
}

FieldBuilder::CombinationList FieldBuilder::getAllAvailableCombinations(const CombinationList& combinations) {
  CombinationList result;
  for (const CombinationPtr& combination : combinations) {
    const game::Combination::StoneList* stones = combination->stones();
    bool regular = true;
    // A combination without a stone list has nothing that speaks against it and is kept, whereas a
    // null entry within a list rules it out.
    if (stones) {
      for (const GameStone* stone : *stones) {
        if (!stone || !stone->stoneType()->regular) {
          regular = false;
          break;
        }
      }
    }
    if (regular) result.push_back(combination);
  }
  return result;
}

void FieldBuilder::setFakeCombination(GameField& field, game::Combination* combination) {
  // The neighbour is re-rolled first, against the kind that the shape's stones are about to
  // receive. Without a kind the board is left unchanged.
  const StoneType* kind = changeCombination(field, combination);
  if (!kind || !combination->stones()) return;
  for (GameStone* stone : *combination->stones()) {
    if (stone) stone->stoneType(kind);
  }
}

// Chooses the kind for the shape and makes sure that the swap partner is of another one. The
// moving stone itself is not altered here.
const StoneType* FieldBuilder::changeCombination(GameField& field, game::Combination* combination) {
  if (!combination || !combination->stone()) return nullptr;
  GameStone* moving = combination->stone();
  // A copy: the cell's own reference changes when the neighbour is re-rolled.
  game::GameStonePtr near = field.getStoneNear(moving->posX(), moving->posY(), combination->direction(),
                                               game::selector::SelectType::ACTIVE_FIELD);
  const StoneType* kind = moving->stoneType();
  // Without the swap partner there is nothing to re-roll, and no place to
  // draw a kind for a moving stone that has none of its own.
  if (!near) return kind->regular ? kind : nullptr;
  // A moving stone of a non-regular kind cannot set the kind for the shape, so one is drawn for
  // the neighbour's place instead.
  if (!kind->regular) {
    game::GameStonePtr shuffled = field.generateShuffleStone(near->posX(), near->posY());
    if (!shuffled) return kind;
    kind = shuffled->stoneType();
  }
  // The moving stone lands on the neighbour's place, so a neighbour of the same kind would
  // complete the match before any move. If the neighbour is of kind A, the shape's kind is A and
  // the draws give A and then B, the loop ends after two draws. INTERATOR_TYPE bounds it for
  // levels that offer hardly any other kind.
  for (int i = 0; i < INTERATOR_TYPE && near->stoneType() == kind; ++i) {
    game::GameStonePtr shuffled = field.generateShuffleStone(near->posX(), near->posY());
    if (!shuffled) break;
    near->stoneType(shuffled->stoneType());
  }
  return kind;
}

// Kept apart from the logic list, because create() makes these first and injects them last.
FieldBuilder::ComponentList FieldBuilder::timelineComponents() {
  return classList({
      "com.tramlo.vantrel.game.timeline.GameTimeline",
      "com.tramlo.vantrel.game.timeline.ActionsFactory",
  });
}

// The place in the list sets the order of creation and of injection, so moving a name changes
// both. The board, LevelCompleteController and FuuuChecker are missing on purpose: createLogic()
// makes them itself, as their constructors or set-up need more than an empty argument list.
FieldBuilder::ComponentList FieldBuilder::logicComponents() {
  return classList({
      "com.tramlo.vantrel.game.FieldTable",
      "com.tramlo.vantrel.game.stoneGenerators.StoneListGenerator",
      "com.tramlo.vantrel.game.LevelCounter",
      "com.tramlo.vantrel.game.StoneCounter",
      "com.tramlo.vantrel.game.ScoreController",
      "com.tramlo.vantrel.game.SuccessfulActionController",
      "com.tramlo.vantrel.analytics.AmplitudeLevelStatistic",
      "com.tramlo.vantrel.game.generators.RandomGenerator",
      "com.tramlo.vantrel.game.stoneGenerators.BonusGenerator",
      "com.tramlo.vantrel.game.controllers.SandController",
      "com.tramlo.vantrel.game.controllers.WaterController",
      "com.tramlo.vantrel.game.controllers.ChestController",
      "com.tramlo.vantrel.game.controllers.SwipeController",
      "com.tramlo.vantrel.game.BarrierExploder",
      "com.tramlo.vantrel.game.camera.CameraController",
      "com.tramlo.vantrel.game.controllers.ResetCheckersController",
      "com.tramlo.vantrel.game.controllers.PosterController",
      "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers",
      "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController",
      "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController",
      "com.tramlo.vantrel.game.core.controllers.platform.PlatformTrigerStonesController",
      "com.tramlo.vantrel.game.core.controllers.platform.PlatformController",
      "com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController",
      "com.tramlo.vantrel.game.core.controllers.column.ColumnController",
      "com.tramlo.vantrel.game.core.controllers.swapblock.SwapblockController",
      "com.tramlo.vantrel.game.controllers.ClimbController",
      "com.tramlo.vantrel.game.controllers.GhostController",
      "com.tramlo.vantrel.game.controllers.HornController",
      "com.tramlo.vantrel.game.controllers.InkController",
      "com.tramlo.vantrel.game.core.controllers.motion.MotionController",
      "com.tramlo.vantrel.game.controllers.InkwellController",
      "com.tramlo.vantrel.game.controllers.MirrorController",
      "com.tramlo.vantrel.game.controllers.FlowerController",
      "com.tramlo.vantrel.game.controllers.CycleEndController",
      "com.tramlo.vantrel.game.BonusProcessor",
      "com.tramlo.vantrel.game.controllers.ShuffleController",
      "com.tramlo.vantrel.game.controllers.EaseController",
      "com.tramlo.vantrel.game.controllers.CraftController",
      "com.tramlo.vantrel.game.controllers.GlassController",
      "com.tramlo.vantrel.game.controllers.CellColorController",
      "com.tramlo.vantrel.game.generators.GeneratorContainer",
      "com.tramlo.vantrel.game.controllers.SwipeBonusController",
      "com.tramlo.vantrel.game.Exploder",
      "com.tramlo.vantrel.game.controllers.StartBoostersController",
      "com.tramlo.vantrel.game.controllers.BoostersController",
      "com.tramlo.vantrel.game.controllers.MechanicModeController",
      "com.tramlo.vantrel.game.controllers.MoveEndController",
      "com.tramlo.vantrel.game.controllers.CombinationsCleanController",
      "com.tramlo.vantrel.game.controllers.RuneController",
      "com.tramlo.vantrel.game.controllers.DelayedExploderController",
      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager",
      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager",
      "com.tramlo.vantrel.game.controllers.FallStonesOnStartController",
      "com.tramlo.vantrel.game.controllers.UserMoveController",
  });
}

// Mapped only after the board is filled, so nothing that runs before createGraphics() may ask for
// a class listed only here.
FieldBuilder::ComponentList FieldBuilder::graphicComponents() {
  ComponentList list = classList({
      "com.tramlo.vantrel.graphics.FieldWrapper",
      "com.tramlo.vantrel.graphics.FieldItemsVisibilityController",
      "com.tramlo.vantrel.graphics.FieldGlow",
      "com.tramlo.vantrel.graphics.layers.CellsBackLayer",
      "com.tramlo.vantrel.graphics.layers.PlatformGlowLayer",
      "com.tramlo.vantrel.graphics.layers.BackgroundLayer",
      "com.tramlo.vantrel.graphics.layers.BonusLollipopLayer",
      "com.tramlo.vantrel.graphics.layers.ColumnLayer",
      "com.tramlo.vantrel.graphics.layers.PostersLayer",
      "com.tramlo.vantrel.graphics.layers.MotionLayer",
      "com.tramlo.vantrel.graphics.layers.IceLayer",
      "com.tramlo.vantrel.graphics.layers.PuddleLayer",
      "com.tramlo.vantrel.graphics.layers.PlatformsLayer",
      "com.tramlo.vantrel.graphics.layers.InkLayer",
      "com.tramlo.vantrel.graphics.layers.ClimbOutLayer",
      "com.tramlo.vantrel.graphics.layers.MotionRoadLayer",
      "com.tramlo.vantrel.graphics.layers.TeleportsLayer",
      "com.tramlo.vantrel.graphics.layers.MaskLayer",
      "com.tramlo.vantrel.graphics.layers.ClipMaskLayer",
      "com.tramlo.vantrel.graphics.layers.StoneLayer",
      "com.tramlo.vantrel.graphics.layers.EffectsLayer",
      "com.tramlo.vantrel.graphics.SwipeAutoAnimation",
      "com.tramlo.vantrel.graphics.layers.FlareLayer",
      "com.tramlo.vantrel.graphics.layers.CellsLayer",
      "com.tramlo.vantrel.graphics.layers.ScoreLayer",
      "com.tramlo.vantrel.graphics.layers.HintsLayer",
      "com.tramlo.vantrel.graphics.layers.FriendHelpLayer",
      "com.tramlo.vantrel.graphics.layers.SelectedLayer",
      "com.tramlo.vantrel.graphics.fish.MarkAnimations",
      "com.tramlo.vantrel.graphics.fish.ColorAnimations",
      "com.tramlo.vantrel.graphics.fish.MirrrorAnimations",
      "com.tramlo.vantrel.graphics.fish.WaterAnimations",
      "com.tramlo.vantrel.graphics.fish.FlowerAnimations",
      "com.tramlo.vantrel.graphics.fish.RuneAnimations",
      "com.tramlo.vantrel.graphics.CraftAnimations",
      "com.tramlo.vantrel.graphics.fish.EnergyAnimations",
      "com.tramlo.vantrel.graphics.fish.IceCreamAnimations",
      "com.tramlo.vantrel.graphics.fish.ClimbOutAnimations",
      "com.tramlo.vantrel.graphics.fish.ClimbAnimations",
      "com.tramlo.vantrel.graphics.fish.SwirlAnimations",
      "com.tramlo.vantrel.graphics.fish.SandAnimations",
      "com.tramlo.vantrel.graphics.fish.SuperStoneAnimations",
      "com.tramlo.vantrel.graphics.fish.SquareAnimations",
      "com.tramlo.vantrel.graphics.ExploderView",
      "com.tramlo.vantrel.graphics.layers.GravityHintLayaer",
      "com.tramlo.vantrel.graphics.layers.IceCreamHintLayaer",
      "com.tramlo.vantrel.graphics.InteractionController",
      "com.tramlo.vantrel.graphics.SwipeViewController",
      "com.tramlo.vantrel.graphics.CursorManager",
      "com.tramlo.vantrel.graphics.EffectsConfiguration",
      "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer",
      "com.tramlo.vantrel.graphics.layers.RuneEscapeLayer",
      "com.tramlo.vantrel.graphics.layers.conveyor.ConveyorLayer",
      // The empty layer above the conveyor belts.
      "com.tramlo.vantrel.graphics.layers.wave.ConveyorWaveLayer",
      "com.tramlo.vantrel.graphics.layers.DropArrowLayer",
      "com.tramlo.vantrel.graphics.layers.SwapblockLayer",
      "com.tramlo.vantrel.graphics.layers.SpecialDropLayer",
      "com.tramlo.vantrel.tutorial.MechanicsPreviewHelper",
  });
  // The stone layer is the interactive one.
  for (Component& entry : list) {
    // The entry is exchanged in place, so the layer keeps its position in the order of creation.
    // It also stays mapped as StoneLayer, and code that asks for that type receives the
    // interactive one.
    if (entry.type == componentClass("com.tramlo.vantrel.graphics.layers.StoneLayer"))
      entry = Component::mapInject(entry.type, componentClass("com.tramlo.vantrel.graphics.layers.InteractiveStoneLayer"));
  }
  return list;
}

}  // namespace vantrel
