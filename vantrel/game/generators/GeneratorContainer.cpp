#include "vantrel/game/generators/GeneratorContainer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/Callback.h"
#include "foundation/NumberText.h"
#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stoneGenerators/BonusGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorOffers.h"
#include "vantrel/game/stoneGenerators/StoneListGenerator.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::generators {

namespace {


foundation::events::EventListener simplificationListener(GeneratorContainer* owner) {
  return foundation::events::EventListener(owner, &GeneratorContainer::applyBoosterHandler);
}

}  // namespace

GeneratorContainer::GeneratorContainer() = default;

GeneratorContainer::~GeneratorContainer() {
  // The repository outlives every level.
  stopSimplificationListener();
}

void GeneratorContainer::initialise() {
  if (_builderDo) {
    _balanceData = _builderDo->balanceData;
    _loseStreak = _builderDo->loseStreak;
    _allowSimplification = _builderDo->allowSimplification;
    _indexByBoosters = _builderDo->indexByBoosters;
    _uniqueStonePercent = _builderDo->uniqueStonePercent;
    _fallingUniqueStones = _builderDo->fallingUniqueStones;
    _randomizeColor = _builderDo->randomizeColor;
  }
  keepSpareEntries();
  if (_injector) {
    _stoneGenerator = _injector->getInstance<stoneGenerators::StoneGenerator>();
    _bonusGenerator = _injector->getInstance<stoneGenerators::BonusGenerator>();
    _stoneListGenerator = _injector->getInstance<stoneGenerators::StoneListGenerator>();
  }
  if (_bonusGenerator) {
    static const stoneGenerators::BonusGenerator::EntryList noStones;
    const bool hasStones = _balanceData && _balanceData->stones;
    _bonusGenerator->initialize(hasStones ? _balanceData->stones->children : noStones);
  }
  if (_allowSimplification && !_simplificationListening) {
    domain::M3Repository::getInstance()->addEventListener(graphics::M3GameEvent::BOOSTER_SIMPLIFICATION,
                                                          simplificationListener(this));
    _simplificationListening = true;
  }
}

void GeneratorContainer::applyBoosterHandler(foundation::events::Event& event) {
  auto* gameEvent = dynamic_cast<graphics::M3GameEvent*>(&event);
  // Data that reads as no number selects no booster ease (-1 changes nothing).
  const int index = gameEvent ? foundation::parseLeadingInt(gameEvent->data().toString()).value_or(-1) : -1;
  if (_stoneGenerator && _balanceData)
    _stoneGenerator->makeEasier(_balanceData->eases, _loseStreak, _allowSimplification, index);
  stopSimplificationListener();
}

void GeneratorContainer::stopSimplificationListener() {
  if (!_simplificationListening) return;
  domain::M3Repository::getInstance()->removeEventListener(graphics::M3GameEvent::BOOSTER_SIMPLIFICATION,
                                                           simplificationListener(this));
  _simplificationListening = false;
}

void GeneratorContainer::dispose() {
  if (_bonusGenerator) _bonusGenerator->dispose();
  stopSimplificationListener();
}

GeneratorContainer::StonePtr GeneratorContainer::nextFallStone(int x, int y) {
  // A board's container answers every fall through its own steps (a
  // container of other answers overrides this whole call): direct calls.
  // The cell is looked up only for a list generator holding a list, the one
  // reader.
  GameCell* cell = _stoneListGenerator && _stoneListGenerator->hasLists() && _field ? _field->getCell(x, y) : nullptr;
  if (StonePtr stone = GeneratorContainer::getListStone(cell)) return stone;
  if (StonePtr stone = GeneratorContainer::getBonusStone(x, y)) return stone;
  StonePtr stone = GeneratorContainer::getStone(x, y, true);
  if (stone) GeneratorContainer::addToStatistic(stone.get());
  return stone;
}

GeneratorContainer::StonePtr GeneratorContainer::nextStartStone(int x, int y, const StoneEffect* currentEffect) {
  return _stoneGenerator ? _stoneGenerator->nextStoneStart(x, y, currentEffect) : nullptr;
}

const StoneType* GeneratorContainer::getStoneTypeForCombination(Combination& combination, bool force) {
  return _stoneGenerator ? _stoneGenerator->getStoneTypeForCombination(combination, force) : nullptr;
}

GeneratorContainer::StonePtr GeneratorContainer::nextUniqueStone(int x, int y, GameStone* stoneDestination) {
  if (!_stoneGenerator || !stoneDestination) return nullptr;
  return _stoneGenerator->nextUniqueStone(x, y, *stoneDestination);
}

