/*
 * At cycle end, lets the horn stones on the active field swallow bonus stones that have waited
 * long enough. Each run with both kinds present adds one to every selected bonus stone's counter,
 * then horns take stones from the back of the sorted list, turn them into silently exploding
 * random stones and queue the explosions and a horn effect on the timeline. Lists taken just
 * before a camera move limit the next run to stones that were already in view, and are dropped
 * after it. The level's settings are read once, when first needed.
 */
#include "vantrel/game/controllers/HornController.h"

#include <algorithm>

#include "foundation/Value.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/BONUS.h"
#include "vantrel/game/selector/HORN_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"
#include "vantrel/misc/sort/GameStoneHornEffectSorter.h"

namespace vantrel::game::controllers {

using selector::SelectType;

HornController::HornController() {
  // Room for a board's stones in each list now, rather than growing over the
  // first turns of every level.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  for (StoneList* list : {&_bonusStonesBeforeCameraMove, &_hornStonesBeforeCameraMove, &_horns, &_bonus})
    list->reserve(board);
}
HornController::~HornController() = default;

// One selector is made at the first call and shared by all controllers, as it is for the bonus
// selector.
selector::HORN_STONES* HornController::hornSelector() {
  static selector::HORN_STONES instance;
  return &instance;
}

selector::BONUS* HornController::bonusSelector() {
  static selector::BONUS instance;
  return &instance;
}

// The flag is set before the read, so later changes to the level's data are not picked up. Without
// horn data both values are 1. Zero is kept as it is: a count of 0 makes every horn skip its turn.
void HornController::readSettings() {
  if (_settingsChecked) return;
  _settingsChecked = true;
  const dataSourcesObjs::HornDataSource* data = _builderDO ? _builderDO->hornData.get() : nullptr;
  _move = data ? data->move : 1;
  _count = data ? data->count : 1;
  // Negative numbers mean nothing here: reported once and read as the default.
  if (_move < 0) {
    stonesComponents::RecordReader::invalid("horn.move", foundation::Value(_move));
    _move = 1;
  }
  if (_count < 0) {
    stonesComponents::RecordReader::invalid("horn.count", foundation::Value(_count));
    _count = 1;
  }
}

// Settings are loaded on first use, so callers need not have called updateHornCount before; the
// cast allows that from a const getter.
int HornController::hornMove() const {
  const_cast<HornController*>(this)->readSettings();
  return _move;
}

int HornController::hornCount() const {
  const_cast<HornController*>(this)->readSettings();
  return _count;
}

// Once a search finds no horn, unforced calls return at once, so only a forced call can notice
// horns that appear later. The search covers the whole field, not just the active part, and
// borrows _horns as scratch, emptied again so that it holds no stones between calls.
void HornController::updateHornCount(bool force) {
  if (!force && !_canExecute) return;
  _horns.clear();
  if (_field) _field->selectStones(hornSelector(), SelectType::ALL_FIELD, nullptr, _horns);
  _canExecute = !_horns.empty();
  _horns.clear();
  if (_canExecute) readSettings();
}

// Remembers what is in view before the camera moves. createHornExplosions treats an empty list as
// no restriction, so a cycle end without a camera move before it considers every stone on the
// active field.
void HornController::cameraIsChanging() {
  if (!_canExecute || !_field) return;
  _field->selectStones(hornSelector(), SelectType::ACTIVE_FIELD, nullptr, _hornStonesBeforeCameraMove);
  _field->selectStones(bonusSelector(), SelectType::ACTIVE_FIELD, nullptr, _bonusStonesBeforeCameraMove);
}

std::string HornController::internalExecuteCycleEndMechanic() {
  std::string answer = createHornExplosions();
  // Cleared only after the explosions are made, which read both lists, and on every outcome, so
  // that a camera move affects one cycle end only.
  _bonusStonesBeforeCameraMove.clear();
  _hornStonesBeforeCameraMove.clear();
  return answer;
}

std::string HornController::createHornExplosions() {
  _horns.clear();
  _bonus.clear();
  if (!_field) return NONE;
  _field->selectStones(hornSelector(), SelectType::ACTIVE_FIELD, nullptr, _horns);
  if (_horns.empty()) return NONE;
  _field->selectStones(bonusSelector(), SelectType::ACTIVE_FIELD, nullptr, _bonus);
  // With no bonus stone in view nothing is counted or swallowed; the horns are released before
  // leaving.
  if (_bonus.empty()) {
    _horns.clear();
    return NONE;
  }
  vantrel::misc::sort::GameStoneHornEffectSorter sorter;
  vantrel::misc::ArrayUtils::sortArray(_bonus, sorter);
  // The horns write only the bonus stones (their counts, and the ones they
  // swallow): the fall step is told each one's place.
  AbstractStonePathfinder* finder =
      _gameTimeline && _gameTimeline->factory ? _gameTimeline->factory->fallController : nullptr;
  // Counting comes before the swallowing, so this run counts too: with a move of 3, a stone that
  // enters with 2 reaches 3 and can be taken now. Blocked stones and those outside the remembered
  // list are counted as well.
  for (const auto& stone : _bonus) {
    ++stone->hornCounter;
    if (const GameCell* at = stone->standingIn()) CompactBoard::valuesWritten(*at);
    if (finder) finder->placeTouched(stone->posX(), stone->posY());
  }

  const int count = hornCount();
  const int move = hornMove();
  // Compares the pointers, so a stone is recognised by identity and not by its kind or place.
  auto listed = [](const StoneList& list, const GameStonePtr& stone) {
    return std::find(list.begin(), list.end(), stone) != list.end();
  };
  bool swallowedAny = false;
  for (const auto& horn : _horns) {
    if (_bonus.empty()) break;
    // A horn that came into view with the camera move waits until a later cycle end.
    if (!_hornStonesBeforeCameraMove.empty() && !listed(_hornStonesBeforeCameraMove, horn)) continue;
    if (count < 1) continue;
    int used = 0;
    // Horns share one list and each stone taken off it is gone for this run, even if it is then
    // rejected; no horn could use it, as the tests do not depend on the horn. With a count of 2,
    // two horns and three suitable stones, the first horn swallows two and the second one.
    while (used < count && !_bonus.empty()) {
      // The pointer is moved out before the pop, so the stone stays alive after its entry is
      // removed.
      GameStonePtr stone = std::move(_bonus.back());
      _bonus.pop_back();
      if (!_bonusStonesBeforeCameraMove.empty() && !listed(_bonusStonesBeforeCameraMove, stone)) continue;
      if (!stone->notBlocked() || stone->hornCounter < move) continue;
      // The stone is changed before its explosion is created from it. This and the count of used
      // stones happen even without an exploder, in which case no explosion is queued.
      stone->updateStoneEffect(StoneEffect::NONE);
      stone->stoneType(StoneType::RANDOM);
      stone->silentExplode = true;
      ++used;
      if (!_exploder) continue;
      std::shared_ptr<Explosion> explosion = _exploder->createExplosion(stone, ExplosionEffect::NONE);
      explosion->barrierExploderFlag = 0;
      explosion->startEffect = StartEffect::HORN_CHILD;
      explosion->parentStone = horn;
      _exploder->addActionToTimeline(_exploder->createExplodeAction(explosion), 0);
    }
    // A horn that swallowed nothing plays no effect; one that did plays it once, at its own place,
    // however many stones it took.
    if (used == 0) continue;
    swallowedAny = true;
    if (_exploder)
      _exploder->addActionToTimeline(foundation::memory::makeRecycled<timeline::actions::view::PlayConcrateEffectAction>(
                                         ConcreteEffect::HORN, horn->posX(), horn->posY(), 0),
                                     0);
  }
  _horns.clear();
  _bonus.clear();
  // CONTINUE is returned only if at least one stone was swallowed; counting alone gives NONE.
  return swallowedAny ? CONTINUE : NONE;
}

INJECT_CLASS(HornController, "com.tramlo.vantrel.game.controllers.HornController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_exploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.Exploder"},)"
    R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_field", &HornController::_field)
    .field("_builderDO", &HornController::_builderDO)
    .field("_exploder", &HornController::_exploder)
    .field("_gameTimeline", &HornController::_gameTimeline);

}  // namespace vantrel::game::controllers
