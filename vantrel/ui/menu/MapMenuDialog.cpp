/*
 * Runs a tabbed dialog in which one panel is visible at a time. The static tab table ties a tab's
 * name to its button, panel and label, and label setting, drawing and clicks walk that same table.
 * initialize starts listening and picks the opening tab; a press then goes through onTriggered to
 * selectTab, which stores the name in _tab and lets showTab redraw. A rebuilt layout goes through
 * showTab too, so the choice has to live in _tab and not in the elements.
 */
#include "vantrel/ui/menu/MapMenuDialog.h"

#include "display/display/DisplayObject.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::ui::menu {

INJECT_CLASS(MapMenuDialog, "com.tramlo.vantrel.ui.menu.MapMenuDialog",
             "com.tramlo.vantrel.windows.base.DialogWindowLumen", "{}")
    .ctor<>();

namespace {
constexpr const char* CHANNEL = "Dailog";
// The demo lists' rows: place, name, score.
struct Row {
  const char* path;
  const char* place;
  const char* name;
  const char* score;
};
// Scores are finished text, shown as written: "98 400" already carries its space. The paths must
// match the template, since a row whose field isn't found is passed over silently.
constexpr Row ROWS[] = {
    {"PopupCanvas.PanelRating.ListWorld.Row1", "1", "Mira", "98 400"},
    {"PopupCanvas.PanelRating.ListWorld.Row2", "2", "Tomas", "91 250"},
    {"PopupCanvas.PanelRating.ListWorld.Row3", "3", "Ilse", "87 900"},
    {"PopupCanvas.PanelRating.ListFriends.Row1", "1", "Ada", "12 300"},
    {"PopupCanvas.PanelRating.ListFriends.Row2", "2", "Oskar", "9 870"},
};
}  // namespace

const std::vector<MapMenuDialog::Tab>& MapMenuDialog::tabs() {
  // The order matters: selectTab falls back to the front entry, so SETTINGS has to stay first. The
  // list is static, which keeps the pointers handed out by tabOf valid after the call.
  static const std::vector<Tab> list = {
      {SETTINGS, "PopupCanvas.TabSettings", "PopupCanvas.PanelSettings", "mapMenu_tabSettings"},
      {RATING, "PopupCanvas.TabRating", "PopupCanvas.PanelRating", "mapMenu_tabRating"},
      {MAIL, "PopupCanvas.TabMail", "PopupCanvas.PanelMail", "mapMenu_tabMail"},
  };
  return list;
}

const MapMenuDialog::Tab* MapMenuDialog::tabOf(const std::string& name) {
  for (const Tab& tab : tabs())
    if (name == tab.name) return &tab;
  return nullptr;
}

// The members are set before this body runs, so a layout built here already finds _tab at SETTINGS
// and _leaderboard tied to this dialog.
MapMenuDialog::MapMenuDialog() {
  loadTemplate(TEMPLATE);
  build();
}

MapMenuDialog::~MapMenuDialog() { listen(false); }

void MapMenuDialog::listen(bool on) {
  // Makes repeated calls harmless: dispose and the destructor both switch off, and the second one
  // stops here.
  if (on == _listening) return;
  _listening = on;
  const lumen::events::EventListener listener(this, &MapMenuDialog::onTriggered);
  if (on)
    addEventListener(constructor::elements::UIElement::TRIGGERED, listener);
  else
    removeEventListener(constructor::elements::UIElement::TRIGGERED, listener);
}

void MapMenuDialog::initialize() {
  _analyticsKey = "MapMenuDialog";
  listen(true);
  // Missing parameters or parameters of another type give null here, and the dialog then opens on
  // SETTINGS.
  auto* asked = dynamic_cast<windows::dialogManager::dialogWindowParams::MapMenuDialogParams*>(_params.get());
  selectTab(asked ? asked->tab : std::string(SETTINGS), asked ? asked->tabParams : nullptr, false);
}

bool MapMenuDialog::buildOrUpdateUI(const std::shared_ptr<ui::constructor::TemplateData>& data) {
  const bool built = DialogWindowLumen::buildOrUpdateUI(data);
  // A new layout has new elements: the texts and the shown tab again.
  if (built) showTab();
  return built;
}

void MapMenuDialog::texts() {
  auto set = [this](const std::string& path, const char* id) {
    if (auto* field = getTextField(path)) field->text(resources::T::text(id));
  };
  set("PopupCanvas.tfTitle", "mapMenu_title");
  for (const Tab& tab : tabs()) set(std::string(tab.button) + ".tfLabel", tab.label);
  set("PopupCanvas.PanelSettings.tfText", "mapMenu_settingsText");
  set("PopupCanvas.PanelMail.tfText", "mapMenu_mailText");
  set("PopupCanvas.PanelRating.ListWorld.RewardItem.tfName", "mapMenu_ratingReward");
  for (const Row& row : ROWS) {
    // A std::string, so that the field names can be appended with + below.
    const std::string at = row.path;
    if (auto* field = getTextField(at + ".tfPlace")) field->text(row.place);
    if (auto* field = getTextField(at + ".tfName")) field->text(row.name);
    if (auto* field = getTextField(at + ".tfScore")) field->text(row.score);
  }
}

// Sets visibility on the panels of the whole table, not just the old and new one, so it gives the
// right picture from any earlier state, a fresh layout included.
void MapMenuDialog::showTab() {
  texts();
  for (const Tab& tab : tabs()) {
    const bool shown = _tab == tab.name;
    if (auto* panel = getNamedObject(tab.panel)) panel->visible(shown);
    // The shown tab's button stands out.
    if (auto* button = getNamedObject(tab.button)) button->alpha(shown ? 1.f : 0.6f);
  }
  if (_tab == RATING) _leaderboard.update();
}

tutorial::ITutorialLeaderboard* MapMenuDialog::getLeaderboardTab() { return _tab == RATING ? &_leaderboard : nullptr; }

void MapMenuDialog::selectTab(const std::string& name, std::shared_ptr<foundation::Object> /*params*/, bool /*opened*/) {
  const Tab* tab = tabOf(name);
  // The settings panel's "QUESTS" and "MAP" presses arrive here: neither name is in the table, so
  // a warning is logged and SETTINGS is shown.
  if (!tab) {
    Cc::warnch(CHANNEL, "MapMenuDialog has no tab " + name + "; " + SETTINGS + " shown");
    tab = &tabs().front();
  }
  // Stored before showTab, which reads _tab to decide what is visible.
  _tab = tab->name;
  showTab();
}

// One listener on the dialog serves the close button and the tab buttons; the event's target tells
// them apart. Elements are looked up at each press, so no pointer from an older layout is
// compared.
void MapMenuDialog::onTriggered(lumen::events::Event* event) {
  if (closed()) return;
  auto* target = dynamic_cast<lumen::display::DisplayObject*>(event->target());
  if (!target) return;
  if (target == getNamedObject("PopupCanvas.ButtonClose")) {
    close();
    return;
  }
  for (const Tab& tab : tabs())
    if (target == getNamedObject(tab.button)) {
      selectTab(tab.name);
      return;
    }
}

bool MapMenuDialog::onEscapeButtonClicked() {
  close();
  return true;
}

void MapMenuDialog::dispose() {
  listen(false);
  DialogWindowLumen::dispose();
}

}  // namespace vantrel::ui::menu
