/*
 * Turns one JSON layer into a TemplateLayer and, for containers, its children recursively. The
 * instance name carries more than a name: an alignment suffix is cut out of it and some words in
 * it replace the declared type. The path is built from the shortened name, and the final type then
 * picks the method that reads the remaining data. A value of the wrong kind, an unknown type or
 * too deep nesting throws, mostly through the shared readers templateNumber and templateText, and
 * that ends the parse of the whole tree.
 */
#include "vantrel/ui/constructor/TemplateLayer.h"

#include <algorithm>
#include <cmath>

#include "foundation/ValueMap.h"
#include "foundation/errors/Error.h"
#include "vantrel/ui/constructor/TemplateTextFormat.h"

namespace vantrel::ui::constructor {

namespace {
using foundation::errors::Error;

Error wrongKind(const char* key) { return Error(std::string("Template value of wrong kind: ") + key); }

// The part must not be empty: an empty one would be found again forever. fromJsonObject checks
// this before the call.
void removeAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

double templateNumber(const foundation::ValueMap& map, const char* key, double fallback) {
  const foundation::Value* value = map.find(key);
  if (!value) return fallback;
  // A JSON null reads as 0 whatever the fallback is; only a missing key gets the fallback.
  if (value->isNone()) return 0;
  if (!value->isNumber()) throw wrongKind(key);
  // Beyond any screen: bounded so that every conversion to pixels is sound.
  const double n = value->asNumber();
  return std::isfinite(n) ? std::clamp(n, -1e9, 1e9) : 0;
}

std::optional<std::string> templateText(const foundation::ValueMap& map, const char* key) {
  const foundation::Value* value = map.find(key);
  if (!value || value->isNone()) return std::nullopt;
  if (!value->isString()) throw wrongKind(key);
  return value->asString();
}

const std::vector<std::string>& TemplateLayer::ALIGN_TYPES() {
  static const std::vector<std::string> types = {"_TL", "_TC", "_TR", "_CL", "_CC", "_CR",
                                                 "_BL", "_BC", "_BR", "_VT", "_VC", "_VB"};
  return types;
}

TemplateLayer::TemplateLayer(const foundation::Value& layer, const std::optional<std::string>& pathPrefix, int depth)
    : _depth(depth) {
  // Checked before the children are read, so the recursion stops here: depth 48 is still accepted,
  // 49 throws.
  if (depth > MAX_DEPTH) throw Error("Template layers nested too deep (over " + std::to_string(MAX_DEPTH) + ")");
  if (!layer.isMap()) throw wrongKind("layers");
  fromJsonObject(layer.asMap(), pathPrefix);
}

TemplateLayer::~TemplateLayer() = default;

// The order of the list decides, not the position in the name: "hint_BR_TL" gives "_TL", because
// that comes earlier in ALIGN_TYPES.
std::string TemplateLayer::getSubstring(const std::string& name) const {
  for (const std::string& suffix : ALIGN_TYPES())
    if (name.find(suffix) != std::string::npos) return suffix;
  return {};
}

void TemplateLayer::fromJsonObject(const foundation::ValueMap& layer, const std::optional<std::string>& pathPrefix) {
  type = templateText(layer, "type").value_or("");
  hAlign = "left";
  vAlign = "top";
  if (std::optional<std::string> name = templateText(layer, "instanceName")) {
    instanceName = *name;
    const std::string suffix = getSubstring(instanceName);
    if (!suffix.empty()) {
      // The text suffixes must be tested before the letters are split: "_VT" read as a letter pair
      // would give "top" and "right" as a screen alignment.
      if (suffix == TEXT_V_BOTTOM)
        _vertAlignOverride = "bottom";
      else if (suffix == TEXT_V_CENTER)
        _vertAlignOverride = "center";
      else if (suffix == TEXT_V_TOP)
        _vertAlignOverride = "top";
      else {
        // For "close_BR" the letters are B and R, so vAlign is "bottom", hAlign is "right" and the
        // name becomes "close".
        const char v = suffix[1], h = suffix[2];
        vAlign = v == 'B' ? "bottom" : v == 'C' ? "center" : "top";
        hAlign = h == 'C' ? "center" : h == 'L' ? "left" : "right";
      }
      removeAll(instanceName, suffix);
    }
    // Uses the name without its suffix, so a layer keeps its path when two templates differ only
    // in its alignment.
    if (pathPrefix) path = *pathPrefix + instanceName;
  }
  // The name beats the declared type, and the last match wins: "animationButton" ends up as an
  // animation.
  if (contains(instanceName, "button") || contains(instanceName, "Button")) type = TYPE_BUTTON;
  if (contains(instanceName, "checkbox") || contains(instanceName, "Checkbox")) type = TYPE_CHECKBOX;
  if (contains(instanceName, "animation")) type = TYPE_ANIMATION;

  x = static_cast<float>(templateNumber(layer, "x", 0));
  y = static_cast<float>(templateNumber(layer, "y", 0));
  width = templateNumber(layer, "width", 0);
  height = templateNumber(layer, "height", 0);
  scaleX = static_cast<float>(templateNumber(layer, "scaleX", 1));
  scaleY = static_cast<float>(templateNumber(layer, "scaleY", 1));
  rotation = static_cast<float>(templateNumber(layer, "rotation", 0));
  alpha = static_cast<float>(templateNumber(layer, "alpha", 1));
  if (const foundation::Value* v = layer.find("visible"); v && !v->isNone()) {
    if (!v->isBool()) throw wrongKind("visible");
    // Records that the template gave a visibility at all, which the value alone can't tell from
    // the default true.
    toggleVisiblity = true;
    visible = v->asBool();
  }
  if (const foundation::Value* custom = layer.find("customParams"); custom && !custom->isNone())
    customParams = custom->isString() ? custom->asString() : custom->toString();
  if (const foundation::Value* tweens = layer.find("tweenParams"); tweens && !tweens->isNone()) {
    if (!tweens->isMap()) throw wrongKind("tweenParams");
    tweenParams = *tweens;
  }

  if (type == TYPE_ANIMATION)
    processAnimation(layer);
  else if (type == TYPE_IMAGE)
    processImage(layer);
  else if (type == TYPE_SHAPE)
    processShape(layer);
  else if (type == TYPE_BUTTON || type == TYPE_CHECKBOX || type == TYPE_SPRITE)
    processSprite(layer);
  else if (type == TYPE_TEXT)
    processLabel(layer);
  else
    throw Error("Bad template layer type: " + type);
}

void TemplateLayer::processSprite(const foundation::ValueMap& layer) {
  const foundation::Value* children = layer.find("layers");
  if (!children || children->isNone()) return;
  if (!children->isArray()) throw wrongKind("layers");
  std::optional<std::string> prefix;
  // A child "title" in "panel" gets the path "panel.title". Without a path here the children get
  // no prefix, and so no path.
  if (path) prefix = *path + ".";
  layers = std::make_shared<TemplateLayerList>();
  for (const foundation::Value& child : children->asArray()) {
    auto parsed = std::make_shared<TemplateLayer>(child, prefix, _depth + 1);
    // Dropped only after it was parsed, so an error inside an ignored child still refuses the
    // template. A suffix is already cut, so "_ignore_TL" is dropped as well.
    if (parsed->instanceName == "_ignore") continue;
    layers->push_back(std::move(parsed));
  }
}

void TemplateLayer::processImage(const foundation::ValueMap& layer) {
  textureName = templateText(layer, "textureName").value_or("");
  const foundation::Value* grid = layer.find("scalingGridRect");
  // A grid that is not an object is passed over without an error, and the image stays plain.
  if (!grid || !grid->isMap()) return;
  const foundation::ValueMap& rect = grid->asMap();
  scaling9Grid = true;
  scalingGridRect = foundation::geom::Rectangle(
      static_cast<float>(templateNumber(rect, "x", 0)), static_cast<float>(templateNumber(rect, "y", 0)),
      static_cast<float>(templateNumber(rect, "width", 0)), static_cast<float>(templateNumber(rect, "height", 0)));
}

void TemplateLayer::processLabel(const foundation::ValueMap& layer) {
  textFormat = std::make_shared<TemplateTextFormat>(layer, _vertAlignOverride ? &*_vertAlignOverride : nullptr);
}

void TemplateLayer::processShape(const foundation::ValueMap&) {}

void TemplateLayer::processAnimation(const foundation::ValueMap&) {
  std::string name = instanceName;
  if (name.rfind("animation", 0) == 0) name.erase(0, 9);
  const std::string suffix = getSubstring(name);
  // One suffix was already cut from the instance name, but a second may remain:
  // "animation_TL_CC_hero" arrives as "animation_CC_hero" and ends as "hero".
  if (!suffix.empty()) name = name.substr(name.find(suffix) + suffix.size());
  if (!name.empty() && name.front() == '_') name.erase(0, 1);
  animationName = name;
}

}  // namespace vantrel::ui::constructor
