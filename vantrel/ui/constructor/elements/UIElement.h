#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class Event;
class EventDispatcher;
}  // namespace foundation::events
namespace lumen::events {
class Event;
class TouchEvent;
}  // namespace lumen::events
namespace lumen::text {
class TextField;
}
namespace vantrel::ui::constructor {
class TemplateLayer;
}

namespace vantrel::ui::constructor::elements {

class UIButton;

// The base of every template-built piece of the interface: a container with
// touch states ("up", "down", "over", "disabled"), the bubbling "triggered"
// event with the "click" sound, lookup by dotted path and the hooks the
// constructor calls.
class UIElement : public lumen::display::Sprite {
 public:
  INJECT_DECLARE();
  static constexpr const char* STATE_UP = "up";
  static constexpr const char* STATE_DOWN = "down";
  static constexpr const char* STATE_OVER = "over";
  static constexpr const char* STATE_DISABLED = "disabled";
  static constexpr const char* TRIGGERED = "triggered";
  static constexpr const char* CLICK_SOUND = "click";
  static constexpr float MAX_DRAG_DIST = 50;
  static constexpr float INFLATED_HIT = 24;

  UIElement();
  ~UIElement() override;

  void dispose() override;
  lumen::display::DisplayObject* hitTest(const foundation::geom::Point& localPoint, bool forTouch = false) override;
  virtual void onLangChanged() {}
  virtual void onTemplateChanged() {}
  virtual void onPositionUpdated() {}
  virtual void onUIInitialized() {}
  virtual void onDesrtoying() {}
  virtual lumen::text::TextField* getTextField(const std::string& path);
  virtual lumen::display::DisplayObjectContainer* getContainer(const std::string& path);
  virtual UIButton* getButton(const std::string& path);
  // Null as soon as a step is missing or a step before the last is no container.
  virtual lumen::display::DisplayObject* getElement(const std::string& path);
  virtual const std::string& state() const { return mState; }
  virtual void state(const std::string& value);
  virtual bool enabled() const { return mEnabled; }
  virtual void enabled(bool value);
  virtual bool stopImidiate() const { return mStopImidiate; }
  virtual void stopImidiate(bool value) { mStopImidiate = value; }
  virtual void initTouch(bool clickOnTouchBegin);
  virtual void deactivateTouch();
  virtual void onTouch(lumen::events::Event* event);
  virtual void onClicked(lumen::events::TouchEvent* event);
  virtual void triggered();
  virtual float getLongTapDurationSeconds() const;
  virtual void refreshState() {}

  void onLangChangedEvent(foundation::events::Event& event);
  bool destroyed() const { return _destroyed; }

  std::shared_ptr<TemplateLayer> templateLayer;

 protected:
  bool _destroyed = false;
  float _timeTapBegan = 0;
  bool mStopImidiate = false;
  bool mEnabled = true;
  bool mClickOnTouchBegin = false;
  std::string mState = STATE_UP;
  foundation::geom::Rectangle mTriggerBounds;

 private:
  // Not an owner: the application's dispatcher outlives every screen; kept
  // as weak so a torn-down application leaves nothing dangling.
  std::weak_ptr<foundation::events::EventDispatcher> _eventDispatcher;
  bool _touchListening = false;
};

}  // namespace vantrel::ui::constructor::elements
