/*
 * Builds a screen from a template and, when another template is given, changes the standing screen
 * into it and keeps the objects both have in common. buildOrUpdateUI drives this in a fixed order:
 * parse, compare, remove, build, inject, notify. Objects with a path live in _namedObjects, which
 * serves lookup, field injection, positioning and tweens; the rest are in _nonameObjects and are
 * made anew on every build. Tweens are read from the same template layers and put on a timeline
 * that the caller supplies. A failure after the parse clears the screen completely.
 */
#include "vantrel/ui/constructor/UIConstructor.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "display/display/Image.h"
#include "display/display/Scale9Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/Scale9Textures.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/Cc.h"
#include "foundation/ValueMap.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/TemplateTextFormat.h"
#include "vantrel/ui/constructor/UIConstructorInjector.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UICheckBox.h"
#include "vantrel/ui/constructor/elements/UITextField.h"

namespace vantrel::ui::constructor {

INJECT_CLASS(UIConstructor, "com.tramlo.vantrel.ui.constructor.UIConstructor",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement", "{}")
    .ctor<>();

// Nine-slice images scale by size: their tween scripts move width and height.
TWEEN_PROPERTIES(lumen::display::Scale9Image)
    .prop("width", [](lumen::display::Scale9Image& o) { return o.width(); },
          [](lumen::display::Scale9Image& o, float v) { o.width(v); })
    .prop("height", [](lumen::display::Scale9Image& o) { return o.height(); },
          [](lumen::display::Scale9Image& o, float v) { o.height(v); });

namespace {
using foundation::errors::Error;
using lumen::display::DisplayObject;
using lumen::display::DisplayObjectContainer;
// Shared by all constructors and only ever increased, so it counts creations, not living objects.
std::size_t sObjectsCreated = 0;

const char* const NEVER = "Never supposed to be here";

// Template sizes are bounded when they are read; this keeps the pixel count
// of a text field inside an int all the same.
int wholePixels(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -16777216.0, 16777216.0));
}

template <class T>
std::shared_ptr<T> counted(std::shared_ptr<T> object) {
  // A null result of a failed cast is passed on without being counted.
  if (object) ++sObjectsCreated;
  return object;
}

const foundation::Value* step(const foundation::Value& steps, std::size_t i) {
  // Entries that are not objects give null, and the tween loop skips them.
  const foundation::Value& s = steps[i];
  return s.isMap() ? &s : nullptr;
}
}  // namespace

std::size_t UIConstructor::objectsCreated() { return sObjectsCreated; }

UIConstructor::UIConstructor() = default;

UIConstructor::~UIConstructor() = default;

void UIConstructor::dispose() {
  // Fields are cleared while the map is still full, because their owners are looked up in it by
  // path.
  for (const auto& entry : _namedObjects) unbind(entry.first);
  _namedObjects.clear();
  _nonameObjects.clear();
  elements::UIElement::dispose();
}

UIConstructorInjector& UIConstructor::injector() {
  // The class is known only once construction is over.
  if (!_uiInjector)
    _uiInjector = UIConstructorInjector::getInjector(inject::reflection::ClassRegistry::instance().classOf(*this));
  return *_uiInjector;
}

void UIConstructor::setAtlases(const std::string& assetLibName) {
  _atlases = AtlasManager::getInstance()->getAtlases(assetLibName);
}

void UIConstructor::setAtlasesArr(std::shared_ptr<AtlasArray> atlases) { _atlases = std::move(atlases); }

std::shared_ptr<TemplateData> UIConstructor::getTemplateData(const std::string& libName,
                                                             const std::string& templateName) {
  return UITemplateManager::getInstance()->getTemplateData(libName, templateName);
}

void UIConstructor::uiScale(double value) {
  if (value == _scale) return;
  _scale = value;
  // The screen size must be renewed first, since updatePositions places layers by it.
  updateScreenSize();
  updatePositions();
}

