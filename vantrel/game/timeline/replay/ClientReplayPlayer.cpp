/*
 * Plays a recorded level back from its text. The play call splits the text into a header and
 * steps, stores the chosen boosters, asks for the level through openLevel and waits for
 * GAME_START. That event leads to start, which builds a ReplayPlayer with the playing level's
 * injector and sets it going. The next request_state stops and drops the player. Both handlers
 * take themselves off when they run, so every play has to put them on again.
 */
#include "vantrel/game/timeline/replay/ClientReplayPlayer.h"

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayPlayerAction.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::game::timeline::replay {

ClientReplayPlayer::ClientReplayPlayer() = default;

// Both listeners come off, whichever stage the replay had reached, as they point to this object.
ClientReplayPlayer::~ClientReplayPlayer() {
  listen("GAME_START", false, &ClientReplayPlayer::onGameStart);
  listen("request_state", false, &ClientReplayPlayer::onNextRequest);
}

void ClientReplayPlayer::listen(const char* type, bool on, void (ClientReplayPlayer::*handler)(foundation::events::Event&)) {
  foundation::events::setListening(_ed, type, on, this, handler);
}

void ClientReplayPlayer::play(std::string_view text, bool fast) {
  _strings.clear();
  // Without a semicolon the whole text is the header and there are no steps.
  std::string_view header = text.substr(0, text.find(';'));
  // Each round starts on a semicolon. For "h;a;b" the rest is ";a;b", which yields "a", then ";b",
  // which yields "b" and ends the loop. A trailing semicolon adds an empty step: "h;a;" gives "a"
  // and "".
  for (std::string_view rest = text.substr(header.size()); !rest.empty();) {
    rest.remove_prefix(1);
    const std::size_t semicolon = rest.find(';');
    // Copied into a string, since the text is only a view and the steps are needed after this
    // call.
    _strings.emplace_back(rest.substr(0, semicolon));
    if (semicolon == std::string_view::npos) break;
    rest.remove_prefix(semicolon);
  }
  _fast = fast;
  const std::vector<std::string_view> fields = ReplayPlayerAction::fieldsOf(header);
  // Counts fields from 1, and a missing field reads as 0: number(9) is fields[8].
  auto number = [&](std::size_t n) {
    return n <= fields.size() ? ReplayPlayerAction::intOf(fields[n - 1]) : 0;
  };
  const std::int32_t level = number(1);
  const std::int32_t testAB = number(2);
  const std::int32_t seed = number(3);
  const std::int32_t loseCount = number(4);
  _replayLevelVersion = number(5);
  domain::M3Repository::getInstance()->selectedStartBoosters = getSelectedStartBoosters(fields);
  // The ninth field must be present and equal to 1.
  const bool reload = fields.size() > 8 && number(9) == 1;
  // An absent tenth field gives -1, which keeps it apart from a real 0.
  const std::int32_t index = fields.size() > 9 ? number(10) : -1;
  const std::int32_t mine = ApplicationConfig::getInstance()->testAB();
  // A different test group is only logged; the replay goes on.
  if (testAB != mine) Cc::log("ReplayPlayer wrong ab! replay ab=", testAB, " my ab=", mine);
  // Put on before the level is opened, so a GAME_START raised during that call is not missed.
  listen("GAME_START", true, &ClientReplayPlayer::onGameStart);
  playLevel(level, seed, loseCount, reload, index);
}

// The sixth to eighth header fields are the flags, and only the exact text "1" chooses a booster.
// The fields "1", "0", "1" choose makeSuper and explodeSquare. A header of seven fields or fewer
// chooses none.
foundation::Value ClientReplayPlayer::getSelectedStartBoosters(const std::vector<std::string_view>& header) const {
  foundation::Value chosen = foundation::Value::map();
  if (header.size() <= 7) return chosen;
  const char* const names[] = {"makeSuper", "makeIceCream", "explodeSquare"};
  for (std::size_t i = 0; i < 3; ++i)
    if (5 + i < header.size() && header[5 + i] == "1") chosen.set(names[i], true);
  return chosen;
}

void ClientReplayPlayer::playLevel(std::int32_t level, std::int32_t seed, std::int32_t loseCount, bool reload,
                                   std::int32_t index) {
  LevelRequest request;
  request.level = level;
  request.replaySeed = seed;
  request.replayLoseStreak = loseCount;
  request.reload = reload;
  request.replayIndexByBoosters = index;
  if (openLevel) openLevel(request);
  // Comes after openLevel, so on a first play a request_state raised inside that call is not taken
  // for the next one.
  listenNextRequestState();
}

void ClientReplayPlayer::listenNextRequestState() {
  listen("request_state", true, &ClientReplayPlayer::onNextRequest);
}

void ClientReplayPlayer::onGameStart(foundation::events::Event& /*event*/) {
  // Taken off first, so a later GAME_START does not start the same replay again.
  listen("GAME_START", false, &ClientReplayPlayer::onGameStart);
  start();
}

void ClientReplayPlayer::start() {
  // Null when there is no state manager or the current state is not a level; the replay then ends
  // with a log line.
  auto level = _stateManager ? std::dynamic_pointer_cast<state::LevelState>(_stateManager->currentState()) : nullptr;
  inject::Injector* injector = level ? level->injector() : nullptr;
  if (!injector) {
    Cc::log("ReplayPlayer: no level is playing");
    return;
  }
  // A version mismatch is only logged, as the steps may still play.
  if (injector->hasMapping<FieldBuilderDO>()) {
    const std::int32_t loaded = injector->getInstance<FieldBuilderDO>()->levelVersion;
    if (loaded != _replayLevelVersion)
      Cc::log("ReplayPlayer wrong levelVersion! replay levelVersion=", _replayLevelVersion,
              " loaded levelVersion=", loaded);
  }
  // Built by the level's injector, so the player is wired to the level now playing.
  _player = injector->instantiateUnmapped<ReplayPlayer>();
  auto params = std::make_shared<PlayReplayParams>();
  params->replaySteps = _strings;
  params->skipDelays = _fast;
  // Without a game config the two bonus values stay as PlayReplayParams sets them.
  if (const domain::M3GameConfig* config = domain::M3Repository::getInstance()->gameConfig()) {
    params->bonusMoves = config->bonusMoves();
    params->bonusAskedMoves = config->bonusAskedMoves();
  }
  // The player's actions may outlive this client: they reach it only while it lives.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  auto hide = ReplayPlayer::HideCallback::lambda([self] {
    if (auto client = std::dynamic_pointer_cast<ClientReplayPlayer>(self.lock())) client->hideWindows();
  });
  auto step = ReplayPlayer::StepCallback::lambda([self](int n) {
    if (auto client = std::dynamic_pointer_cast<ClientReplayPlayer>(self.lock())) client->updateStep(n);
  });
  // The player needs its steps and callbacks before it starts.
  _player->initialize(params, hide, step);
  _player->start();
}

