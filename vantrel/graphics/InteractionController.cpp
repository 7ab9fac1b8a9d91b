/*
 * Keeps a list of named input locks and turns raw stone drags and clicks into game actions and
 * events. Set-up finds the interactive layer and adds two listeners to the shared dispatcher;
 * tear-down removes them again. Lock and unlock calls meet in updateLock, which combines the held
 * keys into one state, passes it to the layer and the field, and sends an event only when that
 * state flips. Drags become swap actions on the timeline, while clicks are sent again on the same
 * dispatcher with the cell's centre point.
 */
#include "vantrel/graphics/InteractionController.h"

#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/game/timeline/actions/view/InputLockKeys.h"
#include "vantrel/graphics/KeptGameEvent.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"

namespace vantrel::graphics {

InteractionController::InteractionController()
    : _locks(foundation::memory::SpareVectors<Lock, InteractionController>::take()),
      _onDrag(this, &InteractionController::onStoneDrag),
      _onClick(this, &InteractionController::onStoneClick),
      _deactivate(M3GameEvent::DEACTIVATE_INTERACTION),
      _activate(M3GameEvent::ACTIVATE_INTERACTION) {}

// Inside a destructor the virtual call runs this class's preDestroy, not an override's. It must
// come first, while the two listener members still exist to be removed. If preDestroy already ran,
// _ed is null and nothing is removed twice.
InteractionController::~InteractionController() {
  preDestroy();
  foundation::memory::SpareVectors<Lock, InteractionController>::give(_locks);
}

void InteractionController::initalize() {
  // Null when the injected layer is not an interactive one; touch locking is then skipped, while
  // the field flag and the events still follow the locks.
  _intecativeLayer = dynamic_cast<layers::InteractiveStoneLayer*>(_stones);
  _locks.clear();
  // Room for every lock name a level uses, so a move's first lock of a name
  // grows nothing.
  _locks.reserve(MAX_LOCKS);
  // The process's copies of the names the board's actions lock with, made
  // with the first board rather than at the move that first names one.
  static const bool named = [] {
    using Keys = game::timeline::actions::view::InputLockKeys;
    for (const char* key : {Keys::DEFAULT, Keys::FORCE_ALL, Keys::BOOSTER, Keys::BOSS_AI, Keys::CAMERA,
                            Keys::CONVEYOR, Keys::PLATFORM, Keys::SHUFFLE, Keys::SPAWN_INK, Keys::SWAP, Keys::SWAPLOCK,
                            Keys::SWIPE})
      foundation::memory::internedText(key);
    return true;
  }();
  (void)named;
  // The board starts locked although no key is held. The first unlock, whatever its key, therefore
  // flips the status and sends the activate event, while a lock made before it sends nothing.
  _lastLockedStatus = true;
  if (_intecativeLayer) _intecativeLayer->setLockTouch(true);
  // _listening keeps a second set-up from adding the same listeners twice.
  if (_ed && !_listening) {
    _ed->addEventListener(events::DragEvent::DRAG_EVENT, _onDrag);
    _ed->addEventListener(events::InteractiveStoneMouseEvent::RAW_CLICK_EVENT, _onClick);
    _listening = true;
  }
}

// The listeners have to come off before _ed is cleared, since removal goes through it.
void InteractionController::preDestroy() {
  if (_ed && _listening) {
    _ed->removeEventListener(events::DragEvent::DRAG_EVENT, _onDrag);
    _ed->removeEventListener(events::InteractiveStoneMouseEvent::RAW_CLICK_EVENT, _onClick);
  }
  _listening = false;
  _stones = nullptr;
  _intecativeLayer = nullptr;
  _cells = nullptr;
  _ed = nullptr;
}

namespace {
// The default key, made once: a key is named at every lock and unlock.
const std::string& defaultKey() {
  static const std::string key = InteractionController::DEFAULT;
  return key;
}
}  // namespace

// FORCE_ALL is no lock of its own: locking with it, or with an empty key, holds DEFAULT, so
// unlocking DEFAULT is enough to undo it.
void InteractionController::lock(const std::string& key) {
  updateLock(key.empty() || key == FORCE_ALL ? defaultKey() : key, true);
}

// Names are compared by text, so a caller may pass a temporary string; the entry points at the
// interned copy. Adding an entry can move the list, so use the returned reference before the next
// call.
InteractionController::Lock& InteractionController::lockOf(const std::string& key) {
  for (Lock& held : _locks)
    if (*held.first == key) return held;
  return _locks.emplace_back(&foundation::memory::internedText(key), false);
}

// An unknown key gets an unheld entry and changes nothing else. With FORCE_ALL, updateLock then
// clears the whole list.
void InteractionController::unlock(const std::string& key) {
  const std::string& name = key.empty() ? defaultKey() : key;
  lockOf(name).second = false;
  updateLock(name, false);
}

// The state is true while at least one key is held. With SWAP and CAMERA locked, unlocking SWAP
// leaves the state true and sends nothing; unlocking CAMERA then makes it false and sends the
// activate event.
void InteractionController::updateLock(const std::string& key, bool value) {
  bool state = value;
  if (key == FORCE_ALL) {
    for (auto& [name, held] : _locks) held = value;
  } else {
    lockOf(key).second = value;
    state = false;
    for (const auto& [name, held] : _locks) state = state || held;
  }
  if (_intecativeLayer) _intecativeLayer->setLockTouch(state);
  if (_field) _field->active = !state;
  if (state == _lastLockedStatus) return;
  // Stored before the dispatch, so a listener that asks isLocked() or changes a lock during the
  // event already meets the new status.
  _lastLockedStatus = state;
  if (_ed) {
    // Sent at most moves' locks and unlocks.
    (state ? _deactivate : _activate).dispatch(*_ed);
  }
}

// Unlike lockOf, this adds no entry for an unknown name, and an empty key is not read as DEFAULT.
bool InteractionController::isLocked(const std::string& key) const {
  for (const Lock& held : _locks)
    if (*held.first == key) return held.second;
  return false;
}

void InteractionController::onStoneDrag(foundation::events::Event& event) {
  auto* drag = dynamic_cast<events::DragEvent*>(&event);
  if (!drag || !_timeline) return;
  using game::timeline::actions::SwapAction;
  _timeline->addAction(foundation::memory::makeRecycled<SwapAction>(drag->stone, drag->direction), 0);
}

void InteractionController::onStoneClick(foundation::events::Event& event) {
  auto* click = dynamic_cast<events::InteractiveStoneMouseEvent*>(&event);
  if (!click || !click->cell || !_ed) return;
  // Without a cells layer the centre is worked out from 64-unit cells: column 2, row 3 gives x = 2
  // * 64 + 32 = 160 and y = 3 * 64 + 32 = 224.
  const foundation::geom::Point centre =
      _cells ? _cells->getPoint(click->cell->posX(), click->cell->posY())
             : foundation::geom::Point(static_cast<float>(click->cell->posX() * 64 + 32),
                                       static_cast<float>(click->cell->posY() * 64 + 32));
  // The event lives on the stack, so a listener must not hold its address after the dispatch
  // returns.
  events::InteractiveStoneMouseEvent out(events::InteractiveStoneMouseEvent::CLICK_EVENT, centre, click->cell);
  _ed->dispatchEvent(out);
}

void InteractionController::dispatchSwipeEvent(const std::string& type, const std::shared_ptr<game::GameStone>& stone) {
  if (!_ed) return;
  events::SwipeEvent event(type, stone, nullptr);
  _ed->dispatchEvent(event);
}

// _cells is marked optional here, which is why onStoneClick has a fallback for null. The spelling
// "initalize" stands in both the JSON and the method binding, so a rename has to change both.
INJECT_CLASS(InteractionController, "com.tramlo.vantrel.graphics.InteractionController", nullptr,
             R"({"vars":[{"name":"_stones","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"initalize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"preDestroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_stones", &InteractionController::_stones)
    .field("_cells", &InteractionController::_cells)
    .field("_ed", &InteractionController::_ed)
    .field("_field", &InteractionController::_field)
    .field("_timeline", &InteractionController::_timeline)
    .method("initalize", &InteractionController::initalize)
    .method("preDestroy", &InteractionController::preDestroy);

}  // namespace vantrel::graphics
