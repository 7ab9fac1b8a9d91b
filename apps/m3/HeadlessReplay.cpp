/*
 * Plays a recorded replay without a window by giving the client's replay player a dispatcher and a
 * state manager of its own, plus a callback that builds the level it asks for. The callback fills
 * game and the built header, lets the caller refuse the level, and only then announces the start
 * of play. Teardown runs the other way: the leaving event, the state, then the level.
 */
#include "apps/m3/HeadlessReplay.h"

#include "foundation/events/EventDispatcher.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/timeline/replay/ClientReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/state/StateManager.h"

namespace m3 {

using vantrel::game::timeline::replay::ClientReplayPlayer;

// The old choice is copied in the initializer, before the body overwrites it. Objects that overlap
// must therefore go in reverse order of creation, or an older choice ends up restored last.
ChosenStartBoosters::ChosenStartBoosters(const foundation::Value& chosen)
    : _before(vantrel::domain::M3Repository::getInstance()->selectedStartBoosters) {
  vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = chosen;
}

ChosenStartBoosters::~ChosenStartBoosters() {
  vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = _before;
}

HeadlessReplay::HeadlessReplay(const vantrel::DataSources& level, const std::string& text, bool fast,
                               const Opened& opened)
    : HeadlessReplay(ReplayRules::of(text), level, text, fast, opened) {}

HeadlessReplay::HeadlessReplay(RuleSet rules, const vantrel::DataSources& level, const std::string& text, bool fast,
                               const Opened& opened)
    : _shared(std::make_shared<foundation::events::EventDispatcher>()),
      _states(std::make_shared<vantrel::state::StateManager>()),
      // The client chooses the header's start boosters; this puts back what was chosen before.
      _chosen(vantrel::domain::M3Repository::getInstance()->selectedStartBoosters),
      _client(std::make_shared<ClientReplayPlayer>()) {
  // A plain pointer: _shared is declared before _client, so it is destroyed after it and the
  // pointer holds for the client's whole life here.
  _client->_ed = _shared.get();
  _client->_stateManager = _states;
  // The callback keeps level and opened by reference, and both are only sure to live until the
  // constructor returns, so the level has to be asked for during play() below.
  _client->openLevel = ClientReplayPlayer::OpenLevel::lambda([this, rules, &level, &opened](
                                                                 const ClientReplayPlayer::LevelRequest& request) {
    game = std::make_unique<HeadlessGame>(rules, level, request.level, request.replaySeed,
                                          [&request](vantrel::FieldBuilderDO& input) {
                                            input.loseStreak = request.replayLoseStreak;
                                            input.indexByBoosters = request.replayIndexByBoosters;
                                            input.reload = request.reload;
                                          });
    _builtHeader = game->recordedText();
    _states->currentState(std::make_shared<vantrel::state::ExtendedLevelState>(request.level, game->injector));
    // A refusal returns before GAME_START is sent; game and the built header stay filled for the
    // caller to look at.
    if (opened && !opened(*game, _builtHeader)) return;
    // The level's start reaches the shell as the game's does.
    vantrel::graphics::M3GameEvent started(vantrel::graphics::M3GameEvent::GAME_START);
    _shared->dispatchEvent(started);
  });
  _client->play(text, fast);
}

bool HeadlessReplay::started() const { return _client->player() != nullptr; }

// The event goes out while the state and the level still exist, and the state, which was given the
// level's injector, is dropped before the game. A caller that moved game out keeps its level,
// since reset() on an empty pointer does nothing.
HeadlessReplay::~HeadlessReplay() {
  foundation::events::Event leaving("request_state");
  _shared->dispatchEvent(leaving);
  _states->currentState(nullptr);
  game.reset();
}

// Dereferences the client's player unchecked, so call it only while started() is true.
vantrel::game::timeline::replay::ReplayPlayer& HeadlessReplay::player() const { return *_client->player(); }

}  // namespace m3
