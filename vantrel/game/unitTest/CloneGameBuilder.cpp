#include "vantrel/game/unitTest/CloneGameBuilder.h"

#include <string>

#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/admin/unitTest/FieldBuilderUnitTest.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/cloneField/CloneGame.h"
#include "vantrel/game/cloneField/GameTimelineClone.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/ALL_CELLS_ABS.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"

namespace vantrel::game::unitTest {

namespace {

constexpr const char* CHANNEL = "CloneGameBuilder";

selector::cells::ALL_CELLS_ABS& selector() {
  static selector::cells::ALL_CELLS_ABS all;
  return all;
}

void copyArea(selector::Area& to, const selector::Area& from) {
  to.setTo(from.posX(), from.posY(), from.boundsX(), from.boundsY());
  to.setInTo(from.inX(), from.inY(), from.inBoundsX(), from.inBoundsY());
}

}  // namespace

CloneGameBuilder::CloneGameBuilder() = default;

CloneGameBuilder::~CloneGameBuilder() {
  if (_game) _game->stop();
}

void CloneGameBuilder::start() {
  if (_game || _destroyed || _injector == nullptr || _builderDO == nullptr) return;
  _game = std::make_shared<cloneField::CloneGame>(_injector, std::make_shared<admin::unitTest::FieldBuilderUnitTest>(),
                                                  CompleteCallback(this, &CloneGameBuilder::createCombinationDataComplete));
  // The board builder keeps the level being played in class-wide fields
  // that the in-game shuffle reads: the copy's build must leave them.
  const auto random = FieldBuilder::_randomGenerator;
  const std::int32_t analyticsLevel = FieldBuilder::_levelForAnalytics;
  struct Restore {
    std::shared_ptr<generators::RandomGenerator> random;
    std::int32_t level;
    ~Restore() {
      FieldBuilder::_randomGenerator = random;
      FieldBuilder::_levelForAnalytics = level;
    }
  } restore{random, analyticsLevel};
  _game->startTest(0, _builderDO, {}, _builderDO->loseStreak, true, true);
  _cloneField = _game->getField();
  _cloneRandom = _game->getRandom();
  _cloneTimeline = _game->getTimeline();
  _chestController = _game->getChestController();
  _cloneTimeline->setTimeLine(_timeline);
  _selectCache.reserve(static_cast<std::size_t>(_field->width() * _field->height()));
}

void CloneGameBuilder::startCreateCombinationData(const std::shared_ptr<Combination>& combination) {
  if (!_active || !_game || !combination || combination->stone() == nullptr) return;
  GameStone* first = combination->stone();
  // A board changed since the move was listed: the move is not on it any
  // more; it plays as a move that made nothing.
  if (_field->getStone(first->posX(), first->posY()).get() != first) {
    auto none = std::make_shared<behaviorPatterns::CombinationData>(combination, behaviorPatterns::CombinationData::CombinationList());
    none->levelCounter = _counter->copy();
    if (_completeCallback) _completeCallback(std::move(none));
    return;
  }
  GameStone* second = nullptr;
  if (combination->direction() != nullptr)
    second = _field->getStoneNear(first->posX(), first->posY(), combination->direction(),
                                  selector::SelectType::ACTIVE_FIELD)
                 .get();
  if (!configure()) return;
  _chestController->updateChests();
  _cloneTimeline->resetTest();
  _cloneTimeline->addJugger();
  _game->startCreateCombinationData(combination, first, second);
}

void CloneGameBuilder::destroy() {
  _active = false;
  _destroyed = true;
  // The opponent shares this builder and may stop its analysis afterwards.
  if (_game) _game->stop();
  _game = nullptr;
}

void CloneGameBuilder::resetCreateCombinationData() {
  _active = false;
  if (!_game) return;
  _game->reset();
  _cloneTimeline->removeJugger();
}

void CloneGameBuilder::createCombinationDataComplete(DataPtr data) {
  _game->resetCellStones();
  _cloneTimeline->resetTest();
  _cloneTimeline->removeJugger();
  configure();
  if (_completeCallback) _completeCallback(std::move(data));
}

bool CloneGameBuilder::alignable() {
  if (_field->width() != _cloneField->width() || _field->height() != _cloneField->height()) {
    Cc::errorch(CHANNEL, "The board copy is " + std::to_string(_cloneField->width()) + "x" +
                             std::to_string(_cloneField->height()) + ", the board " + std::to_string(_field->width()) +
                             "x" + std::to_string(_field->height()) + "; no analysis");
    return false;
  }
  for (GameCell* real : _selectCache) {
    GameCell* clone = _cloneField->getCell(real->posX(), real->posY());
    if (!real->getStone() || clone == nullptr || !clone->getStone()) {
      Cc::errorch(CHANNEL, "No stone on the cell " + std::to_string(real->posX()) + "," + std::to_string(real->posY()) +
                               (real->getStone() ? " of the board copy" : " of the board") + "; no analysis");
      return false;
    }
  }
  return true;
}

bool CloneGameBuilder::configure() {
  if (!_game) return false;
  _selectCache.clear();
  const auto& area = _field->activeArea();
  if (_field->table() != nullptr)
    _field->table()->selectCells(&selector(), selector::SelectType::ACTIVE_FIELD, nullptr, _selectCache);
  std::erase(_selectCache, nullptr);
  if (!alignable()) return false;
  _cloneField->player = _field->player;
  _cloneRandom->seedRandom->applyFrom(*_random->seedRandom);
  _cloneRandom->seedStonesRandom->applyFrom(*_random->seedStonesRandom);
  if (area && _cloneField->activeArea()) copyArea(*_cloneField->activeArea(), *area);
  // The copy takes the counters' values; the real ones stay untouched.
  _game->configure(_selectCache, *_counter);
  inject::Injector& copy = *_game->injector();
  copy.getInstance<controllers::SwipeBonusController>()->resetListsClone();
  copy.getInstance<core::controllers::motion::MotionController>()->updateMotionStones();
  copy.getInstance<AbstractStonePathfinder>()->buildTeleportsDirections();
  mirrorControllers();
  return true;
}

template <class C>
void CloneGameBuilder::findMirror(inject::Injector& copy) {
  const auto type = inject::reflection::classOf<C>();
  if (!_injector->hasMapping(type) || !copy.hasMapping(type)) return;
  C* real = _injector->getInstance<C>().get();
  C* own = copy.getInstance<C>().get();
  if (real == nullptr || own == nullptr || real == own) return;
  _mirrors.emplace_back([real, own] { own->copyStateFrom(*real); });
}

void CloneGameBuilder::mirrorControllers() {
  // The mechanics keep state of their own that the explosions read; the
  // copy's controllers take the level's, for the controllers the level has.
  // Looked up once: the lookups allocate.
  if (!_mirrorsFound) {
    _mirrorsFound = true;
    inject::Injector& copy = *_game->injector();
    findMirror<controllers::CellColorController>(copy);
    findMirror<controllers::InkController>(copy);
    findMirror<controllers::SandController>(copy);
    findMirror<controllers::WaterController>(copy);
    findMirror<controllers::MirrorController>(copy);
    findMirror<controllers::ClimbController>(copy);
    findMirror<controllers::PosterController>(copy);
  }
  for (const auto& mirror : _mirrors) mirror();
}

INJECT_EXTERNAL_CLASS(CloneGameBuilder, "com.tramlo.vantrel.game.cloneField.CloneGameBuilder", nullptr,
                      R"({"vars":[)"
                      R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
                      R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
                      R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
                      R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
                      R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
                      R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_injector", &CloneGameBuilder::_injector)
    .field("_counter", &CloneGameBuilder::_counter)
    .field("_field", &CloneGameBuilder::_field)
    .field("_builderDO", &CloneGameBuilder::_builderDO)
    .field("_random", &CloneGameBuilder::_random)
    .field("_timeline", &CloneGameBuilder::_timeline);

}  // namespace vantrel::game::unitTest
