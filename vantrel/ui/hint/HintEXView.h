#pragma once
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class Image;
}
namespace vantrel::ui::constructor::elements {
class UITextField;
}

namespace vantrel::ui::hint {

// The bubble of a hint: a nine-slice back, an arrow at the point it explains
// and the text, placed in the application's hints layer above the point
// (below it near the top) with its body kept inside the stage's width.
class HintEXView : public lumen::display::Sprite {
 public:
  static constexpr int ARROW_PIVOT = 10;
  static constexpr int PADDING_X_TEXT = 5;
  static constexpr int PADDING_Y_TEXT = 6;
  static constexpr const char* NAME = "HintEXView";
  static constexpr const char* BACKGROUND_TEXTURE = "HintTemplateBg";
  static constexpr const char* ARROW_TEXTURE = "HintTemplateArrow";
  // The narrowest the text may wrap to.
  static constexpr int MIN_TEXT_WIDTH = 100;
  static constexpr int EDGE_MARGIN = 15;

  explicit HintEXView(int maxWidth);
  ~HintEXView() override;

  // The point is where the arrow points, on the stage; one above the stage
  // is moved down to y = 10 (the given point with it).
  virtual void addToStage(foundation::geom::Point& globalPoint);
  virtual void removeFromStage();
  // None is the empty text.
  virtual void text(const std::optional<std::string>& value);
  virtual void updatePosition();
  virtual std::shared_ptr<lumen::display::DisplayObject> createBackgroundImage();
  virtual std::shared_ptr<lumen::display::DisplayObject> createArrow();
  void dispose() override;

  const std::string& text() const { return _text; }

  // A nine-slice image, or the plain placeholder when the atlas lacks it.
  std::shared_ptr<lumen::display::DisplayObject> imgBack;
  std::shared_ptr<lumen::display::DisplayObject> imgArrow;
  std::shared_ptr<constructor::elements::UITextField> txtMessage;

 protected:
  std::optional<foundation::geom::Point> _globalPoint;
  std::string _text;
  int _maxWidth;
};

}  // namespace vantrel::ui::hint
