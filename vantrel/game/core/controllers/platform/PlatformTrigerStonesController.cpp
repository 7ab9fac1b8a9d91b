/*
 * Takes trigger stones through arming, firing and rearming, with the stone's own level as the
 * countdown these steps share. Setup gathers the stones that still have a usable kind and gives
 * each a kind whose count becomes its level. Nothing here lowers that level: a hit only looks
 * whether it stands at 0, then marks the stone's data and dispatches it. The cycle end arms again
 * the listed stones found at 0. Setup has to come first, since hits and cycle ends are refused
 * until it has found a stone.
 */
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"

#include <algorithm>

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/selector/PLATFORM_TRIGGER_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::core::controllers::platform {

using stonesComponents::PlatformTriggerData;
using stonesComponents::RecordReader;

PlatformTrigerStonesController::PlatformTrigerStonesController() = default;
PlatformTrigerStonesController::~PlatformTrigerStonesController() = default;

namespace {

// A kind with no count, or one no stone is, could never set the trigger off
// (a count of 0 would set it off on every hit); such entries are refused.
void dropUnusableKinds(GameStone& stone, PlatformTriggerData& data) {
  auto& kinds = data.stoneTypes;
  // Only a kept entry moves the iterator on, as erase already returns the one after the dropped
  // entry. Null entries are dropped too and logged with an empty value.
  for (auto it = kinds.begin(); it != kinds.end();) {
    const auto& entry = *it;
    const bool usable = entry && entry->count >= 1 && entry->stoneType && entry->stoneType != StoneType::EMPTY;
    if (usable) {
      ++it;
      continue;
    }
    foundation::Value value = entry ? entry->jsonData() : foundation::Value();
    RecordReader::invalid("platformTriggerData.stoneTypes", value);
    Cc::warn("Trigger x=" + std::to_string(stone.posX()) + ", y=" + std::to_string(stone.posY()) +
             " ignores a kind it cannot be set off by");
    it = kinds.erase(it);
  }
  // A count below zero becomes 0, which update takes as no limit, because it tests for cycles >= 1
  // first.
  if (data.cycles < 0) {
    RecordReader::invalid("platformTriggerData.cycles", foundation::Value(data.cycles));
    data.cycles = 0;
  }
}

// A trigger takes a prepare group per hit, and only the stone's explosions
// that show effects of their own play one back: over a long board a trigger
// holds a few hundred.
constexpr std::size_t HIT_GROUPS_ROOM = 512;

}  // namespace

void PlatformTrigerStonesController::setupSource() {
  _stones.clear();
  if (_field) {
    selector::PLATFORM_TRIGGER_STONES triggers;
    StoneList found;
    _field->selectStones(&triggers, selector::SelectType::ALL_FIELD, nullptr, found);
    for (const auto& stone : found) {
      dropUnusableKinds(*stone, *stone->platformTrigger);
      // The entries were dropped from the stone's own data, so a stone skipped here is also turned
      // away by update, which tests for the empty list.
      if (stone->platformTrigger->stoneTypes.empty()) continue;
      _stones.push_back(stone);
    }
  }
  for (const auto& stone : _stones) {
    // A stone that already holds an active kind from its list is moved on to the next one here,
    // not restarted.
    changeActiveType(*stone);
    stone->keepPrepareGroupsRoom(HIT_GROUPS_ROOM);
  }
  _canExecute = !_stones.empty();
  // A hit hands one effect on: room for it before the first.
  if (_canExecute) _hitEffects.reserve(1);
}

void PlatformTrigerStonesController::changeActiveType(GameStone& stone) {
  PlatformTriggerData* data = stone.platformTrigger.get();
  if (!data || data->stoneTypes.empty()) return;
  const auto& kinds = data->stoneTypes;
  std::size_t next = 0;
  // The active kind is looked up by pointer; with none set, or one no longer in the list, the
  // choice starts over at 0. With three kinds and the last active, (2 + 1) % 3 gives 0, and a
  // single kind follows itself.
  if (data->activeType) {
    auto found = std::find(kinds.begin(), kinds.end(), data->activeType);
    if (found != kinds.end()) next = (static_cast<std::size_t>(found - kinds.begin()) + 1) % kinds.size();
  }
  stone.setLevel(kinds[next]->count);
  data->setActiveType(kinds[next]);
}

void PlatformTrigerStonesController::update(Explosion& explosion) {
  if (!canExecute()) return;
  GameStone* stone = explosion.stone().get();
  if (!stone) return;
  // This copy of the pointer keeps the data alive until the dispatch at the end. The activated
  // flag lets a stone at level 0 go off once: further hits return here until the cycle end clears
  // it.
  std::shared_ptr<PlatformTriggerData> data = stone->platformTrigger;
  if (!data || data->activated || data->stoneTypes.empty() || stone->getLevel() != 0) return;
  data->recharge = false;
  data->activated = true;
  data->cyclesCount += 1;
  if (stone->getStoneType() == StoneType::PLATFORM_BTN) {
    data->destroyed = true;
    // Out of the list, the button is not armed again at the cycle end. When the last stone leaves,
    // canExecute() turns false and later hits stop at the first test.
    auto found = std::find_if(_stones.begin(), _stones.end(), [&](const auto& s) { return s.get() == stone; });
    if (found != _stones.end()) _stones.erase(found);
    _canExecute = !_stones.empty();
  } else if (stone->getStoneType() == StoneType::PLATFORM_LEVER) {
    data->recharge = true;
    // With cycles at 2, the first firing counts 1 and leaves this false, the second counts 2 and
    // sets it. With 0 it stays false however often the lever goes off.
    data->destroyed = data->cycles >= 1 && data->cyclesCount >= data->cycles;
  }
  _hitEffects.push_back(foundation::memory::makeRecycled<PrepareEffectData>(PrepareEffect::TRIGER, 1));
  stone->pushListPrepareEffects(_hitEffects);
  // Clearing keeps the vector's capacity, so the next hit fills the same room.
  _hitEffects.clear();
  // Dispatched last, so that listeners find the flags and the cycle count already updated.
  if (_ed) _destroyedTrigger.dispatch(*_ed, foundation::Value(data));
}

bool PlatformTrigerStonesController::doExecuteCycleEnd(const std::string&, int) { return _canExecute; }

std::string PlatformTrigerStonesController::executeCycleEndMechanic() {
  // The fall step is told the recharged stones' places (their level).
  AbstractStonePathfinder* finder = _field ? _field->stoneFallController() : nullptr;
  for (const auto& stone : _stones) {
    // A stone hit only in part keeps its kind and the rest of its count over the cycle end.
    if (stone->getLevel() != 0) continue;
    stone->platformTrigger->activated = false;
    // Kept kinds have a count of at least 1, so this lifts the level off 0 and the stone must be
    // hit again before it fires.
    changeActiveType(*stone);
    if (finder) finder->placeTouched(stone->posX(), stone->posY());
    if (_timeline) _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::UpdateStonesAction>(stone), 0);
  }
  return NONE;
}

// The three pointers are null until injected and each is tested before use: without a timeline or
// dispatcher the stones still change state, but no action or event goes out.
INJECT_CLASS(PlatformTrigerStonesController,
             "com.tramlo.vantrel.game.core.controllers.platform.PlatformTrigerStonesController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_field", &PlatformTrigerStonesController::_field)
    .field("_ed", &PlatformTrigerStonesController::_ed)
    .field("_timeline", &PlatformTrigerStonesController::_timeline);

}  // namespace vantrel::game::core::controllers::platform
