#pragma once
#include <memory>
#include <vector>

#include "vantrel/windows/base/DialogWindowClickAreaClose.h"

namespace lumen::display {
class DisplayObjectContainer;
class Image;
}  // namespace lumen::display
namespace lumen::text {
class TextField;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::windows::dialogItems {
class RequirementItemWithBack;
}

namespace vantrel::windows {

// The level's goals at its start: one counted icon per goal (or the boss
// alone on a boss fight); closes by itself after a moment or on a touch.
class GameGoalDialog : public base::DialogWindowClickAreaClose {
 public:
  INJECT_DECLARE();
  static constexpr const char* TRANSLATION_DOMAIN = "gameGoalDialog";
  static constexpr const char* DESCRIPTION_DOMAIN = "gameStartDialog";
  static constexpr const char* TEMPLATE = "gameGoalDialog.json";
  static constexpr float DELAY_CLOSE_GAME_GOAL_DIALOG = 2.5f;
  static constexpr float ITEMS_GAP = 10;

  GameGoalDialog();
  ~GameGoalDialog() override;

  void onUIInitialized() override {}
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateUnversal; }
  void close() override;
  // Needs a GameGoalWindowParams; another record refuses the window.
  void initialize() override;
  virtual void addIconToContainer();

  const std::vector<std::shared_ptr<dialogItems::RequirementItemWithBack>>& goalItems() const { return _items; }

  std::shared_ptr<lumen::text::TextField> _tfTitle;
  std::shared_ptr<lumen::text::TextField> _tfDescription;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerGoalsItems;
  std::shared_ptr<lumen::display::Image> _bossIcon;

 protected:
  struct Deferred {};
  explicit GameGoalDialog(Deferred) {}
  void setUp();
  void cancelScheduledClose();

  std::function<void()> _closeCallback;
  std::vector<std::shared_ptr<game::requirements::LevelRequirement>> _requirements;
  std::vector<std::shared_ptr<dialogItems::RequirementItemWithBack>> _items;
};

}  // namespace vantrel::windows
