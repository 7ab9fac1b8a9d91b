/*
 * Ends a lost level in two steps around a server call. execute() looks up the user and the level
 * state, announces the loss, raises the wait screen and sends the level end. onLevelEndedLose()
 * then stores the result, lowers the wait screen and sends the event that carries the dialog's
 * parameters. The members _user, _state and _fuuuChecker carry what the first step found over to
 * the second, so the reply handler relies on execute() having run.
 */
#include "vantrel/game/commands/GameLoseCommand.h"

#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/LevelLoseWindowParams.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::game::commands {

GameLoseCommand::GameLoseCommand() = default;
GameLoseCommand::~GameLoseCommand() = default;

void GameLoseCommand::execute() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  _user = repository->user();
  // The cast gives null for any other kind of state, and a missing state manager ends in the same
  // early return below.
  _state = _stateManager ? std::dynamic_pointer_cast<state::LevelState>(_stateManager->currentState()) : nullptr;
  // Only the level state sends "changeState"; anything else has no level to end.
  if (!_state) {
    Cc::errorch("GameLoseCommand", "changeState outside the level state");
    return;
  }
  // The checker comes from the level's own injector, not from an injected field. It is kept in a
  // member because the lose dialog needs it again after the reply.
  if (inject::Injector* injector = _state->injector()) _fuuuChecker = injector->getInstance<fuuu::FuuuChecker>();
  if (_ed) {
    // The event's value is a plain boolean, false when there is no checker.
    analytics::M3AnalyticsEvent failed(analytics::M3AnalyticsEvent::FAIL_LEVEL,
                                       foundation::Value(_fuuuChecker && _fuuuChecker->isFuuu()));
    _ed->dispatchEvent(failed);
    events::HeroEvent lose(events::HeroEvent::PLAY, hero::HeroState::PLAYER_LOSE);
    _ed->dispatchEvent(lose);
  }
  // Raised before the call, because without a connector the handler runs inside execute() and
  // lowers it again; the other order would leave it up.
  if (_dialogManager) _dialogManager->setWaitScreenVisible(true, true);
  auto method = net::Methods::makeLevelEnd(_state->getLevel(), 0, 0, false, ApplicationConfig::getInstance()->testAB());
  // The reply may come after the command map let go of the command.
  auto self = sharedFromThis<GameLoseCommand>();
  // Without a connector the handler runs at once with an empty value. It takes the error branch
  // there, yet still lowers the wait screen and sends the closing event.
  if (_apiConnector)
    _apiConnector->call(method, [self](const foundation::Value& reply) { self->onLevelEndedLose(reply); });
  else
    onLevelEndedLose(foundation::Value());
}

void GameLoseCommand::onLevelEndedLose(const foundation::Value& reply) {
  Cc::logch("GameLoseCommand", "onLevelEndedLose");
  // A reply that is not a map becomes an empty value, so a single isMap() test below covers both a
  // bad reply and a bad "response".
  const foundation::Value response = reply.isMap() ? reply["response"] : foundation::Value();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (response.isMap()) {
    if (_user) {
      // The user takes in the whole response first; then updateLevel() handles its "ended" part,
      // and what it returns is stored as the ended level.
      _user->updateData(response);
      repository->levelResult().endedLevel(_user->updateLevel(response["ended"]));
    }
    // The loss is recorded even without a user, and no level counts as opened by it.
    repository->levelResult().result(domain::LevelResultDO::LOSE_RESULT);
    repository->levelResult().openedLevel(nullptr);
  } else {
    Cc::errorch("GameLoseCommand", "end level data error");
  }
  // From here on both branches meet: the player gets the sound and the dialog whether or not the
  // server's data could be used.
  if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
  if (sound::SoundManager* sounds = repository->soundManager()) sounds->playJingle("lose");
  if (_ed) {
    // The shared pointers put into the parameters keep the level state and the checker alive for
    // the dialog after this command is gone. Missing start boosters are passed as null.
    auto params = std::make_shared<windows::LevelLoseWindowParams>(
        _state, false, _fuuuChecker, _startBoosters ? _startBoosters->boostersData() : nullptr);
    graphics::M3GameEvent complete("loseCommandComplete",
                                   foundation::Value(std::static_pointer_cast<foundation::Object>(params)));
    _ed->dispatchEvent(complete);
  }
}

// Only _apiConnector is marked optional, which is the case execute() handles by calling the reply
// handler itself.
INJECT_CLASS(GameLoseCommand, "com.tramlo.vantrel.game.commands.GameLoseCommand", nullptr,
             R"({"vars":[{"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_lcController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_dialogManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_stateManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.state.StateManager"},)"
             R"({"name":"_startBoosters","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.StartBoostersController"},)"
             R"({"name":"_apiConnector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.net.ApiConnector"}]})")
    .ctor<>()
    .field("_counter", &GameLoseCommand::_counter)
    .field("_lcController", &GameLoseCommand::_lcController)
    .field("_ed", &GameLoseCommand::_ed)
    .field("_dialogManager", &GameLoseCommand::_dialogManager)
    .field("_stateManager", &GameLoseCommand::_stateManager)
    .field("_startBoosters", &GameLoseCommand::_startBoosters)
    .field("_apiConnector", &GameLoseCommand::_apiConnector);

}  // namespace vantrel::game::commands
