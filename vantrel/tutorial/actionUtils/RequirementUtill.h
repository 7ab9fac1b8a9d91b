#pragma once
#include <memory>

#include "foundation/geom/Rectangle.h"
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::tutorial::actionUtils {

// "actionShowRequirement": one goal of the goal panel framed (or all of them
// for slot -1), with the arrow and the message on it; no stone may move.
class RequirementUtill : public TutorialLevelActionUtil {
 public:
  // The margin around a goal icon.
  static constexpr int ADD = 3;
  // Goal slots the panel can hold.
  static constexpr int SLOTS = 6;

  RequirementUtill();
  ~RequirementUtill() override;

  void postConstruct() override;
  void execute(const Callback& callback) override;
  void resize() override;

  // --- in slot order ---
  // The frame in the first goal icon's coordinates.
  virtual foundation::geom::Rectangle getRectangle();
  // Centred on the view's origin, ADD larger on every side.
  virtual foundation::geom::Rectangle rectFromView(lumen::display::DisplayObject& view);

  const std::shared_ptr<lumen::display::DisplayObject>& view() const { return _view; }

 private:
  INJECT_DECLARE();
  lumen::display::DisplayObject* iconOf(int index) const;
  int rawSlot() const;

  std::shared_ptr<ui::field::interfaces::IGameFieldUI> _ui;
  std::shared_ptr<lumen::display::DisplayObject> _view;
};

}  // namespace vantrel::tutorial::actionUtils
