/*
 * Builds the stacks of drawing layers that share one display container and keeps the current stack
 * in a static instance. Both ways of making a stack go in the same order: construct, install, then
 * build. The match-3 stack runs the plain build first and then adds its own layers, because its
 * final order reuses the plain ones. Black bars for an imitated mobile screen are created on
 * demand and go on top of whatever is there.
 */
#include "vantrel/app/ApplicationLayers.h"

#include "display/display/Quad.h"
#include "vantrel/domain/SingletonManager.h"

namespace vantrel::app {

std::shared_ptr<ApplicationLayers> ApplicationLayers::_instance;

namespace {

std::shared_ptr<lumen::display::BaseLayer> layer(const char* name) {
  auto made = std::make_shared<lumen::display::BaseLayer>(name);
  made->name(name);
  return made;
}

}  // namespace

ApplicationLayers::ApplicationLayers() { name("ApplicationLayers"); }

// Runs before build, so code reached while the layers are being made already finds this stack as
// the instance. Installing a second stack replaces the first.
void ApplicationLayers::install(const std::shared_ptr<ApplicationLayers>& layers) {
  _instance = layers;
  domain::SingletonManager::getInstance()->addSingleton(layers);
}

std::shared_ptr<ApplicationLayers> ApplicationLayers::create() {
  std::shared_ptr<ApplicationLayers> layers(new ApplicationLayers());
  install(layers);
  layers->build();
  return layers;
}

// The list runs from bottom to top. The click blocker lies above the interface and below both
// dialog layers, so dialogs are drawn over it.
void ApplicationLayers::build() {
  uiLayer = layer("LayerUI");
  clickBlocker = std::make_shared<windows::dialogManager::blocker::BlockerManager>();
  dialogLayer = layer("LayerDialogs");
  stateLoaderLayer = layer("LayerStateLoader");
  dialogLayerTop = layer("LayerDialogsTop");
  hintsLayer = layer("LayerHints");
  for (const lumen::display::DisplayObjectContainer::DisplayObjectPtr& child :
       {lumen::display::DisplayObjectContainer::DisplayObjectPtr(uiLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(clickBlocker),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(dialogLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(stateLoaderLayer),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(dialogLayerTop), lumen::display::DisplayObjectContainer::DisplayObjectPtr(hintsLayer)})
    addChild(child);
}

void ApplicationLayers::destroy() {
  // A stack that has since been replaced leaves the newer instance in place.
  if (_instance.get() == this) _instance.reset();
}

void ApplicationLayers::drawResizedBounds(bool isMobile, int stageWidth, int stageHeight, int nativeWidth,
                                          int nativeHeight) {
  if (!resizedBounds) {
    resizedBounds = layer("resizedBounds");
    addChild(resizedBounds);
  }
  // The old bars go first, so repeated calls do not pile them up and a non-mobile call leaves the
  // layer empty.
  resizedBounds->removeChildren(0, -1, true);
  if (!isMobile) return;
  const float s = scaleX();
  const float t = scaleY();
  // Native sizes are divided by the scale because the bars live in scaled coordinates. With a
  // native width of 1000, a scale of 0.5 and a stage width of 1500, the right bar is 1000 / 0.5 -
  // 1500 = 500 wide and starts at x 1500.
  auto right = std::make_shared<lumen::display::Quad>(static_cast<float>(nativeWidth) / s - stageWidth,
                                                      static_cast<float>(stageHeight), 0x000000);
  right->x(static_cast<float>(stageWidth));
  right->y(0);
  auto bottom = std::make_shared<lumen::display::Quad>(static_cast<float>(nativeWidth) / s,
                                                       static_cast<float>(nativeHeight) / t - stageHeight, 0x000000);
  bottom->x(0);
  bottom->y(static_cast<float>(stageHeight));
  resizedBounds->addChild(right);
  resizedBounds->addChild(bottom);
}

M3ApplicationLayers* M3ApplicationLayers::getInstance() { return getShared().get(); }

std::shared_ptr<M3ApplicationLayers> M3ApplicationLayers::getShared() {
  if (!_instance) {
    std::shared_ptr<M3ApplicationLayers> layers(new M3ApplicationLayers());
    install(layers);
    layers->build();
    layers->buildM3();
  }
  return std::dynamic_pointer_cast<M3ApplicationLayers>(_instance);
}

// Needs build to have run, since the list below includes the layers made there. All six plain
// layers are named again; one left out would stay beneath the board.
void M3ApplicationLayers::buildM3() {
  mapLayer = layer("LayerMap");
  treeLayer = layer("LayerTree");
  accrualEffectsLayer = layer("LayerAccrualEffects");
  fieldLayer = std::make_shared<FieldRoot>();
  tutorialLayer = layer("LayerTutorialView");
  tutorialLayerTop = layer("LayerTutorialViewTop");
  // Adding a child again moves it to the top, which gives the match-3 order.
  for (const lumen::display::DisplayObjectContainer::DisplayObjectPtr& child :
       {lumen::display::DisplayObjectContainer::DisplayObjectPtr(fieldLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(mapLayer),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(treeLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(uiLayer),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(tutorialLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(clickBlocker),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(dialogLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(tutorialLayerTop),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(stateLoaderLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(dialogLayerTop),
        lumen::display::DisplayObjectContainer::DisplayObjectPtr(accrualEffectsLayer), lumen::display::DisplayObjectContainer::DisplayObjectPtr(hintsLayer)})
    addChild(child);
}

}  // namespace vantrel::app