void ClientReplayPlayer::hideWindows() {
  if (!_dialogManager) return;
  // The delayed call holds the manager weakly, so a dialog manager gone by then is neither kept
  // alive nor called.
  std::weak_ptr<windows::dialogManager::DialogManager> dialogs = _dialogManager;
  game::Delayed::call0(0.01f, foundation::Callback<void()>::lambda([dialogs] {
    if (auto manager = dialogs.lock()) manager->closeAll();
  }));
}

// Steps count from 0 but are logged from 1: step 0 shows as 1.
void ClientReplayPlayer::updateStep(int step) { Cc::log("ReplayPlayer step ", step + 1); }

void ClientReplayPlayer::onNextRequest(foundation::events::Event& /*event*/) {
  listen("request_state", false, &ClientReplayPlayer::onNextRequest);
  // There is no player yet if the state changes before the level has started.
  if (_player) {
    _player->stop();
    _player.reset();
  }
}

// The field names here must match those in the metadata string. All three are marked optional,
// which is why start and hideWindows test their managers for null.
INJECT_CLASS(ClientReplayPlayer, "com.tramlo.vantrel.game.timeline.replay.ClientReplayPlayer", nullptr,
             R"({"vars":[{"name":"_stateManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.state.StateManager"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_dialogManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"}]})")
    .ctor<>()
    .field("_stateManager", &ClientReplayPlayer::_stateManager)
    .field("_ed", &ClientReplayPlayer::_ed)
    .field("_dialogManager", &ClientReplayPlayer::_dialogManager);

}  // namespace vantrel::game::timeline::replay
