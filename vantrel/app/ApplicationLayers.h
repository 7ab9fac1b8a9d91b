#pragma once
#include <memory>

#include "display/display/BaseLayer.h"
#include "display/display/DisplayObjectContainer.h"
#include "vantrel/domain/ISingleton.h"
#include "vantrel/windows/dialogManager/blocker/BlockerManager.h"

namespace vantrel::app {

// Stands in for the level state's board container.
class FieldRoot : public lumen::display::Sprite {};

// The one container under the display list's root: named layers in a fixed
// order, drawn bottom to top.
class ApplicationLayers : public lumen::display::DisplayObjectContainer, public domain::ISingleton {
 public:
  // Makes the plain stack (used only when no match-3 stack is built).
  static std::shared_ptr<ApplicationLayers> create();
  static ApplicationLayers* getInstance() { return _instance.get(); }

  void destroy() override;
  // The bars that hide what lies outside an imitated screen.
  virtual void drawResizedBounds(bool isMobile, int stageWidth, int stageHeight, int nativeWidth, int nativeHeight);

  std::shared_ptr<lumen::display::BaseLayer> uiLayer;
  std::shared_ptr<windows::dialogManager::blocker::BlockerManager> clickBlocker;
  std::shared_ptr<lumen::display::BaseLayer> dialogLayer;
  std::shared_ptr<lumen::display::BaseLayer> stateLoaderLayer;
  std::shared_ptr<lumen::display::BaseLayer> dialogLayerTop;
  std::shared_ptr<lumen::display::BaseLayer> hintsLayer;
  std::shared_ptr<lumen::display::BaseLayer> resizedBounds;

 protected:
  ApplicationLayers();
  // Creates the layers and adds them in the plain order.
  void build();
  static void install(const std::shared_ptr<ApplicationLayers>& layers);

  static std::shared_ptr<ApplicationLayers> _instance;
};

class M3ApplicationLayers : public ApplicationLayers {
 public:
  // Creates the match-3 stack when none exists; none when the existing
  // stack is a plain one.
  static M3ApplicationLayers* getInstance();
  static std::shared_ptr<M3ApplicationLayers> getShared();

  std::shared_ptr<lumen::display::BaseLayer> mapLayer;
  std::shared_ptr<lumen::display::BaseLayer> treeLayer;
  std::shared_ptr<lumen::display::BaseLayer> accrualEffectsLayer;
  std::shared_ptr<FieldRoot> fieldLayer;
  std::shared_ptr<lumen::display::BaseLayer> tutorialLayer;
  std::shared_ptr<lumen::display::BaseLayer> tutorialLayerTop;

 private:
  M3ApplicationLayers() = default;
  void buildM3();
};

}  // namespace vantrel::app
