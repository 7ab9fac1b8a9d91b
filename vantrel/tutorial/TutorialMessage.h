#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/tutorial/ITutorialMessage.h"
#include "vantrel/ui/constructor/UIOrientation.h"

namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::game {
class Direction;
}
namespace vantrel::ui::constructor {
class TemplateData;
}

namespace vantrel::tutorial {

// The speech bubble: text, character icon and an optional OK button, placed
// beside a display object, a board cell or a screen point, and closed by OK,
// a tap on the dimmed screen or its timeout.
class TutorialMessage : public ui::constructor::UIOrientation, public ITutorialMessage {
 public:
  INJECT_DECLARE();
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* TEMPLATE_LANDSCAPE = "TutorialMessage_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "TutorialMessage_portrait.json";
  static constexpr const char* TRANSLATION_DOMAIN = "tutorialMessage";
  static constexpr const char* BTN_OK = "btnOk";

  TutorialMessage();
  ~TutorialMessage() override;

  void updateScreenSize() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateMobileLandscape() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateMobilePortrait() override;

  void viewBlocker(TutorialViewBlocker* blocker) override;
  virtual void createIfNeed();
  void show(const std::string& text, std::shared_ptr<domain::tutorial::TutorialActionDialogData> data,
            std::shared_ptr<lumen::display::DisplayObject> target, Callback onClick,
            graphics::layers::CellsLayer* grid) override;
  void updateTarget(std::shared_ptr<lumen::display::DisplayObject> target) override { _target = std::move(target); }
  void hide() override;
  virtual void updateIcons();
  void updatePosition() override;
  virtual void updateIconFlip();
  // Placement around the anchor; the title's bubble fills it in.
  virtual void direction(const game::Direction* /*direction*/) {}
  virtual void btnOkClickHandler();
  virtual void position(float x, float y);
  bool showed() const override { return _showed; }
  virtual void setAutoCloseTimeout();
  virtual void killAutoCloseTimer();
  virtual void onCloseTimerTriggered();
  virtual bool isLastTimeTimeOut() const { return _isLastTimeTimeOut; }
  virtual void viewBlocker_touchHandler(lumen::events::Event* event);
  virtual float getDataScale() const;
  // Centres the text in its background; the title's bubble fills it in.
  virtual void updateTextPosition() {}
  void onLangChanged() override;

  const std::shared_ptr<domain::tutorial::TutorialActionDialogData>& data() const { return _data; }
  bool buttonVisible() const { return _buttonVisible; }
  const std::string& text() const { return _text; }

 protected:
  // True while the landscape template is the current one (or none is built).
  bool landscapeCurrent();
  void findElements();
  void onTriggered(lumen::events::Event* event);

  // The template's elements, found by path once it is built; none without it.
  lumen::display::DisplayObject* _button = nullptr;
  lumen::display::DisplayObject* _icon = nullptr;
  lumen::display::DisplayObject* _iconDefault = nullptr;
  lumen::display::DisplayObject* _iconHappy = nullptr;
  lumen::display::DisplayObject* _messageBlock = nullptr;
  lumen::text::TextField* _btnText = nullptr;
  lumen::text::TextField* _messageText = nullptr;

  std::shared_ptr<domain::tutorial::TutorialActionDialogData> _data;
  std::shared_ptr<lumen::display::DisplayObject> _target;
  graphics::layers::CellsLayer* _grid = nullptr;
  Callback _onClick;
  TutorialViewBlocker* _viewBlocker = nullptr;
  bool _showed = false;
  bool _isMobile = false;
  bool _isLastTimeTimeOut = false;
  bool _built = false;
  bool _buttonVisible = false;
  bool _listening = false;
  std::string _text;
  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<ui::constructor::TemplateData> _templatePortrait;
  std::vector<lumen::display::DisplayObject*> _icons;
  domain::M3Repository* _repository = nullptr;
};

}  // namespace vantrel::tutorial
