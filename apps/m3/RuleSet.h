#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vantrel/LevelWiring.h"

namespace pollek::configurations {
class PollekGameConstants;
}

namespace m3 {

// The rules a headless level is built under. `Engine` is what m3 has always
// played: the title's level wiring (pollek::game::PollekLevelWiring) with no
// game constants at all, so the engine's defaults hold. `Title` adds what the
// title's application maps for every level it plays: its game constants
// (pollek::configurations::PollekGameConstants as IGameConstants), whose
// constructor sets the stone kinds' explosion waits and fall delays, and
// which name the lined motion move, the cell effects counted towards goals
// and the boss's test switch.
enum class RuleSet { Engine, Title };

// "the engine's rules" or "the title's rules", for messages.
const char* ruleSetName(RuleSet rules);

// The rule set in a replay text: an optional field after the ten header
// fields the recorder writes, present only for the title's rules. Every
// older text (ten fields) reads as the engine's, and an m3 that does not
// know the field refuses a title's text (its header has one field too many)
// instead of replaying it under the engine's rules.
struct ReplayRules {
  static constexpr const char* TITLE = "title";
  // Its place in the header, from 1.
  static constexpr std::size_t FIELD = 11;
  // What the text's header names; anything but "title" there is no rule set
  // (the header comparison then names the extra field).
  static RuleSet of(std::string_view text);
  // The recorder's text as a game under `rules` records it.
  static std::string marked(const std::string& text, RuleSet rules);
};

// The title's rules for one level: the stone kinds' timings as they were
// are kept and put back when this goes, since the constants write them into
// the engine's kinds for the whole process, and a later game of the engine's
// rules in the same process (a test's) must not play by them.
class TitleRules {
 public:
  TitleRules();
  ~TitleRules();
  TitleRules(const TitleRules&) = delete;
  TitleRules& operator=(const TitleRules&) = delete;

  // The title's level wiring with its constants mapped into the level.
  vantrel::LevelWiring wiring() const;
  const std::shared_ptr<pollek::configurations::PollekGameConstants>& constants() const { return _constants; }

 private:
  struct Timing {
    bool waitForExplosion;
    float unlockFallDelay;
  };
  std::vector<Timing> _before;
  std::shared_ptr<pollek::configurations::PollekGameConstants> _constants;
};

}  // namespace m3
