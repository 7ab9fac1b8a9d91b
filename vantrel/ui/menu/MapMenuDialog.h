#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/tutorial/ITutorialMapMenu.h"
#include "vantrel/ui/menu/MenuLeaderboardTab.h"
#include "vantrel/windows/base/DialogWindowLumen.h"

namespace lumen::events {
class Event;
}

namespace vantrel::ui::menu {

// The dialog the map menu's buttons open ("MAP_MENU_DIALOG"): one panel per
// tab, a tab button each, the close button. It opens on the tab its
// `MapMenuDialogParams` names. Only the leaderboard tab has content yet; the
// others show their caption.
class MapMenuDialog : public windows::base::DialogWindowLumen, public tutorial::ITutorialMapMenu {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE = "mapMenuDialog.json";
  static constexpr const char* SETTINGS = "SETTINGS";
  static constexpr const char* MAIL = "MAIL";

  // One tab: its name as the menu asks for it, its button and panel in the
  // template and the text id of its label.
  struct Tab {
    const char* name;
    const char* button;
    const char* panel;
    const char* label;
  };
  static const std::vector<Tab>& tabs();
  // The tab of that name; none for a name the dialog has no tab for.
  static const Tab* tabOf(const std::string& name);

  MapMenuDialog();
  ~MapMenuDialog() override;

  void initialize() override;
  void dispose() override;
  bool onEscapeButtonClicked() override;
  bool buildOrUpdateUI(const std::shared_ptr<ui::constructor::TemplateData>& data) override;

  tutorial::ITutorialLeaderboard* getLeaderboardTab() override;
  // An unknown name shows the first tab (logged).
  void selectTab(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr,
                 bool opened = false) override;

  const std::string& currentTab() const { return _tab; }
  MenuLeaderboardTab& leaderboardTab() { return _leaderboard; }

 private:
  void listen(bool on);
  void showTab();
  void texts();
  void onTriggered(lumen::events::Event* event);

  std::string _tab = SETTINGS;
  MenuLeaderboardTab _leaderboard{this};
  bool _listening = false;
};

}  // namespace vantrel::ui::menu
