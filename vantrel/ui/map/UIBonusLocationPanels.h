#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace lumen::text {
class TextField;
}
namespace vantrel::domain {
class LocationData;
}

namespace vantrel::ui::map {

// Stars collected in a location against the stars its bonus location needs,
// with a bar.
class UIBonusLocationStarsPanel : public constructor::UIConstructor {
 public:
  static constexpr const char* TEMPLATE = "BonusStarsBlock.json";
  static constexpr double PROGRESS_BAR_MAX = 328;
  static constexpr double PROGRESS_BAR_MIN = 50;

  explicit UIBonusLocationStarsPanel(std::shared_ptr<domain::LocationData> location);
  ~UIBonusLocationStarsPanel() override;

  void onUIInitialized() override;
  void dispose() override;
  // Stars of the location not shown yet (they are still flying).
  virtual void setNewStars(int newStars, bool animate);
  virtual void updateStars(bool animate);
  virtual void setProgress(double progress, bool animate);

  std::shared_ptr<lumen::text::TextField> _starsCount;
  std::shared_ptr<lumen::display::DisplayObject> _progressBar;

 protected:
  std::shared_ptr<domain::LocationData> _locationData;
  int _newStars = 0;

 private:
  INJECT_DECLARE();
};

// Completed levels of an open bonus location against its levels.
class UIBonusLocationLevelsPanel : public constructor::UIConstructor {
 public:
  static constexpr const char* TEMPLATE = "BonusLevelsBlock.json";

  explicit UIBonusLocationLevelsPanel(std::shared_ptr<domain::LocationData> location);
  ~UIBonusLocationLevelsPanel() override;

  void onUIInitialized() override;

  std::shared_ptr<lumen::text::TextField> _levelsCount;

 protected:
  std::shared_ptr<domain::LocationData> _locationData;

 private:
  INJECT_DECLARE();
};

// Beside a location with a bonus location: the stars block while the bonus
// location is closed, the levels block once it is open.
class UIBonusLocationMapPanel : public lumen::display::Sprite {
 public:
  explicit UIBonusLocationMapPanel(std::shared_ptr<domain::LocationData> location);
  ~UIBonusLocationMapPanel() override;

  void dispose() override;
  virtual void initialize();
  virtual void switchToLevelsPanel(bool animate);
  virtual void switchToStarsPanel(bool animate);
  virtual void switchPanel(std::shared_ptr<lumen::display::DisplayObject> panel, bool animate);
  virtual void switchPanelComplete(std::shared_ptr<lumen::display::DisplayObject> panel);
  // The map is built after a win, before the star flies: the count before it.
  virtual void prepareForStarFromLevelAnimation(int newStars);
  // The star has arrived.
  virtual void finishStarFromLevelAnimation();
  virtual void updatePanelAfterAnimation();

  lumen::display::DisplayObject* panel() const { return _panel.get(); }
  UIBonusLocationStarsPanel* starsPanel() const { return dynamic_cast<UIBonusLocationStarsPanel*>(_panel.get()); }
  UIBonusLocationLevelsPanel* levelsPanel() const { return dynamic_cast<UIBonusLocationLevelsPanel*>(_panel.get()); }

 protected:
  bool bonusLocationOpen() const;

  std::shared_ptr<domain::LocationData> _locationData;
  std::shared_ptr<lumen::display::DisplayObject> _panel;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::ui::map
