#pragma once
#include <memory>
#include <optional>
#include <string>

#include "display/events/EventDispatcher.h"
#include "foundation/Callback.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::ui::hint {

class HintEXView;

// A hint bubble for one display object: shown a moment after a finger lands
// on the object (or the mouse hovers over it in a canvas run), gone when the
// finger moves or lifts, or a moment after the pointer leaves. It ends for
// good when the object leaves the stage.
class HintEX : public lumen::events::EventDispatcher {
 public:
  static constexpr const char* DEFAULT_TYPETEXT = "htmlText";
  static constexpr int DEFAULT_HINT_POSITION = 0;
  // Seconds.
  static constexpr double DEFAULT_SHOW_DELAY = 0.08;
  static constexpr double DEFAULT_DELAY = 0.05;
  // Pixels.
  static constexpr int DEFAULT_MAX_WIDTH = 500;

  // x and y: the point of the object, in its own space, that the arrow
  // points at. typeText and hintPosition are accepted and not used.
  HintEX(const std::shared_ptr<lumen::display::DisplayObject>& object, std::string text, double x = 0, double y = 0,
         std::string typeText = DEFAULT_TYPETEXT, int hintPosition = DEFAULT_HINT_POSITION,
         double showDelay = DEFAULT_SHOW_DELAY, double delay = DEFAULT_DELAY, int maxWidth = DEFAULT_MAX_WIDTH);
  ~HintEX() override;

  virtual void show();
  virtual void hide();
  virtual void destroy();
  virtual const std::string& text() const { return _text; }
  // None is the empty text.
  virtual void text(const std::optional<std::string>& value);
  virtual foundation::geom::Point getObjectCoords(const foundation::geom::Point& point) const;
  virtual void addHint();
  virtual void removeHint();
  virtual void showTimerHandler();
  virtual void autoHideHintHandler(bool hideWithTimeout);
  virtual void hideTimerHandler();
  virtual void showHintHandler();
  virtual void removeParentHandler(lumen::events::Event* event);
  virtual void object_touchHandler(lumen::events::Event* event);
  virtual void hideTimerDelay(foundation::Callback<void()> handler, double delay);
  virtual void hideTimerDelay_delayed();
  virtual void showTimerDelay(foundation::Callback<void()> handler, double delay);
  virtual void showTimerDelay_delayed();
  virtual void killTimers(bool killHideTimer = true, bool killShowTimer = true);

  HintEXView* hintView() const { return _hintView.get(); }
  bool isShown() const { return _isShown; }
  bool showPending() const { return _showTimer; }
  bool hidePending() const { return _hideTimer; }
  // What the constructor was given as its delay; the hint itself times
  // everything by its show delay.
  double delay() const { return _delay; }
  double showDelay() const { return _showDelay; }
  lumen::display::DisplayObject* object() const { return _object.lock().get(); }

 protected:
  void listenObject(bool on);

  std::shared_ptr<HintEXView> _hintView;
  std::string _text;
  foundation::geom::Point _position;
  double _delay;
  int _maxWidth;
  double _showDelay;
  // Not an owner: the hint belongs to the object's screen.
  std::weak_ptr<lumen::display::DisplayObject> _object;
  bool _isShown = false;
  bool _hideTimer = false;
  bool _showTimer = false;
  foundation::Callback<void()> _hideTimerHandler;
  foundation::Callback<void()> _showTimerHandler;
};

}  // namespace vantrel::ui::hint
