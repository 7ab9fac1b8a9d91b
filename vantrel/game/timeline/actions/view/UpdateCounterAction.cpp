/*
 * Finds the goal for a type, refreshes its panel and, on a boss screen, moves its counter by the
 * count. An unknown goal changes nothing.
 */
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanelBossFight.h"

namespace vantrel::game::timeline::actions::view {

UpdateCounterAction::UpdateCounterAction(std::string type, int count) : _type(std::move(type)), _count(count) {}

UpdateCounterAction::~UpdateCounterAction() = default;

void UpdateCounterAction::execute() {
  if (!factory || !factory->fieldBuilderDO || !factory->gameFieldUI) return;
  FieldBuilderDO::RequirementPtr goal = factory->fieldBuilderDO->getRequirementByType(_type);
  // The subtype is tried only when no goal has this type.
  if (!goal) goal = factory->fieldBuilderDO->getRequirementBySubtype(_type);
  if (!goal) return;
  ui::field::interfaces::IGameFieldUI& ui = *factory->gameFieldUI;
  ui.updateByRequirement(goal);
  ui::field::interfaces::IRequirementsPanelBossFight* boss = ui.bossPanel();
  // A count of 0, the default, means a refresh alone.
  if (!boss || _count == 0) return;
  boss->increaseCounter(goal, _count);
  // Reached only with a boss panel and a count other than 0.
  if (_type == COLUMN) ui.updateCounters();
}

}  // namespace vantrel::game::timeline::actions::view
