/*
 * Builds the names of interface events from a prefix and a button, and sends them through
 * Analytics::trackDesign. Screen presses take the prefix from the current state, dialog events
 * from the current dialog's key; both come from replaceable source functions.
 */
#include "vantrel/analytics/CategoryInterface.h"

#include <utility>

#include "vantrel/analytics/Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"

namespace vantrel::analytics {

CategoryInterface::KeySource& CategoryInterface::keySource() {
  static KeySource source;
  return source;
}

void CategoryInterface::setKeySource(KeySource source) { keySource() = std::move(source); }

CategoryInterface::StateSource& CategoryInterface::stateSource() {
  static StateSource source;
  return source;
}

void CategoryInterface::setStateSource(StateSource source) { stateSource() = std::move(source); }

std::string CategoryInterface::statePrefix(const std::string& stateName) {
  if (stateName == state::M3StatesList::MAP_STATE) return "Interface:Map:";
  if (stateName == state::M3StatesList::LEVEL_STATE) return "Interface:WhilePlaying:";
  if (stateName == "tree_state") return "Interface:Tree:";
  return "Interface:UNKNOWN_STATE:";
}

void CategoryInterface::buttonClickState(const std::string& button, const std::optional<std::string>& area,
                                         double value) {
  std::string name;
  // An installed source wins outright: if it returns an empty name, the state manager is not
  // asked. With no source, a missing repository, manager or current state leaves the name empty,
  // and the event goes out under "Interface:UNKNOWN_STATE:".
  if (const StateSource& source = stateSource()) {
    name = source();
  } else if (auto* repository = app::Repository::getInstance()) {
    if (auto* manager = repository->stateManager())
      if (const auto& current = manager->currentState()) name = current->stateName();
  }
  Analytics::trackDesign(statePrefix(name) + button, value, area.value_or(std::string()));
}

std::string CategoryInterface::prefix() {
  const KeySource& source = keySource();
  // The space after the first colon sets dialog events apart from screen ones: key "shop" and
  // button "close" give "Interface: shop:close".
  return "Interface: " + (source ? source() : std::string()) + ":";
}

void CategoryInterface::buttonClickDialog(const std::string& button, const std::string& area) {
  Analytics::trackDesign(prefix() + button, 1, area);
}

void CategoryInterface::buttonGenerateDialog(const std::string& button, const std::optional<std::string>& area,
                                             std::optional<double> value) {
  // Only a missing value becomes 1; an explicit 0 is sent as 0.
  Analytics::trackDesign(prefix() + button, value.value_or(1), area.value_or(std::string()));
}

}  // namespace vantrel::analytics
