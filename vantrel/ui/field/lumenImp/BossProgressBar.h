#pragma once
#include <memory>

#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace lumen::text {
class TextField;
}
namespace vantrel::game {
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game

namespace vantrel::ui::field::lumenImp {

// How much of the boss is left on a boss level: a bar sized between its
// least and its full size, and the share still open followed by "%".
class BossProgressBar : public constructor::elements::UIElement, public interfaces::IRequirementsPanelItem {
 public:
  INJECT_DECLARE();
  static constexpr double MIN_PROGRESSBAR_WIDTH = 35;
  static constexpr double MAX_PROGRESSBAR_WIDTH = 267;
  static constexpr double MIN_PROGRESSBAR_HEIGHT = 35;
  static constexpr double MAX_PROGRESSBAR_HEIGHT = 250;
  static constexpr float BAR_TIME = 0.3f;

  BossProgressBar();
  ~BossProgressBar() override;

  // Takes the first "boss_fight" goal; keeps the one it had when there is none.
  virtual void setRequirements(const interfaces::RequirementList& requirements);
  virtual void updateCounters();
  virtual void updateBar(bool animate);
  virtual void checkProgressbarVisible();
  virtual void updateText();
  // The share of the goal still open, 100 down to 0.
  virtual int get_percents(int count, int need) const;

  std::shared_ptr<game::requirements::LevelRequirement> requirement() const override { return _requirement; }
  lumen::display::DisplayObjectContainer* iconContainer() const override { return nullptr; }
  int count() const override { return _curCount; }
  int count(int value) override;
  int getNeed() const override { return _needCount; }

  void dispose() override;
  void onUIInitialized() override;

  int percents() const { return _curPercents; }
  lumen::display::DisplayObject* bar() const { return _progressBar.get(); }

 protected:
  game::LevelCounter* _counter = nullptr;
  game::LevelCompleteController* _lcController = nullptr;
  std::shared_ptr<lumen::text::TextField> _tfCount;
  std::shared_ptr<lumen::display::DisplayObject> _progressBar;
  std::shared_ptr<lumen::display::DisplayObject> _progressBg;
  std::shared_ptr<game::requirements::LevelRequirement> _requirement;
  int _curCount = 0;
  int _curPercents = 0;
  int _needCount = 0;
};

}  // namespace vantrel::ui::field::lumenImp