void UIConstructor::updateScreenSize() {
  scaleX(static_cast<float>(_scale));
  scaleY(static_cast<float>(_scale));
  app::Repository* repository = app::Repository::getInstance();
  const double width = repository ? repository->stageWidth() : 0;
  const double height = repository ? repository->stageHeight() : 0;
  const bool usable = std::isfinite(_scale) && _scale > 0;
  // Sizes are kept in the constructor's own units: a stage 1920 wide at scale 2 gives 960. A scale
  // that is zero, negative or not finite gives 0 instead of being divided by.
  _stageWidth = usable ? wholePixels(width / _scale) : 0;
  _stageHeight = usable ? wholePixels(height / _scale) : 0;
}

DisplayObject* UIConstructor::getNamedObject(const std::string& path) const {
  auto it = _namedObjects.find(path);
  return it == _namedObjects.end() ? nullptr : it->second.get();
}

TemplateLayer* UIConstructor::getLayerTemplate(const std::string& path) const {
  // The pointer belongs to the current template and is good only while that template is held.
  return _currentTemplate ? getLayer(path, &_currentTemplate->layers) : nullptr;
}

TemplateLayer* UIConstructor::getLayer(const std::string& path, const TemplateLayerList* layers) const {
  if (!layers) return nullptr;
  const std::size_t dot = path.find('.');
  const std::string name = path.substr(0, dot);
  for (const auto& layer : *layers) {
    if (layer->instanceName != name) continue;
    if (dot == std::string::npos) return layer.get();
    // For "panel.title" this finds "panel" and goes on with "title" among its children. The first
    // layer with a matching name decides: later siblings of the same name are not tried.
    return getLayer(path.substr(dot + 1), layer->layers.get());
  }
  return nullptr;
}

bool UIConstructor::buildOrUpdateUI(const std::shared_ptr<TemplateData>& data) {
  if (!data) return false;
  try {
    data->initilize();
  } catch (const std::exception& e) {
    // A bad template (a downloaded bundle, say) refuses this screen only.
    Cc::errorch("UI", "Template " + data->libName() + "/" + data->name() + " refused: " + e.what());
    // Nothing was changed yet, so the screen that already stands stays in use.
    return false;
  }
  try {
    updateScreenSize();
    _difference.reset();
    // Needs the old template, so it must run before _currentTemplate is replaced. With none, all
    // named layers count as new.
    data->difference(_difference, _currentTemplate.get());
    removeDifferentLayers();
    _currentTemplate = data;
    buildLayers(&data->layers, *this);
    // Comes before the callbacks, so that the elements find their injected fields set when they
    // are called.
    updateInjections();
    callCallCallbacks();
    return true;
  } catch (const std::exception& e) {
    Cc::errorch("UI", "Screen of " + data->libName() + "/" + data->name() + " refused: " + e.what());
    // The screen may be half changed at this point, so everything goes and the next build starts
    // from nothing.
    clean();
    return false;
  }
}

// Objects without a path can't be matched between templates, so all of them go and buildLayers
// makes them again. Of the named ones, only those listed in the difference are removed.
void UIConstructor::removeDifferentLayers() {
  // Latest first: children leave before their parents are disposed.
  for (auto it = _nonameObjects.rbegin(); it != _nonameObjects.rend(); ++it) {
    if ((*it)->parent())
      (*it)->removeFromParent(true);
    else
      (*it)->dispose();
  }
  _nonameObjects.clear();
  const auto& paths = _difference.layersToRemove.paths();
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    auto found = _namedObjects.find(*it);
    // A path listed for removal must have an object. If not, the throw reaches buildOrUpdateUI,
    // which clears the screen.
    if (found == _namedObjects.end()) throw Error(NEVER);
    // This copy keeps the object alive after its map entry is erased, until it has left its
    // parent.
    DisplayObjectPtr object = found->second;
    // Going backwards, an object's ancestors are still in the map here, so an owner among them can
    // be found and its field cleared.
    unbind(*it);
    _namedObjects.erase(found);
    if (object->parent())
      object->removeFromParent(true);
    else
      object->dispose();
  }
}

