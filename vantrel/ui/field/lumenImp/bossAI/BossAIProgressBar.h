/*
 * Keeps two progress numbers, one read through curProgress() and one through progessValue(),
 * beside the parts of the bar's picture and its clip rectangle. Both numbers start at 1 and the
 * mode starts as left to right, so a new bar reads as full. The picture parts are held by shared
 * pointers, and the setters are virtual so that a subclass can change how progress is applied.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Rectangle.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::ui::field::lumenImp::bossAI {

// One side's bar on a level against the computer opponent: the fill image is
// wrapped in a clipping sprite and revealed from the edge its mode names.
class BossAIProgressBar : public constructor::elements::UIElement {
 public:
  INJECT_DECLARE();
  static constexpr const char* MODE_LTR = "left_to_right";
  static constexpr const char* MODE_RTL = "right_to_left";
  static constexpr const char* MODE_TTB = "top_to_bottom";
  static constexpr const char* MODE_BTT = "bottom_to_top";
  static constexpr float PROGRESS_TIME = 0.8f;

  BossAIProgressBar();
  ~BossAIProgressBar() override;

  // Returns _progessViewValue, not _curProgress; the two are separate fields and need not be
  // equal.
  virtual double progessValue() const { return _progessViewValue; }
  virtual void progessValue(double value);
  virtual void setMode(const std::string& mode);
  virtual void setProgress(double progress, bool animate);
  virtual void setProgressInternal(double progress, bool animate);
  // Zero here and in startPos(); a subclass overrides them to give real numbers.
  virtual double maxSize() const { return 0; }
  virtual double startPos() const { return 0; }
  virtual double curProgress() const { return _curProgress; }

  void dispose() override;
  void onTemplateChanged() override;
  void onUIInitialized() override;

  const std::string& mode() const { return _mode; }
  // Lends the sprite without a share in it; null while the pointer is unset.
  lumen::display::Sprite* foreContainer() const { return _progressBarForeContainer.get(); }
  const foundation::geom::Rectangle& clipRectangle() const { return rcClipRect; }

 protected:
  std::shared_ptr<lumen::display::DisplayObject> _progressBarBack;
  std::shared_ptr<lumen::display::DisplayObject> _progressBarForePlayer;
  std::shared_ptr<lumen::display::DisplayObject> _progressBarForeBoss;
  std::shared_ptr<lumen::display::DisplayObject> _progressBarFore;
  std::shared_ptr<lumen::display::Sprite> _progressBarForeContainer;
  std::string _mode = MODE_LTR;
  double _curProgress = 1;
  double _progessViewValue = 1;
  double _fullWidth = 0;
  double _fullHeight = 0;
  foundation::geom::Rectangle rcClipRect{0, 0, 1, 1};
};

}  // namespace vantrel::ui::field::lumenImp::bossAI