GeneratorContainer::StonePtr GeneratorContainer::getBonusStone(int x, int y) {
  return _bonusGenerator ? _bonusGenerator->next(x, y) : nullptr;
}

GeneratorContainer::StonePtr GeneratorContainer::getListStone(GameCell* cell) {
  if (!_stoneListGenerator || !cell) return nullptr;
  // Only a cell with a list needs the kinds that may fall there; asking
  // draws nothing, and falls are frequent.
  if (!_stoneListGenerator->hasList(cell)) return nullptr;
  static const TypeList noKinds;
  const TypeList& regulars = _stoneGenerator ? _stoneGenerator->getCurrentRegularsDropList(cell) : noKinds;
  return _stoneListGenerator->next(cell, regulars);
}

GeneratorContainer::StonePtr GeneratorContainer::getRune(bool firstRune, bool chest) {
  return _stoneGenerator ? _stoneGenerator->forceGetRune(firstRune, chest) : nullptr;
}

GeneratorContainer::StonePtr GeneratorContainer::getStone(int x, int y, bool updatePeriod) {
  return _stoneGenerator ? _stoneGenerator->nextFallStone(x, y, false, updatePeriod) : nullptr;
}

GeneratorContainer::StonePtr GeneratorContainer::getShuffleStone(int x, int y) {
  return _stoneGenerator ? _stoneGenerator->nextShuffleStone(x, y) : nullptr;
}

GeneratorContainer::StonePtr GeneratorContainer::getClimb(int x, int y) {
  return _stoneGenerator ? _stoneGenerator->getClimb(x, y) : nullptr;
}

void GeneratorContainer::climbUpdatePeriodCounter(int x, int y) {
  if (_stoneGenerator) _stoneGenerator->climbUpdatePeriodCounter(x, y);
}

GeneratorContainer::StonePtr GeneratorContainer::createEmpty(int x, int y) {
  StonePtr stone = GameStone::emptyPlace(x, y);
  stone->afterRemove = true;
  return stone;
}

bool GeneratorContainer::availableDropRune(bool chest) {
  return _stoneGenerator && _stoneGenerator->forceGetRune(false, chest, true);
}

void GeneratorContainer::reset() {
  if (_stoneGenerator) _stoneGenerator->reset();
}

int GeneratorContainer::uniqueStonePercent() const { return _uniqueStonePercent; }

bool GeneratorContainer::needCreateUnique(bool falling) {
  if (_uniqueStonePercent == 0) return false;
  if (falling && !_fallingUniqueStones) return false;
  return _stoneGenerator && _stoneGenerator->needCreateUnique();
}

int GeneratorContainer::getIndexByBooster(EaseList& eases) {
  return _stoneGenerator ? _stoneGenerator->getIndexByBooster(eases) : 0;
}

const GeneratorContainer::EasePtr& GeneratorContainer::ease() const {
  static const EasePtr none;
  return _stoneGenerator ? _stoneGenerator->ease() : none;
}

const StoneType* GeneratorContainer::getPatternStoneType(int pattern) {
  return _stoneGenerator ? _stoneGenerator->getPatternStoneType(pattern) : nullptr;
}

void GeneratorContainer::startBonusState() {
  if (_stoneGenerator) _stoneGenerator->startBonusState();
}

void GeneratorContainer::updateBalance() {
  if (_stoneGenerator) _stoneGenerator->setBalance();
}

std::shared_ptr<GeneratorContainer::StoneList> GeneratorContainer::getSpecialArrowThumbnailStones(int x, int y) {
  return _stoneGenerator ? _stoneGenerator->getSpecialArrowThumbnailStones(x, y) : nullptr;
}

void GeneratorContainer::increaseAvailableCounters(GameStone* stone) {
  if (_stoneGenerator) _stoneGenerator->increaseAvailableCounters(stone);
}

void GeneratorContainer::decreaseAvailableCounters(GameStone* stone) {
  if (_stoneGenerator) _stoneGenerator->decreaseAvailableCounters(stone);
}

void GeneratorContainer::askEmptyOffers() {
  _emptyOffersOf = _stoneGenerator.get();
  _emptyOffers = typeid(*this) == typeid(GeneratorContainer) && (!_stoneGenerator || _stoneGenerator->offersAsBase());
}

void GeneratorContainer::updateCollectPeriod(GameStone* stone) {
  if (!_stoneGenerator) return;
  // Every exploded stone is offered, and most levels have no item that
  // collects for its period: the base generator's offer then takes none.
  if (offersPlainly() && _stoneGenerator->collectsForNone()) {
#ifdef M3_COLLECT_PERIOD_CHECK
    // The offer is made still: each group counted without a collecting item
    // stops if one takes the stone.
    if (!_stoneGenerator->collectsForNoneByWalk()) {
      std::fprintf(stderr, "a generator group collects for its period though none is counted to\n");
      std::abort();
    }
#else
    return;
#endif
  }
  _stoneGenerator->updateCollectPeriod(stone);
}