void UIConstructor::clean() {
  // As in dispose, all fields are cleared before the map that resolves their owners is emptied.
  for (const auto& entry : _namedObjects) unbind(entry.first);
  _namedObjects.clear();
  _nonameObjects.clear();
  removeChildren(0, -1, true);
  // Nothing of the old template stands now: the next build starts afresh.
  _currentTemplate.reset();
}

// Walks the layers in template order and hands kept and new objects alike to the parent in that
// order. Containers call this again for their children, so one call builds a whole subtree.
void UIConstructor::buildLayers(const TemplateLayerList* layers, DisplayObjectContainer& parent) {
  if (!layers) return;
  for (const auto& layer : *layers) {
    if (layer->path && _difference.layersToUpdate.contains(*layer->path)) {
      auto found = _namedObjects.find(*layer->path);
      if (found == _namedObjects.end()) throw Error(NEVER);
      DisplayObjectPtr object = found->second;
      createOrUpdateLayer(*layer, object);
      parent.addChild(object);
      continue;
    }
    DisplayObjectPtr object = createOrUpdateLayer(*layer, nullptr);
    // Shape layers, for one, have no object; they are left out and the build goes on.
    if (!object) continue;
    // The first object made for a path gets the map entry. Another one created for the same path
    // is kept with the nameless objects and so replaced on the next build.
    if (layer->path && !_namedObjects.count(*layer->path))
      _namedObjects.emplace(*layer->path, object);
    else
      _nonameObjects.push_back(object);
    parent.addChild(object);
  }
}

UIConstructor::DisplayObjectPtr UIConstructor::createOrUpdateLayer(const TemplateLayer& layer,
                                                                   DisplayObjectPtr existing) {
  DisplayObjectPtr object;
  if (layer.type == TemplateLayer::TYPE_ANIMATION)
    object = processAnimation(layer, existing);
  else if (layer.type == TemplateLayer::TYPE_BUTTON)
    object = processButton(layer, existing);
  else if (layer.type == TemplateLayer::TYPE_CHECKBOX)
    object = processCheckbox(layer, existing);
  else if (layer.type == TemplateLayer::TYPE_IMAGE)
    object = processImage(layer, existing);
  else if (layer.type == TemplateLayer::TYPE_SPRITE)
    object = processSprite(layer, existing);
  else if (layer.type == TemplateLayer::TYPE_TEXT)
    object = processLabel(layer, existing);
  else
    return nullptr;
  // Reached when a handler returned nothing, for example for a label without a text format. It is
  // logged and skipped, not thrown.
  if (!object) {
    Cc::error("Template layer is null - " + layer.instanceName);
    return nullptr;
  }
  // Runs for kept objects too, so a position, rotation or alpha that a tween left behind is set
  // back to the template's values.
  updateLayerPositions(layer, *object);
  object->rotation(layer.rotation);
  object->alpha(layer.alpha);
  if (!layer.instanceName.empty()) object->name(layer.instanceName);
  // The element shares ownership of its layer, so the layer outlives a switch of template for as
  // long as the element points to it.
  if (auto* element = dynamic_cast<elements::UIElement*>(object.get()))
    element->templateLayer = std::const_pointer_cast<TemplateLayer>(layer.sharedFromThis<TemplateLayer>());
  // Comes last, when the button's children, position and name are already in place.
  if (auto* button = dynamic_cast<elements::UIButton*>(object.get())) button->updateStates();
  return object;
}

void UIConstructor::updateLayerPositions(const TemplateLayer& layer, DisplayObject& object) {
  // The layer's x and y are offsets from the chosen edge or centre: with a stage width of 960, x
  // -20 gives 940 for "right" and 460 for "center". The stage size is used for nested layers as
  // well, not the size of the parent.
  float px = layer.x, py = layer.y;
  if (layer.hAlign == "center")
    px += _stageWidth * 0.5f;
  else if (layer.hAlign == "right")
    px += static_cast<float>(_stageWidth);
  if (layer.vAlign == "bottom")
    py += static_cast<float>(_stageHeight);
  else if (layer.vAlign == "center")
    py += _stageHeight * 0.5f;
  object.x(px);
  object.y(py);
}

