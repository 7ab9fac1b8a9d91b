#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "vantrel/ui/constructor/TemplateDifferense.h"
#include "vantrel/ui/constructor/TemplateLayer.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace lumen::textures {
class LumenTexture;
}
namespace tween {
class TweenTimeline;
}
namespace vantrel::ui {
class AtlasArray;
}

namespace vantrel::ui::constructor {

class TemplateData;
class UIConstructorInjector;

// Builds a display tree from a template and keeps it in step when the
// screen switches to another variant: what both templates name survives
// the switch with its bound fields, listeners and state; nameless layers
// are built again every time.
class UIConstructor : public elements::UIElement {
 public:
  INJECT_DECLARE();
  using DisplayObjectPtr = std::shared_ptr<lumen::display::DisplayObject>;

  UIConstructor();
  ~UIConstructor() override;

  void dispose() override;
  // Throws when the library is not loaded.
  virtual void setAtlases(const std::string& assetLibName);
  virtual void setAtlasesArr(std::shared_ptr<AtlasArray> atlases);
  virtual int canvasWidth() const { return _stageWidth; }
  virtual int canvasHeight() const { return _stageHeight; }
  virtual void uiScale(double value);
  virtual double uiScale() const { return _scale; }
  virtual void autoCreateAnimations(bool value) { _autoCreateAnimations = value; }
  virtual bool autoCreateAnimations() const { return _autoCreateAnimations; }
  virtual void updateScreenSize();
  virtual TemplateLayer* getLayerTemplate(const std::string& path) const;
  // Builds or switches to the template. A template that does not parse or
  // build refuses the screen: logged on "UI", the screen left empty, false.
  virtual bool buildOrUpdateUI(const std::shared_ptr<TemplateData>& data);
  virtual void callCallCallbacks();
  virtual void updateInjections();
  virtual void updatePositions();
  virtual TemplateLayer* getLayer(const std::string& path, const TemplateLayerList* layers) const;
  virtual void removeDifferentLayers();
  // Empties the tree and the bindings and forgets the current template, so
  // the next build starts afresh.
  virtual void clean();
  virtual void buildLayers(const TemplateLayerList* layers, lumen::display::DisplayObjectContainer& parent);
  virtual DisplayObjectPtr createOrUpdateLayer(const TemplateLayer& layer, DisplayObjectPtr existing);
  virtual void updateLayerPositions(const TemplateLayer& layer, lumen::display::DisplayObject& object);
  virtual DisplayObjectPtr processCheckbox(const TemplateLayer& layer, DisplayObjectPtr existing);
  virtual DisplayObjectPtr processButton(const TemplateLayer& layer, DisplayObjectPtr existing);
  virtual DisplayObjectPtr processSprite(const TemplateLayer& layer, DisplayObjectPtr existing);
  // The existing object of the layer, else its custom class, else a new Made;
  // scaled as the layer says and filled with its children.
  template <class Kind, class Made>
  DisplayObjectPtr processContainer(const TemplateLayer& layer, DisplayObjectPtr existing);
  virtual DisplayObjectPtr processImage(const TemplateLayer& layer, DisplayObjectPtr existing);
  virtual std::shared_ptr<lumen::textures::LumenTexture> getExtraTexture(const std::string& instanceName,
                                                                        const std::string& textureName);
  virtual DisplayObjectPtr processLabel(const TemplateLayer& layer, DisplayObjectPtr existing);
  virtual DisplayObjectPtr processAnimation(const TemplateLayer& layer, DisplayObjectPtr existing);
  // Schedules the scripts of that name of the layers and their descendants
  // into the timeline; the end time of the longest.
  virtual float tweenLayers(const TemplateLayerList* layers, const std::string& animationName,
                            tween::TweenTimeline& timeline, float startDelay = 0);
  virtual float tweenLayer(const TemplateLayer& layer, const std::string& animationName,
                           tween::TweenTimeline& timeline, float startDelay);
  virtual const std::shared_ptr<TemplateData>& currentTemplate() const { return _currentTemplate; }
  virtual std::shared_ptr<TemplateData> getTemplateData(const std::string& libName, const std::string& templateName);

  lumen::display::DisplayObject* getNamedObject(const std::string& path) const;
  std::size_t namedCount() const { return _namedObjects.size(); }
  std::size_t nonameCount() const { return _nonameObjects.size(); }
  bool inited() const { return _inited; }
  const TemplateDifferense& lastDifference() const { return _difference; }
  void closedLayers(std::unordered_set<std::string> paths) { _closedLayers = std::move(paths); }
  // Display objects made by builds since the start (for the benchmarks).
  static std::size_t objectsCreated();

 protected:
  // The object a binding of ownerPath sets its field on: the screen itself or a named object.
  foundation::Object* injectionOwner(const std::string& ownerPath);
  void bind(const std::string& path, const DisplayObjectPtr& object);
  void unbind(const std::string& path);
  UIConstructorInjector& injector();
  DisplayObjectPtr makeCustom(const TemplateLayer& layer);

  std::shared_ptr<AtlasArray> _atlases;
  std::shared_ptr<TemplateData> _currentTemplate;
  std::shared_ptr<UIConstructorInjector> _uiInjector;
  std::map<std::string, DisplayObjectPtr> _namedObjects;
  std::vector<DisplayObjectPtr> _nonameObjects;
  TemplateDifferense _difference;
  int _stageWidth = 0;
  int _stageHeight = 0;
  bool _inited = false;
  bool _autoCreateAnimations = true;
  double _scale = 1.0;
  std::unordered_set<std::string> _closedLayers;
};

}  // namespace vantrel::ui::constructor
