#pragma once
#include <string>

#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::ui::constructor::elements {

// Shows a fraction by stretching one descendant, the bar, from the edge it
// was built at along one of four directions.
class UIProgressBar : public UIElement {
 public:
  INJECT_DECLARE();
  static constexpr const char* MODE_LTR = "left_to_right";
  static constexpr const char* MODE_RTL = "right_to_left";
  static constexpr const char* MODE_TTB = "top_to_bottom";
  static constexpr const char* MODE_BTT = "bottom_to_top";
  static constexpr float ANIMATION_DURATION = 0.8f;

  UIProgressBar();

  // Takes effect at the next setBarName, which measures along the direction.
  virtual void setMode(const std::string& mode) { _mode = mode; }
  virtual void setBarName(const std::string& barName);
  virtual void setProgress(double progress, bool animate);
  virtual void setProgressInternal(double progress, bool animate);
  virtual double maxSize() const { return _maxSize; }
  virtual double startPos() const { return _startPos; }

  double progress() const { return _curProgress; }
  lumen::display::DisplayObject* bar() const { return _bar; }
  const std::string& mode() const { return _mode; }

 protected:
  bool vertical() const { return _mode == MODE_TTB || _mode == MODE_BTT; }

  // A descendant of this element: not owned.
  lumen::display::DisplayObject* _bar = nullptr;
  double _maxSize = 0;
  double _startPos = 0;
  std::string _mode = MODE_LTR;
  double _curProgress = 1;
};

}  // namespace vantrel::ui::constructor::elements
