#pragma once
#include <memory>

#include "vantrel/ui/menu/UILeaderboardButton.h"

namespace lumen::events {
class Event;
}
namespace vantrel::ui::constructor::elements {
class UIElement;
class UITextField;
}  // namespace vantrel::ui::constructor::elements

namespace vantrel::ui::menu {

// The leaderboard button with a caption; a press opens the leaderboard
// dialog itself.
class UILeaderboardLabelButton : public UILeaderboardButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* DIALOG = "LEADERBOARD_DIALOG";

  UILeaderboardLabelButton();
  ~UILeaderboardLabelButton() override;

  virtual void onClick(lumen::events::Event* event = nullptr);

  void onLangChanged() override;
  void onUIInitialized() override;
  void dispose() override;

  // Bound from the template.
  std::shared_ptr<constructor::elements::UITextField> _tfTitle;
  // The normal-state look, for the tutorials to point at.
  std::shared_ptr<constructor::elements::UIElement> upForTutorial;

 private:
  void listenClick(bool on);
  bool _listening = false;
};

}  // namespace vantrel::ui::menu
