/*
 * Tracks how long the player has gone without touching the screen and can offer a dialog on the
 * map. Control starts at initialise, which listens for touches on the stage and joins the juggler
 * that drives advanceTime. Time raises two counters, a touch resets both, and the shorter limit
 * clears the active flag. The dialog path is guarded by a flag that is set on opening and released
 * by the close callback.
 */
#include "vantrel/domain/DowntimeController.h"

#include "display/animation/Juggler.h"
#include "inject/reflection/ClassBuilder.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/windows/WindowParams.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::domain {

DowntimeController* DowntimeController::instance = nullptr;

DowntimeController::DowntimeController(windows::dialogManager::DialogManager* dialogManager,
                                       vantrel::tutorial::ITutorialManager* tutorial)
    : _dialogManager(dialogManager), _tutorial(tutorial) {
  // The latest controller built becomes the shared instance.
  instance = this;
}

DowntimeController::DowntimeController() : DowntimeController(nullptr, nullptr) {}

// Gives the stage only while it can still be used. The weak reference detects destruction only for
// a stage owned by a shared pointer; for any other it is expired from the start, so _stageShared
// tells the two cases apart.
lumen::display::Stage* DowntimeController::liveStage() const {
  if (!_stage || (_stageShared && _stageRef.expired())) return nullptr;
  return _stage;
}

// The touch listener and the juggler entry were both registered with this object's pointer, so
// they are removed before it goes.
DowntimeController::~DowntimeController() {
  if (auto* stage = liveStage())
    stage->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                lumen::events::EventListener(this, &DowntimeController::activityHandler));
  if (_inJuggler)
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
  // A newer controller may have taken over the instance, and its pointer must stay.
  if (instance == this) instance = nullptr;
}

void DowntimeController::initialise(state::StateManager* stateManager) {
  _stateManager = stateManager;
  const lumen::events::EventListener touch(this, &DowntimeController::activityHandler);
  // Runs before _stage is replaced, so a repeated call neither stays on the old stage nor listens
  // twice.
  if (auto* stage = liveStage()) stage->removeEventListener(lumen::events::TouchEvent::TOUCH, touch);
  _stage = M3Repository::getInstance()->stage();
  _stageRef = _stage ? _stage->weak_from_this() : std::weak_ptr<foundation::Object>();
  _stageShared = !_stageRef.expired();
  if (_stage)
    _stage->addEventListener(lumen::events::TouchEvent::TOUCH,
                             lumen::events::EventListener(this, &DowntimeController::activityHandler));
  // The flag prevents a second entry on repeated calls; if no juggler is current, it stays false
  // and a later call can try again.
  if (auto* juggler = lumen::animation::Juggler::current(); juggler && !_inJuggler) {
    juggler->add(this);
    _inJuggler = true;
  }
}

bool DowntimeController::stateActive() const {
  const auto* current = _stateManager ? _stateManager->currentState().get() : nullptr;
  return current && current->initialized();
}

// With steps of 0.5 s, the 30th step without a touch reaches 15, clears the active flag and
// restarts that count. The map count keeps growing until a touch or a closed dialog.
void DowntimeController::advanceTime(float time) {
  // Idle time counts only while a state runs, not while states load.
  if (!stateActive()) return;
  _timeMap += time;
  _timeGame += time;
  if (_timeGame >= TIME_GAME) {
    _timeGame = 0;
    timerGameHandler();
  }
}

void DowntimeController::timerGameHandler() { _gameActive = false; }

// One touch makes the game active again at once, even while no state runs.
void DowntimeController::activityHandler(lumen::events::Event*) {
  _timeMap = 0;
  _timeGame = 0;
  _gameActive = true;
}

// A missing tutorial or dialog manager does not block, but a missing state does.
bool DowntimeController::available() const {
  const auto* current = _stateManager ? _stateManager->currentState().get() : nullptr;
  return !_dialogsShowed && !(_tutorial && _tutorial->tutorialStarted) &&
         !(_dialogManager && _dialogManager->currentWindow()) && current && current->stateName() == "map_state";
}

void DowntimeController::timerMapHandler() {
  // The manager needs its own check, since available() takes a null one as having no open window.
  if (!available() || !_dialogManager) return;
  // Captures this, so it may run only while the controller exists.
  auto close = [this] { closeDialogCallback(); };
  if (M3Repository::getInstance()->user()->canOpenChangeWindow()) {
    // Set before the window is created, so available() refuses a second dialog until the close
    // callback runs.
    _dialogsShowed = true;
    _dialogManager->createWindow("GameChangeTemplate", std::make_shared<windows::GameChangeWindowParams>(std::string(), close), true);
  } else if (services::SocialApi::haveFriends()) {
    _dialogsShowed = true;
    _dialogManager->createWindow("FriendsInviteTemplate", std::make_shared<windows::FriendsInviteWindowParams>(close),
                                 true);
  }
}

void DowntimeController::closeDialogCallback() {
  _dialogsShowed = false;
  _timeMap = 0;
}

// Made by the injector for the state manager, which starts it; it opens no
// dialog until it is given a dialog manager.
INJECT_CLASS(DowntimeController, "com.tramlo.vantrel.domain.DowntimeController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::domain
