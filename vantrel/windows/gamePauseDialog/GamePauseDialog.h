#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "vantrel/windows/base/DialogWindowLumen.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace lumen::events {
class Event;
}
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::state {
class LevelState;
}

namespace vantrel::windows::gamePauseDialog {

// The dialog over a paused level: continue, or quit the level, which the
// server hears of through "level.close" before the level is left.
class GamePauseDialog : public base::DialogWindowLumen {
 public:
  static constexpr const char* TRANSLATION_DOMAIN = "pauseDialog";
  static constexpr const char* TEMPLATE_NAME_UNIVERSAL = "PopupGamePause.json";
  static constexpr const char* ANALYTICS_KEY = "Pause";
  static constexpr const char* LOG_CHANNEL = "GamePauseDialog";

  GamePauseDialog();
  ~GamePauseDialog() override;

  // --- overridden, in slot order ---
  void dispose() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateMobileLandscape() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateMobilePortrait() override;
  // Throws without a pause record: the manager then refuses the window.
  void initialize() override;

  // --- added, in slot order ---
  virtual void onContinueClick(lumen::events::Event* event);
  virtual void onExitClick(lumen::events::Event* event);
  virtual void delayClose();
  virtual void levelCloseCallback(const foundation::Value& reply);
  virtual void onCloseClick(lumen::events::Event* event);

  bool onEscapeButtonClicked() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override;

  bool exitLocked() const { return _lockExitBtn; }
  bool needResume() const { return _needResume; }
  std::int32_t level() const { return _level; }

 protected:
  // For the title: its own layouts (the portrait one may be none).
  GamePauseDialog(const std::string& landscape, const std::string& portrait);
  // Where the title's layouts put the title and the text.
  virtual std::string titlePath() const { return "PopupCanvas.tfTitle"; }
  virtual std::string textPath() const { return "PopupCanvas.tfText"; }
  void listenButtons(bool on);
  foundation::events::IEventDispatcher* eventBus() const;
  std::string area() const;

  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::shared_ptr<state::LevelState> _state;
  std::shared_ptr<game::fuuu::FuuuChecker> _fuuuChecker;
  std::int32_t _level = 0;
  bool _needResume = false;
  bool _lockExitBtn = false;
  std::shared_ptr<ui::constructor::TemplateData> _portrait;

 private:
  bool _listening = false;
  bool _disposed = false;
};

}  // namespace vantrel::windows::gamePauseDialog
