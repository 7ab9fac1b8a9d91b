/*
 * Runs a booster from the button press to its effect. A press passes boosterClickHandler and
 * boosterActivate to useStart, which makes one handler current and prepares it; the handler calls
 * useApply when its target is chosen, and an accepted reply leads to applyAccepted. In test mode
 * the reply is replaced by a step on the timeline. A use closes through useCancel or useEnd, and
 * _handler, _currentBooster and _isApply hold its state in between. Start boosters take a separate
 * path that sends one request per booster and needs no handler.
 */
#include "vantrel/booster/BoosterController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/AmplitudeLevelStatistic.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/booster/BoosterCallAction.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/booster/IBoosterHandler.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/BoosterButtons.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/states/IFieldWrapperState.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::booster {

using foundation::Value;
using game::timeline::actions::view::ActivateFieldAction;
using game::timeline::actions::view::DeactivateFieldAction;
using game::timeline::actions::view::ToggleHintsLayerAction;

namespace {
// Locks and releases must name the same key to match. The lollipop and wand handlers lock the
// board under this same text.
constexpr const char* LOCK_KEY = "BOOSTER";

bool listed(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

domain::M3Repository* repository() { return domain::M3Repository::getInstance(); }

// Without a repository the event is dropped.
void dispatchOnRepository(const char* type) {
  if (auto* repo = repository()) {
    domain::UIEvent event(type);
    repo->dispatchEvent(event);
  }
}
}  // namespace

const std::vector<std::string>& BoosterController::BOOSTERS_LIST() {
  static const std::vector<std::string> list{"wand",     "move",      "paw",          "bonusMoves",   "bonusAskedMoves",
                                             "lollipop", "makeSuper", "makeIceCream", "explodeSquare"};
  return list;
}
// The names whose button cancelViewVisible may highlight; other boosters are in use without a
// selected button.
const std::vector<std::string>& BoosterController::BOOSTERS_FIELD_LIST() {
  static const std::vector<std::string> list{"wand", "move", "paw", "lollipop"};
  return list;
}
// Wider than isAllowedThruLockedField: "bonus_moves_wand" skips the shop, the active-board test
// and the cycle test, but it is still stopped by a locked field.
const std::vector<std::string>& BoosterController::BOOSTERS_MOVES_LIST() {
  static const std::vector<std::string> list{"bonusMoves", "bonusAskedMoves", "bonus_moves_wand"};
  return list;
}
const std::vector<std::string>& BoosterController::START_BOOSTERS_LIST() {
  static const std::vector<std::string> list{"makeSuper", "makeIceCream", "explodeSquare"};
  return list;
}

// The listeners capture this, so preDestroy has to remove them before the controller goes.
BoosterController::BoosterController() {
  _onBooster = foundation::events::EventListener::lambda([this](foundation::events::Event& e) { boosterClickHandler(e); });
  _onOpenDialog = foundation::events::EventListener::lambda([this](foundation::events::Event& e) { openDialogHandler(e); });
  _onCloseDialog = foundation::events::EventListener::lambda([this](foundation::events::Event& e) { closeDialogHandler(e); });
}

// The flag is cleared first. Replies and timeline steps hold it weakly and test it before they
// touch the controller, so one that arrives after destruction does nothing.
BoosterController::~BoosterController() {
  *_alive = false;
  preDestroy();
}

bool BoosterController::isBonusMoves(std::string_view name) { return listed(BOOSTERS_MOVES_LIST(), name); }

// The factory is kept as a bare pointer and must outlive its use here. Call this before initialise
// unless the fields are injected, because the handlers receive both values when they are
// registered.
void BoosterController::setup(game::timeline::ActionsFactory& factory) {
  _factory = &factory;
  _ed = factory.ed;
}

void BoosterController::initialise() {
  if (!_ed && _factory) _ed = _factory->ed;
  // Runs after _ed is filled, since registerHandler passes _ed on. A repeated initialise registers
  // the handlers again but adds the listeners only once.
  initBoosters();
  if (_ed && !_listening) {
    _ed->addEventListener(windows::dialogManager::DialogEvent::OPEN_DIALOG, _onOpenDialog);
    _ed->addEventListener(windows::dialogManager::DialogEvent::CLOSE_DIALOG, _onCloseDialog);
    _ed->addEventListener(BoosterEvent::BOOSTER, _onBooster);
    _listening = true;
  }
}

// Can be called more than once: after the first removal _listening is false, so the destructor's
// call does nothing.
void BoosterController::preDestroy() {
  if (!_listening || !_ed) return;
  _ed->removeEventListener(windows::dialogManager::DialogEvent::OPEN_DIALOG, _onOpenDialog);
  _ed->removeEventListener(windows::dialogManager::DialogEvent::CLOSE_DIALOG, _onCloseDialog);
  _ed->removeEventListener(BoosterEvent::BOOSTER, _onBooster);
  _listening = false;
}

// A subclass must override this and call registerHandler for each of its boosters; initialise on
// the base class ends in this exception.
void BoosterController::initBoosters() { throw std::logic_error("BoosterController::initBoosters is abstract"); }

// A panel set directly wins over the one from the game screen. The latter is looked up on each
// call, so a screen that appears later is found. The result may be null.
ui::field::interfaces::IBoostersPanel* BoosterController::boostersUI() const {
  if (_boostersUI) return _boostersUI;
  return _factory && _factory->gameFieldUI ? _factory->gameFieldUI->boostersPanel() : nullptr;
}

// Hands the handler what the controller holds now; a factory or dispatcher set later does not
// reach it through here. A null handler is ignored, and a second one under the same name replaces
// the first.
void BoosterController::registerHandler(const std::string& booster, std::shared_ptr<IBoosterHandler> handler) {
  if (!handler) return;
  Cc::logch(LOG, "registered:", booster);
  handler->boosterName(booster);
  handler->ed(_ed);
  handler->fieldWrapper(_factory ? _factory->fieldWrapper : nullptr);
  handler->factory(_factory);
  _handlers[booster] = std::move(handler);
}

IBoosterHandler* BoosterController::getHandlerById(const std::string& booster) const {
  auto found = _handlers.find(booster);
  return found == _handlers.end() ? nullptr : found->second.get();
}

bool BoosterController::isAllowedThruLockedField(const std::string& name) const {
  return name == "bonusMoves" || name == "bonusAskedMoves";
}

void BoosterController::boosterClickHandler(foundation::events::Event& event) {
  auto* press = dynamic_cast<BoosterEvent*>(&event);
  if (!press) return;
  const std::string name = press->boosterName;
  const bool locked = _factory && _factory->interactionController && _factory->interactionController->isLocked();
  if (isAllowedThruLockedField(name) || !locked) {
    // The billing item goes in before activation, because activation may prepare the handler at
    // once.
    if (IBoosterHandler* handler = getHandlerById(name)) handler->associatedBillingItem(press->associatedBillingItem);
    boosterActivate(name);
    return;
  }
  Cc::warnch(LOG, "Can't use booster " + name + ". Field is locked");
}

// Chooses between using the booster, reporting that no extra moves are left, and opening the shop.
// With a count of 2 it goes to useStart; with 0, "wand" opens the shop, while "bonusMoves" is
// recorded and announced by an event instead.
void BoosterController::boosterActivate(const std::string& name) {
  domain::M3User* user = repository() ? repository()->user() : nullptr;
  const int count = user && user->boosters() ? user->boosters()->getCount(name) : 0;
  Cc::logch(LOG, "use booster:", "'" + name + "'", ", has count:", count);
  // isHandler is part of the test so that a press during another use reaches useStart, which
  // cancels that use, even when the pressed booster has run out.
  if (count > 0 || _testBooster || isHandler()) {
    useStart(name);
    return;
  }
  if (isBonusMoves(name)) {
    if (count == 0) {
      game::timeline::ReplayRecorder::getInstance()->boosterStart(name);
      graphics::M3GameEvent none(graphics::M3GameEvent::BONUSMOVES_NULL_EVENT);
      if (_ed) _ed->dispatchEvent(none);
    }
    return;
  }
  if (_dialogManager)
    _dialogManager->createWindow(windows::dialogManager::DialogList::BOOSTER_SHOP,
                                 std::make_shared<windows::dialogManager::dialogWindowParams::BoosterBuyWindowParams>(name), true);
}

// The guards run from the view state to the handler lookup, and nothing is made current until all
// have passed. A failed prepare ends the use again, so a booster stays current only after a
// successful start.
void BoosterController::useStart(const std::string& booster) {
  const bool movesBooster = booster == "bonusMoves" || booster == "bonusAskedMoves";
  graphics::FieldWrapper* wrapper = _factory ? _factory->fieldWrapper : nullptr;
  // A board without its view states always plays.
  const std::string state = wrapper ? wrapper->currentStateName() : std::string();
  if (!state.empty() && state != "playState" && !movesBooster) return;
  // A press while a booster is in use only cancels it; the newly pressed one is not started. The
  // press is recorded first, so that the replay meets the same cancel.
  if (isHandler()) {
    game::timeline::ReplayRecorder::getInstance()->boosterStart(booster);
    cancelUseBooster();
    return;
  }
  const bool extraMoves = isBonusMoves(booster);
  // Extra moves pass this test and the next one, so they can be used on an inactive board and
  // during a cycle.
  if (_factory && _factory->field && !_factory->field->active && !extraMoves) return;
  if (_factory && _factory->timeline && _factory->timeline->cycleStarted() && !extraMoves) {
    Cc::logch(LOG, "Booster can`t be used becouse cycle started");
    return;
  }
  // Looked up before the recording below, so an unknown name leaves neither a replay entry nor a
  // captured controller.
  auto found = _handlers.find(booster);
  // A name without a handler has nothing to apply.
  if (found == _handlers.end()) {
    Cc::warnch(LOG, "[start] no handler for booster:", booster);
    return;
  }
  game::timeline::ReplayRecorder::getInstance()->boosterStart(booster);
  Cc::logch(LOG, "[start] use booster:", booster);
  _handler = found->second;
  // The handler may end the use from inside prepare (a reply that comes at once).
  std::shared_ptr<IBoosterHandler> handler = _handler;
  // Must follow the assignment of _handler, whose name selects the button to highlight.
  cancelViewVisible(true);
  _currentBooster = booster;
  if (wrapper) wrapper->enableBoosterMode();
  // Comes after the current booster and the board's mode are set, since prepare may go straight on
  // to useApply, which sends _currentBooster.
  const bool ok = handler->prepare(*this);
  // The sound is played whether or not the preparation succeeded.
  if (const auto sound = handler->activateSound()) playSound(*sound);
  if (!ok) {
    Cc::warnch(LOG, "[start] preparation failed");
    useEnd();
  }
}

void BoosterController::cancelUseBooster() {
  if (!isHandler()) return;
  Cc::errorch(LOG, "[start] controller is captured: can't use great than one booster at the moment");
  // Once useApply has run, the use can no longer be withdrawn by a press; it waits for the reply
  // or the network error.
  if (_isApply) return;
  std::shared_ptr<IBoosterHandler> handler = _handler;
  handler->cancel();
  playSound("click");
}

// Sets the highlight of the current handler's button, so it has to be called while _handler is
// still set. A value of true counts only for the four field boosters; false clears the highlight
// for all.
void BoosterController::cancelViewVisible(bool value) {
  if (!_handler) {
    Cc::errorch(LOG, "cancelViewVisible _gameFieldBoosters == ", boostersUI() ? "panel" : "null", ",_handler == null");
    return;
  }
  // A board without its screen has no highlight to set.
  if (auto* panel = boostersUI()) {
    const std::string& name = _handler->boosterName();
    panel->setBoosterSelected(name, value && listed(BOOSTERS_FIELD_LIST(), name));
  }
}

// Called when the booster has its target. It queues the board lock and the hints change, marks the
// use as sent, and then either queues the test reply or sends the request. Of the two ways to
// close a use, only useCancel queues the matching ActivateFieldAction.
void BoosterController::useApply() {
  Cc::logch(LOG, "[apply] send request");
  if (_factory && _factory->timeline) {
    _factory->timeline->addAction(std::make_shared<DeactivateFieldAction>(LOCK_KEY), 0);
    _factory->timeline->addAction(std::make_shared<ToggleHintsLayerAction>(false, true), 0);
  }
  // Before the request: a reply may come before call returns.
  _isApply = true;
  if (_testBooster) {
    // At once on the level's timeline, so that a replay never applies a
    // booster later than the play it records did.
    if (_factory && _factory->timeline) {
      // The step may still be on the timeline when the controller is gone, so it carries the weak
      // flag besides this.
      std::weak_ptr<bool> alive = _alive;
      _factory->timeline->addAction(std::make_shared<BoosterCallAction>([this, alive] {
                                      if (alive.lock() && *alive.lock()) testResponse();
                                    }),
                                    0);
    } else {
      testResponse();
    }
    // A test use sends no request and skips processingResponse, so neither the booster count nor
    // the statistics change.
    return;
  }
  dispatchOnRepository(domain::UIEvent::FREEZE_PANELS);
  const std::int32_t level = repository() ? repository()->currentLevel() : 0;
  auto method = std::make_shared<net::methods::MethodLevelBooster>(level, _currentBooster.value_or(""), false);
  std::weak_ptr<bool> alive = _alive;
  // One function fills both error slots of the method, so either kind of failure ends in
  // useCancel.
  auto onError = [this, alive](const net::NodePtr& node) {
    if (auto a = alive.lock(); a && *a) onNetworkErrorLevelBooster(node);
  };
  method->setOnNetworkErrorHandlers(onError, onError);
  call(method, [this, alive](const net::ServerResponse& data) {
    if (auto a = alive.lock(); a && *a) onResponse(data);
  });
}

// A sender set in _send takes the place of the connector. With neither of them the request is
// dropped and the callback never runs.
void BoosterController::call(std::shared_ptr<net::Method> method, net::ResponseCallback callback) {
  if (_send) {
    _send(std::move(method), std::move(callback));
  } else if (auto* connector = net::ApiConnector::getInstance()) {
    connector->call(std::move(method), std::move(callback));
  }
}

void BoosterController::testResponse() {
  // The step was queued earlier, and the use may have ended before its turn came.
  if (!isHandler()) return;
  applyAccepted();
}

// The common path of a real and a test reply. It needs a current handler, and it keeps its own
// pointer because handle may call useEnd, which empties _handler.
void BoosterController::applyAccepted() {
  std::shared_ptr<IBoosterHandler> handler = _handler;
  // The hints' copy may still owe an alignment to the board as it stands.
  if (_factory && _factory->hintsManager) _factory->hintsManager->alignPending();
  // Read before handle: the extra-moves handlers end the use inside it.
  const std::string name = handler->boosterName();
  // Eases the generator before the booster acts, so what the handler sets off already runs under
  // the new settings.
  simplify();
  graphics::M3GameEvent prepare(graphics::M3GameEvent::PREPARE_APPLY_BOOSTER, Value(name));
  if (_ed) _ed->dispatchEvent(prepare);
  handler->handle();
  graphics::M3GameEvent applied(graphics::M3GameEvent::APPLY_BOOSTER, Value(name));
  if (_ed) _ed->dispatchEvent(applied);
}

void BoosterController::onNetworkErrorLevelBooster(const net::NodePtr& node) {
  Cc::logch(LOG, "[apply] network error cancelled");
  // The same handler sits in both slots, so they are emptied before the use is cancelled.
  if (node && node->method()) node->method()->clearOnNetworkErrorHandlers();
  useCancel();
}

void BoosterController::onResponse(const net::ServerResponse& data) {
  Cc::logch(LOG, "[apply] received response");
  // A reply without a map under "response" becomes an empty value, which processingResponse
  // refuses, and so ends in a cancel.
  const Value response = data.isMap() && data.has("response") && data["response"].isMap() ? data["response"] : Value();
  // isHandler is asked first: when no booster is in use, a reply is not counted, reported or
  // parsed.
  if (isHandler() && processingResponse(response, _currentBooster.value_or(""))) {
    applyAccepted();
    analytics::CategoryLevels::boosterUsed = true;
  } else {
    Cc::errorch(LOG, "[apply] booster not used!");
    useCancel();
  }
  // Reached on both branches, to release the panels that useApply froze whether or not the booster
  // was accepted.
  dispatchOnRepository(domain::UIEvent::UNFREEZE_PANELS);
}

bool BoosterController::processingResponse(const Value& response, const std::string& booster) {
  // The presence of "changed" marks an accepted use; its value is not read here.
  if (!response.isMap() || !response.has("changed")) return false;
  analytics::M3AnalyticsEvent use(analytics::M3AnalyticsEvent::BOOSTER_USE, Value(booster));
  if (_ed) _ed->dispatchEvent(use);
  if (_factory && _factory->counter) _factory->counter->addCounterValue(booster, 1);
  if (_amplitude) _amplitude->boosterUse(booster, analytics::CategoryLevels::progress);
  Cc::logch(LOG, "[apply] call booster handle");
  domain::M3User* user = repository() ? repository()->user() : nullptr;
  if (user && user->boosters() && response["boosters"].isMap()) user->boosters()->parse(response["boosters"]);
  // Sent after the new counts are parsed, so that listeners which read the user find them.
  if (auto* repo = repository()) repo->dispatchUserUpdate();
  return true;
}

void BoosterController::simplify() {
  // Once per level, from the level's own balance: the player's record is
  // only written, never asked, so that a replay eases the generator at the
  // same point whatever record it runs under.
  if (_simplificationIndex >= 0 || !_factory || !_factory->fieldBuilderDO || !_factory->generator) return;
  FieldBuilderDO& level = *_factory->fieldBuilderDO;
  if (!level.allowSimplification || !level.balanceData) return;
  const int index = _factory->generator->getIndexByBooster(level.balanceData->eases);
  // Stored before the request and the event. An index of 0 or more closes this step for the level,
  // so a second booster changes nothing; a negative one leaves it open for the next call.
  _simplificationIndex = index;
  // The play keeps the index in the player's record and tells the server; a replay does neither.
  if (!_testBooster) {
    const std::int32_t number = repository() ? repository()->currentLevel() : 0;
    domain::M3User* user = repository() ? repository()->user() : nullptr;
    if (auto record = user ? user->findLevel(number) : nullptr) record->indexByBoosters(index);
    std::weak_ptr<bool> alive = _alive;
    call(net::Methods::makeSimplificationByBooster(number, index), [this, alive](const net::ServerResponse& data) {
      if (auto a = alive.lock(); a && *a) onResponseSimplification(data);
    });
  }
  // Sent in play and replay alike, outside the branch above.
  if (auto* repo = repository()) {
    graphics::M3GameEvent eased(graphics::M3GameEvent::BOOSTER_SIMPLIFICATION, Value(index));
    repo->dispatchEvent(eased);
  }
}

// Nothing is taken from the reply, since the index was already chosen and stored in simplify.
void BoosterController::onResponseSimplification(const net::ServerResponse& /*data*/) {
  Cc::logch(LOG, "[boosterSimplification] received response");
}

void BoosterController::openDialogHandler(foundation::events::Event& /*event*/) { pause(); }
void BoosterController::closeDialogHandler(foundation::events::Event& /*event*/) { resume(); }

// Passes an opened dialog on to the current handler; resume does the same when it closes. With no
// booster in use, both do nothing.
void BoosterController::pause() {
  if (!isHandler()) return;
  Cc::logch(LOG, "[pause] use booster");
  _handler->pause();
}

void BoosterController::resume() {
  if (!isHandler()) return;
  Cc::logch(LOG, "[resume] use booster");
  _handler->resume();
}

void BoosterController::useCancel() {
  if (!isHandler()) return;
  Cc::logch(LOG, "[cancel] use booster");
  // Tells a cancel before the target was chosen from one after useApply. Only the second has
  // booster buttons to bring back.
  const bool sent = _isApply;
  if (_factory && _factory->fieldWrapper) _factory->fieldWrapper->disableBoosterMode();
  if (_factory && _factory->timeline) {
    _factory->timeline->addAction(std::make_shared<ActivateFieldAction>(LOCK_KEY), 0);
    // useApply turned the booster buttons off; they come back with the
    // board unless another lock still holds it.
    if (sent) {
      game::timeline::ActionsFactory* factory = _factory;
      // The lock is tested when this step runs, not now, because the release queued above has not
      // taken place yet. The step captures the factory and not the controller.
      _factory->timeline->addAction(std::make_shared<BoosterCallAction>([factory] {
                                      if (factory->interactionController && factory->interactionController->isLocked())
                                        return;
                                      game::timeline::actions::view::enableBoosterButtons(factory);
                                    }),
                                    0);
    }
  }
  // Has to come before the handler's cancel: it reads _handler, which would be empty if the
  // handler ended the use from inside.
  cancelViewVisible(false);
  std::shared_ptr<IBoosterHandler> handler = _handler;
  handler->cancel();
  _isApply = false;
}

// Closes a use after it was applied or its preparation failed. It can also be called when no
// handler is set, and then only resets the mode, the name and the flag.
void BoosterController::useEnd() {
  Cc::logch(LOG, "[end] use booster");
  if (_factory && _factory->fieldWrapper) _factory->fieldWrapper->disableBoosterMode();
  _currentBooster.reset();
  if (_handler) cancelViewVisible(false);
  _isApply = false;
  if (_handler) {
    // The member is emptied before clear runs, so a call back into useEnd finds no handler and
    // does not clear twice, while the local pointer keeps the handler alive.
    std::shared_ptr<IBoosterHandler> handler = std::move(_handler);
    _handler.reset();
    handler->clear();
  }
}

// Applies the boosters chosen before the level. Test mode announces them at once. Otherwise there
// is one request per booster, and APPLY_START_BOOSTERS waits until as many replies as requests
// have come.
void BoosterController::useStartBoosters() {
  if (_testBooster) {
    // The start boosters of a replay or a tutorial level cost nothing; the
    // level eases as the play did.
    if (repository() && !repository()->selectedStartBoosters.asMap().empty()) simplify();
    graphics::M3GameEvent applied(graphics::M3GameEvent::APPLY_START_BOOSTERS);
    if (_ed) _ed->dispatchEvent(applied);
    return;
  }
  dispatchOnRepository(domain::UIEvent::FREEZE_PANELS);
  const std::int32_t level = repository() ? repository()->currentLevel() : 0;
  // The counter and the list belong together: onResponseStartBooster uses the counter as an index
  // into the list, so both are reset before the first request.
  _startBoostersCount = 0;
  _listStartBoosters.clear();
  // The map keeps the order of choice: the same choice sends the same requests.
  if (repository() && repository()->selectedStartBoosters.isMap())
    _listStartBoosters = repository()->selectedStartBoosters.asMap().keys();
  if (_listStartBoosters.empty()) return;
  // Eased here, at a fixed point of the level, rather than at a reply that
  // may come in the middle of a cascade.
  simplify();
  std::weak_ptr<bool> alive = _alive;
  for (std::size_t i = 0; i < _listStartBoosters.size(); ++i) {
    // True for all requests but the last: three boosters send true, true, false, and a single one
    // sends false.
    const bool delayed = i + 1 < _listStartBoosters.size();
    auto method = std::make_shared<net::methods::MethodLevelBooster>(level, _listStartBoosters[i], delayed);
    auto onError = [this, alive](const net::NodePtr& node) {
      if (auto a = alive.lock(); a && *a) onNetworkErrorLevelBooster(node);
    };
    method->setOnNetworkErrorHandlers(onError, onError);
    call(method, [this, alive](const net::ServerResponse& data) {
      if (auto a = alive.lock(); a && *a) onResponseStartBooster(data);
    });
  }
}

void BoosterController::onResponseStartBooster(const net::ServerResponse& data) {
  Cc::logch(LOG, "[StartBooster] received  response");
  // Ignores replies beyond the number of boosters sent, which would otherwise index past the end
  // of the list.
  if (_startBoostersCount >= _listStartBoosters.size()) return;
  // Replies are matched to boosters by order of arrival: the first one counts for the first name
  // in the list, whatever it contains.
  const std::string booster = _listStartBoosters[_startBoostersCount];
  const Value response = data.isMap() && data.has("response") ? data["response"] : Value();
  // The result is not used, so a refused booster still counts as answered and does not hold up the
  // start.
  processingResponse(response, booster);
  // With two boosters the counter goes to 1 and then 2, and only the second reply sends the event.
  if (++_startBoostersCount == _listStartBoosters.size()) {
    graphics::M3GameEvent applied(graphics::M3GameEvent::APPLY_START_BOOSTERS);
    if (_ed) _ed->dispatchEvent(applied);
    analytics::CategoryLevels::boosterUsed = true;
  }
}

// Silent when there is no repository or no sound manager.
void BoosterController::playSound(const std::string& id) {
  if (auto* repo = repository())
    if (auto* sounds = repo->soundManager()) sounds->playSound(id);
}

// Both fields are optional, so the controller can be created without them and receive them through
// setup. The names in the JSON must match those in the field and method calls below.
INJECT_CLASS(BoosterController, "com.tramlo.vantrel.booster.BoosterController", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_factory","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.ActionsFactory"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"preDestroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &BoosterController::_ed)
    .field("_factory", &BoosterController::_factory)
    .method("initialise", &BoosterController::initialise)
    .method("preDestroy", &BoosterController::preDestroy);

}  // namespace vantrel::booster
