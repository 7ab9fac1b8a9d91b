#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Rectangle.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace lumen::text {
class TextField;
}

namespace pollek::grannyRoom {

// A speech bubble of the room: hugs its text, grows upwards from the bottom
// of its template box and sits on the bone slot it is given.
class SpeakBubble : public vantrel::ui::constructor::elements::UIElement {
 public:
  INJECT_DECLARE();
  static constexpr float UPDATE_DELAY = 0.01f;

  SpeakBubble();
  ~SpeakBubble() override;

  void onTemplateChanged() override;
  void onPositionUpdated() override;
  void onUIInitialized() override;
  virtual void show(const std::string& text);
  virtual void hide();
  virtual void setContainer(std::shared_ptr<lumen::display::DisplayObjectContainer> container);
  virtual void updateBounds();
  virtual void updateDelayed();
  virtual void updateContainer();

  bool hided() const { return _hided; }
  lumen::text::TextField* textField() const { return _tfText.get(); }

  std::shared_ptr<lumen::display::Sprite> _hint;
  std::shared_ptr<lumen::display::DisplayObject> _bg;
  std::shared_ptr<lumen::text::TextField> _tfText;

 protected:
  std::weak_ptr<lumen::display::DisplayObjectContainer> _container;
  foundation::geom::Rectangle _tfRect;
  foundation::geom::Rectangle _hRect;
  bool _hided = true;
};

}  // namespace pollek::grannyRoom