// Makes an object of the class that the injector names for this path. Null means there is no path,
// no such class, or a class that is not a display object; the caller then makes its default.
UIConstructor::DisplayObjectPtr UIConstructor::makeCustom(const TemplateLayer& layer) {
  if (!layer.path) return nullptr;
  inject::ClassRef type = injector().getInjectionClass(*layer.path);
  if (!type) return nullptr;
  return counted(std::dynamic_pointer_cast<DisplayObject>(inject::reflection::ClassRegistry::createInstance(type, {})));
}

namespace {
// An object of the wrong kind for its layer means the variants of a screen
// disagree on a layer's type; the build refuses rather than guess.
template <class T>
std::shared_ptr<T> existingAs(const UIConstructor::DisplayObjectPtr& existing, const TemplateLayer& layer) {
  // Null in, null out: the caller takes that as the sign to create a new object.
  if (!existing) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(existing);
  if (!typed) throw Error("Template layer " + layer.path.value_or(layer.instanceName) + " changed its kind");
  return typed;
}
}  // namespace

// Kind is what is accepted, Made is what is created when there is nothing else. A kept object
// comes first, then a custom class, then Made; a custom object that is not a Kind is dropped in
// favour of Made.
template <class Kind, class Made>
UIConstructor::DisplayObjectPtr UIConstructor::processContainer(const TemplateLayer& layer, DisplayObjectPtr existing) {
  auto container = existingAs<Kind>(existing, layer);
  if (!container) container = std::dynamic_pointer_cast<Kind>(makeCustom(layer));
  if (!container) container = counted(std::make_shared<Made>());
  container->scaleX(layer.scaleX);
  container->scaleY(layer.scaleY);
  // The children are finished before the container itself is returned and entered in
  // _namedObjects, so nothing in here can look the container up by its path.
  buildLayers(layer.layers.get(), *container);
  return container;
}

UIConstructor::DisplayObjectPtr UIConstructor::processSprite(const TemplateLayer& layer, DisplayObjectPtr existing) {
  return processContainer<DisplayObjectContainer, lumen::display::Sprite>(layer, std::move(existing));
}

UIConstructor::DisplayObjectPtr UIConstructor::processButton(const TemplateLayer& layer, DisplayObjectPtr existing) {
  return processContainer<elements::UIButton, elements::UIButton>(layer, std::move(existing));
}

UIConstructor::DisplayObjectPtr UIConstructor::processCheckbox(const TemplateLayer& layer, DisplayObjectPtr existing) {
  return processContainer<elements::UICheckBox, elements::UICheckBox>(layer, std::move(existing));
}

// Asked when the atlases don't have a texture; this default has none to offer.
std::shared_ptr<lumen::textures::LumenTexture> UIConstructor::getExtraTexture(const std::string&, const std::string&) {
  return nullptr;
}

