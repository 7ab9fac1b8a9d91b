/*
 * Builds a location's display tree from the JSON template in its bundle, then answers questions
 * about its size and named children. The constructor takes the bundle from the location and passes
 * its atlases to the base class; build reads and parses the template and hands it to
 * buildOrUpdateUI. The overridden hooks supply the bundle's textures and armatures and add the
 * click areas. Without a bundle the template text is empty and build returns false.
 */
#include "vantrel/lumen/location/LocationUI.h"

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "foundation/Cc.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/lumen/location/Location.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace vantrel::lumen::location {

using ::lumen::display::DisplayObject;
using ::lumen::display::DisplayObjectContainer;

LocationUI::LocationUI(Location* location) : _location(location) {
  name("LocationUI");
  // Shares ownership, so the bundle lives at least as long as this UI. A null location is accepted
  // here and shows up later as a failed build.
  if (_location) _locationGraphics = _location->locationGraphics();
  if (_locationGraphics) setAtlasesArr(_locationGraphics->getAtlas());
  enableTextBatch(true);
}

LocationUI::~LocationUI() = default;

bool LocationUI::build() {
  const std::string json = getFileUIJson();
  // A missing bundle and a file that is not a string both arrive here as an empty string.
  if (json.empty()) {
    Cc::errorch("LocationUI", "The location bundle has no ui.json");
    return false;
  }
  auto data = std::make_shared<ui::constructor::TemplateData>("", "");
  try {
    data->initilizeFromJson(json);
  } catch (const std::exception& e) {
    Cc::errorch("LocationUI", std::string("The location template does not parse: ") + e.what());
    return false;
  }
  return buildOrUpdateUI(data);
}

std::string LocationUI::getFileUIJson() {
  if (!_locationGraphics) return {};
  const foundation::Value file = _locationGraphics->getFile("ui.json");
  return file.isString() ? file.asString() : std::string();
}

// The click areas are found by the names of existing children, so they can be added only once the
// tree is there.
void LocationUI::onUIInitialized() { bonusLocationClickAreas(*this); }

std::shared_ptr<::lumen::textures::LumenTexture> LocationUI::getExtraTexture(const std::string& instanceName,
                                                                            const std::string& textureName) {
  // The bundle's own pictures (the back, reward pictures); one the bundle
  // lacks gives the placeholder.
  if (!_locationGraphics) return nullptr;
  // The instance named "back" takes the picture "back" whatever texture name the template gives
  // it; other instances go by their texture name.
  return _locationGraphics->getTexture(instanceName == "back" ? "back" : textureName);
}

LocationUI::DisplayObjectPtr LocationUI::processAnimation(const ui::constructor::TemplateLayer& layer,
                                                          DisplayObjectPtr existing) {
  // Only a layer without an object yet gets a clip from the bundle. An existing object, or a name
  // for which the bundle returns no clip, goes to the base class.
  if (!existing && _locationGraphics) {
    if (auto clip = _locationGraphics->createRigAnimationClip(layer.animationName, {}, {}, {}, true)) {
      clip->animationName(layer.animationName);
      clip->gotoAndPlay(layer.animationName);
      return clip;
    }
  }
  return UIConstructor::processAnimation(layer, std::move(existing));
}

foundation::geom::Rectangle LocationUI::getBackBounds(DisplayObject* targetSpace) {
  // When there is a back picture it alone defines the location's area, so children that reach past
  // it do not enlarge the bounds. The whole tree is measured only without one.
  if (DisplayObject* back = child("back")) return back->getBounds(targetSpace);
  return getBounds(targetSpace);
}

DisplayObject* LocationUI::child(const std::string& childName) const { return getChildByName(childName); }

::lumen::display::Sprite* LocationUI::childSprite(const std::string& childName) const {
  // Null both when no child has the name and when the child is not a Sprite.
  return dynamic_cast<::lumen::display::Sprite*>(child(childName));
}

float LocationUI::getHeight() {
  // Height and width follow the same rule as getBackBounds, so that all three measure the same
  // object.
  if (DisplayObject* back = child("back")) return back->height();
  return height();
}

float LocationUI::getWidth() {
  if (DisplayObject* back = child("back")) return back->width();
  return width();
}

// Looks at the direct children only; containers nested deeper are not searched.
void LocationUI::bonusLocationClickAreas(DisplayObjectContainer& parent) {
  // Copied first: click areas join the parent while it is walked.
  const auto children = parent.children();
  for (const auto& object : children) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
    if (!container) continue;
    // The chest names must match exactly, while click areas match by prefix: rfind with position 0
    // can succeed only at the start, so "bonusCharacterClick2" matches and "xbonusCharacterClick"
    // does not.
    const std::string& childName = container->name();
    if (childName == "bonusChest" || childName == "chestConteiner")
      container->useHandCursor(true);
    else if (childName.rfind(BONUS_CHARACTER_AREA_PREFIX, 0) == 0)
      createClickArea(childName);
  }
}

void LocationUI::createClickArea(const std::string& areaName) {
  const ui::constructor::TemplateLayer* layer = getLayerTemplate(areaName);
  if (!layer) return;
  auto quad = createQuadForShape(layer);
  if (!quad) return;
  quad->useHandCursor(true);
  addChild(quad);
}

// Takes the size from the first inner layer, but position and name from the outer one. An outer
// layer at (100, 50) whose first inner layer is 80 by 40 gives an 80 by 40 quad at (100, 50). No
// inner layers, or a side of 0 or less, gives null, and createClickArea then adds nothing.
LocationUI::DisplayObjectPtr LocationUI::createQuadForShape(const ui::constructor::TemplateLayer* layer) {
  if (!layer || !layer->layers || layer->layers->empty()) return nullptr;
  const auto& shape = *layer->layers->front();
  const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
  if (w <= 0 || h <= 0) return nullptr;
  auto quad = std::make_shared<::lumen::display::Quad>(w, h, 0x0000FF);
  // The quad serves only as a click area, so it is fully transparent and its fill colour does not
  // show.
  quad->alpha(0);
  quad->x(layer->x);
  quad->y(layer->y);
  quad->name(layer->instanceName);
  return quad;
}

}  // namespace vantrel::lumen::location
