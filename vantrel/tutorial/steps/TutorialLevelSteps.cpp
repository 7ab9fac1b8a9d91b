/*
 * Builds the actions of a level lesson out of small utilities and wraps the base step's flow with
 * analytics, a skip button and a lent booster. getAction picks a builder by the record's action
 * type, the builder names its utilities in order, and itemFactory puts those found in the class
 * registry into one item. The overrides of levelStarted, next, skipTutorial and clean do their own
 * part first and then call the base, because the base may run another action or drop the level
 * state they need. _currentStartedData holds the action not yet reported as done.
 */
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

#include <unordered_map>

#include "inject/Injector.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/analytics/CategoryTutorial.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/TutorialLevelState.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"

namespace vantrel::tutorial::steps {

using domain::tutorial::TutorialActionsData;

namespace {
constexpr const char* UTILS_PACKAGE = "com.tramlo.vantrel.tutorial.actionUtils.";
}

TutorialLevelSteps::TutorialLevelSteps(std::shared_ptr<domain::tutorial::TutorialData> tutorialData)
    : TutorialLevelStepBase(std::move(tutorialData)) {}

TutorialLevelSteps::~TutorialLevelSteps() = default;

// Looks the class up by its full registered name, so the short name must match to the letter,
// including whether it ends in Util or Utill. The result is null for an unknown name or for a
// class that is not a TutorialActionUtil.
TutorialLevelSteps::UtilPtr TutorialLevelSteps::utilByName(const std::string& shortName) {
  auto& registry = inject::reflection::ClassRegistry::instance();
  const auto* type = registry.resolve(UTILS_PACKAGE + shortName);
  // The instance is made with an empty argument list, so a factory that takes two or more
  // arguments is turned down.
  if (!type || !type->hasFactory() || type->factoryArity() > 1) return nullptr;
  return std::dynamic_pointer_cast<actionUtils::TutorialActionUtil>(
      inject::reflection::ClassRegistry::createInstance(type, {}));
}

// Does not call the base, which would add the step to the state proxy. The level is taken again
// from the step data and nothing else is set up.
void TutorialLevelSteps::subscribe() { _level = _stepData->level; }

bool TutorialLevelSteps::processStateEvent(state::StateEvent&, state::StateEventProxy&) { return false; }

void TutorialLevelSteps::prepare() {
  TutorialLevelStepBase::prepare();
  // The start of the level is sent with action id 0, before any action has run.
  analytics::CategoryTutorial::sendEvent(_level, 0, "LevelStart");
}

void TutorialLevelSteps::levelStarted(foundation::events::Event& event) {
  // The skip button and the tutorial flag are set before the base call. If no tutorial begins, the
  // base runs clean, which takes both back; set afterwards, they would stay on in a level without
  // a lesson.
  skipUtils();
  if (_tutorialView) _tutorialView->isTutorial(true);
  TutorialLevelStepBase::levelStarted(event);
}

void TutorialLevelSteps::skipUtils() {
  if (!_stepData->skip || !_tutorialView) return;
  // The view keeps this callback for a later press, so it must not reach a step that has been
  // destroyed.
  std::weak_ptr<bool> alive = _alive;
  _tutorialView->showSkip([this, alive] {
    if (!alive.expired()) skipTutorial();
  });
}

void TutorialLevelSteps::next() {
  // Sent before the base moves on, since the next action may put its own record into
  // _currentStartedData and the wrong action would be reported.
  analyticsSendDoneStep();
  TutorialLevelStepBase::next();
}

void TutorialLevelSteps::analyticsSendDoneStep() {
  if (!_currentStartedData) return;
  // The record is taken out before it is sent, so a second next without a newly started action
  // sends nothing.
  const auto data = std::move(_currentStartedData);
  _currentStartedData.reset();
  // A key "Swap" is reported as "Swap_Done", and a record with no key as just "_Done".
  analytics::CategoryTutorial::sendEvent(_level, data->actionId, data->analyticsKey.value_or(std::string()) + "_Done");
}

void TutorialLevelSteps::skipTutorial() {
  // A skipped action must not count as done, so its record is dropped before the base ends the
  // lesson.
  _currentStartedData.reset();
  TutorialLevelStepBase::skipTutorial();
}

void TutorialLevelSteps::clean() {
  // Needs _levelState, which the base clean at the end sets to null.
  if (_levelState) _levelState->showHero();
  if (_tutorialView) {
    _tutorialView->hideSkip();
    _tutorialView->isTutorial(false);
  }
  if (_boosterController) {
    // Puts the lent booster's button back to 0. This call also hands the same booster to the
    // controller again, so the line that clears testBooster has to come after it. If the player
    // owns some by now, the button is left as it is.
    setTestBooster(_boosterController->testBooster(), 0);
    _boosterController->cancelUseBooster();
    _boosterController->testBooster(std::nullopt);
    _boosterController.reset();
  }
  TutorialLevelStepBase::clean();
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::getAction(const DataPtr& data) {
  using Maker = ActionPtr (TutorialLevelSteps::*)(const DataPtr&);
  // Built once, on the first call. The builders are virtual, so a subclass that overrides one is
  // reached through the same entry. Several types can share a builder: both BOOSTER_WAND_APPLY and
  // BOOSTER_SWAP_APPLY lead to actionApplyBooster.
  static const std::unordered_map<std::string, Maker> makers = {
      {TutorialActionsData::COMBINATION, &TutorialLevelSteps::actionCombination},
      {TutorialActionsData::CLICK, &TutorialLevelSteps::actionClick},
      {TutorialActionsData::ACTION_SHOW_DIALOG, &TutorialLevelSteps::actionShowDialog},
      {TutorialActionsData::ACTION_BOSS_REQUIREMENT, &TutorialLevelSteps::actionBossRequirement},
      {TutorialActionsData::ACTION_BOSS_PROGRESS, &TutorialLevelSteps::actionBossProgress},
      {TutorialActionsData::ACTION_REQUIREMENT, &TutorialLevelSteps::actionShowRequirement},
      {TutorialActionsData::BOOSTER_WAND_APPLY, &TutorialLevelSteps::actionApplyBooster},
      {TutorialActionsData::BOOSTER_SWAP_APPLY, &TutorialLevelSteps::actionApplyBooster},
      {TutorialActionsData::BOOSTER_SWORD_APPLY, &TutorialLevelSteps::actionApplyBooster},
      {TutorialActionsData::BOOSTER_LOLLIPOP_APPLY, &TutorialLevelSteps::actionApplyBooster},
      {TutorialActionsData::BOOSTER_WAND_SELECT, &TutorialLevelSteps::actionBoosterSelect},
      {TutorialActionsData::BOOSTER_SWAP_SELECT, &TutorialLevelSteps::actionBoosterSelect},
      {TutorialActionsData::BOOSTER_PAW_SELECT, &TutorialLevelSteps::actionBoosterSelect},
      {TutorialActionsData::BOOSTER_SWORD_SELECT, &TutorialLevelSteps::actionBoosterSelect},
      {TutorialActionsData::BOOSTER_LOLLIPOP_SELECT, &TutorialLevelSteps::actionBoosterSelect},
      {TutorialActionsData::BOOSTER_SWAP_CLICK, &TutorialLevelSteps::actionBoosterClick},
      {TutorialActionsData::SWIPE, &TutorialLevelSteps::actionSwipe}};
  // A record without a type and a type not in the table both give null, so the caller has to cope
  // with no action.
  if (!data || !data->actionType) return nullptr;
  const auto it = makers.find(*data->actionType);
  return it == makers.end() ? nullptr : (this->*(it->second))(data);
}

namespace {
// The utilities of the names, in order; a name whose class is not linked in is left out.
TutorialLevelSteps::UtilList utilsOf(std::initializer_list<const char*> names) {
  TutorialLevelSteps::UtilList list;
  // If ArrowUtil cannot be made, the six names of actionCombination give five utilities in the
  // same order, and the item is still built.
  for (const char* name : names)
    if (auto util = TutorialLevelSteps::utilByName(name)) list.push_back(std::move(util));
  return list;
}
}  // namespace

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionCombination(const DataPtr& data) {
  return itemFactory(data, utilsOf({"ActionFieldUtill", "ArrowUtil", "DialogUtil", "StepHandUtil",
                                    "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionClick(const DataPtr& data) {
  // The list of actionCombination with the click utility in front, seven in all.
  return itemFactory(data, utilsOf({"ActionClickUtill", "ActionFieldUtill", "ArrowUtil", "DialogUtil", "StepHandUtil",
                                    "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionShowDialog(const DataPtr& data) {
  // Just a message: no field, arrow or step hand utility takes part.
  return itemFactory(data, utilsOf({"DialogUtil", "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionBossRequirement(const DataPtr& data) {
  // The boss requirement, boss progress and requirement actions differ in their first utility
  // alone and have no DialogUtil.
  return itemFactory(data, utilsOf({"BossRequirementUtill", "StepHandUtil", "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionBossProgress(const DataPtr& data) {
  return itemFactory(data, utilsOf({"BossProgressUtill", "StepHandUtil", "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionShowRequirement(const DataPtr& data) {
  return itemFactory(data, utilsOf({"RequirementUtill", "StepHandUtil", "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionApplyBooster(const DataPtr& data) {
  // Like actionCombination, but with ApplyBoosterUtill in the place of the arrow.
  return itemFactory(data, utilsOf({"ActionFieldUtill", "ApplyBoosterUtill", "DialogUtil", "StepHandUtil",
                                    "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionBoosterSelect(const DataPtr& data) {
  // The target is a booster and not a cell, so neither the field utility nor the arrow is in the
  // list.
  return itemFactory(data, utilsOf({"BoosterSelectUtill", "DialogUtil", "StepHandUtil", "AnalyticsSendStartStepUtil",
                                    "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionBoosterClick(const DataPtr& data) {
  // The seven utilities of actionClick with BoosterFieldClickUtill ahead of them.
  return itemFactory(data, utilsOf({"BoosterFieldClickUtill", "ActionClickUtill", "ActionFieldUtill", "ArrowUtil",
                                    "DialogUtil", "StepHandUtil", "AnalyticsSendStartStepUtil", "CommonUtill"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::actionSwipe(const DataPtr& data) {
  // No hand here, and the common utility first.
  return itemFactory(data, utilsOf({"CommonUtill", "ActionFieldUtill", "ShowSwipeUtill", "ArrowUtil", "DialogUtil",
                                    "AnalyticsSendStartStepUtil"}));
}

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::itemFactory(const DataPtr& data, const UtilList& utils) {
  // The item gets a plain pointer to this step, so it must not be used once the step is gone.
  auto item = std::make_shared<TutorialActionItem>(data, this, _injector);
  for (const auto& util : utils) item->addUtil(util);
  return item;
}

void TutorialLevelSteps::pulseView(const std::shared_ptr<lumen::display::DisplayObject>&) {}

foundation::Value TutorialLevelSteps::getFromState(const inject::reflection::ClassInfo* type) {
  // The step's own state manager is preferred, and the tutorial manager's stands in while that one
  // is not set.
  auto* stateManager = _stateManager ? _stateManager : (_tutorialManager ? _tutorialManager->stateManager() : nullptr);
  auto state = stateManager ? stateManager->getState(TutorialLevelState::STATE_NAME) : nullptr;
  auto* levelState = dynamic_cast<TutorialLevelState*>(state.get());
  inject::Injector* injector = levelState ? levelState->injector() : nullptr;
  // The mapping is checked first, so a type the level's injector does not know gives an empty
  // Value, as does a level state that is not there.
  if (!injector || !type || !injector->hasMapping(type)) return foundation::Value();
  return injector->getInstance(type);
}

void TutorialLevelSteps::setTestBooster(const std::optional<std::string>& booster, int count) {
  if (!booster || booster->empty() || !_boosterController) return;
  auto* user = domain::M3Repository::getInstance()->user();
  const auto& owned = user ? user->boosters() : nullptr;
  // A player with 3 of the booster keeps using those and nothing is lent. With 0, or with no user
  // or booster record at all, the code goes on, and a count of 1 makes the button show 1.
  if (owned && owned->getCount(*booster) != 0) return;
  if (auto* panel = _boosterController->boostersUI()) panel->setText(*booster, count);
  // Set even when there is no panel to show the count on.
  _boosterController->testBooster(booster);
}

}  // namespace vantrel::tutorial::steps
