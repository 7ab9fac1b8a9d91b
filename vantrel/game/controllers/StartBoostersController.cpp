/*
 * Places the chosen start boosters on the board once and has them spent at the move count update
 * that follows. setupSource() adds up the stones needed and arms _canExecute; the game start or a
 * later cycle end then runs executeBoostersMechanic(). That picks stones booster by booster, gives
 * up unless the full number is found, turns the picks into explosions and hands these to the
 * timeline. completeSpawn() then disarms the controller and starts a chain of two one-time
 * listeners, the first of which asks the booster controller to use the boosters.
 */
#include "vantrel/game/controllers/StartBoostersController.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/geom/Rectangle.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/NEED_KEY_DESTROY.h"
#include "vantrel/game/selector/NO_RUNES.h"
#include "vantrel/game/selector/START_BOOSTERS_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/combinated/StartBoostersSelectors.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/StartBoostersReleaseAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/StartBoostersDropAction.h"
#include "vantrel/misc/sort/GameStoneCenterDistanceSorter.h"

namespace vantrel::game::controllers {

namespace {

selector::NO_RUNES* noRunesSelector() {
  static selector::NO_RUNES instance;
  return &instance;
}

// Having the key is enough; its value is not looked at. A value that is not a map means nothing
// was chosen.
bool chosen(const foundation::Value& boosters, const std::string& name) {
  return boosters.isMap() && boosters.has(name);
}

}  // namespace

// The order decides who picks first. The two bonus boosters draw on one candidate list that
// shrinks with each pick, and explodeSquare comes last so that its selector can skip the stones
// they took.
const std::vector<std::string>& StartBoostersController::SELECT_QUEUE() {
  static const std::vector<std::string> queue{"makeSuper", "makeIceCream", "explodeSquare"};
  return queue;
}

// The order in which the explosion lists go into the timeline actions. A name in SELECT_QUEUE but
// not here would have its picks counted yet never exploded.
const std::vector<std::string>& StartBoostersController::COMBINATION_QUEUE() {
  static const std::vector<std::string> queue{"makeSuper", "makeIceCream", "explodeSquare"};
  return queue;
}

// One map for the whole process, from booster name to the session attempt in which it was last
// placed. It outlives the controller, and nothing here clears it.
std::map<std::string, int>& StartBoostersController::USE_ATTEMPT() {
  static std::map<std::string, int> attempts;
  return attempts;
}

StartBoostersController::StartBoostersController()
    : _selectors(std::make_shared<selector::combinated::StartBoostersSelectors>()) {}

StartBoostersController::~StartBoostersController() { destroy(); }

void StartBoostersController::listen(const char* type, bool on, void (StartBoostersController::*handler)(foundation::events::Event&)) {
  foundation::events::setListening(_ed, type, on, this, handler);
}

void StartBoostersController::initialise() {
  // The selectors are made in the constructor, before _injector can be set, so their own
  // dependencies are filled only here.
  if (_injector) _injector->injectInto(_selectors);
}

void StartBoostersController::destroy() {
  // Which listener is on depends on how far the placed boosters have got, so both are taken off.
  listen("updateMovesCount", false, &StartBoostersController::userMarchHandler);
  listen("applyStartBoosters", false, &StartBoostersController::applyStartBoostersHandler);
}

// Arms or disarms the controller for a level. With makeSuper at count 1 and explodeSquare at count
// 3 chosen, _needStones becomes 4; with nothing chosen it stays 0 and the controller stays idle.
void StartBoostersController::setupSource(const std::shared_ptr<dataSourcesObjs::StartBoosterDataSource>& boosters) {
  if (!boosters) {
    // Data from an earlier call stays in the other fields; this flag alone keeps the game start
    // and cycle mechanics from running.
    _canExecute = false;
    return;
  }
  std::unordered_map<const StoneType*, bool> goals;
  if (_levelCompleteController)
    if (auto types = _levelCompleteController->getReqStoneTypes())
      for (const auto& [name, flag] : *types) goals[StoneType::getStoneType(name)] = flag;
  _stonesForDrop = std::make_shared<selector::START_BOOSTERS_STONES>(std::move(goals));
  _boostersData = boosters;
  _selectedBoosters = domain::M3Repository::getInstance()->selectedStartBoosters;
  _needStones = 0;
  for (const std::string& name : SELECT_QUEUE()) {
    if (!chosen(_selectedBoosters, name)) continue;
    // A chosen booster the level does not list can never be placed.
    auto data = boosters->getData(name);
    if (!data) {
      Cc::warnch("StartBoosters", "the level has no data for the chosen start booster", name);
      // One missing entry calls off all the chosen boosters, also those already added up, since a
      // zero leaves _canExecute false.
      _needStones = 0;
      break;
    }
    _needStones += data->count;
  }
  _canExecute = _needStones > 0;
}

// With firstMove 2 the boosters wait through move counts 0 and 1 and may go at 2. A missing
// counter counts as 0 moves, missing data as no wait.
bool StartBoostersController::checkMoves() const {
  const int made = _counter ? _counter->getValue(LevelCounter::MOVE_COUNT) : 0;
  return made >= (_boostersData ? _boostersData->firstMove : 0);
}

bool StartBoostersController::doExecuteGameStart() {
  return _timeline && !_timeline->cycleStarted() && !_timeline->tutorial && _canExecute;
}

// The result can be dropped: after a failed try _canExecute is still true, so a later cycle end
// may try again.
void StartBoostersController::executeGameStartMechanic() { executeBoostersMechanic(); }

bool StartBoostersController::doExecuteCycleStart(int /*mode*/, int levelState) {
  return levelState == 0 && _canExecute;
}

void StartBoostersController::executeCycleStartMechanic() {
  // Decided at the start and kept for the end, so that a move counted in mid-cycle does not let
  // boosters into a cycle that began too early.
  _executeCycleEnd = checkMoves();
  if (_executeCycleEnd && _timeline)
    _timeline->addAction(std::make_shared<timeline::actions::view::DeactivateFieldAction>("BOOSTER"), 0);
}

bool StartBoostersController::doExecuteCycleEnd(const std::string& /*reason*/, int levelState) {
  return _canExecute && _executeCycleEnd && levelState == 0 && _timeline && !_timeline->tutorial;
}

std::string StartBoostersController::internalExecuteCycleEndMechanic() {
  // BREAK is returned only when the boosters were really queued; an end that could not place them
  // answers NONE, as if none had been due.
  return executeBoostersMechanic() ? BREAK : NONE;
}

foundation::geom::Point StartBoostersController::getCenterPoint() {
  const foundation::geom::Rectangle area = _fieldTable ? _fieldTable->getAreaRect() : foundation::geom::Rectangle();
  // Half the size is cut to a whole number so that the centre can fall on a cell: width 9 from x 0
  // gives 4, the middle column; width 8 also gives 4, the right one of the middle pair.
  return foundation::geom::Point(area.x + static_cast<float>(static_cast<int>(area.width * 0.5f)),
                                 area.y + static_cast<float>(static_cast<int>(area.height * 0.5f)));
}

// Collects the stones around the given one, clockwise from the top, that the drop selector
// accepts; without that selector there are none. The list is emptied first and returned, so a
// caller can use one buffer for many stones.
StartBoostersController::StoneList& StartBoostersController::getNearStones(const GameStone& stone, StoneList& list) {
  list.clear();
  static const Direction* const order[] = {Direction::TOP,    Direction::TOP_RIGHT,   Direction::RIGHT,
                                           Direction::BOTTOM_RIGHT, Direction::BOTTOM, Direction::BOTTOM_LEFT,
                                           Direction::LEFT,   Direction::TOP_LEFT};
  for (const Direction* d : order) {
    const int x = stone.posX() + d->x();
    const int y = stone.posY() + d->y();
    const auto& area = _field ? _field->activeArea() : nullptr;
    // Without an active area only the cells of the table limit the search.
    if (area && !area->contains(x, y)) continue;
    GameCell* cell = _fieldTable ? _fieldTable->getCell(x, y) : nullptr;
    if (!cell) continue;
    const GameStonePtr& near = cell->getStone();
    if (near && _stonesForDrop && _stonesForDrop->check(cell, near.get())) list.push_back(near);
  }
  return list;
}

// Adds at most one pick per call: from the booster's spawn area when it has one, otherwise from
// the candidates. It uses _random and _field unchecked, so the caller must have tested them, as
// executeBoostersMechanic() does.
void StartBoostersController::selectBonusStones(const stonesComponents::StartBoosterData& data, StoneList& candidates,
                                                Picks& picks, const foundation::geom::Point& center) {
  StoneList choices;
  StoneList near;
  if (!data.spawnArea.empty()) {
    const auto& position = data.spawnArea[static_cast<std::size_t>(_random->nextInt(static_cast<int>(data.spawnArea.size())))];
    // A spawn position without a stone picks nothing; the pick falls short.
    if (GameStonePtr there = _field->getStone(position->x, position->y)) choices.push_back(there);
  } else if (!candidates.empty()) {
    auto distance = [&](const GameStone& s) {
      return foundation::geom::Point::distance(
          foundation::geom::Point(static_cast<float>(s.posX()), static_cast<float>(s.posY())), center);
    };
    // Taking the front as the nearest relies on the caller having sorted the candidates by
    // distance from this same centre.
    const float nearest = distance(*candidates.front());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (i + 1 < candidates.size() && !choices.empty() && distance(*candidates[i + 1]) > nearest) break;
      // A candidate needs at least one neighbour that the drop selector accepts. As long as no
      // choice is found the loop goes on past the nearest distance, so an isolated stone at the
      // centre does not end the search.
      if (!getNearStones(*candidates[i], near).empty()) choices.push_back(candidates[i]);
    }
  }
  if (choices.empty()) return;
  GameStonePtr pick = choices[static_cast<std::size_t>(_random->nextInt(static_cast<int>(choices.size())))];
  picks.emplace_back(pick, data.type.value_or(""));
  auto drop = [&](const GameStonePtr& stone) {
    auto found = std::find(candidates.begin(), candidates.end(), stone);
    if (found != candidates.end()) candidates.erase(found);
  };
  // The pick and its accepted neighbours leave the candidates, so the next booster drawing on them
  // does not land right beside this one: a pick at (4,4) takes out up to nine stones, from (3,3)
  // to (5,5). Erasing keeps the order, which the next call's use of the front needs.
  drop(pick);
  for (const GameStonePtr& stone : getNearStones(*pick, near)) drop(stone);
}