UIConstructor::DisplayObjectPtr UIConstructor::processImage(const TemplateLayer& layer, DisplayObjectPtr existing) {
  std::shared_ptr<lumen::textures::LumenTexture> texture =
      _atlases ? _atlases->getTexture(layer.textureName, true) : nullptr;
  // The atlases come first, then getExtraTexture, and only then the placeholder with two log lines
  // naming the texture and the element.
  if (!texture) texture = getExtraTexture(layer.instanceName, layer.textureName);
  bool missing = false;
  if (!texture) {
    Cc::errorch("UI", "No texture " + layer.textureName + " in gui atlas");
    Cc::errorch("UI", "Element path: " + layer.path.value_or(""));
    texture = EmbedManager::getMissingTexture();
    missing = true;
  }
  DisplayObjectPtr image = existing;
  if (image && !dynamic_cast<lumen::display::Image*>(image.get()) &&
      !dynamic_cast<lumen::display::Scale9Image*>(image.get()))
    throw Error("Template layer " + layer.path.value_or(layer.instanceName) + " changed its kind");
  if (!image) {
    // Without even a placeholder, an empty sprite takes the layer's place, so its path still has
    // an object.
    if (!texture) return counted(std::make_shared<lumen::display::Sprite>());
    // The placeholder has no room for the image's grid: it shows plain.
    if (layer.scaling9Grid && !missing) {
      auto grid = std::make_shared<foundation::geom::Rectangle>(layer.scalingGridRect);
      image = counted(std::make_shared<lumen::display::Scale9Image>(
          std::make_shared<lumen::textures::Scale9Textures>(texture, grid), 1.0f));
    } else {
      image = counted(std::make_shared<lumen::display::Image>(texture));
    }
  }
  // A kept image may carry a rotation and scale from an earlier build or tween. Both are neutral
  // while the size is set, and the rotation is put back afterwards.
  image->rotation(0);
  image->scaleX(1);
  image->scaleY(1);
  if (texture) {
    const foundation::geom::Rectangle frame = lumen::textures::Scale9Textures::frameOf(*texture);
    // A size of 0 means none was given: a frame 64 wide at scaleX 0.5 becomes 32. With a width of
    // 100 the result is 100 and scaleX is not used.
    image->width(layer.width != 0 ? static_cast<float>(layer.width) : frame.width * layer.scaleX);
    image->height(layer.height != 0 ? static_cast<float>(layer.height) : frame.height * layer.scaleY);
  }
  image->rotation(layer.rotation);
  return image;
}

UIConstructor::DisplayObjectPtr UIConstructor::processLabel(const TemplateLayer& layer, DisplayObjectPtr existing) {
  if (!layer.textFormat) return nullptr;
  const TemplateTextFormat& format = *layer.textFormat;
  std::shared_ptr<lumen::text::TextField> field = existingAs<lumen::text::TextField>(existing, layer);
  if (!field) {
    // New fields start with empty text and a kept field gets no text set here: the template
    // describes only the format, and the content comes from elsewhere.
    field = counted(std::make_shared<elements::UITextField>(wholePixels(layer.width), wholePixels(layer.height), "",
                                                            format.fontName, static_cast<float>(format.fontSize), 0,
                                                            false));
    field->autoScale(true);
  } else {
    field->width(static_cast<float>(layer.width));
    field->height(static_cast<float>(layer.height));
    field->fontName(format.fontName);
    field->fontSize(static_cast<float>(format.fontSize));
  }
  field->vAlign(format.vertAlign);
  field->hAlign(format.textAlign);
  field->color(format.fontColor);
  field->leading(static_cast<float>(format.lineSpacing));
  // Set even when there is no style, so that a kept field is told so when the new template has
  // none.
  field->style(format.style ? &*format.style : nullptr);
  field->scaleX(layer.scaleX);
  field->scaleY(layer.scaleY);
  return field;
}

UIConstructor::DisplayObjectPtr UIConstructor::processAnimation(const TemplateLayer& layer, DisplayObjectPtr existing) {
  // A kept animation goes on as it is: neither its clip nor its scale is read from the new layer.
  if (existing) return existing;
  // With automatic creation off, an empty sprite holds the place and the path of the animation.
  if (!_autoCreateAnimations) return counted(std::make_shared<lumen::display::Sprite>());
  // Only the part before "__" names the skeleton: "hero__2" gives "hero". Without "__" the whole
  // name is used.
  const std::size_t cut = layer.animationName.find("__");
  const std::string skeleton = layer.animationName.substr(0, cut);
  std::shared_ptr<loader::RigAnimationClip> clip;
  if (auto library = loader::AssetManager::getByName("COMMON")) clip = library->createRigAnimationClip(skeleton);
  if (!clip) {
    Cc::error("Can't create animation for " + layer.path.value_or(layer.instanceName));
    return counted(std::make_shared<lumen::display::Sprite>());
  }
  // Counted by hand, because the library made this object and it did not pass through counted.
  ++sObjectsCreated;
  clip->animationName(skeleton);
  clip->gotoAndPlay(skeleton);
  clip->scaleX(layer.scaleX);
  clip->scaleY(layer.scaleY);
  return clip;
}

