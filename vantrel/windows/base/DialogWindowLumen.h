#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/ui/constructor/UIOrientation.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"

namespace tween {
class RepeatTimeline;
class Tween;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
class DialogWindowParams;
}
namespace vantrel::windows::dialogManager::blocker {
class BlockerLayerBase;
}

namespace vantrel::windows::base {

// The base of every dialog window: a screen built from one template of the
// dialogs' library, opened and closed by the manager with the template's
// "open"/"close"/"idle" layer animations or the title's default, over its
// share of the dimming blocker.
class DialogWindowLumen : public ui::constructor::UIOrientation, public dialogManager::IDialogWindow {
 public:
  INJECT_DECLARE();
  static constexpr const char* OPEN_TWEEN = "open";
  static constexpr const char* CLOSE_TWEEN = "close";
  static constexpr const char* IDLE_TWEEN = "idle";
  static constexpr const char* CANVAS = "PopupCanvas";
  static constexpr const char* DIALOGS_LIB = "lumenLibs/allDialogLumen.zip";
  static constexpr const char* DIALOGS_ATLAS = "DIALOG_ATLAS";

  DialogWindowLumen();
  ~DialogWindowLumen() override;

  // --- IDialogWindow and the window's own steps ---
  void setNode(const dialogManager::DialogQueueNodePtr& node) override;
  virtual void setName(const std::string& name);
  std::string getName() const override;
  std::string getAnalyticsKey() const override;
  void updateVisibility(bool value) override;
  void close() override;
  // Also builds the window: a display object cannot hand itself out while it
  // is being constructed.
  void setDialogManager(dialogManager::DialogManager* manager) override;
  virtual void checkAdditionalData();
  // Fills the window from its parameters; empty here.
  virtual void initialize() {}
  lumen::display::DisplayObject* getDialogContainer() override { return this; }
  std::string getDialogContainerName() const override { return "default"; }
  double getDialogScale() const override { return _scale; }
  void updateAlign() override {}
  virtual void closeTween();
  virtual void openTween();
  virtual void completeTweenOpen();
  virtual void completeTweenClose();
  virtual void destroyBlocker();
  virtual void hideWhileLoadData();
  virtual void showComleteLoadData();
  bool closed() const override { return _closed; }
  bool opened() const override { return _opened; }
  bool onEscapeButtonClicked() override { return false; }
  float playOpenTween() override;
  float playCloseTween() override;
  void playIdleTween() override;
  virtual float playCloseForLayer(const std::string& path);
  virtual float playOpenForLayer(const std::string& path);
  // [target, visible, timeline]
  virtual void completeSingleLayerTween(const std::vector<foundation::Value>& list);
  dialogManager::DialogQueueNodePtr getQueueNode() const override { return queueNode; }
  bool buildFailed() const override;
  void abandon() override;

  void dispose() override;
  bool buildOrUpdateUI(const std::shared_ptr<ui::constructor::TemplateData>& data) override;
  void onPreResize() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateUnversal; }

  // For windows filled without the manager.
  void setup(std::shared_ptr<foundation::Object> params);
  void killOldTimeline();

  // The canvas the default zoom and fade works on: "PopupCanvas", else the window.
  lumen::display::DisplayObject* canvas();
  dialogManager::DialogWindowParams* params() const;
  dialogManager::blocker::BlockerLayerBase* blocker() const { return _clickBlocker.get(); }
  const std::shared_ptr<tween::Tween>& tweenOpenClose() const { return _tweenOpenClose; }
  const std::shared_ptr<tween::RepeatTimeline>& currentTimeLine() const { return _currentTimeLine; }
  std::size_t singleLayerTimeLines() const { return _singleLayerTimeLines.size(); }
  const std::unordered_set<std::string>& closedLayerPaths() const { return _closedLayers; }

  dialogManager::DialogQueueNodePtr queueNode;

 protected:
  // Loads the window's template from the dialogs' library; none (logged)
  // when the library lacks it.
  void loadTemplate(const std::string& file);
  // A template of the dialogs' library; none (logged) when the pack lacks it.
  static std::shared_ptr<ui::constructor::TemplateData> dialogTemplate(const std::string& file);
  // Subclass constructors call it once their template is set: the window is
  // built for the stage as it is before it is filled.
  void build();
  void ensureBuilt();
  float playWholeTemplate(const char* name);
  void idleCall();
  void cancelIdle();
  void onSingleLayerComplete(tween::RepeatTimeline& timeline, const std::shared_ptr<lumen::display::DisplayObject>& target,
                             bool visible);

  dialogManager::DialogManager* _dialogManager = nullptr;
  std::shared_ptr<foundation::Object> _params;
  bool _closed = false;
  bool _opened = false;
  std::string _analyticsKey;
  std::shared_ptr<dialogManager::blocker::BlockerLayerBase> _clickBlocker;
  std::shared_ptr<ui::constructor::TemplateData> _templateUnversal;
  std::shared_ptr<tween::RepeatTimeline> _currentTimeLine;
  std::vector<std::shared_ptr<tween::RepeatTimeline>> _singleLayerTimeLines;
  std::shared_ptr<tween::Tween> _tweenOpenClose;
  bool _buildRefused = false;
  bool _blockerReleased = false;
  bool _buildPending = false;
};

}  // namespace vantrel::windows::base