bool GeneratorContainer::checkRuneIsPending(int x, int y) {
  return _stoneGenerator && _stoneGenerator->checkRuneIsPending(x, y);
}

GeneratorContainer::TypeList GeneratorContainer::getCommonStoneTypes(int x, int y) {
  return _stoneGenerator ? _stoneGenerator->getCommonStoneTypes(x, y) : TypeList();
}

void GeneratorContainer::addToStatistic(GameStone* stone) {
  if (!stone) return;
  const StoneType* kind = stone->stoneType();
  static_assert(StoneType::COUNT < std::tuple_size_v<decltype(_statisticSlots)>);
  const auto id = kind ? static_cast<std::size_t>(kind->id()) : _statisticSlots.size();
  if (id >= _statisticSlots.size()) {
    ++statisticOf(kind);
    return;
  }
  int*& slot = _statisticSlots[id];
  if (slot == nullptr) slot = &statisticOf(kind);
  ++*slot;
}

int& GeneratorContainer::statisticOf(const StoneType* kind) {
  const auto found = _statistic.find(kind);
  if (found != _statistic.end()) return found->second;
  if (_spareEntries.empty()) return _statistic[kind];
  Statistic::node_type entry = std::move(_spareEntries.back());
  _spareEntries.pop_back();
  entry.key() = kind;
  entry.mapped() = 0;
  return _statistic.insert(std::move(entry)).position->second;
}

namespace {
// The size of the block a statistic entry takes, as its allocator is asked.
std::size_t entryBytes() {
  static const std::size_t bytes = [] {
    using Probe = keptRoom::BlockProbe<GeneratorContainer::Statistic::value_type>;
    std::map<const StoneType*, int, std::less<const StoneType*>, Probe> one;
    one.emplace(nullptr, 0);
    return keptRoom::BlockProbe<char>::asked;
  }();
  return bytes;
}
}  // namespace

namespace {
// The most idle blocks a board's spare entries hold aside while they are made.
constexpr std::size_t HELD_ASIDE = 64;
}  // namespace

void GeneratorContainer::keepSpareEntries() {
  const std::size_t kinds = StoneType::COUNT;
  const std::size_t wanted = kinds > _statistic.size() ? kinds - _statistic.size() : 0;
  if (_spareEntries.size() >= wanted) return;
  _spareEntries.reserve(wanted);
  // The idle blocks of the entries' size are held aside while the spares
  // are made, so that these are new blocks and the idle ones stay for what
  // the moves make. At most HELD_ASIDE of them: past that many the moves
  // have room enough, and the spares may come from the rest (each board's
  // spares go idle with it, so holding every idle block aside would cost
  // more with every board and never stop making new ones). One more than
  // were idle is held, from the heap: it joins the idle ones afterwards.
  using foundation::memory::Recycler;
  const std::size_t bytes = entryBytes();
  const std::size_t idle = Recycler::idleBlocks(bytes);
  void* held = nullptr;
  for (std::size_t taken = 0, hold = idle < HELD_ASIDE ? idle + 1 : HELD_ASIDE; taken < hold; ++taken) {
    void* block = Recycler::take(bytes);
    *static_cast<void**>(block) = held;
    held = block;
  }
  // Made under any distinct kinds; each is given its own when taken.
  Statistic made;
  for (std::size_t i = _spareEntries.size(); i < wanted; ++i) made.emplace(StoneType::byId(static_cast<int>(i) + 1), 0);
  while (!made.empty()) _spareEntries.push_back(made.extract(made.begin()));
  while (held != nullptr) {
    void* next = *static_cast<void**>(held);
    Recycler::give(held, bytes);
    held = next;
  }
}

INJECT_CLASS(GeneratorContainer, "com.tramlo.vantrel.game.generators.GeneratorContainer", nullptr,
    R"({"vars":[)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_builderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"mvc.framework.api.IInjector"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}],)"
    R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &GeneratorContainer::_field)
    .field("_ed", &GeneratorContainer::_ed)
    .field("_lCController", &GeneratorContainer::_lCController)
    .field("_builderDo", &GeneratorContainer::_builderDo)
    .field("_injector", &GeneratorContainer::_injector)
    .field("_random", &GeneratorContainer::_random)
    .method("initialise", &GeneratorContainer::initialise);

}  // namespace vantrel::game::generators