// Waits until the whole tree is built: a container is entered in the map after its children, so
// binding during the build would not find it as an owner. Kept objects are not bound again.
void UIConstructor::updateInjections() {
  for (const std::string& path : _difference.layersToCreate.paths()) {
    auto found = _namedObjects.find(path);
    if (found != _namedObjects.end()) bind(path, found->second);
  }
}

foundation::Object* UIConstructor::injectionOwner(const std::string& ownerPath) {
  // The root key stands for this constructor itself, which has no entry in _namedObjects.
  if (ownerPath == UIConstructorInjector::ROOT_INJECTION_OBJECT) return this;
  return getNamedObject(ownerPath);
}

void UIConstructor::bind(const std::string& path, const DisplayObjectPtr& object) {
  const UIConstructorInjector::Owners* owners = injector().getInjections(path);
  if (!owners) return;
  for (const auto& [ownerPath, point] : *owners) {
    foundation::Object* owner = injectionOwner(ownerPath);
    // A new object whose owner is not on the screen fails the whole build, instead of leaving a
    // field unset unnoticed.
    if (!owner) throw Error(std::string(NEVER) + " (parentPath:" + ownerPath + ", path:" + path + ")");
    inject::reflection::ClassRegistry::instance().setField(*owner, point->field, foundation::Value(object));
  }
}

void UIConstructor::unbind(const std::string& path) {
  const UIConstructorInjector::Owners* owners = injector().getInjections(path);
  if (!owners) return;
  for (const auto& [ownerPath, point] : *owners) {
    foundation::Object* owner = injectionOwner(ownerPath);
    // Unlike in bind, a missing owner is fine here: it may already be gone, and then there is no
    // field left to clear.
    if (owner) inject::reflection::ClassRegistry::instance().setField(*owner, point->field, foundation::Value());
  }
}

void UIConstructor::callCallCallbacks() {
  // Works on a copy that shares ownership: a callback may change _namedObjects, which would break
  // a loop over the map, and the objects stay alive until all are told.
  std::vector<DisplayObjectPtr> named;
  named.reserve(_namedObjects.size());
  for (const auto& entry : _namedObjects) named.push_back(entry.second);
  for (const auto& object : named) {
    auto* element = dynamic_cast<elements::UIElement*>(object.get());
    if (!element) continue;
    // Sent only until one build has got through this method; later builds send just
    // onTemplateChanged. Nested constructors are left out, as they send it to themselves at the
    // end of their own build.
    if (!_inited && !dynamic_cast<UIConstructor*>(element)) element->onUIInitialized();
    element->onTemplateChanged();
  }
  // Every element has its first callbacks behind it here, and the constructor's own callbacks then
  // find the layers in place.
  updatePositions();
  if (!_inited) onUIInitialized();
  onTemplateChanged();
  // Set last, so a callback that throws leaves the constructor uninitialized and the next build
  // sends onUIInitialized again.
  _inited = true;
}

// Places the top-level named layers again, last to first, and tells each element among them. The
// constructor's own onPositionUpdated runs in any case, even without a template.
void UIConstructor::updatePositions() {
  if (_currentTemplate) {
    const TemplateLayerList& layers = _currentTemplate->layers;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      const TemplateLayer& layer = **it;
      if (!layer.path) continue;
      DisplayObject* object = getNamedObject(*layer.path);
      if (!object) continue;
      updateLayerPositions(layer, *object);
      if (auto* element = dynamic_cast<elements::UIElement*>(object)) element->onPositionUpdated();
    }
  }
  onPositionUpdated();
}

