/*
 * Declares a popup that plays board clips beside a line of text, with two parallel sets of bound
 * elements, one suffixed 3 and one suffixed 5. The dialog shares ownership of its elements and
 * clips, while its accessors hand out plain pointers that are only borrowed.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/windows/base/DialogWindowLumen.h"

namespace lumen::display {
// Forward declarations are enough because the header holds these types only through pointers. Code
// that dereferences one of them has to include its full header.
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lumen::display
namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::tutorial {
class HelpObject;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
}

namespace vantrel::windows {

// A short animation of a board mechanic on a small board (3 or 5 cells
// wide), with a line of text; it closes at the end of the animation or on
// the continue button.
class HelpDialog : public base::DialogWindowLumen {
 public:
  INJECT_DECLARE();
  static constexpr const char* TRANSLATION_DOMAIN = "gameStartingHelp";
  static constexpr const char* TEMPLATE = "PopupTutorial.json";
  static constexpr const char* STARTING_HELP_SHOW_TRACKER_EVENT = "AnimPreview";
  static constexpr const char* STARTING_HELP_CLOSE_TRACKER_EVENT = "AnimPreviewCompleted";
  static constexpr int STARTING_HELP_TRACK_LEVELS = 10;
  static constexpr int STARTING_HELP_REPEAT_TIMES = 3;
  static constexpr const char* GFX_LIBRARY = "GFX";
  static constexpr const char* COMMON_LIBRARY = "COMMON";
  static constexpr const char* CONTINUE_BUTTON = "btnOk";

  HelpDialog();
  ~HelpDialog() override;

  void dispose() override;
  // Returns the shared template, so the social landscape layout has no separate one to keep in
  // step.
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateUnversal; }
  void close() override;
  // Needs a HelpDialogParams; another record refuses the window.
  void initialize() override;
  bool onEscapeButtonClicked() override;
  virtual void onPlayComplete();
  virtual void onContinueClick(lumen::events::Event* event);

  const tutorial::HelpObject* helpItem() const { return _helpItem; }
  // Null while the dialog holds no clip. The caller must not delete the pointer, nor keep it after
  // the dialog drops or replaces the clip.
  loader::RigAnimationClip* boardClip() const { return _gfxArmatureObj.get(); }
  loader::RigAnimationClip* commonClip() const { return _commonArmatureObj.get(); }

  // The 3 and 5 groups mirror each other field by field, so a new element for one board width
  // usually needs a twin in the other.
  std::shared_ptr<lumen::display::DisplayObject> _block3;
  std::shared_ptr<lumen::text::TextField> _tfText3;
  std::shared_ptr<ui::constructor::elements::UIButton> _continue3;
  std::shared_ptr<lumen::text::TextField> _continueLabel3;
  std::shared_ptr<lumen::display::DisplayObject> _block5;
  std::shared_ptr<lumen::text::TextField> _tfText5;
  std::shared_ptr<ui::constructor::elements::UIButton> _continue5;
  std::shared_ptr<lumen::text::TextField> _continueLabel5;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _container;

 protected:
  void trackCompleted(const char* type);
  std::shared_ptr<loader::RigAnimationClip> makeClip(const char* library, const std::string& armature,
                                                     const std::string& animation);
  void destroyClips();

  // Not owned: holding this pointer does not keep the object alive, so its owner has to outlast
  // the dialog's use of it. It is null until set.
  const tutorial::HelpObject* _helpItem = nullptr;
  int _level = 0;
  std::shared_ptr<ui::constructor::elements::UIButton> _continueListened;
  std::shared_ptr<loader::RigAnimationClip> _gfxArmatureObj;
  std::shared_ptr<loader::RigAnimationClip> _commonArmatureObj;
};

}  // namespace vantrel::windows
