/*
 * Ties a game's rule set to its replay text and to its level. One part reads and writes the
 * optional last header field, and the other holds the title's constants for a level and restores
 * the process-wide stone timings that making them changes.
 */
#include "apps/m3/RuleSet.h"

#include <algorithm>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/game/PollekLevelWiring.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/StoneType.h"

namespace m3 {

const char* ruleSetName(RuleSet rules) { return rules == RuleSet::Title ? "the title's rules" : "the engine's rules"; }

// With FIELD at 11 the loop strips ten fields, and a header that runs out of commas first is the
// engine's. The rest is compared whole, so "title,x" does not count as the title's.
RuleSet ReplayRules::of(std::string_view text) {
  std::string_view header = text.substr(0, text.find(';'));
  for (std::size_t n = 1; n < FIELD; ++n) {
    const std::size_t comma = header.find(',');
    if (comma == std::string_view::npos) return RuleSet::Engine;
    header.remove_prefix(comma + 1);
  }
  return header == TITLE ? RuleSet::Title : RuleSet::Engine;
}

std::string ReplayRules::marked(const std::string& text, RuleSet rules) {
  if (rules != RuleSet::Title || text.empty()) return text;
  std::string out = text;
  // "a,b;rest" becomes "a,b,title;rest"; without a semicolon the field goes at the end. Nothing
  // checks for an existing mark, so mark a text once.
  out.insert(std::min(out.find(';'), out.size()), std::string(",") + TITLE);
  return out;
}

// The timings must be read before the constants are made, because that constructor overwrites
// them.
TitleRules::TitleRules() {
  const auto& kinds = vantrel::game::StoneType::values();
  _before.reserve(kinds.size());
  for (const vantrel::game::StoneType* kind : kinds) _before.push_back({kind->waitForExplosion, kind->unlockFallDelay});
  _constants = std::make_shared<pollek::configurations::PollekGameConstants>();
}

TitleRules::~TitleRules() {
  const auto& kinds = vantrel::game::StoneType::values();
  for (std::size_t i = 0; i < kinds.size() && i < _before.size(); ++i) {
    kinds[i]->waitForExplosion = _before[i].waitForExplosion;
    kinds[i]->unlockFallDelay = _before[i].unlockFallDelay;
  }
}

vantrel::LevelWiring TitleRules::wiring() const {
  pollek::game::PollekLevelWiring wiring;
  // As the title's application answers every level's request for its
  // constants: one object, made before the level.
  auto constants = std::static_pointer_cast<foundation::Object>(_constants);
  // The title's own callback is captured before more is replaced, and runs first. The shared
  // pointer is captured too, so the constants live as long as the wiring does.
  wiring.more = [title = wiring.more, constants](inject::Injector& level) {
    if (title) title(level);
    level.map<vantrel::configurations::IGameConstants>().toValue(foundation::Value(constants));
  };
  return wiring;
}

}  // namespace m3
