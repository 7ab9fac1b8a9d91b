/*
 * Makes one step per enabled tutorial entry and turns state requests into tutorial starts.
 * initialize must run before start: it fetches the config that start reads and the view that steps
 * are bound to, and adds this object to the state proxy as a processor. processStateEvent then
 * looks for a due step, and startTutorial selects its level, prepares it and sends a new request
 * through that proxy. A step's completion event leads to its clean, while prepare and clean events
 * on the bus switch tutorialStarted.
 */
#include "vantrel/tutorial/TutorialConstructor.h"

#include <charconv>

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialStepsFactory.h"
#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"

namespace vantrel::tutorial {

using foundation::events::setListening;

namespace {
constexpr const char* CHANNEL = "Tutorial";
constexpr const char* FIELD_RESIZE_COMPLETE = "fieldResizeComplete";

// Skips the first three characters, whatever they are, and needs the rest to be one whole number:
// "lvl12" gives 12, while "lvl", "lvl12a" or a number too big for int gives 0.
int levelOfName(const std::string& name) {
  if (name.size() <= 3) return 0;
  int level = 0;
  const char* begin = name.data() + 3;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(begin, end, level);
  return (ec == std::errc() && ptr == end) ? level : 0;
}
}  // namespace

TutorialConstructor::TutorialConstructor(inject::Injector* injector)
    : _injector(injector), _repository(domain::M3Repository::getInstance()) {}

TutorialConstructor::~TutorialConstructor() {
  // The delayed call holds a plain pointer to this object, so a pending one must not outlive it.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &TutorialConstructor::resize));
  listenBus(false);
  for (const auto& step : _steps)
    setListening(step.get(), TutorialEvent::COMPLETE_STEP, false, this, &TutorialConstructor::onCurrentComplete);
  // A shared proxy may have gone with its state manager first.
  if (_proxyShared) {
    if (auto proxy = _eventProxyRef.lock()) proxy->removeProcessor();
  } else if (_eventProxy) {
    _eventProxy->removeProcessor();
  }
}

void TutorialConstructor::eventDispatcher(std::shared_ptr<foundation::events::IEventDispatcher> value) {
  // Leaves the old dispatcher before it is replaced, as listenBus works on whatever _ed holds.
  // Listening resumes here only after initialize has set a state manager.
  listenBus(false);
  _ed = std::move(value);
  if (_stateManager) listenBus(true);
}

void TutorialConstructor::listenBus(bool on) {
  // Makes repeated calls harmless, so handlers are not added twice.
  if (_listening == on) return;
  _listening = on;
  // Done before the _ed check, so screen resizes are heard even without a dispatcher.
  listenResizer(on);
  if (!_ed) return;
  setListening(_ed.get(), TutorialEvent::CLEAN, on, this, &TutorialConstructor::stepCleanHandler);
  setListening(_ed.get(), TutorialEvent::PREPARE, on, this, &TutorialConstructor::stepPrepareHandler);
  setListening(_ed.get(), FIELD_RESIZE_COMPLETE, on, this, &TutorialConstructor::resizeStateHandler);
}

void TutorialConstructor::listenResizer(bool on) {
  // Held weakly: the resizer may go with the repository before this manager.
  std::shared_ptr<app::GameResizer> resizer;
  // Switching off uses the remembered resizer, not the repository's present one, so the handler is
  // taken from the object it was added to.
  if (!on)
    resizer = _resizer.lock();
  else if (auto* repository = app::Repository::getInstance())
    resizer = repository->resizerShared();
  if (!resizer) return;
  setListening(resizer.get(), app::GameResizer::GAME_RESIZE_FINISH_EVENT, on, this,
               &TutorialConstructor::resizeStateHandler);
  if (on)
    _resizer = resizer;
  else
    _resizer.reset();
}

void TutorialConstructor::initialize(state::StateManager* stateManager) {
  if (auto* user = _repository->user()) _userTutorial = user->tutorial();
  if (auto* config = _repository->gameConfig()) _config = config->tutorialConfig();
  _stateManager = stateManager;
  _steps.clear();
  // A view set beforehand wins over the injector's.
  if (!_tutorialView && _injector && _injector->hasMapping(inject::reflection::classOf<ITutorialView>()))
    _tutorialView = _injector->getInstance(inject::reflection::classOf<ITutorialView>()).as<ITutorialView>().get();
  listenBus(true);
  _eventProxy = stateManager ? stateManager->eventProxy() : nullptr;
  _eventProxyRef.reset();
  // weak_from_this is expired when no shared_ptr owns the proxy. Only an owned proxy can be
  // tracked weakly; for any other the destructor relies on the raw pointer, so that proxy must
  // outlive this manager.
  _proxyShared = _eventProxy && !_eventProxy->weak_from_this().expired();
  if (_proxyShared) _eventProxyRef = _eventProxy->sharedFromThis<state::StateEventProxy>();
  // The proxy keeps its processor; this manager lives for the run, so the
  // proxy gets a handle that does not own it.
  if (_eventProxy)
    _eventProxy->addProcessor(std::shared_ptr<state::IStateEventProxyProcessor>(std::shared_ptr<void>(), this));
}

void TutorialConstructor::restart() { _repository->reloadPage(); }

// Call once after initialize: steps are appended to _steps, and only initialize empties it.
// Without a config no steps are made.
void TutorialConstructor::start() {
  if (!_config) return;
  // The title may bind its own factory; the engine's makes the rest.
  if (!_stepsFactory && _injector && _injector->hasMapping(inject::reflection::classOf<TutorialStepsFactory>()))
    _stepsFactory = _injector->getInstance<TutorialStepsFactory>();
  if (!_stepsFactory) _stepsFactory = std::make_shared<TutorialStepsFactory>();
  for (const auto& entry : _config->listData()) {
    if (entry->enable <= 0) continue;
    auto step = _stepsFactory->createStep(entry);
    if (!step) {
      Cc::errorch(CHANNEL, "Tutorial factory not found: " + entry->stepData->tutorialType.value_or(std::string()));
      continue;
    }
    // Steps with this base get their manager, view, dispatcher and injector before subscribe runs.
    if (auto* actionStep = dynamic_cast<steps::TutorialActionStepsBase*>(step.get()))
      actionStep->bind(this, _tutorialView, _ed, _injector);
    setListening(step.get(), TutorialEvent::COMPLETE_STEP, true, this, &TutorialConstructor::onCurrentComplete);
    step->subscribe();
    _steps.push_back(step);
  }
}

// Returns true when a tutorial has taken over the request and false when the request should go on
// unchanged.
bool TutorialConstructor::processStateEvent(state::StateEvent& event, state::StateEventProxy&) {
  auto* user = _repository->user();
  // Without an opened location the player has no last level to look at.
  if (!user || user->findLastOpenedLocation() <= 0) return false;
  const auto userLevel = user->findLevel(user->findLastLevel());
  if (!userLevel) return false;

  // An immediate tutorial is tried first, whatever state was asked for. If it is not available or
  // cannot start, the request is still checked as an ordinary level request below.
  const auto entry = getImmediately(userLevel.get());
  if (entry && availableImmediately(entry.get(), userLevel.get())) {
    if (auto step = findStep(entry->level))
      if (startTutorial(step, event.stateData())) return true;
  }
  const std::string& requested = event.stateId();
  if (requested != state::M3StatesList::LEVEL_STATE && requested != TUTORIAL_LEVEL) return false;
  // The level comes from the repository's selection, not from the event: "lvl7" looks for the step
  // of level 7.
  auto step = findStep(levelOfName(_repository->selectedLevel()));
  if (!step) return false;
  return startTutorial(step, event.stateData());
}

// Gives the first enabled entry, in config order, that starts immediately on this level; a
// completed level gives null.
std::shared_ptr<domain::tutorial::TutorialData> TutorialConstructor::getImmediately(const domain::UserLevel* level) const {
  if (!level || level->completed() || !_config) return nullptr;
  for (const auto& entry : _config->listData())
    if (entry->enable > 0 && entry->level == level->level() && entry->stepData->startImmediately) return entry;
  return nullptr;
}

// The player must have a life left, no attempts at the level, and be in the state of the level
// just before it: an entry for level 8 passes only while level 7 is the current state.
bool TutorialConstructor::availableImmediately(const domain::tutorial::TutorialData* entry,
                                               const domain::UserLevel* level) const {
  if (!entry || !level || !_stateManager) return false;
  auto* user = _repository->user();
  if (!user || !user->lives() || user->lives()->lives() < 1) return false;
  if (level->attempts() != 0) return false;
  auto* current = dynamic_cast<state::LevelState*>(_stateManager->currentState().get());
  return current && current->getLevel() + 1 == entry->level;
}

// Only tutorials of the level type count, so one of another type with the same level number is
// passed over. The first match wins.
std::shared_ptr<steps::TutorialStepsBase> TutorialConstructor::findStep(int level) const {
  for (const auto& step : _steps) {
    auto data = step->tutorialData();
    if (data && data->stepData->tutorialType == std::string(domain::tutorial::TutorialStepData::TYPE_LEVEL) &&
        step->level() == level)
      return step;
  }
  return nullptr;
}

bool TutorialConstructor::startTutorial(const std::shared_ptr<steps::TutorialStepsBase>& step,
                                        const std::shared_ptr<state::GameStateData>& stateData) {
  auto* user = _repository->user();
  const int locationId = user ? user->findLastOpenedLocation(false) : 0;
  std::shared_ptr<domain::LocationData> location;
  // Location ids count from 1 and the vector from 0, so id 3 reads element 2. An id of 0 or one
  // past the end leaves location null.
  if (user && locationId >= 1 && static_cast<std::size_t>(locationId) <= user->locations().size())
    if (const auto& record = user->locations()[static_cast<std::size_t>(locationId - 1)]) location = record->locationData();
  // The tutorial level needs the player's location; without it the request goes on as asked.
  if (!location) {
    Cc::errorch(CHANNEL, "TutorialConstructor.startTutorial() : no location record at position " +
                             std::to_string(locationId - 1) + " of the player's locations; the tutorial of level " +
                             std::to_string(step->level()) + " does not start");
    return false;
  }
  // The repository is written only once the location is known, so a refused start leaves the
  // player's selection as it was.
  _repository->location(location);
  _repository->selectedLevel("lvl" + std::to_string(step->level()));
  Cc::logch(CHANNEL, "TutorialConstructor.startTutorial() : " + std::to_string(location->location) + "/" +
                         _repository->selectedLevel());
  step->prepare();
  // Set after prepare but before the request goes out: during prepare currentStep() still gives
  // the previous step, while handlers of the request see the new one.
  _step = step;
  if (_eventProxy) {
    state::StateEvent request(state::StateEvent::REQUEST_STATE, TUTORIAL_LEVEL, stateData);
    _eventProxy->dispatchEvent(request);
  }
  return true;
}

// Active steps are cleaned and then subscribed again, so they can be triggered later; inactive
// ones are left alone.
void TutorialConstructor::stop() {
  for (const auto& step : _steps) {
    if (!step->active()) continue;
    step->clean();
    step->subscribe();
  }
}

void TutorialConstructor::onCurrentComplete(foundation::events::Event& event) {
  // The step is found by identity, and the list's shared_ptr keeps it alive while clean runs.
  for (const auto& step : _steps)
    if (step.get() == event.target() || step.get() == event.currentTarget()) {
      step->clean();
      return;
    }
}

void TutorialConstructor::resizeStateHandler(foundation::events::Event&) {
  // Restarts the wait on each event, so a burst from the screen and the board, with gaps under
  // 0.05, ends in one resize.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &TutorialConstructor::resize));
  game::Delayed::call0(RESIZE_DELAY, game::Delayed::Callback0(this, &TutorialConstructor::resize));
}

void TutorialConstructor::stepPrepareHandler(foundation::events::Event&) { tutorialStarted = true; }

void TutorialConstructor::stepCleanHandler(foundation::events::Event&) { tutorialStarted = false; }

// Steps are resized before the view they share, and inactive steps are skipped.
void TutorialConstructor::resize() {
  for (const auto& step : _steps)
    if (step->active()) step->resize();
  if (_tutorialView) _tutorialView->resize();
}

// Injection writes _ed straight into the field, bypassing eventDispatcher(), so it has to happen
// before initialize, which adds the handlers. The dispatcher is optional; code using _ed must
// accept null.
INJECT_CLASS(TutorialConstructor, "com.tramlo.vantrel.tutorial.TutorialConstructor", nullptr,
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_injector", &TutorialConstructor::_injector)
    .field("_ed", &TutorialConstructor::_ed);

}  // namespace vantrel::tutorial
