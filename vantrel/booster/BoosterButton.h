#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/layers/IRewardPanel.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::booster {

// The template button of one booster: the icon with its count badge or add
// badge, the selection glow and, while selected, the looping glow clip.
class BoosterButton : public ui::constructor::elements::UIButton, public graphics::layers::IRewardPanel {
 public:
  INJECT_DECLARE();
  static constexpr const char* ANIMATION_NAME = "AnimBoosterGlow";
  static constexpr const char* ANIMATION_LIBRARY = "COMMON";

  BoosterButton();
  ~BoosterButton() override;

  virtual void postConstruct();
  virtual void setText(const std::string& boosterName, int count);
  virtual void setLocked(bool locked);
  virtual void setVisible(bool visible);
  virtual void updateAddButton();
  virtual void disableButtons() {}
  virtual void addHints() {}
  virtual void setSelected(bool value);
  // The icon rewards fly to: the content's first child named like
  // "BoosterIcon…", else the content itself.
  lumen::display::DisplayObject* getTargetIcon() override;

  // Buttons built by a screen are not injected: the first build sets them up.
  void onUIInitialized() override;
  void dispose() override;

  bool shownFlag() const { return _visible; }
  int count() const { return _count; }
  const std::string& boosterName() const { return _boosterName; }
  loader::RigAnimationClip* animation() const { return _animation.get(); }

  // Bound from the button's template.
  std::shared_ptr<lumen::display::DisplayObject> boosterCount;
  std::shared_ptr<lumen::text::TextField> tfCount;
  std::shared_ptr<lumen::display::DisplayObjectContainer> content;
  std::shared_ptr<lumen::display::DisplayObject> addButton;
  std::shared_ptr<lumen::display::DisplayObject> glow;
  std::shared_ptr<lumen::display::DisplayObjectContainer> animGlow;

 protected:
  virtual void removeAnimation();

  bool _visible = true;
  int _count = 0;
  std::string _boosterName;
  std::shared_ptr<loader::RigAnimationClip> _animation;
  bool _constructed = false;
};

}  // namespace vantrel::booster
