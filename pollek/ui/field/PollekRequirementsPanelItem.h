#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace lumen::display {
class Image;
}
namespace tween {
class RepeatTween;
}

namespace pollek::ui::field {

// One goal of the level info panel: its icon, the count still to go (or,
// for a spreading goal, what is left) and the done mark once it is reached.
class PollekRequirementsPanelItem : public vantrel::ui::constructor::UIConstructor,
                                    public vantrel::ui::field::interfaces::IRequirementsPanelItem {
 public:
  INJECT_DECLARE();
  using Requirement = vantrel::game::requirements::LevelRequirement;
  static constexpr const char* TEMPLATE_NAME = "goalElement.json";
  static constexpr const char* ICON_NOT_FOUND = "Requirement icon not found name = ";

  // Builds itself from its template at once; a template or atlas that cannot
  // be had leaves an empty item, logged.
  PollekRequirementsPanelItem(std::shared_ptr<Requirement> requirement, bool isInvisibleCounter = false);
  ~PollekRequirementsPanelItem() override;

  void dispose() override;
  void onUIInitialized() override;
  std::shared_ptr<Requirement> requirement() const override { return _requirement; }
  lumen::display::DisplayObjectContainer* iconContainer() const override { return _iconContainer.get(); }
  int count() const override { return _curCount; }
  // Ignored once done; a counting-up goal is capped at its count. Answers
  // the shown count.
  int count(int value) override;
  int getNeed() const override { return _needCount; }
  virtual void updateView();
  virtual void showAnimation();
  virtual void showCheckAnimation();
  virtual void updateText();
  virtual void updateIcon();
  virtual std::string templateName() const { return TEMPLATE_NAME; }

  bool completed() const { return _coompleted; }
  lumen::display::Image* icon() const { return _icon.get(); }

  std::shared_ptr<lumen::text::TextField> _tfCount;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _iconContainer;
  std::shared_ptr<lumen::display::DisplayObject> _checkContainer;
  std::shared_ptr<lumen::display::DisplayObject> _countContainer;

 protected:
  std::shared_ptr<Requirement> _requirement;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _template;
  int _curCount = 0;
  int _needCount = 0;
  bool _coompleted = false;
  std::shared_ptr<lumen::display::Image> _icon;
  std::shared_ptr<tween::RepeatTween> _iconTween;
  // The icon the pulse runs on, compared only.
  const lumen::display::Image* _iconTweenOf = nullptr;
  bool _isInvisibleCounter = false;
};

}  // namespace pollek::ui::field