void StartBoostersController::selectSquare(const stonesComponents::StartBoosterData& data, int count, Picks& picks) {
  StoneList taken;
  if (!data.spawnArea.empty()) {
    // Drawn positions are erased, so this works on a copy: the level's data must stay whole for
    // another try.
    std::vector<std::shared_ptr<data::Position>> positions = data.spawnArea;
    const int wanted = std::min(count, static_cast<int>(positions.size()));
    // A position without a stone is used up and another is drawn. With count 3 and five positions,
    // one of them empty, at most four draws give 3 stones. When too few positions hold a stone,
    // the copy runs out and the pick falls short.
    while (static_cast<int>(taken.size()) < wanted && !positions.empty()) {
      const std::size_t k = static_cast<std::size_t>(_random->nextInt(static_cast<int>(positions.size())));
      // Taken by value, because the erase below would leave a reference pointing at the next entry
      // or past the end.
      const auto position = positions[k];
      positions.erase(positions.begin() + static_cast<long>(k));
      if (GameStonePtr there = _field->getStone(position->x, position->y)) taken.push_back(there);
    }
  } else if (_fieldTable && _selectors) {
    FieldTable::StoneSet skip;
    // Stones picked by the earlier boosters are kept out of the search, so that the count can be
    // met with others.
    for (const auto& [stone, name] : picks) skip.insert(stone.get());
    const auto selectors = _selectors->getSelectors(nullptr);
    _fieldTable->prioritySelector(selector::combinated::SquareSelectors::raw(selectors), noRunesSelector(), count,
                                  &skip, taken);
  }
  for (const GameStonePtr& stone : taken) {
    // The spawn area branch does not look at earlier picks, so a stone another booster took can
    // turn up here.
    auto same = std::find_if(picks.begin(), picks.end(), [&](const auto& p) { return p.first == stone; });
    // A stone picked twice counts once; the pick then falls short.
    if (same == picks.end()) picks.emplace_back(stone, data.type.value_or(""));
  }
}

