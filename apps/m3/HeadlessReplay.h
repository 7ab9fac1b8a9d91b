#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "apps/m3/HeadlessGame.h"
#include "foundation/Value.h"

namespace foundation::events {
class EventDispatcher;
}
namespace vantrel::state {
class StateManager;
}
namespace vantrel::game::timeline::replay {
class ClientReplayPlayer;
class ReplayPlayer;
}  // namespace vantrel::game::timeline::replay

namespace m3 {

// The start boosters chosen for the games built while it lives, as the
// player chooses them before a level (the repository's choice, which the
// board builder and the recorder read); the choice before comes back after.
class ChosenStartBoosters {
 public:
  explicit ChosenStartBoosters(const foundation::Value& chosen);
  ~ChosenStartBoosters();
  ChosenStartBoosters(const ChosenStartBoosters&) = delete;
  ChosenStartBoosters& operator=(const ChosenStartBoosters&) = delete;

 private:
  foundation::Value _before;
};

// A replay text played back as the game plays one: the client replay
// player reads its header and asks for its level, which opens with the
// recorded seed, lose streak, ease index, reload flag and start boosters;
// its records then play back from the start of play. The caller drives
// the frames until the player's actionStep() reaches its stepCount().
class HeadlessReplay {
 public:
  // Called once the level is built, before its play starts, with the header
  // its recorder wrote (what the pack builds for the text's header). False
  // leaves the replay unstarted.
  using Opened = std::function<bool(HeadlessGame& game, const std::string& builtHeader)>;

  // `level`: the pack's description of the text's level, prepared for play.
  // The level is built under the rules the text names (ReplayRules).
  HeadlessReplay(const vantrel::DataSources& level, const std::string& text, bool fast, const Opened& opened = {});
  // The level built under `rules`, whatever the text names.
  HeadlessReplay(RuleSet rules, const vantrel::DataSources& level, const std::string& text, bool fast,
                 const Opened& opened = {});
  // Leaves the level: the player stops, then the level goes (unless taken).
  ~HeadlessReplay();
  HeadlessReplay(const HeadlessReplay&) = delete;
  HeadlessReplay& operator=(const HeadlessReplay&) = delete;

  // The header the level's recorder wrote as the board was built, marked
  // with the level's rules.
  const std::string& builtHeader() const { return _builtHeader; }
  // Whether the records play (the level opened and `opened` agreed).
  bool started() const;
  vantrel::game::timeline::replay::ReplayPlayer& player() const;

  // The level played; null when the text named none that could be opened.
  std::unique_ptr<HeadlessGame> game;

 private:
  std::shared_ptr<foundation::events::EventDispatcher> _shared;
  std::shared_ptr<vantrel::state::StateManager> _states;
  ChosenStartBoosters _chosen;
  std::shared_ptr<vantrel::game::timeline::replay::ClientReplayPlayer> _client;
  std::string _builtHeader;
};

}  // namespace m3
