/*
 * Ties four template buttons to the booster names wand, paw, move and lollipop, and hands that
 * list to the shared panel code through boosterMap(). The list is built in onUIInitialized just
 * before the base initialisation, which reads it for counts, visibility and click listeners.
 * Selecting a booster runs the base highlight first and then resizes the buttons with short
 * tweens, which dispose stops before the base teardown.
 */
#include "vantrel/booster/BoostersPanel.h"

#include <algorithm>

#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/booster/BoosterData.h"
#include "vantrel/domain/BoostersAvailability.h"
#include "vantrel/domain/M3Repository.h"

namespace vantrel::booster {

// Builds the JSON entry of one button by joining string literals, so both arguments must be
// literals. The field name has to match the one given to .field() below.
#define PANEL_IG(field, path) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":"com.tramlo.vantrel.booster.BoosterButton"})"

INJECT_CLASS(BoostersPanel, "com.tramlo.vantrel.booster.BoostersPanel", "com.tramlo.vantrel.booster.BoostersPanelLumen",
             R"({"vars":[)" PANEL_IG("_fireButton", "BoosterFireButton") "," PANEL_IG("_swordButton", "BoosterSwordButton")
             "," PANEL_IG("_ghostButton", "BoosterGhostButton") "," PANEL_IG("_candyButton", "BoosterCandyButton") "]}")
    .ctor<>()
    .field("_fireButton", &BoostersPanel::_fireButton)
    .field("_swordButton", &BoostersPanel::_swordButton)
    .field("_ghostButton", &BoostersPanel::_ghostButton)
    .field("_candyButton", &BoostersPanel::_candyButton);

#undef PANEL_IG

BoostersPanel::BoostersPanel() = default;

BoostersPanel::~BoostersPanel() = default;

void BoostersPanel::onUIInitialized() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  const domain::BoostersAvailability* availability = repository ? repository->boostersAvailable() : nullptr;
  boosterList.clear();
  for (const auto& [name, button] : {std::pair<const char*, std::shared_ptr<BoosterButton>>{"wand", _fireButton},
                                     {"paw", _swordButton},
                                     {"move", _ghostButton},
                                     {"lollipop", _candyButton}}) {
    // A booster missing from the configuration unlocks at level 0: it is in the game.
    const int required = availability ? availability->getReqLevel(name) : 0;
    // A required level of 9998 still counts as offered, 9999 does not. The entry is added either
    // way, so that the base initialisation can hide the button of a booster that is not offered.
    boosterList.push_back(std::make_shared<BoosterData>(name, button, required < NOT_IN_GAME_LEVEL));
  }
  // Runs last because the base walks boosterList; with the list still empty no button would get
  // its count or click listener.
  BoostersPanelLumen::onUIInitialized();
}

void BoostersPanel::setLockedBoosters(const std::vector<std::string>& lockedBoosters, const std::string&) {
  // Every booster of the game shows; the locked ones are disabled without their content.
  _unlockedBoosters.clear();
  // The next booster to unlock gets no special treatment here, so that argument is ignored. The
  // unlocked names are kept for animateBooster to choose from.
  for (const auto& data : boosterList) {
    const bool locked = std::find(lockedBoosters.begin(), lockedBoosters.end(), data->name()) != lockedBoosters.end();
    setBoosterVisible(data->name(), true);
    setBoosterLocked(data->name(), locked);
    if (!locked) _unlockedBoosters.push_back(data->name());
  }
}

void BoostersPanel::setBoosterSelected(const std::string& boosterName, bool selected) {
  BoostersPanelLumen::setBoosterSelected(boosterName, selected);
  for (const auto& data : boosterList) {
    BoosterButton* button = data->button();
    if (!data->exists() || !button) continue;
    // A running wiggle stops where it stands.
    game::Delayed::killTweensOf(tween::TweenTarget(button));
    // With "paw" selected, paw aims at 1.0 and the other three at 0.8. With selected false every
    // button goes back to 1.0, whatever name was passed.
    const float target = selected && data->name() != boosterName ? SCALE_NOT_SELECTED : 1.0f;
    // The kill above may have left a button part way, say at 0.9; that differs from either target,
    // so a new tween finishes the move.
    if (button->scaleX() == target) continue;
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("scaleX", target).prop("scaleY", target);
    tween::Tween::to(tween::TweenTarget(button), TIME_SCALE, vars);
  }
}

void BoostersPanel::stopTweens() {
  // Goes through the bound fields rather than boosterList, so it also works before the list is
  // built.
  for (BoosterButton* button : {_fireButton.get(), _swordButton.get(), _ghostButton.get(), _candyButton.get()})
    if (button) game::Delayed::killTweensOf(tween::TweenTarget(button));
}

void BoostersPanel::dispose() {
  stopTweens();
  BoostersPanelLumen::dispose();
}

}  // namespace vantrel::booster