// Each picked stone explodes invisibly, and the explosion is given a new stone of the same type
// and place that carries the effect. _exploder must be set.
StartBoostersController::ExplosionList StartBoostersController::createSpawnBoosterExplosions(const StoneList& stones,
                                                                                           const StoneEffect* effect) {
  ExplosionList out;
  for (const GameStonePtr& stone : stones) {
    auto explosion = _exploder->createExplosion(stone, ExplosionEffect::INVISIBLE);
    explosion->startEffect = StartEffect::SPAWN_START_BOOSTER;
    explosion->barrierExploderFlag = 0;
    explosion->fromBooster = true;
    auto spawn = std::make_shared<GameStone>(stone->stoneType(), stone->posX(), stone->posY(), effect);
    explosion->spawnStone(spawn);
    if (_field) _field->mirrorUpdateStone(*spawn);
    out.push_back(std::move(explosion));
  }
  return out;
}

// Unlike the spawning version, this gives the explosions no new stone and leaves
// barrierExploderFlag as createExplosion() set it.
StartBoostersController::ExplosionList StartBoostersController::createSquareBusterExplosions(const StoneList& stones) {
  ExplosionList out;
  for (const GameStonePtr& stone : stones) {
    auto explosion = _exploder->createExplosion(stone, ExplosionEffect::NONE);
    explosion->startEffect = StartEffect::SQUARE_START_BOOSTER;
    explosion->fromBooster = true;
    out.push_back(std::move(explosion));
  }
  return out;
}