// Returns the latest end time in the subtree, or 0 when nothing was added to the timeline. A
// closed layer is skipped together with everything below it.
float UIConstructor::tweenLayers(const TemplateLayerList* layers, const std::string& animationName,
                                 tween::TweenTimeline& timeline, float startDelay) {
  float end = 0;
  if (!layers) return end;
  for (const auto& layer : *layers) {
    if (layer->path && _closedLayers.count(*layer->path)) continue;
    end = std::max(end, tweenLayer(*layer, animationName, timeline, startDelay));
    end = std::max(end, tweenLayers(layer->layers.get(), animationName, timeline, startDelay));
  }
  return end;
}

float UIConstructor::tweenLayer(const TemplateLayer& layer, const std::string& animationName,
                                tween::TweenTimeline& timeline, float startDelay) {
  if (!layer.path || !layer.tweenParams.isMap()) return 0;
  const foundation::Value& steps = layer.tweenParams[animationName];
  if (!steps.isArray()) return 0;
  auto found = _namedObjects.find(*layer.path);
  if (found == _namedObjects.end()) return 0;
  DisplayObjectPtr target = found->second;
  // Old tweens would go on writing the same properties. They are stopped only when this layer has
  // steps for the requested animation, so other layers keep theirs.
  tween::RepeatTween::killTweensOf(target);
  auto* nine = dynamic_cast<lumen::display::Scale9Image*>(target.get());
  float end = 0;
  static const char* const keys[] = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"};
  for (std::size_t i = 0; i < steps.asArray().size(); ++i) {
    const foundation::Value* s = step(steps, i);
    if (!s) continue;
    auto number = [&](const char* key) {
      const double n = (*s)[key].toNumber(0);
      // Numbers that are not finite count as 0 and the rest are bounded, as templateNumber does
      // for the layer's own values.
      return std::isfinite(n) ? static_cast<float>(std::clamp(n, -1e9, 1e9)) : 0.0f;
    };
    const float d = number("delay"), t = number("duration");
    // On a nine-slice image a scale is a size: whole times the frame.
    auto nineSize = [&](const char* key, float value) {
      // Both factors lose their fraction: a value of 2.7 on a frame 40.6 wide gives 2 times 40, so
      // 80, and a value below 1 gives 0.
      const float frame = std::trunc(std::string(key) == "scaleX" ? nine->frameWidth() : nine->frameHeight());
      return std::trunc(value) * frame;
    };
    // A step with neither delay nor duration is applied at once, outside the timeline. It doesn't
    // wait for startDelay and adds nothing to the end time, so it can set the state that the later
    // steps start from.
    if (d == 0 && t == 0) {
      for (const char* key : keys) {
        // Only properties written in the step are touched; the others keep their current value.
        if (!s->asMap().contains(key)) continue;
        const float v = number(key);
        const std::string k = key;
        if (k == "x") target->x(v);
        else if (k == "y") target->y(v);
        else if (k == "rotation") target->rotation(v);
        else if (k == "alpha") target->alpha(v);
        else if (nine && k == "scaleX") nine->width(nineSize(key, v));
        else if (nine && k == "scaleY") nine->height(nineSize(key, v));
        else if (k == "scaleX") target->scaleX(v);
        else target->scaleY(v);
      }
      continue;
    }
    auto vars = std::make_shared<tween::TweenVars>();
    for (const char* key : keys) {
      if (!s->asMap().contains(key)) continue;
      const std::string k = key;
      // The names "width" and "height" are the tween properties registered for Scale9Image at the
      // top.
      if (nine && k == "scaleX")
        vars->prop("width", nineSize(key, number(key)));
      else if (nine && k == "scaleY")
        vars->prop("height", nineSize(key, number(key)));
      else
        vars->prop(k, number(key));
    }
    vars->ease(tween::easing::Linear::easeNone);
    // A negative delay or duration counts as 0. With startDelay 0.5, delay 1 and duration 2, the
    // tween goes in at 1.5 and ends at 3.5.
    const float at = std::max(0.0f, d) + startDelay;
    timeline.insert(tween::RepeatTween::to(target, std::max(0.0f, t), vars), at);
    end = std::max(end, at + std::max(0.0f, t));
  }
  return end;
}

}  // namespace vantrel::ui::constructor
