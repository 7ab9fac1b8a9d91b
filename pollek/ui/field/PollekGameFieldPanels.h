#pragma once
// The classes the title's board screen builds its panel elements as, and
// the calls it makes on panels that no panel interface carries. Panels whose
// class is not written yet are built as plain sprites, which answer no panel
// interface, so their getters answer none (or the stand-by object). Binding
// a panel class: name it here and fill its calls below.
#include <memory>

#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace lumen::display {
class DisplayObject;
}

// Goals, moves and score in one panel ("LevelProgress").
#define POLLEK_LEVEL_INFO_PANEL_CLASS "lumen.display.Sprite"
// The opponent's goals, its balcony and the combo points ("FightProgress").
#define POLLEK_BOSS_AI_PANEL_CLASS "lumen.display.Sprite"
// The booster buttons ("BoostersBlock").
#define POLLEK_BOOSTERS_PANEL_CLASS "lumen.display.Sprite"
// The hero beside the board ("CharacterContainer").
#define POLLEK_HERO_CONTAINER_CLASS "lumen.display.Sprite"
// The boss's health bar ("BossProgressBar").
#define POLLEK_BOSS_PROGRESS_BAR_CLASS "lumen.display.Sprite"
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