// All or nothing: when this returns false, nothing has been queued and _canExecute still stands,
// so a later cycle end can pick afresh. Random draws may have been used up by then.
bool StartBoostersController::executeBoostersMechanic() {
  if (!checkMoves() || !_field || !_fieldTable || !_boostersData || !_random || !_exploder || !_timeline) return false;
  StoneList candidates;
  if (_stonesForDrop)
    _fieldTable->selectStones(_stonesForDrop.get(), selector::SelectType::ACTIVE_FIELD, nullptr, candidates);
  const foundation::geom::Point center = getCenterPoint();
  misc::sort::GameStoneCenterDistanceSorter sorter(center);
  misc::ArrayUtils::sortArray(candidates, sorter);
  Picks picks;
  for (const std::string& name : SELECT_QUEUE()) {
    if (!chosen(_selectedBoosters, name)) continue;
    auto data = _boostersData->getData(name);
    if (!data) continue;
    // Names other than explodeSquare take the bonus path, so a new one in SELECT_QUEUE lands there
    // by default.
    if (name == "explodeSquare")
      selectSquare(*data, data->count, picks);
    else
      selectBonusStones(*data, candidates, picks, center);
  }
  // With 4 stones needed and 3 picked, nothing is placed. No explosion has been made at this
  // point, so there is nothing to undo.
  if (static_cast<int>(picks.size()) != _needStones) return false;
  std::vector<std::vector<std::shared_ptr<Explosion>>> lists;
  const int attempt = domain::M3Repository::getInstance()->sesionAttempt;
  for (const std::string& name : COMBINATION_QUEUE()) {
    StoneList stones;
    for (const auto& [stone, booster] : picks)
      if (booster == name) stones.push_back(stone);
    // A booster without picks adds no empty list to the actions and gets no attempt recorded.
    if (stones.empty()) continue;
    USE_ATTEMPT()[name] = attempt;
    // Here the default is the other way round: a name that is neither of these two gets square
    // explosions.
    if (name == "makeSuper")
      lists.push_back(createSpawnBoosterExplosions(stones, StoneEffect::SUPER));
    else if (name == "makeIceCream")
      lists.push_back(createSpawnBoosterExplosions(stones, StoneEffect::ICE_CREAM));
    else
      lists.push_back(createSquareBusterExplosions(stones));
  }
  // Queued here as well, since the game start path does not pass through
  // executeCycleStartMechanic().
  _timeline->addAction(std::make_shared<timeline::actions::view::DeactivateFieldAction>("BOOSTER"), 0);
  // The model plays the boosters on fixed times; the view only shows them.
  const float characterOut = timeline::actions::StartBoostersReleaseAction::characterOutTime(_timeline->factory);
  _timeline->addAction(std::make_shared<timeline::actions::view::StartBoostersDropAction>(lists), 0);
  // The lists are moved away here, so the drop action above has to be built first.
  _timeline->addAction(std::make_shared<timeline::actions::StartBoostersReleaseAction>(std::move(lists), characterOut), 0);
  completeSpawn();
  return true;
}

