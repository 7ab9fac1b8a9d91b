/*
 * Reads one template's JSON into canvas sizes and a tree of layers, and compares two such trees to
 * tell which layer paths to remove, create or update. Parsing happens at most once through
 * initilize. The comparison walks both trees level by level and matches layers by path, and layers
 * without a path stay out of the result.
 */
#include "vantrel/ui/constructor/TemplateData.h"

#include "foundation/ValueMap.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/JsonExtension.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateDifferense.h"

namespace vantrel::ui::constructor {

TemplateData::TemplateData(std::string libName, std::string templateName)
    : _libName(std::move(libName)), _templateName(std::move(templateName)) {}

TemplateData::~TemplateData() = default;

void TemplateData::initilize() {
  if (_initilized) return;
  initilizeFromJson(UITemplateManager::getInstance()->getTemplateJson(_libName, _templateName));
}

void TemplateData::initilizeFromJson(const std::string& json) {
  foundation::Value root = vantrel::misc::JsonExtension::jsonToDictionary(json);
  if (!root.isMap()) throw foundation::errors::Error("Template " + _templateName + " is not a JSON object");
  fromJsonObject(root.asMap());
  // Set only after the parse has succeeded, so a template that threw is tried again on the next
  // call.
  _initilized = true;
}

void TemplateData::fromJsonObject(const foundation::ValueMap& root) {
  // Parsed into locals first, so a refused template keeps nothing half read.
  const float width = static_cast<float>(templateNumber(root, "width", 0));
  const float height = static_cast<float>(templateNumber(root, "height", 0));
  // The desktop size is the fallback: with "width" 800 and no "mobileWidth", both widths become
  // 800.
  const float mobileWidth = static_cast<float>(templateNumber(root, "mobileWidth", width));
  const float mobileHeight = static_cast<float>(templateNumber(root, "mobileHeight", height));
  const foundation::Value* list = root.find("layers");
  if (!list || !list->isArray()) throw foundation::errors::Error("Template " + _templateName + " has no \"layers\"");
  TemplateLayerList parsed;
  parsed.reserve(list->asArray().size());
  // The prefix is present but empty, so a top-level layer's path is just its name. No prefix at
  // all would leave the layers without paths.
  for (const foundation::Value& layer : list->asArray())
    parsed.push_back(std::make_shared<TemplateLayer>(layer, std::optional<std::string>(std::string())));
  canvasWidth = width;
  canvasHeight = height;
  mobileCanvasWidth = mobileWidth;
  mobileCanvasHeight = mobileHeight;
  layers = std::move(parsed);
}

void TemplateData::difference(TemplateDifferense& result, const TemplateData* previous) const {
  if (!previous)
    nullDifference(result, &layers);
  else
    calcDifference(result, &previous->layers, &layers);
}

void TemplateData::nullDifference(TemplateDifferense& result, const TemplateLayerList* list) const {
  if (!list) return;
  for (const auto& layer : *list) {
    // Skipping the children too loses nothing, since layers below a nameless one have no path
    // either.
    if (!layer->path) continue;
    result.layersToCreate.add(*layer->path);
    nullDifference(result, layer->layers.get());
  }
}

// With old layers a, b and new layers b, c, the result is a to remove, b to update and c to
// create. A matched pair is compared again one level down.
void TemplateData::calcDifference(TemplateDifferense& result, const TemplateLayerList* oldLayers,
                                  const TemplateLayerList* newLayers) const {
  if (oldLayers) {
    for (const auto& old : *oldLayers) {
      if (!old->path) continue;
      const TemplateLayer* match = nullptr;
      if (newLayers)
        for (const auto& candidate : *newLayers)
          if (candidate->path == old->path) {
            match = candidate.get();
            break;
          }
      if (match) {
        result.layersToUpdate.add(*old->path);
        calcDifference(result, old->layers.get(), match->layers.get());
      } else {
        result.layersToRemove.add(*old->path);
        // With no new list, all named descendants are listed for removal too. They follow their
        // parent in the set, so a reader who wants children first walks it backwards.
        calcDifference(result, old->layers.get(), nullptr);
      }
    }
  }
  if (!newLayers) return;
  for (const auto& layer : *newLayers) {
    if (!layer->path) continue;
    bool known = false;
    if (oldLayers)
      for (const auto& old : *oldLayers)
        if (old->path == layer->path) {
          known = true;
          break;
        }
    if (known) continue;
    result.layersToCreate.add(*layer->path);
    // Below a new layer there is nothing old to compare with, so its named descendants are all
    // created.
    nullDifference(result, layer->layers.get());
  }
}

}  // namespace vantrel::ui::constructor
