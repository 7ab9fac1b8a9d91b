#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

#include <set>
#include <string>

#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/TutorialActionItem.h"

namespace vantrel::tutorial::steps {

using domain::tutorial::TutorialActionsData;

int TutorialLevelSteps::level() const { return _stepData->level; }

TutorialActionStepsBase::ActionPtr TutorialLevelSteps::getAction(const std::shared_ptr<TutorialActionsData>& data) {
  static const std::set<std::string> types = {
      TutorialActionsData::COMBINATION,          TutorialActionsData::CLICK,
      TutorialActionsData::SWIPE,                TutorialActionsData::ACTION_SHOW_DIALOG,
      TutorialActionsData::BOOSTER_WAND_SELECT,  TutorialActionsData::BOOSTER_WAND_APPLY,
      TutorialActionsData::BOOSTER_SWAP_SELECT,  TutorialActionsData::BOOSTER_SWAP_CLICK,
      TutorialActionsData::BOOSTER_SWAP_APPLY,   TutorialActionsData::BOOSTER_PAW_SELECT,
      TutorialActionsData::BOOSTER_SWORD_SELECT, TutorialActionsData::BOOSTER_SWORD_APPLY,
      TutorialActionsData::BOOSTER_LOLLIPOP_SELECT, TutorialActionsData::BOOSTER_LOLLIPOP_APPLY,
      TutorialActionsData::ACTION_REQUIREMENT,   TutorialActionsData::ACTION_BOSS_REQUIREMENT,
      TutorialActionsData::ACTION_BOSS_PROGRESS};
  if (!data || !data->actionType || !types.count(*data->actionType)) return nullptr;
  return std::make_shared<TutorialActionItem>(data, this, _injector);
}

void TutorialLevelSteps::applyActionCallback() { next(); }

void TutorialLevelSteps::next() {
  if (_actionIndex >= 0)
    execute();
  else
    clean();
}

}  // namespace vantrel::tutorial::steps