void StartBoostersController::completeSpawn() {
  Cc::log("Start boosters complete Spawn");
  // Stays off until setupSource() arms it again, which keeps later cycle ends from placing the
  // same boosters twice.
  _canExecute = false;
  if (_motionController) _motionController->reset();
  // Placing does not spend the boosters yet; the next move count update does.
  listen("updateMovesCount", true, &StartBoostersController::userMarchHandler);
}

void StartBoostersController::userMarchHandler(foundation::events::Event& /*event*/) {
  Cc::log("Start boosters use");
  // Taking itself off first makes this a one-time handler: later moves do not spend the boosters
  // again.
  listen("updateMovesCount", false, &StartBoostersController::userMarchHandler);
  // Registered before useStartBoosters() is called, so that an event sent from inside that call is
  // heard too.
  listen("applyStartBoosters", true, &StartBoostersController::applyStartBoostersHandler);
  // The board screen's booster controller spends them; a headless board has none.
  if (_injector && _injector->hasMapping(inject::reflection::classOf<booster::BoosterController>()))
    if (auto boosters = _injector->getInstance<booster::BoosterController>()) boosters->useStartBoosters();
}

void StartBoostersController::applyStartBoostersHandler(foundation::events::Event& /*event*/) {
  Cc::log("Start boosters write off");
  // The chain ends here: the last listener goes, and apart from the log nothing more is done.
  listen("applyStartBoosters", false, &StartBoostersController::applyStartBoostersHandler);
}

bool StartBoostersController::needKeyDestroy() {
  if (!_fieldTable) return false;
  static selector::NEED_KEY_DESTROY keys;
  StoneList found;
  _fieldTable->selectStones(&keys, selector::SelectType::ACTIVE_FIELD, nullptr, found);
  return !found.empty();
}

// Field and method names appear both in the text and in the calls below, and the two must agree.
// initialise() needs _injector to be set before it runs, or the selectors are left without their
// dependencies.
INJECT_CLASS(StartBoostersController, "com.tramlo.vantrel.game.controllers.StartBoostersController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_levelCompleteController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_cycleEnd","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CycleEndController"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_exploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.Exploder"},)"
             R"({"name":"_motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &StartBoostersController::_field)
    .field("_fieldTable", &StartBoostersController::_fieldTable)
    .field("_ed", &StartBoostersController::_ed)
    .field("_levelCompleteController", &StartBoostersController::_levelCompleteController)
    .field("_random", &StartBoostersController::_random)
    .field("_counter", &StartBoostersController::_counter)
    .field("_cycleEnd", &StartBoostersController::_cycleEnd)
    .field("_injector", &StartBoostersController::_injector)
    .field("_timeline", &StartBoostersController::_timeline)
    .field("_exploder", &StartBoostersController::_exploder)
    .field("_motionController", &StartBoostersController::_motionController)
    .method("initialise", &StartBoostersController::initialise)
    .method("destroy", &StartBoostersController::destroy);

}  // namespace vantrel::game::controllers
