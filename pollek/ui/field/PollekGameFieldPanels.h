#pragma once
// The classes the title's board screen builds its panel elements as, and
// the calls it makes on panels that no panel interface carries. A title that
// builds a panel as another class names it here.
#include <memory>

#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace lumen::display {
class DisplayObject;
}

// Goals, moves and score in one panel ("LevelProgress").
#define POLLEK_LEVEL_INFO_PANEL_CLASS "com.tramlo.pollek.ui.field.PollekLevelInfoPanelLumen"
// The opponent's goals, its balcony and the combo points ("FightProgress").
#define POLLEK_BOSS_AI_PANEL_CLASS "com.tramlo.vantrel.ui.field.lumenImp.bossAI.BossAIPanelLumen"
// The booster buttons ("BoostersBlock").
#define POLLEK_BOOSTERS_PANEL_CLASS "com.tramlo.vantrel.booster.BoostersPanel"
// The hero beside the board ("CharacterContainer").
#define POLLEK_HERO_CONTAINER_CLASS "com.tramlo.pollek.ui.field.PollekHeroContainer"
// The boss's health bar ("BossProgressBar").
#define POLLEK_BOSS_PROGRESS_BAR_CLASS "com.tramlo.vantrel.ui.field.lumenImp.BossProgressBar"
#define POLLEK_SETTINGS_BUTTON_CLASS "com.tramlo.pollek.ui.field.SettingsButton"
#define POLLEK_TUTORIAL_SKIP_CLASS "com.tramlo.pollek.ui.field.TutorialSkipBtn"

namespace pollek::ui::field::panels {

// The boss progress bar's own calls; each does nothing on an element that
// is no boss progress bar.
void bossProgressSetRequirements(lumen::display::DisplayObject* bar,
                                 const vantrel::ui::field::interfaces::RequirementList& requirements);
void bossProgressUpdateCounters(lumen::display::DisplayObject* bar);
void bossProgressUpdateBar(lumen::display::DisplayObject* bar, bool animate);

}  // namespace pollek::ui::field::panels
